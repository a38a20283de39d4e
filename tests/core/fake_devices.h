// Recording stand-ins for the devices the core calls (video chip, palette, fix source, sound).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct device_call {
    std::string what;  // "video_read", "video_write", "palette_write", "fix", "palette_bank",
                       // "sound_command", "sound_reply", "sound_rom"
    uint32_t address;
    uint32_t value;
    int64_t cycles;  // cpu_context.cycles at the call
    bool operator==(const device_call&) const = default;
};

extern std::vector<device_call> device_log;
extern uint16_t fake_palette[4096];
extern uint16_t fake_video_value;  // what every video register read returns
extern uint8_t fake_sound_reply;
// Called after each logged video register write (to raise interrupts, cut slices, ...).
extern std::function<void(uint32_t address, uint16_t value)> on_video_write;
extern std::function<void(uint32_t address)> on_video_read;

void reset_fake_devices();
