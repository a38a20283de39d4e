// The clock table, the clocks charged at run time (variable parts, exceptions), and the
// exception entry of TRAP, illegal opcodes, line A, line F, division by zero and CHK.
#include "m68k/cycle_table.h"
#include "m68k/m68k.h"
#include "tests/m68k/test_bus.h"

// Line F: the forms of later processors' coprocessors and memory management have no time,
// every other line F opcode has 4 clocks; line A has 4 throughout.
TEST(m68k_clock_table, line_a_and_line_f)
{
    // The table is indexed by the opcode word itself, so nothing has to be loaded or run here.
    const std::uint8_t* table = m68k_clock_table();
    // Counting the zeros pins the whole range: an opcode that wrongly changed between 0 and 4
    // would pass the check in the loop but shift the total.
    unsigned zeros = 0;
    // The counter is wider than 16 bits because the loop includes 0xFFFF; a 16-bit one would wrap
    // to 0 and never end.
    for (unsigned op = 0xF000; op <= 0xFFFF; ++op) {
        EXPECT_TRUE(table[op] == 0 || table[op] == 4) << std::hex << op;
        zeros += table[op] == 0;
    }
    EXPECT_EQ(zeros, 2561u);
    // The samples fix where the zeros lie, which the total cannot. 0xF518 is a zero with 4 on both
    // sides, at 0xF517 and 0xF519.
    for (unsigned op : {0xF000u, 0xF2C0u, 0xF4FFu, 0xF518u, 0xF600u, 0xF8A5u, 0xFAFFu, 0xFC00u, 0xFE3Cu})
        EXPECT_EQ(table[op], 0) << std::hex << op;
    for (unsigned op : {0xF500u, 0xF517u, 0xF519u, 0xF5FFu, 0xF700u, 0xF9FFu, 0xFB00u, 0xFD12u, 0xFFFFu})
        EXPECT_EQ(table[op], 4) << std::hex << op;
    for (unsigned op = 0xA000; op <= 0xAFFF; ++op)
        EXPECT_EQ(table[op], 4) << std::hex << op;
}

TEST(m68k_clock_table, illegal_opcodes_and_deviations)
{
    // An entry holds only what is known from the opcode alone. A 0 does not mean that running it
    // is free: MOVEC has 0 here, yet the illegal instruction exception it raises takes 34 clocks,
    // and RESET has 0 here but charges 132 when it runs.
    const std::uint8_t* table = m68k_clock_table();
    struct {
        std::uint16_t op;
        int clocks;
        const char* what;
    } cases[] = {
        {0x4AFC, 4, "ILLEGAL"},
        {0x4E7A, 0, "MOVEC (68010)"},
        {0x49C0, 0, "EXTB.L (68020)"},
        {0x4808, 0, "LINK.L (68020)"},
        {0x4AFB, 0, "TAS d8(PC,Xn) does not exist"},
        {0x4E70, 0, "RESET: charged when it runs"},
        {0xD081, 6, "ADD.L D1,D0"},
        {0xD1C9, 6, "ADDA.L A1,A0"},
        {0xC081, 6, "AND.L D1,D0"},
        {0xD07C, 10, "ADD.W #imm,D0"},
        {0x803C, 10, "OR.B #imm,D0"},
        {0xD0FC, 14, "ADDA.W #imm,A0"},
        {0x5248, 4, "ADDQ.W #1,A0"},
        {0x5288, 8, "ADDQ.L #1,A0"},
        {0x5348, 8, "SUBQ.W #1,A0"},
        {0x4AD0, 18, "TAS (A0)"},
        {0x4AC0, 4, "TAS D0"},
        {0xC0D0, 42, "MULU (A0),D0: fixed part"},
        {0x80C1, 140, "DIVU.W D1,D0"},
        {0x81F9, 170, "DIVS.W abs.L,D0"},
        {0x2358, 24, "MOVE.L (A0)+,d16(A1)"},
        {0x0680, 16, "ADDI.L #imm,D0"},
        {0x0280, 14, "ANDI.L #imm,D0"},
        {0x41D0, 4, "LEA (A0),A0"},
        {0x4E75, 16, "RTS"},
    };
    for (const auto& t : cases)
        EXPECT_EQ(table[t.op], t.clocks) << t.what;
}

// Clocks charged when instructions run, variable parts included.
TEST_F(m68k_test, clocks_with_variable_parts)
{
    // The low byte of sr selects the path: 0x2704 has Z set, so EQ holds, and 0x2700 has it clear.
    // d0 is the loop counter of the DBcc cases: 5 becomes 4 and branches, 0 becomes 0xFFFF and
    // falls through, and DBEQ with Z set leaves the loop without counting. The MOVEM rows spell
    // out base plus registers times cost, so 15 long registers give 8 + 15 * 8 = 128.
    struct timing_case {
        const char* what;
        std::initializer_list<std::uint16_t> words;
        std::uint32_t sr, d0;
        int clocks;
    } cases[] = {
        {"BEQ.S not taken", {0x6702}, 0x2700, 0, 8},
        {"BEQ.S taken", {0x6702}, 0x2704, 0, 10},
        {"BEQ.W not taken", {0x6700, 0x0010}, 0x2700, 0, 12},
        {"BEQ.W taken", {0x6700, 0x0010}, 0x2704, 0, 10},
        {"DBF looping", {0x51C8, 0xFFFE}, 0x2700, 5, 10},
        {"DBF expiring", {0x51C8, 0xFFFE}, 0x2700, 0, 14},
        {"DBEQ condition true", {0x57C8, 0xFFFE}, 0x2704, 5, 12},
        {"SEQ D0 true", {0x57C0}, 0x2704, 0, 6},
        {"SEQ D0 false", {0x57C0}, 0x2700, 0, 4},
        {"ST D0", {0x50C0}, 0x2700, 0, 6},
        {"SF D0", {0x51C0}, 0x2700, 0, 4},
        {"MOVEM.L D0-D7/A0-A6,-(A7)", {0x48E7, 0xFFFE}, 0x2700, 0, 8 + 15 * 8},
        {"MOVEM.W (A7)+,D0-D1", {0x4C9F, 0x0003}, 0x2700, 0, 12 + 2 * 4},
        {"RESET", {0x4E70}, 0x2700, 0, 132},
        {"TRAPV without V", {0x4E76}, 0x2700, 0, 4},
        {"ADD.L D1,D0", {0xD081}, 0x2700, 0, 6},
        {"ADDQ.W #1,A0", {0x5248}, 0x2700, 0, 4},
        {"MOVE.L (A0)+,d16(A1)", {0x2358, 0x0010}, 0x2700, 0, 24},
    };
    for (const auto& t : cases) {
        // The framework calls SetUp once per test, not per row, so each case asks for a fresh CPU
        // and memory itself. It has to come before the registers are set.
        SetUp();
        test_bus::load(code, t.words);
        set(8, 0x6000);
        set(9, 0x6100);
        set(0, t.d0);
        set(17, t.sr);
        // A budget of one clock still runs a whole instruction, so the result is the full time of
        // the first one and nothing after it.
        EXPECT_EQ(step(), t.clocks) << t.what;
    }
}

// An exception replaces the instruction's clocks by its own time.
TEST_F(m68k_test, exception_entry_and_clocks)
{
    // return_offset tells the two kinds of exception apart. Illegal, line A, line F and privilege
    // cases stack the address of the instruction itself, offset 0. TRAP, TRAPV, CHK and division
    // by zero stack the address after it: 2 for a single word, 4 where an immediate word follows,
    // as in DIVU.W #0,D0. TRAP #n uses vector 32 + n, so TRAP #15 gives 47.
    struct exception_case {
        const char* what;
        std::initializer_list<std::uint16_t> words;
        std::uint32_t sr;
        int vector;
        std::uint32_t return_offset;  // stacked PC - code
        int clocks;                   // 0: not checked
    } cases[] = {
        {"TRAP #0", {0x4E40}, 0x2700, 32, 2, 34},
        {"TRAP #15", {0x4E4F}, 0x2700, 47, 2, 34},
        {"ILLEGAL", {0x4AFC}, 0x2700, 4, 0, 34},
        {"MOVEC (68010) is illegal", {0x4E7A, 0x0801}, 0x2700, 4, 0, 34},
        {"EXTB.L (68020) is illegal", {0x49C0}, 0x2700, 4, 0, 34},
        {"line A", {0xA000}, 0x2700, 10, 0, 34},
        {"line A $AFFF", {0xAFFF}, 0x2700, 10, 0, 34},
        {"line F with table clocks 0", {0xF000}, 0x2700, 11, 0, 34},
        {"line F with table clocks 4", {0xF500}, 0x2700, 11, 0, 34},
        {"line F $F618, next to the block move", {0xF618}, 0x2700, 11, 0, 34},
        {"line F $F628, next to the block move", {0xF628}, 0x2700, 11, 0, 34},
        {"DIVU.W D1,D0 by zero", {0x80C1}, 0x2700, 5, 2, 38},
        {"DIVS.W (A0),D0 by zero", {0x81D0}, 0x2700, 5, 2, 38},
        {"DIVU.W #0,D0", {0x80FC, 0x0000}, 0x2700, 5, 4, 38},
        {"CHK #100,D0 with D0 = 101", {0x41BC, 0x0064}, 0x2700, 6, 4, 40},
        {"TRAPV with V set", {0x4E76}, 0x2702, 7, 2, 0},
        {"MOVE #imm,SR in user mode", {0x46FC, 0x2700}, 0x0000, 8, 0, 34},
        {"RTE in user mode", {0x4E73}, 0x0000, 8, 0, 34},
        {"MOVE USP,A0 in user mode", {0x4E68}, 0x0000, 8, 0, 34},
    };
    for (const auto& t : cases) {
        SetUp();
        // The register values below trigger the data-dependent rows: D0 = 101 exceeds the CHK
        // bound of 100, and D1 = 0 is the divisor of DIVU.W D1,D0.
        test_bus::load(code, t.words);
        set(0, 101);
        set(1, 0);
        set(8, 0x6000);
        set(17, t.sr);
        // Writing SR does not exchange the stack pointers, so a user mode case must place both by
        // hand: A7 gets the user stack, and register 20, the inactive pointer in user mode, gets
        // the supervisor stack where the frame is expected.
        if (!(t.sr & 0x2000)) {
            set(15, usp);
            set(20, ssp);
        }
        // The exception uses up the budget of one clock, so the run ends before the handler's
        // first instruction and the PC is still exactly at its start.
        int clocks = step();
        if (t.clocks) {
            EXPECT_EQ(clocks, t.clocks) << t.what;
        }
        EXPECT_EQ(pc(), handler(t.vector)) << t.what;
        // 0x071F keeps the interrupt mask and the condition codes: 0x2702 stays 0x2702, while
        // 0x0000 from user mode becomes 0x2000.
        EXPECT_EQ(reg(17), 0x2000u | (t.sr & 0x071F)) << t.what;  // S set, T clear, mask kept
        // The frame is six bytes, the SR word at the lowest address and the long return address
        // above it.
        EXPECT_EQ(reg(15), ssp - 6) << t.what;
        // The stacked SR is the one from before the exception, so a user mode case stores 0x0000
        // although S is now set; RTE needs that to go back to user mode.
        EXPECT_EQ(test_bus::peek16(ssp - 6), t.sr) << t.what;
        EXPECT_EQ(test_bus::peek32(ssp - 4), code + t.return_offset) << t.what;
    }
}

// The frame goes out as return address (high word, low word), then SR; only then is the
// vector read.
TEST_F(m68k_test, exception_frame_is_written_before_the_vector_is_read)
{
    // The flags in 0x2715 (X, Z and C) make the stacked SR distinct from the usual 0x2700.
    program({0x4E41});  // TRAP #1
    set(17, 0x2715);
    step();
    // Comparing the whole list also rules out extra accesses. Vector 33 lies at 33 * 4 = 0x84.
    // Interrupt entry uses the opposite order and reads its vector before writing the frame.
    EXPECT_EQ(test_bus::data_log(), (std::vector<bus_access>{
                                        {bus_kind::write, 2, ssp - 4, (code + 2) >> 16},
                                        {bus_kind::write, 2, ssp - 2, (code + 2) & 0xFFFF},
                                        {bus_kind::write, 2, ssp - 6, 0x2715},
                                        {bus_kind::read, 2, 33 * 4, handler(33) >> 16},
                                        {bus_kind::read, 2, 33 * 4 + 2, handler(33) & 0xFFFF},
                                    }));
}
