/*
 * Checks the conversion of 16-bit colour words to ARGB and the access to the two palette banks by
 * address. A write goes to the selected bank and updates two arrays, the raw words in palette_ram
 * and the converted colours in palette_argb, so the tests look at both. That state is global, and
 * the fixture resets it before each of its tests.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "video/palette.h"

namespace {

class palette : public testing::Test {
protected:
    void SetUp() override
    {
        std::memset(palette_ram, 0, sizeof palette_ram);
        // This is the colour that word 0x0000 converts to, so the cleared words and the converted
        // colours agree.
        for (auto& bank : palette_argb)
            for (uint32_t& c : bank)
                c = 0xFF040404;
        palette_select_bank(0);
    }
};

TEST(palette_convert, worked_values)
{
    // In 0x1234 red is nibble 2 with bit 14 clear, so 4, and (2 x 4 + 1) x 255 / 63 = 36 = 0x24.
    // Blue is nibble 4 with bit 12 set, so 9, which gives 0x4C. Bit 15 drops the + 1: 0xFFFF gives
    // 62 x 255 / 63 = 250 = 0xFA.
    struct {
        uint16_t word;
        uint32_t argb;
    } cases[] = {
        {0x0000, 0xFF040404}, {0x8000, 0xFF000000}, {0x7FFF, 0xFFFFFFFF}, {0xFFFF, 0xFFFAFAFA},
        {0x0F00, 0xFFF60404}, {0x4F00, 0xFFFF0404}, {0x1234, 0xFF24344C}, {0x8421, 0xFF402010},
    };
    for (auto c : cases)
        EXPECT_EQ(palette_convert(c.word), c.argb) << std::hex << c.word;
}

TEST(palette_convert, channels_are_independent_and_six_bit_steps_truncate)
{
    // Blue alone through all 32 five-bit values, dark bit clear: C8 = (2 C5 + 1) x 255 / 63.
    for (uint32_t b5 = 0; b5 < 32; b5++) {
        // The lowest bit of blue sits apart from the other four, in bit 12: 9 becomes 0x1004.
        auto word = static_cast<uint16_t>((b5 >> 1) | (b5 & 1) << 12);
        uint32_t expected = (2 * b5 + 1) * 255 / 63;
        EXPECT_EQ(palette_convert(word), 0xFF040400u | expected) << b5;
    }
    EXPECT_EQ(palette_convert(0x2000 | 0x00F0), 0xFF04FF04u);  // green, all bits
}

TEST_F(palette, write_converts_and_read_returns_the_word)
{
    palette_write(0x400000 + 2 * 17, 0x1234);
    EXPECT_EQ(palette_ram[0][17], 0x1234);
    EXPECT_EQ(palette_argb[0][17], 0xFF24344Cu);
    EXPECT_EQ(palette_read(0x400000 + 2 * 17), 0x1234);
}

TEST_F(palette, address_bits_12_to_1_select_the_entry)
{
    for (uint32_t alias : {0x400000u, 0x402000u, 0x7FE000u, 0x400001u, 0x600000u}) {
        // Clearing the entry first keeps the value written through the previous alias from passing
        // the check.
        palette_write(0x400000, 0);
        palette_write(alias, 0x7FFF);
        EXPECT_EQ(palette_read(0x400000), 0x7FFF) << std::hex << alias;
        EXPECT_EQ(palette_argb[0][0], 0xFFFFFFFFu);
    }
    // Offset 0x1FFE halved is 4095, the last entry of a bank.
    palette_write(0x401FFE, 0x8000);
    EXPECT_EQ(palette_ram[0][4095], 0x8000);
}

TEST_F(palette, banks_are_separate)
{
    palette_write(0x400010, 0x1111);
    palette_select_bank(1);
    palette_write(0x400010, 0x2222);
    EXPECT_EQ(palette_read(0x400010), 0x2222);
    EXPECT_EQ(palette_ram[0][8], 0x1111);
    EXPECT_EQ(palette_argb[0][8], palette_convert(0x1111));
    EXPECT_EQ(palette_argb[1][8], palette_convert(0x2222));
    palette_select_bank(0);
    EXPECT_EQ(palette_read(0x400010), 0x1111);
}

TEST_F(palette, bank_select_uses_bit_0)
{
    const struct {
        uint32_t value, bank;
    } cases[] = {{0, 0}, {1, 1}, {2, 0}, {3, 1}, {0xFFFFFFFE, 0}};
    // 0xFFFFFFFE has every bit set except bit 0 and must still select bank 0.
    for (auto c : cases) {
        palette_select_bank(c.value);
        EXPECT_EQ(palette_bank, c.bank) << c.value;
    }
}

TEST_F(palette, unwritten_entries_read_zero_in_both_banks)
{
    for (uint32_t bank : {0u, 1u}) {
        palette_select_bank(bank);
        EXPECT_EQ(palette_read(0x400ABC), 0);
        // 0xABC is a byte offset; halving it gives the entry index.
        EXPECT_EQ(palette_argb[bank][0xABC >> 1], 0xFF040404u);
    }
}

}  // namespace
