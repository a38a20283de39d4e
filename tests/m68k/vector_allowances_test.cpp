// The runner's allowances on hand-made cases, for the paths the shared vectors rarely or
// never reach (a zero divisor, DIVS of 0x80000000 by -1, a trapping CHK, memory operands).
#include "tests/m68k/vector_allowances.h"
#include "tests/m68k/test_bus.h"

namespace {

std::uint16_t peek(std::uint32_t address)
{
    return test_bus::peek16(address);
}

// A supervisor-mode case at 0x1000 (so pc 0x1004) with the given opcode words in memory;
// the recorded final state starts as a copy of the initial one.
struct made_case {
    vector_case c{};
    std::uint16_t opcode;

    made_case(std::initializer_list<std::uint16_t> words, std::uint32_t sr) : opcode(*words.begin())
    {
        test_bus::reset();
        test_bus::load(0x1000, words);
        c.initial.sr = sr;
        c.initial.pc = 0x1004;
        c.initial.ssp = 0x8000;
        c.initial.usp = 0x7000;
        c.final = c.initial;
    }
    expected_result expect() { return expected_for({c, opcode, peek}); }
};

std::uint16_t word_in(const expected_result& e, std::uint32_t address)
{
    for (const vector_word& w : e.state.ram)
        if (w.address == address)
            return w.value;
    ADD_FAILURE() << "no word at " << std::hex << address;
    return 0;
}

}  // namespace

TEST(m68k_vector_allowances, division_by_zero_keeps_flags_in_sr_and_frame)
{
    made_case m({0x80C1}, 0x2700 | N | C);  // DIVU.W D1,D0 with D1 = 0
    m.c.final.ssp = 0x7FFA;
    m.c.final.sr = 0x2700 | Z | V;  // what another CPU might leave
    m.c.final.ram = {{0x7FFA, 0x2700 | Z | V}, {0x7FFC, 0}, {0x7FFE, 0x1002}};
    m.c.clocks = 42;
    expected_result e = m.expect();
    EXPECT_EQ(e.state.sr, 0x2700u | N | C);
    EXPECT_EQ(word_in(e, 0x7FFA), 0x2700u | N | C);
    EXPECT_EQ(word_in(e, 0x7FFE), 0x1002u);
    EXPECT_EQ(e.clocks, 38u);
}

TEST(m68k_vector_allowances, divs_of_min_by_minus_one)
{
    made_case m({0x81C1}, 0x2700 | X | N | C);  // DIVS.W D1,D0
    m.c.initial.d[0] = m.c.final.d[0] = 0x80000000;
    m.c.initial.d[1] = m.c.final.d[1] = 0xFFFF;
    m.c.final.sr = 0x2700 | X | N | V;
    expected_result e = m.expect();
    EXPECT_EQ(e.state.d[0], 0u);
    EXPECT_EQ(e.state.sr, 0x2700u | X | Z);
    EXPECT_EQ(e.clocks, 158u);
}

TEST(m68k_vector_allowances, overflow_sets_only_v_and_memory_source_clocks)
{
    made_case m({0x80D0}, 0x2700 | Z);  // DIVU.W (A0),D0
    m.c.initial.a[0] = 0x6000;
    test_bus::poke16(0x6000, 1);
    m.c.initial.d[0] = m.c.final.d[0] = 0x00010000;
    m.c.final.sr = 0x2700 | N | V;
    expected_result e = m.expect();
    EXPECT_EQ(e.state.sr, 0x2700u | Z | V);
    EXPECT_EQ(e.clocks, 140u + 4);
}

TEST(m68k_vector_allowances, trapping_chk_sets_n_in_sr_and_frame)
{
    made_case m({0x41BC, 100}, 0x2700 | Z | V | C);  // CHK #100,D0 with D0.W = -1
    m.c.initial.d[0] = m.c.final.d[0] = 0xFFFF;
    m.c.final.ssp = 0x7FFA;
    m.c.final.sr = 0x2700 | V;
    m.c.final.ram = {{0x7FFA, 0x2700 | V}, {0x7FFC, 0}, {0x7FFE, 0x1004}};
    m.c.clocks = 44;
    expected_result e = m.expect();
    EXPECT_EQ(e.state.sr, 0x2700u | N);
    EXPECT_EQ(word_in(e, 0x7FFA), 0x2700u | N);
    EXPECT_EQ(e.clocks, 40u);
}

TEST(m68k_vector_allowances, muls_clocks_from_a_memory_source)
{
    made_case m({0xC1E8, 0x0010}, 0x2700);  // MULS.W $10(A0),D0
    m.c.initial.a[0] = 0x6000;
    test_bus::poke16(0x6010, 0x5555);
    EXPECT_EQ(m.expect().clocks, 38u + 8 + 30);
}

TEST(m68k_vector_allowances, nbcd_to_memory_writes_the_rule_result)
{
    made_case m({0x4820}, 0x2700 | X);  // NBCD -(A0) of $00 with X = 1
    m.c.initial.a[0] = 0x6001;
    m.c.final.a[0] = 0x6000;
    test_bus::poke16(0x6000, 0x0077);
    m.c.final.ram = {{0x6000, 0x9977}};
    expected_result e = m.expect();
    EXPECT_EQ(word_in(e, 0x6000), 0x9977u);  // 0 - 0 - X = $99
    EXPECT_EQ(e.state.sr, 0x2700u | X | N | C);
}

TEST(m68k_vector_allowances, block_move_replaces_the_line_f_exception)
{
    made_case m({0xF621, 0xA000}, 0x2700);  // from (A1)+ to (A2)+
    m.c.initial.a[1] = 0x5000;
    m.c.initial.a[2] = 0x6000;
    test_bus::poke32(0x5000, 0x11223344);
    test_bus::poke32(0x500C, 0xAABBCCDD);
    m.c.final.ssp = 0x7FFA;  // the recorded CPU took the exception
    m.c.final.pc = 0x12345678;
    expected_result e = m.expect();
    EXPECT_EQ(e.state.a[1], 0x5010u);
    EXPECT_EQ(e.state.a[2], 0x6010u);
    EXPECT_EQ(e.state.ssp, 0x8000u);
    EXPECT_EQ(e.state.pc, 0x1008u);
    EXPECT_EQ(e.clocks, 0u);
    EXPECT_EQ(word_in(e, 0x6000), 0x1122u);
    EXPECT_EQ(word_in(e, 0x600E), 0xCCDDu);
}

TEST(m68k_vector_allowances, other_opcodes_keep_the_recording)
{
    made_case m({0xD041}, 0x2700);  // ADD.W D1,D0
    m.c.final.sr = 0x2704;
    m.c.clocks = 4;
    expected_result e = m.expect();
    EXPECT_TRUE(e.rules.empty());
    EXPECT_EQ(e.state.sr, 0x2704u);
    EXPECT_EQ(e.clocks, 4u);
}
