// The allowances let through only the differences their rows name, on their own opcodes.
#include <gtest/gtest.h>

#include "tests/sound/z80_vector_allowances.h"

namespace {

// Only the sign of the result is checked, so a case says that some row allows it, not which one.
TEST(z80_vector_allowances, cover_only_what_they_name)
{
    const struct {
        const char* file;
        uint8_t flag_diff;
        bool pc;
        bool allowed;
    } cases[] = {
        {"37", 0x28, false, true},     {"3f", 0x08, false, true},    {"dd 37", 0x20, false, true},
        {"37", 0x01, false, false},    {"37", 0x00, true, false},    {"cb 46", 0x28, false, true},
        {"cb 47", 0x28, false, false}, {"ed b0", 0x28, false, true}, {"ed b2", 0x14, false, false},
        {"ed a0", 0x28, false, false}, {"76", 0x00, true, true},     {"fd 76", 0x00, true, true},
        {"76", 0x28, true, false},     {"00", 0x28, false, false},   {"3", 0x28, false, false},
    };
    // The refusals each fail for a different reason: "ed b2" is listed but 0x14 lies outside its
    // mask, "76" may differ in PC but in no flag, and "3" is merely the start of a listed name.
    for (const auto& c : cases)
        EXPECT_EQ(find_z80_vector_allowance(c.file, c.flag_diff, c.pc) >= 0, c.allowed)
            << c.file << " flags " << int(c.flag_diff) << " pc " << c.pc;
}

}  // namespace
