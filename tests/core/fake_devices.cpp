/*
 * Defines the video, palette, fix and sound functions that the core calls, keeping their state in
 * globals that tests set and inspect. Every call except a palette read appends a record to
 * device_log, stamped with the current cpu_context.cycles. Video accesses then run an optional
 * hook. The globals outlast a test, so reset_fake_devices has to run before a test that expects a
 * clean log.
 */
#include "fake_devices.h"

#include "core/cpu_context.h"
#include "sound/sound.h"
#include "video/palette.h"
#include "video/tiles.h"
#include "video/video_regs.h"

std::vector<device_call> device_log;
uint16_t fake_palette[4096];
uint16_t fake_video_value;
uint8_t fake_sound_reply;
std::function<void(uint32_t, uint16_t)> on_video_write;
std::function<void(uint32_t)> on_video_read;

namespace {

void log(const char* what, uint32_t address, uint32_t value)
{
    device_log.push_back({what, address, value, cpu_context.cycles});
}

}  // namespace

void reset_fake_devices()
{
    device_log.clear();
    for (uint16_t& w : fake_palette)
        w = 0;
    fake_video_value = 0;
    fake_sound_reply = 0;
    // A hook may refer to locals of the test that set it, so it must not outlive that test.
    on_video_write = nullptr;
    on_video_read = nullptr;
}

uint16_t video_reg_read(uint32_t address)
{
    log("video_read", address, 0);
    if (on_video_read)
        on_video_read(address);
    // Fetched after the hook, which can therefore still choose the value of this very read.
    return fake_video_value;
}

void video_reg_write(uint32_t address, uint16_t value)
{
    log("video_write", address, value);
    if (on_video_write)
        on_video_write(address, value);
}

uint16_t palette_read(uint32_t address)
{
    return fake_palette[(address >> 1) & 0xFFF];
}

void palette_write(uint32_t address, uint16_t word)
{
    log("palette_write", address, word);
    fake_palette[(address >> 1) & 0xFFF] = word;
}

void palette_select_bank(uint32_t value)
{
    log("palette_bank", 0, value);
}
void fix_select(int32_t value)
{
    log("fix", 0, static_cast<uint32_t>(value));
}

void sound_write_command(uint8_t value)
{
    log("sound_command", 0, value);
}
void sound_select_rom(int32_t select)
{
    log("sound_rom", 0, static_cast<uint32_t>(select));
}
uint8_t sound_read_reply()
{
    log("sound_reply", 0, 0);
    return fake_sound_reply;
}
