// The disassembler: formats one instruction from the same form table the interpreter runs,
// reading the instruction stream only through m68k_read_disassembler_16/32.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "m68k/forms.h"

namespace m68k {
namespace {

// Turns one instruction into assembler text. The entry point looks the opcode up in the form
// table, writes the mnemonic, then walks the form's syntax string, in which a character selects
// the code that prints an operand. One writer carries both the output position and the stream
// position, so operands must be printed in the order their extension words lie in the stream, and
// the distance its pc has moved is the instruction's length.
const char* const condition_names[16] = {"t",  "f",  "hi", "ls", "cc", "cs", "ne", "eq",
                                         "vc", "vs", "pl", "mi", "ge", "lt", "gt", "le"};

// Bounded output cursor joined to a stream cursor. `left` counts the terminating zero and must
// start at 1 or more; `out` stays on the terminator, so each put continues the text.
struct writer {
    char* out;
    std::size_t left;
    u32 pc;  // next word of the instruction stream

    void put(const char* format, ...)
    {
        va_list args;
        va_start(args, format);
        int n = std::vsnprintf(out, left, format, args);
        va_end(args);
        if (n < 0)
            return;
        // vsnprintf returns the length it wanted, not what it stored. When that does not fit, the
        // step is cut to left - 1, which keeps `left` at 1 or more, and later calls then add
        // nothing.
        std::size_t used = std::size_t(n) < left ? std::size_t(n) : left - 1;
        out += used;
        left -= used;
    }
    u32 word()
    {
        // Only the address handed to the callback is masked. pc itself runs on past 24 bits, so
        // subtracting the start still gives the right length.
        u32 w = m68k_read_disassembler_16(pc & addr_mask) & 0xFFFF;
        pc += 2;
        return w;
    }
    u32 longword()
    {
        u32 l = m68k_read_disassembler_32(pc & addr_mask);
        pc += 4;
        return l;
    }
    void signed_hex(s32 v)
    {
        // Widened to 64 bits before negating, as the most negative s32 has no positive
        // counterpart. -2 prints as -$2.
        if (v < 0)
            put("-$%X", unsigned(-std::int64_t(v)));
        else
            put("$%X", unsigned(v));
    }
    void immediate(int size)
    {
        // A byte immediate still occupies a whole word, so pc moves by 2 and the high byte is
        // dropped.
        u32 v = size == 4 ? longword() : size == 2 ? word() : word() & 0xFF;
        put("#$%X", v);
    }
    // d8(An,Xn), or for d8(PC,Xn) the address it is relative to: the extension word's own
    // address plus the displacement, as an assembler takes a label.
    void index(const char* base, bool pc_relative)
    {
        // Taken before word() moves pc. With the extension word at $1002 and a low byte of $FE,
        // the result is $001000.
        u32 at = pc;
        u32 ext = word();
        if (pc_relative)
            put("$%06X", (at + sext8(ext)) & addr_mask);
        else
            signed_hex(std::int8_t(ext));
        put("(%s,%c%u.%c)", base, ext & 0x8000 ? 'a' : 'd', (ext >> 12) & 7, ext & 0x800 ? 'l' : 'w');
    }
    // d16(PC) as the address it reaches.
    void pc_displacement()
    {
        u32 at = pc;
        put("$%06X(pc)", (at + sext16(word())) & addr_mask);
    }
    void ea(int mode, u32 reg, int size)
    {
        switch (mode) {
        case m_dn:
            put("d%u", reg);
            break;
        case m_an:
            put("a%u", reg);
            break;
        case m_ind:
            put("(a%u)", reg);
            break;
        case m_postinc:
            put("(a%u)+", reg);
            break;
        case m_predec:
            put("-(a%u)", reg);
            break;
        case m_disp:
            signed_hex(std::int16_t(word()));
            put("(a%u)", reg);
            break;
        case m_index: {
            char base[4] = {'a', char('0' + reg), 0};
            index(base, false);
            break;
        }
        case m_absw:
            put("$%X.w", word());
            break;
        case m_absl:
            put("$%X.l", longword());
            break;
        case m_pcdisp:
            pc_displacement();
            break;
        case m_pcindex:
            index("pc", true);
            break;
        default:
            immediate(size);
            break;
        }
    }
    void register_list(u32 mask, bool reversed)
    {
        if (!mask)
            return put("#$0");  // an empty list: only the mask can be written
        // In the reversed order bit 0 is A7 and bit 15 is D0. Mirroring the mask lets one loop
        // serve both: $C000 becomes $0003 and prints d0-d1.
        if (reversed) {
            u32 r = 0;
            for (int i = 0; i < 16; i++)
                if (mask & (1u << i))
                    r |= 1u << (15 - i);
            mask = r;
        }
        bool first = true;
        for (int i = 0; i < 16;) {
            if (!(mask & (1u << i))) {
                i++;
                continue;
            }
            int j = i;
            // Extends the run while the next register is present, but stops at D7 so that a range
            // never joins data and address registers: $0780 prints d7/a0-a2.
            while (j + 1 < 16 && (j + 1) % 8 != 0 && (mask & (1u << (j + 1))))
                j++;
            if (!first)
                put("/");
            first = false;
            put("%c%d", i < 8 ? 'd' : 'a', i & 7);
            if (j > i)
                put("-%c%d", j < 8 ? 'd' : 'a', j & 7);
            i = j + 1;
        }
    }
};

}  // namespace
}  // namespace m68k

using namespace m68k;

// `buffer` must hold at least 100 bytes, the limit given to the writer; longer text is cut short.
// Returns the number of bytes the instruction takes, opcode included.
unsigned m68k_disassemble(char* buffer, unsigned pc, unsigned)
{
    // Has to come before form_of is read, since it fills that index.
    build_tables();
    writer w{buffer, 100, pc};
    buffer[0] = 0;
    u32 op = w.word();
    int index = form_of[op];
    // Illegal opcodes and the unimplemented lines A and F print as data.
    if (index < 0 || forms[index].id == form_id::line_a || forms[index].id == form_id::line_f) {
        w.put("dc.w    $%04X", op);
        return 2;
    }
    const form& f = forms[index];
    int size = decode_size(f.size, op);
    const char* syntax = f.syntax;

    // Mnemonic: the condition for "%", then the size suffix.
    char name[16];
    std::size_t n = 0;
    // The limit is tested before each step, and a condition adds at most two letters, so the name
    // ends at 11 or fewer. The suffix and the terminator then still fit in 16.
    for (const char* p = f.name; *p && n < 10; p++) {
        if (*p == '%') {
            // Bits 11-8 of the opcode are the condition number, so condition_names must stay in
            // that order: $6700 gives 7, "eq".
            for (const char* c = condition_names[(op >> 8) & 15]; *c; c++)
                name[n++] = *c;
        } else {
            name[n++] = *p;
        }
    }
    if (f.suffix) {
        name[n++] = '.';
        name[n++] = size == 1 ? 'b' : size == 2 ? 'w' : 'l';
    } else if (syntax[0] == 'b') {
        // A branch has no size field; a nonzero low opcode byte is itself the displacement, and
        // zero means that a word follows. The 'b' operand below makes the same test.
        name[n++] = '.';
        name[n++] = (op & 0xFF) ? 's' : 'w';
    }
    name[n] = 0;
    if (!*syntax) {
        w.put("%s", name);
        return w.pc - pc;
    }
    w.put("%-8s", name);
    // The padding adds nothing to a name of 8 or more characters, so a space is put in to separate
    // the operands.
    if (n >= 8)
        w.put(" ");

    // MOVEM's register mask precedes the address's extension words even when printed last.
    u32 movem_mask = std::strchr(syntax, 'm') ? w.word() : 0;
    int mode = decode_mode(op & 0x3F);
    u32 rx = (op >> 9) & 7, ry = op & 7;
    for (const char* p = syntax; *p; p++) {
        switch (*p) {
        case ',':
            w.put(",");
            break;
        case 'e':
            w.ea(mode, ry, size);
            break;
        // The MOVE destination has its own mode field and takes its register from bits 11-9. Its
        // extension words follow the source's, which the source operand has already consumed.
        case 'E':
            w.ea(move_dest_mode(op), rx, size);
            break;
        case 'd':
            w.put("d%u", rx);
            break;
        case 'D':
            w.put("d%u", ry);
            break;
        case 'a':
            w.put("a%u", rx);
            break;
        case 'A':
            w.put("a%u", ry);
            break;
        case 'i':
            w.immediate(size);
            break;
        case 'n':
            w.put("#$%X", w.word() & 0xFF);
            break;
        case 'q':
            // A three-bit count field holds 1 to 7 as they are, and 0 stands for 8.
            w.put("#%u", rx ? rx : 8);
            break;
        case 'Q':
            w.put("#");
            w.signed_hex(std::int8_t(op));
            break;
        case 'b': {
            // Displacements count from the word after the opcode, so the base is saved before a
            // displacement word is fetched. $60FE at $1000 has base $1002 and displacement -2, and
            // prints $001000.
            u32 base = w.pc;
            s32 disp = (op & 0xFF) ? s32(std::int8_t(op)) : s32(std::int16_t(w.word()));
            w.put("$%06X", (base + u32(disp)) & addr_mask);
            break;
        }
        case 'w': {
            u32 base = w.pc;
            s32 disp = std::int16_t(w.word());
            w.put("$%06X", (base + u32(disp)) & addr_mask);
            break;
        }
        case 'c':
            w.put("ccr");
            break;
        case 's':
            w.put("sr");
            break;
        case 'u':
            w.put("usp");
            break;
        case 'm':
            // The mask is mirrored for -(An) only, matching the order in which the instruction
            // reads it.
            w.register_list(movem_mask, mode == m_predec);
            break;
        case '+':
            w.put("(a%u)+", ry);
            break;
        case '*':
            w.put("(a%u)+", rx);
            break;
        case 'Y':
            // The register number sits in bits 14-12 of an extension word, not in the opcode:
            // $A000 gives a2.
            w.put("(a%u)+", (w.word() >> 12) & 7);
            break;
        case 'v':
            w.put("#%u", op & 15);
            break;
        case 'x':
            w.signed_hex(std::int16_t(w.word()));
            w.put("(a%u)", ry);
            break;
        case 'k':
            w.put("#");
            w.signed_hex(std::int16_t(w.word()));
            break;
        case 'r':
            // Bit 5 chooses between a count held in a data register and a count in the opcode,
            // where 0 again means 8.
            if (op & 0x20)
                w.put("d%u", rx);
            else
                w.put("#%u", rx ? rx : 8);
            break;
        case 'X':
            // Bit 3 selects the memory form; the source is the low register field in both.
            if (op & 8)
                w.put("-(a%u),-(a%u)", ry, rx);
            else
                w.put("d%u,d%u", ry, rx);
            break;
        default:
            break;
        }
    }
    return w.pc - pc;
}
