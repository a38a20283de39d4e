// The disassembler's text and instruction lengths, and that it reads memory only through
// the disassembler callbacks.
#include <string>

#include "m68k/m68k.h"
#include "tests/m68k/test_bus.h"

namespace {

// words must hold exactly the words of one instruction, because its size also gives the expected
// length.
struct disassembly_case {
    std::initializer_list<std::uint16_t> words;
    const char* text;
};

// PC-relative text shows the address reached, counted from the extension word that holds the
// displacement. With the code at 0x1000, LEA with 0x0010 gives 0x1002 + 0x10 = $001012; in MOVEM
// the register mask comes first, so the same displacement gives $001014. The table needs static
// lifetime: copies of a row still point to its word list.
const disassembly_case disassembly_cases[] = {
    {{0x4E71}, "nop"},
    {{0x203C, 0x1234, 0x5678}, "move.l  #$12345678,d0"},
    {{0x3229, 0xFFFE}, "move.w  -$2(a1),d1"},
    {{0x3030, 0x0812}, "move.w  $12(a0,d0.l),d0"},
    {{0x2F08}, "move.l  a0,-(a7)"},
    {{0x1F00}, "move.b  d0,-(a7)"},
    {{0x4CDF, 0x0007}, "movem.l (a7)+,d0-d2"},
    {{0x48E7, 0xFFFE}, "movem.l d0-d7/a0-a6,-(a7)"},
    {{0x48A7, 0xC080}, "movem.w d0-d1/a0,-(a7)"},
    {{0x4CD0, 0x0000}, "movem.l (a0),#$0"},
    {{0x6700, 0x0010}, "beq.w   $001012"},
    {{0x66FE}, "bne.s   $001000"},
    {{0x51C8, 0xFFFE}, "dbf     d0,$001000"},
    {{0x4E75}, "rts"},
    {{0xE148}, "lsl.w   #8,d0"},
    {{0xE3A8}, "lsl.l   d1,d0"},
    {{0xC308}, "abcd    -(a0),-(a1)"},
    {{0x41FA, 0x0010}, "lea     $001012(pc),a0"},
    {{0x41FA, 0xFFF0}, "lea     $000FF2(pc),a0"},
    {{0x303B, 0x10FE}, "move.w  $001000(pc,d1.w),d0"},
    {{0x4CFA, 0x0301, 0x0010}, "movem.l $001014(pc),d0/a0-a1"},
    {{0x4EB9, 0x0001, 0x2345}, "jsr     $12345.l"},
    {{0x5248}, "addq.w  #1,a0"},
    {{0x0C79, 0xBEEF, 0x0000, 0x6100}, "cmpi.w  #$BEEF,$6100.l"},
    {{0x4E40}, "trap    #0"},
    {{0x4E72, 0x2000}, "stop    #$2000"},
    {{0x4AFC}, "illegal"},
    {{0xA000}, "dc.w    $A000"},
    {{0xF620, 0x3000}, "move16  (a0)+,(a3)+"},  // beyond what the objdump check can read
};

class disassemble_test : public m68k_test, public ::testing::WithParamInterface<disassembly_case> {};

// Test names may hold only letters, digits and underscores, which rules out the instruction text,
// so the row index is used. Inserting a row renumbers the ones after it.
std::string case_name(const ::testing::TestParamInfo<disassembly_case>& p)
{
    return "case_" + std::to_string(p.index);
}

}  // namespace

TEST_P(disassemble_test, text_and_length)
{
    const disassembly_case& t = GetParam();
    program(t.words);
    char text[100];
    unsigned length = m68k_disassemble(text, code, M68K_CPU_TYPE_68000);
    EXPECT_STREQ(text, t.text);
    // The length is in bytes, two per word: CMPI.W #$BEEF,$6100.L has four words and gives 8.
    EXPECT_EQ(length, 2 * t.words.size());
    // A fetch or data read here would mean that disassembling can set off the callbacks that
    // running code uses.
    for (const bus_access& a : test_bus::log())
        EXPECT_EQ(a.kind, bus_kind::disasm);
}

INSTANTIATE_TEST_SUITE_P(m68k, disassemble_test, ::testing::ValuesIn(disassembly_cases), case_name);
