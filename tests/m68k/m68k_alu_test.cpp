// Worked results, condition codes and clocks of single register instructions: rotates
// through X, shifts by counts from the operand size up to 63, BCD, ADDX, MULU/MULS and
// DIVU/DIVS, including the flags the 68000 leaves undefined.
#include "m68k/alu.h"
#include "m68k/m68k.h"
#include "tests/m68k/test_bus.h"

namespace {

struct alu_case {
    const char* what;
    std::uint16_t opcode;  // operates on D0, with D1 as the source or count
    std::uint32_t d0, d1, ccr_in;
    std::uint32_t want_d0, want_ccr;
    int clocks;
};

constexpr alu_case alu_cases[] = {
    // ROXL / ROXR: 17-bit rotation through X, count mod 17 for a register count.
    {"ROXL.W #4 of $8421, X=1", 0xE950, 0x8421, 0, X, 0x421C, 0, 14},
    {"ROXR.W #1 of 1, X=0", 0xE250, 0x0001, 0, 0, 0x0000, X | Z | C, 8},
    {"ROXL.W D1 = 17 keeps value and X, C = X", 0xE370, 0x1234, 17, X, 0x1234, X | C, 6 + 34},
    {"ROXL.W D1 = 34, X=0", 0xE370, 0x1234, 34, 0, 0x1234, 0, 6 + 68},
    {"ROXL.W D1 = 0: C = X, N and Z from the operand", 0xE370, 0x8000, 0, X | V, 0x8000, X | N | C, 6},
    {"ROXR.L D1 = 33 keeps value and X", 0xE2B0, 0x80000001, 33, 0, 0x80000001, N, 8 + 66},
    {"ROXL.B D1 = 10 is a rotation by 1 in 9 bits", 0xE330, 0x80, 10, 0, 0x00, X | Z | C, 6 + 20},

    // Shifts by register counts, also from the operand size up to 63.
    {"LSL.L D1 = 32: 0, C = X = bit 0", 0xE3A8, 0x00000001, 32, 0, 0, X | Z | C, 8 + 64},
    {"LSL.L D1 = 33: 0, C = X = 0", 0xE3A8, 0xFFFFFFFF, 33, X | C, 0, Z, 8 + 66},
    {"LSR.W D1 = 16: C = X = bit 15", 0xE268, 0x12348000, 16, 0, 0x12340000, X | Z | C, 6 + 32},
    {"LSR.W D1 = 17: 0, C = X = 0", 0xE268, 0x0000FFFF, 17, 0, 0x00000000, Z, 6 + 34},
    {"ASR.W D1 = 40 of a negative word", 0xE260, 0x8000, 40, 0, 0xFFFF, X | N | C, 6 + 80},
    {"ASR.L D1 = 63 of a positive long", 0xE2A0, 0x7FFFFFFF, 63, X, 0, Z, 8 + 126},
    {"ASL.W #1 of $4000 sets V", 0xE340, 0x4000, 0, 0, 0x8000, N | V, 8},
    {"ASL.L D1 = 40 of a non-zero long sets V", 0xE3A0, 0x00000001, 40, 0, 0, Z | V, 8 + 80},
    {"ASL.B D1 = 8: 0, C = X = bit 0", 0xE320, 0x01, 8, 0, 0x00, X | Z | V | C, 6 + 16},
    {"ROL.L D1 = 32: unchanged, C = bit 0", 0xE3B8, 0x80000001, 32, 0, 0x80000001, N | C, 8 + 64},
    {"ROR.W D1 = 48: unchanged, C = bit 15", 0xE278, 0x8001, 48, X, 0x8001, X | N | C, 6 + 96},
    {"LSL.W D1 = $41 uses the low 6 bits: count 1", 0xE368, 0x0001, 0x41, 0, 0x0002, 0, 8},
    {"LSL.W D1 = $40 is a count of 0: C = 0, X kept", 0xE368, 0x0001, 0x40, X | C, 0x0001, X, 6},
    {"LSL.W D1 = 63", 0xE368, 0xFFFF, 63, 0, 0x0000, Z, 6 + 126},
    {"LSL.W #8", 0xE148, 0x0101, 0, 0, 0x0100, X | C, 6 + 16},

    // ADDX, BCD.
    {"ADDX.W $FFFF + 0 + X keeps Z", 0xD141, 0xFFFF, 0, X | Z, 0x0000, X | Z | C, 4},
    {"ADDX.W $FFFF + 0 + X, Z clear stays clear", 0xD141, 0xFFFF, 0, X, 0x0000, X | C, 4},
    {"ABCD $45 + $38", 0xC101, 0x45, 0x38, 0, 0x83, N | V, 6},
    {"ABCD $99 + $01 keeps Z", 0xC101, 0x99, 0x01, Z, 0x00, X | Z | C, 6},
    {"ABCD $99 + $01, Z clear stays clear", 0xC101, 0x99, 0x01, 0, 0x00, X | C, 6},
    {"SBCD $00 - $01", 0x8101, 0x00, 0x01, 0, 0x99, X | N | C, 6},
    {"NBCD of 0 with X=0: unchanged, N set, Z kept", 0x4800, 0x00, 0, Z | V | C, 0x00, N | Z, 6},
    {"NBCD of 1", 0x4800, 0x01, 0, 0, 0x99, X | N | C, 6},

    // Multiply and divide.
    {"MULS.W -1 * 1", 0xC1C1, 0xFFFF, 1, V | C, 0xFFFFFFFF, N, 40},
    {"MULU.W $FFFF * $FFFF", 0xC0C1, 0xFFFF, 0xFFFF, 0, 0xFFFE0001, N, 38 + 32},
    {"DIVU.W $10000 / 1 overflows: only V", 0x80C1, 0x00010000, 1, N | Z | C, 0x00010000, N | Z | V | C, 140},
    {"DIVU.W 5 / 7", 0x80C1, 5, 7, N | V | C, 0x00050000, Z, 140},
    {"DIVS.W $80000000 / -1 gives 0, Z, no overflow", 0x81C1, 0x80000000, 0xFFFF, X | N | V | C, 0, X | Z,
     158},
    {"DIVS.W -7 / 2", 0x81C1, 0xFFFFFFF9, 2, 0, 0xFFFFFFFD, N, 158},
    {"DIVS.W $10000 / 1 overflows: only V", 0x81C1, 0x00010000, 1, Z, 0x00010000, Z | V, 158},
};

class alu_test : public m68k_test, public ::testing::WithParamInterface<alu_case> {};

}  // namespace

TEST_P(alu_test, result_flags_and_clocks)
{
    const alu_case& t = GetParam();
    program({t.opcode});
    set(0, t.d0);
    set(1, t.d1);
    set(17, 0x2700 | t.ccr_in);
    int clocks = step();
    EXPECT_EQ(reg(0), t.want_d0);
    EXPECT_EQ(ccr(), t.want_ccr);
    EXPECT_EQ(clocks, t.clocks);
    EXPECT_EQ(pc(), code + 2);
}

std::string case_name(const ::testing::TestParamInfo<alu_case>& p)
{
    return "case_" + std::to_string(p.index);
}
INSTANTIATE_TEST_SUITE_P(m68k, alu_test, ::testing::ValuesIn(alu_cases), case_name);

// MULU adds 2 per 1 bit of the source; MULS 2 per change between neighbouring bits of the
// sign-extended source from bit 0 (a 0 below it) up to its highest 1 bit.
TEST_F(m68k_test, multiply_clocks_depend_on_the_source)
{
    struct {
        std::uint16_t opcode, source;
        int clocks;
    } cases[] = {
        {0xC0C1, 0x0000, 38},      {0xC0C1, 0x5555, 38 + 16}, {0xC0C1, 0xFFFF, 38 + 32},
        {0xC1C1, 0x0000, 38},      {0xC1C1, 0x0001, 38 + 2},  {0xC1C1, 0x5555, 38 + 30},
        {0xC1C1, 0xFFFF, 38 + 2},  {0xC1C1, 0x8000, 38 + 2},  {0xC1C1, 0x7FFF, 38 + 2},
        {0xC1C1, 0xAAAA, 38 + 30},
    };
    for (const auto& t : cases) {
        program({t.opcode});
        set(0, 0x1234);
        set(1, t.source);
        EXPECT_EQ(step(), t.clocks) << std::hex << "opcode " << t.opcode << " source " << t.source;
    }
}

TEST_F(m68k_test, nbcd_of_zero_reads_memory_but_does_not_write_it)
{
    program({0x4810});  // NBCD (A0)
    set(8, 0x6000);
    step();
    EXPECT_EQ(test_bus::data_log(), (std::vector<bus_access>{{bus_kind::read, 1, 0x6000, 0}}));
    EXPECT_EQ(ccr() & (N | C | X), N);
}

TEST_F(m68k_test, bcd_memory_forms_read_source_then_destination)
{
    program({0xC308});  // ABCD -(A0),-(A1)
    set(8, 0x6001);
    set(9, 0x7001);
    test_bus::poke8(0x6000, 0x19);
    test_bus::poke8(0x7000, 0x23);
    step();
    EXPECT_EQ(test_bus::data_log(), (std::vector<bus_access>{{bus_kind::read, 1, 0x6000, 0x19},
                                                             {bus_kind::read, 1, 0x7000, 0x23},
                                                             {bus_kind::write, 1, 0x7000, 0x42}}));
}

TEST_F(m68k_test, chk_flags_and_trap)
{
    struct {
        std::uint16_t d0;
        std::uint32_t ccr_in, want_ccr;
        bool traps;
        int clocks;
    } cases[] = {
        {100, N | V | C, N, false, 14},  // in bounds: Z from D0, V = C = 0, N kept
        {0, V | C, Z, false, 14},
        {101, N | X, X, true, 40},  // above the bound: N cleared
        {0xFFFF, 0, N, true, 40},   // negative: N set
    };
    for (const auto& t : cases) {
        SetUp();
        program({0x41BC, 100});  // CHK #100,D0
        set(0, t.d0);
        set(17, 0x2700 | t.ccr_in);
        EXPECT_EQ(step(), t.clocks) << "D0.W = " << t.d0;
        EXPECT_EQ(ccr(), t.want_ccr) << "D0.W = " << t.d0;
        EXPECT_EQ(pc(), t.traps ? handler(6) : code + 4) << "D0.W = " << t.d0;
        if (t.traps) {
            EXPECT_EQ(test_bus::peek32(ssp - 4), code + 4);
        }
    }
}

// Recompiled code calls the operations of m68k/alu.h on its own register file, whose flag
// bytes x, n, z, v, c are followed by s, t and the mask. The word operations it shares
// (DIVU.W, ROXL.W, ROXR.W, ADDX.W, ABCD, SBCD) must give the same results there and must not
// write past c.
TEST(m68k_alu, shared_word_operations_on_another_register_file)
{
    struct context {
        std::uint8_t x, n, z, v, c, s, t, int_mask;
    };
    auto flags = [](const context& f) {
        return std::uint32_t(f.x) << 4 | f.n << 3 | f.z << 2 | f.v << 1 | f.c;
    };
    struct {
        const char* what;
        std::uint32_t ccr_in;
        std::uint32_t (*run)(context&);
        std::uint32_t result, ccr;
    } cases[] = {
        {"ROXL.W #4 of $8421", X, [](context& f) { return alu::shift_op<2, alu::shift::roxl>(f, 0x8421, 4); },
         0x421C, 0},
        {"ROXR.W #1 of 1", 0, [](context& f) { return alu::shift_op<2, alu::shift::roxr>(f, 0x0001, 1); }, 0,
         X | Z | C},
        {"ROXL.W by 17", X, [](context& f) { return alu::shift_op<2, alu::shift::roxl>(f, 0x8000, 17); },
         0x8000, X | N | C},
        {"ROXL.W by 34", 0, [](context& f) { return alu::shift_op<2, alu::shift::roxl>(f, 0x1234, 34); },
         0x1234, 0},
        {"ADDX.W $FFFF + 0 + X", X | Z, [](context& f) { return alu::add<2, true>(f, 0x0000, 0xFFFF); }, 0,
         X | Z | C},
        {"ABCD $45 + $38", 0, [](context& f) { return alu::abcd(f, 0x38, 0x45); }, 0x83, N | V},
        {"SBCD $00 - $01", 0, [](context& f) { return alu::sbcd(f, 0x01, 0x00); }, 0x99, X | N | C},
        {"DIVU.W $10000 / 1 overflows", N | Z | C,
         [](context& f) {
             std::uint32_t r = 0x10000;
             alu::div<false>(f, 1, r);
             return r;
         },
         0x10000, N | Z | V | C},
        {"DIVU.W 5 / 7", V | C,
         [](context& f) {
             std::uint32_t r = 5;
             alu::div<false>(f, 7, r);
             return r;
         },
         0x50000, Z},
    };
    for (const auto& t : cases) {
        context f{std::uint8_t(t.ccr_in >> 4 & 1),
                  std::uint8_t(t.ccr_in >> 3 & 1),
                  std::uint8_t(t.ccr_in >> 2 & 1),
                  std::uint8_t(t.ccr_in >> 1 & 1),
                  std::uint8_t(t.ccr_in & 1),
                  0xA5,
                  0x5A,
                  0x77};
        EXPECT_EQ(t.run(f), t.result) << t.what;
        EXPECT_EQ(flags(f), t.ccr) << t.what;
        EXPECT_EQ(f.s, 0xA5) << t.what;
        EXPECT_EQ(f.t, 0x5A) << t.what;
        EXPECT_EQ(f.int_mask, 0x77) << t.what;
    }
}
