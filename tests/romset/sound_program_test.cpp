// sound_program_test.cpp - the demo's two Z80 programs ("kz1.kz1" and "731-m1.m1") answer each
// command from the 68000 with its complement, as README.md promises the sound side.
//
// A bare Z80 (z80ex) with the machine's sound map: ROM at 0000-F7FF as the banks are after a
// reset, RAM at F800-FFFF, the command latch on input port 0, the NMI enable on output port 8,
// the reply latch on output port 12.
#include <gtest/gtest.h>
#include <z80ex/z80ex.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct sound_board {
    std::vector<uint8_t> rom;
    uint8_t ram[2048] = {};
    uint8_t command = 0;
    uint8_t reply = 0;
    bool nmi_enabled = false;
    int commands_read = 0;
};

Z80EX_BYTE mem_read(Z80EX_CONTEXT*, Z80EX_WORD a, int, void* user)
{
    auto* b = static_cast<sound_board*>(user);
    return a >= 0xF800 ? b->ram[a & 0x7FF] : b->rom[a % b->rom.size()];
}

void mem_write(Z80EX_CONTEXT*, Z80EX_WORD a, Z80EX_BYTE v, void* user)
{
    if (a >= 0xF800)
        static_cast<sound_board*>(user)->ram[a & 0x7FF] = v;
}

Z80EX_BYTE port_read(Z80EX_CONTEXT*, Z80EX_WORD port, void* user)
{
    auto* b = static_cast<sound_board*>(user);
    if ((port & 0x0F) == 0) {
        b->commands_read++;
        return b->command;
    }
    return 0;
}

void port_write(Z80EX_CONTEXT*, Z80EX_WORD port, Z80EX_BYTE v, void* user)
{
    auto* b = static_cast<sound_board*>(user);
    if ((port & 0x0F) == 8)
        b->nmi_enabled = (port & 0x10) == 0;
    else if ((port & 0x0F) == 12)
        b->reply = v;
}

Z80EX_BYTE int_read(Z80EX_CONTEXT*, void*)
{
    return 0xFF;
}

std::vector<uint8_t> read_rom(const std::string& name)
{
    std::vector<uint8_t> data;
    FILE* f = std::fopen((std::string(ROMSET_DIR) + "/" + name).c_str(), "rb");
    if (!f)
        return data;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        data.push_back(uint8_t(c));
    std::fclose(f);
    return data;
}

class sound_program : public testing::TestWithParam<const char*> {};

TEST_P(sound_program, replies_with_the_complement_of_each_command)
{
    sound_board board;
    board.rom = read_rom(GetParam());
    ASSERT_EQ(board.rom.size(), 131072u);
    Z80EX_CONTEXT* z80 = z80ex_create(mem_read, &board, mem_write, &board, port_read, &board, port_write,
                                      &board, int_read, &board);
    auto run = [&](int steps) {
        for (int i = 0; i < steps; i++)
            z80ex_step(z80);
    };
    run(50);
    ASSERT_TRUE(board.nmi_enabled) << "the program enables the command NMI after its start";

    const uint8_t commands[] = {0x01, 0x10, 0x13, 0x00, 0xFF, 0x5A};
    for (uint8_t command : commands) {
        board.command = command;
        z80ex_nmi(z80);
        run(50);
        EXPECT_EQ(board.reply, uint8_t(~command)) << "command " << int(command);
        EXPECT_EQ(board.ram[0], command) << "the last command is kept at F800";
    }
    EXPECT_EQ(board.commands_read, int(sizeof commands));
    z80ex_destroy(z80);
}

INSTANTIATE_TEST_SUITE_P(romset, sound_program, testing::Values("kz1.kz1", "731-m1.m1"));

}  // namespace
