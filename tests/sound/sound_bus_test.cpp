// The Z80's memory map and banked windows, the bank switch in both port forms, the NMI line,
// the latches and the register shadow.
#include "tests/sound/sound_fixture.h"

namespace {

using sound_bus_test = sound_fixture;

uint8_t mem(uint16_t address)
{
    return z80_mem_read(nullptr, address);
}

TEST_F(sound_bus_test, windows_show_their_own_addresses_after_a_reset)
{
    for (uint32_t a :
         {0x0000u, 0x7FFFu, 0x8000u, 0xBFFFu, 0xC000u, 0xDFFFu, 0xE000u, 0xEFFFu, 0xF000u, 0xF7FFu})
        EXPECT_EQ(mem(static_cast<uint16_t>(a)), pattern(a)) << std::hex << a;
}

// IN A,(n) puts A on the upper address lines and IN r,(C) puts B: the layer passes the low
// byte only, so the switch looks at the opcode before PC.
TEST_F(sound_bus_test, bank_switch_in_both_port_forms)
{
    const struct {
        const char* form;
        uint8_t code[2];  // the instruction just before PC
        uint8_t a, b;
        uint8_t port;
        int window;
        uint32_t base;
        uint16_t address;  // read after the switch: ROM offset base (mod 128 KB)
        uint32_t offset;
    } cases[] = {
        {"IN A,(0x08)", {0xDB, 0x08}, 0x1F, 0x00, 0x08, 0, 0xF800, 0xF000, 0xF800},
        {"IN A,(C), C = 0x0B", {0xED, 0x78}, 0x00, 0x03, 0x0B, 3, 0xC000, 0x8000, 0xC000},
        {"IN A,(C), C = 0x1B", {0xED, 0x78}, 0x00, 0x05, 0x1B, 3, 0x14000, 0x8001, 0x14001},
        {"IN A,(0x0B), past the end", {0xDB, 0x0B}, 0x09, 0x00, 0x0B, 3, 0x24000, 0x8000, 0x4000},
        {"IN B,(C)", {0xED, 0x40}, 0xEE, 0x02, 0x09, 1, 0x2000, 0xE010, 0x2010},
        {"INI", {0xED, 0xA2}, 0xEE, 0x07, 0x0A, 2, 0xE000, 0xC000, 0xE000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        sound_reset();
        // The instruction at RAM F900, PC just past it.
        sound.z80_ram[0x100] = c.code[0];
        sound.z80_ram[0x101] = c.code[1];
        sound.z80.pc = 0xF902;
        sound.z80.a = c.a;
        sound.z80.b = c.b;
        EXPECT_EQ(z80_port_in(&sound.z80, c.port), 0);
        EXPECT_EQ(sound.bank_base[c.window], c.base);
        EXPECT_EQ(mem(c.address), pattern(c.offset));
    }
}

TEST_F(sound_bus_test, switch_run_on_the_z80)
{
    program({0x3E, 0x1F,        // LD A,0x1F
             0xDB, 0x08,        // IN A,(0x08)
             0x01, 0x0B, 0x03,  // LD BC,0x030B
             0xED, 0x78,        // IN A,(C)
             0x18, 0xFE});      // JR $
    run_to(3 * 200);
    EXPECT_EQ(sound.bank_base[0], 0xF800u);
    EXPECT_EQ(sound.bank_base[3], 0xC000u);
}

TEST_F(sound_bus_test, game_rom_repeats_modulo_its_size)
{
    start(0x10000);
    sound_select_rom(0);
    sound.bank_base[3] = 0x10000;
    EXPECT_EQ(mem(0x8000), mem(0x0000));
    EXPECT_EQ(mem(0x8123), pattern(0x123));
    start(0x3000);  // smaller than 32 KB: repeats inside 0000-7FFF
    sound_select_rom(0);
    EXPECT_EQ(mem(0x3005), pattern(0x0005));
    EXPECT_EQ(mem(0x7FFF), pattern(0x7FFF % 0x3000));
}

TEST_F(sound_bus_test, empty_game_rom_reads_open_bus_and_runs)
{
    start(0);
    sound_select_rom(0);
    EXPECT_EQ(mem(0x0000), 0xFF);
    EXPECT_EQ(mem(0xC000), 0xFF);
    sound.z80_ram[5] = 0x12;
    EXPECT_EQ(mem(0xF805), 0x12) << "RAM is still RAM";
    run_to(3 * 100000);  // RST 38 over and over: the stack wraps through RAM
    EXPECT_GE(sound.z80_time, 100000);
}

TEST_F(sound_bus_test, only_ram_takes_writes)
{
    for (uint32_t a : {0x0000u, 0x8000u, 0xC000u, 0xE000u, 0xF000u, 0xF7FFu}) {
        z80_mem_write(nullptr, static_cast<uint16_t>(a), static_cast<uint8_t>(~pattern(a)));
        EXPECT_EQ(mem(static_cast<uint16_t>(a)), pattern(a));
    }
    z80_mem_write(nullptr, 0xF800, 0x11);
    z80_mem_write(nullptr, 0xFFFF, 0x22);
    EXPECT_EQ(sound.z80_ram[0], 0x11);
    EXPECT_EQ(sound.z80_ram[0x7FF], 0x22);
    EXPECT_EQ(mem(0xFFFF), 0x22);
}

// Each row: an event, then E (nmi_enabled), P (command_pending), L (nmi_line) and whether an
// NMI was pulsed.
TEST_F(sound_bus_test, nmi_line)
{
    enum event { command, enable, disable, read_port0, write_port0, reset };
    const struct {
        const char* what;
        std::vector<event> before;
        event e;
        uint32_t enabled;
        uint8_t pending;
        uint32_t line;
        bool pulsed;
    } cases[] = {
        {"command while disabled", {}, command, 0, 1, 0, false},
        {"command while enabled", {enable}, command, 1, 1, 1, true},
        {"second command unread", {enable, command}, command, 1, 1, 1, false},
        {"enable with a command waiting", {command}, enable, 1, 1, 1, true},
        {"enable again", {enable, command}, enable, 1, 1, 1, false},
        {"disable", {enable, command}, disable, 0, 1, 0, false},
        {"read the command", {enable, command}, read_port0, 1, 0, 0, false},
        {"command after a read", {enable, command, read_port0}, command, 1, 1, 1, true},
        {"output to port 0", {enable, command}, write_port0, 1, 1, 1, false},
        {"sound reset", {enable, command}, reset, 0, 0, 0, false},
    };
    auto apply = [](event e) {
        switch (e) {
        case command:
            sound_write_command(0x42);
            break;
        case enable:
            z80_port_out(&sound.z80, 0x08, 0);
            break;
        case disable:
            z80_port_out(&sound.z80, 0x18, 0);
            break;
        case read_port0:
            z80_port_in(&sound.z80, 0x00);
            break;
        case write_port0:
            z80_port_out(&sound.z80, 0x00, 0);
            break;
        case reset:
            sound_reset();
            break;
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sound_reset();
        for (event e : c.before)
            apply(e);
        sound.z80.nmi_request = 0;
        apply(c.e);
        EXPECT_EQ(sound.nmi_enabled, c.enabled);
        EXPECT_EQ(sound.command_pending, c.pending);
        EXPECT_EQ(sound.nmi_line, c.line);
        EXPECT_EQ(sound.z80.nmi_request != 0, c.pulsed);
    }
}

TEST_F(sound_bus_test, latches)
{
    sound_write_command(0x11);
    sound_write_command(0x22);
    EXPECT_EQ(z80_port_in(&sound.z80, 0x00), 0x22) << "the Z80 reads the second command";
    z80_port_out(&sound.z80, 0x0C, 0x5A);
    EXPECT_EQ(sound_read_reply(), 0x5A);
    z80_port_out(&sound.z80, 0x1C, 0x5B);  // 0x1C decodes as 12
    EXPECT_EQ(sound_read_reply(), 0x5B);
    sound_write_command(0x33);
    z80_port_out(&sound.z80, 0x00, 0x99);
    EXPECT_EQ(sound.command_latch, 0) << "an output to port 0 clears the command byte";
    EXPECT_EQ(sound.command_pending, 1);
    z80_port_in(&sound.z80, 0x00);
    EXPECT_EQ(sound.command_pending, 0);
    // Switching the sound ROM resets the sound side but keeps both latches.
    sound_write_command(0x44);
    sound_select_rom(0);
    EXPECT_EQ(sound.command_latch, 0x44);
    EXPECT_EQ(sound.reply_latch, 0x5B);
    EXPECT_EQ(sound.command_pending, 0);
}

TEST_F(sound_bus_test, selecting_the_selected_rom_runs_nothing)
{
    program({0x18, 0xFE});  // JR $
    cpu_context.cycles = 3 * 1000;
    sound_select_rom(1);
    EXPECT_EQ(sound.z80_time, 0);
    sound_select_rom(0);
    EXPECT_GE(sound.z80_time, 1000) << "a change catches up first, then re-bases";
    EXPECT_EQ(sound.z80.t_states, 0u);
}

TEST_F(sound_bus_test, register_shadow)
{
    ym0(0x2F, 0x77);  // a register the chip does not return
    ym0(0x24, 0x12);
    z80_port_out(&sound.z80, 4, 0x2F);
    EXPECT_EQ(z80_port_in(&sound.z80, 5), 0x77);
    EXPECT_EQ(z80_port_in(&sound.z80, 7), 0);
    z80_port_out(&sound.z80, 6, 0x24);
    z80_port_out(&sound.z80, 7, 0x34);
    EXPECT_EQ(sound.shadow.regs[1][0x24], 0x34);
    EXPECT_EQ(sound.shadow.regs[0][0x24], 0x12) << "the banks are apart";
    const struct {
        uint8_t port;
        uint8_t value;
    } undecoded[] = {{1, 0}, {2, 0}, {3, 0}, {12, 0}, {15, 0}};
    for (const auto& u : undecoded)
        EXPECT_EQ(z80_port_in(&sound.z80, u.port), u.value);
}

}  // namespace
