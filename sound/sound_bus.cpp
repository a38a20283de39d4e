// The Z80's memory map with its banked windows, its ports, and the 68000's side of the latches
// and the sound ROM switch.
#include "sound/sound_state.h"
#include "sound/ym_wrapper.h"

sound_state sound;
int32_t sound_rom_select = 1;

namespace {

// A byte of the selected ROM; offsets beyond its end wrap. An empty game ROM reads 0xFF (an
// open bus: the Z80 runs RST 38 loops) rather than dividing by zero.
uint8_t rom_byte(uint32_t offset)
{
    const uint8_t* rom = sound.system_sound_rom;
    uint64_t size = system_sound_rom_size;
    if (!sound_rom_select) {
        rom = sound.game_sound_rom;
        size = sound.game_sound_rom_size;
    }
    if (size == 0 || !rom)
        return 0xFF;
    return rom[offset < size ? offset : offset % size];
}

// Window w (0: F000-F7FF, 1: E000-EFFF, 2: C000-DFFF, 3: 8000-BFFF): its size.
constexpr uint32_t window_size[4] = {0x800, 0x1000, 0x2000, 0x4000};

void bank_switch(z80_cpu* cpu, uint8_t port)
{
    int w = port & 3;
    // The core passes the low byte of the port address; the upper byte is A for IN A,(n)
    // (opcode 0xDB) and B for the forms that put BC on the address lines.
    uint8_t opcode = z80_mem_read(nullptr, static_cast<uint16_t>(cpu->pc - 2));
    uint8_t upper = opcode == 0xDB ? cpu->a : cpu->b;
    sound.bank_base[w] = uint32_t{upper} * window_size[w];
}

void evaluate_nmi_line()
{
    uint32_t line = sound.nmi_enabled && sound.command_pending;
    if (line && !sound.nmi_line)
        z80_pulse_nmi(&sound.z80);
    sound.nmi_line = line;
}

void ym_port_write(uint8_t port, uint8_t value)
{
    advance_ym_timers();
    int p = (port >> 1) & 1;
    ym_shadow& s = sound.shadow;
    if ((port & 1) == 0) {
        s.address[p] = value;
    } else {
        uint8_t r = s.address[p];
        s.regs[p][r] = value;
        if (p == 0 && r == 0x27)
            write_timer_control(value);
    }
    render_audio_to_now();
    ym_write(port & 3, value);
}

}  // namespace

uint8_t z80_mem_read(void*, uint16_t address)
{
    if (address < 0x8000)
        return rom_byte(address);
    if (address >= 0xF800)
        return sound.z80_ram[address & 0x7FF];
    if (address >= 0xF000)
        return rom_byte(sound.bank_base[0] + (address & 0x07FF));
    if (address >= 0xE000)
        return rom_byte(sound.bank_base[1] + (address & 0x0FFF));
    if (address >= 0xC000)
        return rom_byte(sound.bank_base[2] + (address & 0x1FFF));
    return rom_byte(sound.bank_base[3] + (address & 0x3FFF));
}

void z80_mem_write(void*, uint16_t address, uint8_t value)
{
    if (address >= 0xF800)
        sound.z80_ram[address & 0x7FF] = value;
}

uint8_t z80_port_in(z80_cpu* cpu, uint8_t port)
{
    switch (port & 0x0F) {
    case 0:
        sound.command_pending = 0;
        sound.nmi_line = 0;
        return sound.command_latch;
    case 4:
        advance_ym_timers();
        return sound.shadow.timer_flags;
    case 5:
        advance_ym_timers();
        return sound.shadow.regs[0][sound.shadow.address[0]];
    case 6:
        advance_ym_timers();
        render_audio_to_now();
        return ym_read(2);
    case 7:
        advance_ym_timers();
        return 0;
    case 8:
    case 9:
    case 10:
    case 11:
        bank_switch(cpu, port);
        return 0;
    default:
        return 0;
    }
}

void z80_port_out(z80_cpu*, uint8_t port, uint8_t value)
{
    switch (port & 0x0F) {
    case 0:
        sound.command_latch = 0;
        break;
    case 4:
    case 5:
    case 6:
    case 7:
        ym_port_write(port, value);
        break;
    case 8:
        sound.nmi_enabled = (port & 0x10) == 0;
        evaluate_nmi_line();
        break;
    case 12:
        sound.reply_latch = value;
        break;
    default:
        break;
    }
}

void sound_write_command(uint8_t value)
{
    sound_catch_up();
    sound.command_latch = value;
    sound.command_pending = 1;
    evaluate_nmi_line();
}

uint8_t sound_read_reply()
{
    sound_catch_up();
    return sound.reply_latch;
}

void sound_select_rom(int32_t select)
{
    if (select == sound_rom_select)
        return;
    sound_catch_up();
    sound_rom_select = select;
    sound_reset_steps();
}
