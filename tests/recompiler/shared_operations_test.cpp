// The shared operations that routines call: the word rotates through X, ADDX.W, BCD, DIVU.W,
// and the memory and stack operations' access order across pages.
#include <gtest/gtest.h>

#include <cstring>

#include "core/memory_map.h"
#include "recompiled/routine_runtime.h"

namespace {

// Writes straight into the global cpu_context, where the operations under test read X and leave
// their flags.
void set_flags(uint8_t x, uint8_t n, uint8_t z, uint8_t v, uint8_t c)
{
    cpu_context.x = x, cpu_context.n = n, cpu_context.z = z, cpu_context.v = v, cpu_context.c = c;
}

// xnzvc as a five-character string, for compact expectations.
std::string flags()
{
    const cpu_state& f = cpu_context;
    std::string s;
    for (uint8_t b : {f.x, f.n, f.z, f.v, f.c})
        s += char('0' + b);
    return s;
}

struct alu_row {
    const char* what;
    uint8_t x, z;  // flags before (n, v, c start as 1, 1, 1 to show they are written)
    // A lambda without captures converts to this plain pointer, so a row fixes its operands and
    // only the flags come from outside.
    uint32_t (*op)();
    uint32_t result;
    const char* flags_after;  // x n z v c
};

// Rotates through X work on 17 bits, so 17 and 34 are full turns that keep the value. For 8421 by
// 4 with X set: 4210 from the shift, 8 from X and 4 from the top bits give 421C. ADDX and BCD
// clear Z on a nonzero result but do not set it on zero, which is why the starting z matters. The
// BCD calls take the source first: alu_sbcd(0x01, 0x00) is 00 - 01, giving 99 with a borrow.
const alu_row alu_rows[] = {
    {"roxl.w #4 of 8421, x=1", 1, 0, [] { return uint32_t(alu_roxl_word_4(0x8421)); }, 0x421C, "00000"},
    {"roxl.w #4 via _n", 1, 0, [] { return uint32_t(alu_roxl_word_n(0x8421, 4)); }, 0x421C, "00000"},
    {"roxr.w #1 of 0001, x=0", 0, 0, [] { return uint32_t(alu_roxr_word(0x0001, 1)); }, 0x0000, "10101"},
    {"roxl.w by 17 keeps value, c=x", 1, 0, [] { return uint32_t(alu_roxl_word(0x8000, 17)); }, 0x8000,
     "11001"},
    {"roxl.w by 34", 0, 1, [] { return uint32_t(alu_roxl_word(0x0001, 34)); }, 0x0001, "00000"},
    {"roxl.w by 0: c=x", 1, 0, [] { return uint32_t(alu_roxl_word(0x0000, 0)); }, 0x0000, "10101"},
    {"addx.w ffff+0+x", 1, 1, [] { return uint32_t(alu_addx_word(0xFFFF, 0x0000)); }, 0x0000, "10101"},
    {"addx.w keeps z clear", 0, 0, [] { return uint32_t(alu_addx_word(0x0000, 0x0000)); }, 0x0000, "00000"},
    {"abcd 45+38", 0, 1, [] { return uint32_t(alu_abcd(0x38, 0x45)); }, 0x83, "01010"},
    {"abcd 99+01", 0, 1, [] { return uint32_t(alu_abcd(0x01, 0x99)); }, 0x00, "10101"},
    {"sbcd 00-01", 0, 1, [] { return uint32_t(alu_sbcd(0x01, 0x00)); }, 0x99, "11001"},
};

TEST(shared_operations_test, alu_operations_give_the_results_and_flags_of_their_rows)
{
    for (const alu_row& r : alu_rows) {
        // Set again for each row, since X is an input and the row before has changed the flags.
        set_flags(r.x, 1, r.z, 1, 1);
        EXPECT_EQ(r.op(), r.result) << r.what;
        EXPECT_EQ(flags(), r.flags_after) << r.what;
    }
}

TEST(shared_operations_test, divu_word_leaves_everything_on_zero_and_on_overflow_sets_only_v)
{
    uint32_t reg = 0x10000;
    set_flags(0, 1, 1, 0, 1);
    // False is returned for the zero divisor only; the overflow below still returns true.
    EXPECT_FALSE(alu_divu_word(0, &reg));
    EXPECT_EQ(reg, 0x10000u);
    EXPECT_EQ(flags(), "01101");
    EXPECT_TRUE(alu_divu_word(1, &reg));  // quotient 0x10000: overflow
    EXPECT_EQ(reg, 0x10000u);
    EXPECT_EQ(flags(), "01111");
    cpu_context.d[0] = 5;
    EXPECT_TRUE(alu_divu_word_d0(7));
    // 5 / 7 is quotient 0, remainder 5: the remainder goes in the high word, and Z follows the
    // quotient.
    EXPECT_EQ(cpu_context.d[0], 0x50000u);
    EXPECT_EQ(flags(), "00100");
}

class memory_operations_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tables are indexed by address >> 16, so after clearing only 0x100000-0x11FFFF is
        // mapped.
        std::memset(read_pages, 0, sizeof read_pages);
        std::memset(write_pages, 0, sizeof write_pages);
        read_pages[0x10] = write_pages[0x10] = page_a;
        read_pages[0x11] = write_pages[0x11] = page_b;
        std::memset(page_a, 0, sizeof page_a);
        std::memset(page_b, 0, sizeof page_b);
    }
    // Static because the global tables still point here after the fixture object is gone.
    static uint8_t page_a[0x10000], page_b[0x10000];
};
uint8_t memory_operations_test::page_a[0x10000];
uint8_t memory_operations_test::page_b[0x10000];

TEST_F(memory_operations_test, a_long_across_a_page_boundary_takes_a_word_from_each_page)
{
    mem_write_long(0x10FFFE, 0x12345678);
    EXPECT_EQ(page_a[0xFFFE], 0x12);
    EXPECT_EQ(page_a[0xFFFF], 0x34);
    EXPECT_EQ(page_b[0x0000], 0x56);
    EXPECT_EQ(page_b[0x0001], 0x78);
    EXPECT_EQ(mem_read_long(0x10FFFE), 0x12345678u);
    EXPECT_EQ(mem_read_word(0x10FFFF), 0x1234u);  // bit 0 is dropped
}

TEST_F(memory_operations_test, push_and_pop_move_a7_and_keep_the_high_word_first)
{
    cpu_context.a[7] = 0x110004;
    stack_push_address(0x001234);
    EXPECT_EQ(cpu_context.a[7], 0x110000u);
    EXPECT_EQ(mem_read_word(0x110000), 0x0000u);
    EXPECT_EQ(mem_read_word(0x110002), 0x1234u);
    // This push goes from 0x110000 down to 0x10FFFC, into the other page, so the two pops read
    // from different pages.
    stack_push_long(0xCAFEF00D);
    EXPECT_EQ(stack_pop_long(), 0xCAFEF00Du);
    EXPECT_EQ(stack_pop_long(), 0x00001234u);
    EXPECT_EQ(cpu_context.a[7], 0x110004u);
}

}  // namespace
