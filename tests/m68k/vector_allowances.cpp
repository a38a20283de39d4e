/*
 * Turns the recorded result of one vector into the result the interpreter is expected to give.
 * expected_for starts from the recorded final state and clocks and walks the table in order; apply
 * calls an entry's rule when the opcode fits one of its patterns, and the rule edits the result in
 * place or returns false and leaves it alone. Rules that need operands recompute them from the
 * initial state and the case's memory, so all this must happen before the instruction runs.
 * Several rules may act on one case, a later one working on what the earlier ones left.
 */
#include "tests/m68k/vector_allowances.h"

#include <cstdint>

namespace {

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;
using i32 = std::int32_t;

constexpr u32 flag_c = 1, flag_v = 2, flag_z = 4, flag_n = 8, flag_x = 16;
constexpr u32 ccr_bits = 0x1F;

bool supervisor(const vector_state& s)
{
    return s.sr & 0x2000;
}
u32 address_of_opcode(const vector_state& s)
{
    return s.pc - 4;
}

// The eight address registers of the initial state, A7 being the active stack pointer.
struct address_regs {
    u32 a[8];
    explicit address_regs(const vector_state& s)
    {
        for (int i = 0; i < 7; ++i)
            a[i] = s.a[i];
        a[7] = supervisor(s) ? s.ssp : s.usp;
    }
};

// Effective-address time of a byte/word operand (long operands add 4 for memory modes).
u32 ea_clocks(int mode, int reg, bool is_long)
{
    static constexpr u8 by_mode[7] = {0, 0, 4, 4, 6, 8, 10};
    static constexpr u8 by_mode7[5] = {8, 12, 8, 10, 4};  // abs.W, abs.L, d16(PC), d8(PC,Xn), #imm
    // Register numbers 5 to 7 would read past by_mode7, so callers check the opcode with data_mode
    // first. A word at d16(An) takes 8 clocks, one at abs.L 12.
    u32 t = mode < 7 ? by_mode[mode] : by_mode7[reg];
    return t + (is_long && mode >= 2 ? 4 : 0);
}

u8 peek_byte(const case_view& v, u32 address)
{
    u16 w = v.peek(address);
    return u8(address & 1 ? w : w >> 8);
}

// The operand of an effective address in the initial state. `ext` is the address of the next
// extension word and moves past the words the operand uses; `regs` receives -(An) and (An)+.
struct operand {
    bool in_register;
    int reg;      // data register number when in_register
    u32 address;  // when in memory
    u32 value;
};

// Works out the address from the mode and register fields, taking extension words in instruction
// order, then reads size bytes there. Mode 1 has no case of its own, so callers rule out An before
// calling.
operand read_operand(const case_view& v, address_regs& regs, int mode, int reg, int size, u32& ext)
{
    const vector_state& s = v.c.initial;
    auto word = [&] {
        u16 w = v.peek(ext);
        ext += 2;
        return w;
    };
    // Bit 15 of the extension word picks An or Dn, bits 14 to 12 its number, bit 11 a long index,
    // and the low byte is a signed displacement. With base 0x1000, extension 0x20F0 and D2 =
    // 0x0001FFFE, the word index is -2 and the displacement -16, which gives 0x0FEE.
    auto index_address = [&](u32 base) {
        u16 e = word();
        int xn = e >> 12 & 7;
        u32 x = e & 0x8000 ? regs.a[xn] : s.d[xn];
        if (!(e & 0x0800))
            x = u32(i32(int16_t(x)));
        return base + x + u32(i32(int8_t(e)));
    };
    operand o{};
    // A byte step through A7 is 2, which keeps the stack pointer even.
    u32 step = size == 1 && reg == 7 ? 2 : u32(size);
    switch (mode) {
    case 0:
        return {true, reg, 0, s.d[reg]};
    case 2:
        o.address = regs.a[reg];
        break;
    case 3:
        o.address = regs.a[reg];
        regs.a[reg] += step;
        break;
    case 4:
        o.address = regs.a[reg] -= step;
        break;
    case 5: {
        u32 base = regs.a[reg];
        o.address = base + u32(i32(int16_t(word())));
        break;
    }
    case 6:
        o.address = index_address(regs.a[reg]);
        break;
    case 7:
        switch (reg) {
        case 0:
            o.address = u32(i32(int16_t(word())));
            break;
        case 1: {
            // Read in a statement of its own: in a single expression the order of the two word()
            // calls would be unspecified and the halves could swap.
            u32 hi = word();
            o.address = hi << 16 | word();
            break;
        }
        case 2: {
            // The displacement counts from the address of its extension word, so the base is taken
            // before word() moves ext on.
            u32 base = ext;
            o.address = base + u32(i32(int16_t(word())));
            break;
        }
        case 3: {
            u32 base = ext;
            o.address = index_address(base);
            break;
        }
        case 4: {  // immediate: a byte sits in the low half of its word
            u32 hi = word();
            o.value = size == 4 ? hi << 16 | word() : size == 1 ? hi & 0xFF : hi;
            return o;
        }
        }
        break;
    }
    if (size == 1)
        o.value = peek_byte(v, o.address);
    else if (size == 2)
        o.value = v.peek(o.address);
    else
        o.value = u32(v.peek(o.address)) << 16 | v.peek(o.address + 2);
    return o;
}

// Finds the expected word that holds the address, or adds it with the value memory has before the
// instruction. The reference points into a vector that a later call may grow, so it must not be
// used after another call that adds a word.
vector_word& word_at(const case_view& v, expected_result& e, u32 address)
{
    address &= 0xFFFFFE;
    for (auto& w : e.state.ram)
        if (w.address == address)
            return w;
    e.state.ram.push_back({address, v.peek(address)});
    return e.state.ram.back();
}

void set_byte(const case_view& v, expected_result& e, u32 address, u8 value)
{
    vector_word& w = word_at(v, e, address);
    w.value = address & 1 ? u16((w.value & 0xFF00) | value) : u16((w.value & 0x00FF) | value << 8);
}

void set_data_byte(expected_result& e, int reg, u8 value)
{
    e.state.d[reg] = (e.state.d[reg] & ~0xFFu) | value;
}

// Replaces the condition codes of the final SR and, after an exception, those of the SR
// stacked in the frame at the final supervisor stack pointer.
void set_ccr(const case_view& v, expected_result& e, u32 ccr, bool trapped)
{
    e.state.sr = (e.state.sr & ~ccr_bits) | ccr;
    if (trapped) {
        vector_word& w = word_at(v, e, e.state.ssp);
        w.value = u16((w.value & ~ccr_bits) | ccr);
    }
}

u32 initial_ccr(const case_view& v)
{
    return v.c.initial.sr & ccr_bits;
}
int ea_mode(u16 op)
{
    return op >> 3 & 7;
}
int ea_reg(u16 op)
{
    return op & 7;
}
int reg_field(u16 op)
{
    return op >> 9 & 7;
}
// Data addressing modes (no An); `alterable` also drops the PC-relative and immediate forms.
bool data_mode(u16 op, bool alterable)
{
    int mode = ea_mode(op), reg = ea_reg(op);
    if (mode == 1)
        return false;
    // Mode 7 uses the register field as a sub-mode: 0 and 1 are absolute, 2 and 3 PC-relative, 4
    // immediate, and 5 to 7 are refused either way.
    return mode < 7 || reg < (alterable ? 2 : 5);
}

bool set_clocks(expected_result& e, u32 clocks)
{
    e.clocks = clocks;
    return true;
}

// ---- BCD ------------------------------------------------------------------------------

struct bcd_result {
    u32 value, carry, v, n;
};

bcd_result abcd_rule(u32 src, u32 dst, u32 x)
{
    // The low digits are added in binary and corrected by 6 past 9, then the sum by 0xA0 past
    // 0x99. 0x47 + 0x38: lo 15, low 21, sum 0x85, no carry. 0x99 + 0x01: sum 0xA0, so the result
    // is 0 with carry.
    i32 lo = i32(src & 0x0F) + i32(dst & 0x0F) + i32(x);
    i32 low = lo > 9 ? lo + 6 : lo;
    i32 sum = i32(src & 0xF0) + i32(dst & 0xF0) + low;
    u32 carry = sum > 0x99;
    i32 res = carry ? sum - 0xA0 : sum;
    return {u32(res) & 0xFF, carry, (~u32(lo) & u32(res)) >> 7 & 1, u32(res) >> 7 & 1};
}

bcd_result sbcd_rule(u32 src, u32 dst, u32 x)
{
    i32 lo = i32(dst & 0x0F) - i32(src & 0x0F) - i32(x);
    // Seen as unsigned, a negative lo is also above 9, so one test catches both a borrow and
    // invalid digits. 0x42 - 0x17: lo -5, low -11, diff 0x25. 0x10 - 0x20: diff -16, so the borrow
    // adds 0xA0 and leaves 0x90.
    i32 low = u32(lo) > 9 ? lo - 6 : lo;
    i32 diff = low + i32(dst & 0xF0) - i32(src & 0xF0);
    u32 borrow = u32(diff) > 0x99;
    u32 res = u32(borrow ? diff + 0xA0 : diff) & 0xFF;
    return {res, borrow, (~u32(lo) & res) >> 7 & 1, res >> 7 & 1};
}

u32 bcd_ccr(const case_view& v, const bcd_result& r)
{
    // Z is cleared by a nonzero result but not set by a zero one, so that after a chain of bytes
    // it tells whether the whole number is zero.
    u32 z = r.value ? 0 : initial_ccr(v) & flag_z;
    return (r.carry ? flag_x | flag_c : 0) | (r.n ? flag_n : 0) | z | (r.v ? flag_v : 0);
}

// ABCD and SBCD: Dy,Dx or -(Ay),-(Ax); the source is read before the destination.
template <bcd_result (*Rule)(u32, u32, u32)>
bool adjust_bcd_pair(const case_view& v, expected_result& e)
{
    const vector_state& s = v.c.initial;
    int rx = reg_field(v.opcode), ry = ea_reg(v.opcode);
    u32 x = s.sr >> 4 & 1;
    bcd_result r;
    if (!(v.opcode & 8)) {
        r = Rule(s.d[ry] & 0xFF, s.d[rx] & 0xFF, x);
        set_data_byte(e, rx, u8(r.value));
    } else {
        // One register copy serves both operands: with Ax and Ay the same and holding 0x2002, the
        // source is at 0x2001 and the destination at 0x2000.
        address_regs regs(s);
        u32 ext = address_of_opcode(s) + 2;
        u32 src = read_operand(v, regs, 4, ry, 1, ext).value;
        operand dst = read_operand(v, regs, 4, rx, 1, ext);
        r = Rule(src, dst.value, x);
        set_byte(v, e, dst.address, u8(r.value));
    }
    set_ccr(v, e, bcd_ccr(v, r), false);
    return true;
}

bool adjust_nbcd(const case_view& v, expected_result& e)
{
    if (!data_mode(v.opcode, true))
        return false;
    const vector_state& s = v.c.initial;
    address_regs regs(s);
    u32 ext = address_of_opcode(s) + 2;
    operand o = read_operand(v, regs, ea_mode(v.opcode), ea_reg(v.opcode), 1, ext);
    u32 dst = o.value & 0xFF, x = s.sr >> 4 & 1;
    // With X clear, 0x25 becomes 0x75, its ten's complement. A low digit of 0 leaves 0xA, which is
    // carried into the high digit below: 0x30 gives 0x6A and then 0x70. r is 0x9A for 0 with X
    // clear and for 0xFF with X set.
    u32 r = (0x9A - dst - x) & 0xFF;
    u32 result, ccr;
    if (r == 0x9A) {  // nothing to negate: the destination keeps its value
        result = dst;
        ccr = flag_n | (initial_ccr(v) & flag_z);
    } else {
        result = (r & 0x0F) == 0x0A ? ((r & 0xF0) + 0x10) & 0xFF : r;
        ccr = flag_x | flag_c | (result >> 7 ? flag_n : 0) | ((~r & result) >> 7 & 1 ? flag_v : 0) |
              (result ? 0 : initial_ccr(v) & flag_z);
    }
    if (o.in_register)
        set_data_byte(e, o.reg, u8(result));
    else
        set_byte(v, e, o.address, u8(result));
    set_ccr(v, e, ccr, false);
    return true;
}

// ---- DIVU, DIVS -----------------------------------------------------------------------

struct division {
    int reg;
    u32 dividend, divisor;  // divisor: the 16-bit source
    bool is_signed;
};

division read_division(const case_view& v)
{
    const vector_state& s = v.c.initial;
    address_regs regs(s);
    u32 ext = address_of_opcode(s) + 2;
    operand o = read_operand(v, regs, ea_mode(v.opcode), ea_reg(v.opcode), 2, ext);
    int reg = reg_field(v.opcode);
    return {reg, s.d[reg], o.value & 0xFFFF, (v.opcode & 0x0100) != 0};
}

// The quotient, 2 to the power 31, does not fit a word, but this case has a result of its own in
// adjust_divs_special, so it is kept apart from the ordinary overflows.
bool divs_special(const division& d)
{
    return d.is_signed && d.dividend == 0x80000000 && d.divisor == 0xFFFF;
}

bool overflows(const division& d)
{
    // A zero divisor must leave before the divisions below. DIVU of 0x00020000 by 2 gives 0x10000,
    // one past the limit, and overflows.
    if (d.divisor == 0 || divs_special(d))
        return false;
    if (!d.is_signed)
        return d.dividend / d.divisor > 0xFFFF;
    int64_t q = int64_t(i32(d.dividend)) / int64_t(int16_t(d.divisor));
    return q < -32768 || q > 32767;
}

bool adjust_division_clocks(const case_view& v, expected_result& e)
{
    if (!data_mode(v.opcode, false))
        return false;
    division d = read_division(v);
    // The 38 clocks are the whole time, with no effective-address time added; DIVS from d16(An)
    // takes 158 + 8 = 166.
    if (d.divisor == 0)
        return set_clocks(e, 38);
    return set_clocks(e, (d.is_signed ? 158 : 140) + ea_clocks(ea_mode(v.opcode), ea_reg(v.opcode), false));
}

bool adjust_division_by_zero_flags(const case_view& v, expected_result& e)
{
    if (!data_mode(v.opcode, false) || read_division(v).divisor != 0)
        return false;
    set_ccr(v, e, initial_ccr(v), true);
    return true;
}

bool adjust_division_overflow(const case_view& v, expected_result& e)
{
    if (!data_mode(v.opcode, false) || !overflows(read_division(v)))
        return false;
    set_ccr(v, e, initial_ccr(v) | flag_v, false);
    return true;
}

bool adjust_divs_special(const case_view& v, expected_result& e)
{
    if (!data_mode(v.opcode, false))
        return false;
    division d = read_division(v);
    if (!divs_special(d))
        return false;
    // Quotient and remainder are both 0, so the whole register is; X is the one flag kept.
    e.state.d[d.reg] = 0;
    set_ccr(v, e, (initial_ccr(v) & flag_x) | flag_z, false);
    return true;
}

// ---- CHK ------------------------------------------------------------------------------

struct chk_test {
    int16_t value, bound;
    bool traps() const { return value < 0 || value > bound; }
};

chk_test read_chk(const case_view& v)
{
    const vector_state& s = v.c.initial;
    address_regs regs(s);
    u32 ext = address_of_opcode(s) + 2;
    operand o = read_operand(v, regs, ea_mode(v.opcode), ea_reg(v.opcode), 2, ext);
    return {int16_t(s.d[reg_field(v.opcode)]), int16_t(o.value)};
}

bool adjust_chk_flags(const case_view& v, expected_result& e)
{
    if (!data_mode(v.opcode, false))
        return false;
    chk_test t = read_chk(v);
    // On a trap N is the sign of the value: -1 sets it, 5 against a bound of 3 clears it. Without
    // a trap it keeps its initial state.
    u32 n = t.traps() ? (t.value < 0 ? flag_n : 0) : initial_ccr(v) & flag_n;
    set_ccr(v, e, (initial_ccr(v) & flag_x) | n | (t.value == 0 ? flag_z : 0), t.traps());
    return true;
}

bool adjust_chk_trap_clocks(const case_view& v, expected_result& e)
{
    return data_mode(v.opcode, false) && read_chk(v).traps() && set_clocks(e, 40);
}

// ---- clock deviations -------------------------------------------------------------------

bool clocks_6(const case_view&, expected_result& e)
{
    return set_clocks(e, 6);
}
bool clocks_10(const case_view&, expected_result& e)
{
    return set_clocks(e, 10);
}
bool clocks_14(const case_view&, expected_result& e)
{
    return set_clocks(e, 14);
}
bool clocks_4(const case_view&, expected_result& e)
{
    return set_clocks(e, 4);
}
bool clocks_8(const case_view&, expected_result& e)
{
    return set_clocks(e, 8);
}
bool clocks_12(const case_view&, expected_result& e)
{
    return set_clocks(e, 12);
}

bool adjust_tas_clocks(const case_view& v, expected_result& e)
{
    int mode = ea_mode(v.opcode);
    if (mode == 0 || !data_mode(v.opcode, true))
        return false;
    return set_clocks(e, 14 + ea_clocks(mode, ea_reg(v.opcode), false));
}

// MULS adds 2 for each bit, from bit 0 up to the highest 1 bit of the sign-extended source,
// that differs from the bit below it (a 0 below bit 0).
bool adjust_muls_clocks(const case_view& v, expected_result& e)
{
    if (!data_mode(v.opcode, false))
        return false;
    address_regs regs(v.c.initial);
    u32 ext = address_of_opcode(v.c.initial) + 2;
    u32 src = u32(i32(int16_t(read_operand(v, regs, ea_mode(v.opcode), ea_reg(v.opcode), 2, ext).value)));
    u32 changes = 0;
    // The shift reaches 0 just past the highest 1 bit, which ends the loop. A source of 5 (binary
    // 101) has 3 changes, 44 clocks from a register; 0xFFFF extends to all ones and has 1, 40
    // clocks; 0 has none, 38 clocks.
    for (int bit = 0; bit < 32 && (src >> bit) != 0; ++bit)
        changes += (src >> bit & 1) != (bit ? src >> (bit - 1) & 1 : 0);
    return set_clocks(e, 38 + ea_clocks(ea_mode(v.opcode), ea_reg(v.opcode), false) + 2 * changes);
}

// ---- 0xF620-0xF627 ----------------------------------------------------------------------

// The recorded 68000 takes a line F exception here; the interpreter copies 16 bytes from (Ay)
// to (Ax) as four long reads each followed by a long write, then adds 16 to Ay and to Ax.
bool adjust_block_move(const case_view& v, expected_result& e)
{
    const vector_state& s = v.c.initial;
    u32 op_address = address_of_opcode(s);
    u16 extension = v.peek(op_address + 2);
    int ay = ea_reg(v.opcode), ax = extension >> 12 & 7;
    address_regs regs(s);

    // The recorded exception is dropped altogether and the result is built up again from the
    // initial state.
    e.state = s;
    e.state.pc = s.pc + 4;  // the next instruction is 4 bytes on, its prefetch 4 further
    e.clocks = 0;
    // Copies in the interpreter's order through the expected memory, so that overlapping blocks
    // agree: with Ay 0x2000 and Ax 0x2004, each long read after the first is the one just written,
    // and the first long fills the whole target.
    for (u32 offset = 0; offset < 16; offset += 4) {
        u32 from = regs.a[ay] + offset, to = regs.a[ax] + offset;
        vector_word& hi = word_at(v, e, from);
        // Copied out before the next word_at, which may add a word and leave hi dangling.
        u16 high = hi.value;
        u16 low = word_at(v, e, from + 2).value;
        word_at(v, e, to).value = high;
        word_at(v, e, to + 2).value = low;
    }
    regs.a[ay] += 16;
    // With Ax and Ay the same register both additions apply, 32 in all.
    regs.a[ax] += 16;
    for (int i = 0; i < 7; ++i)
        e.state.a[i] = regs.a[i];
    (supervisor(s) ? e.state.ssp : e.state.usp) = regs.a[7];
    return true;
}

bool apply(const allowance& a, const case_view& v, expected_result& e)
{
    // A zero mask stands for no pattern; with a match of 0 it would fit any opcode. The first
    // pattern that fits decides, so a rule runs at most once per case.
    for (const opcode_pattern& p : a.patterns)
        if (p.mask && (v.opcode & p.mask) == p.match)
            return a.adjust(v, e);
    return false;
}

}  // namespace

// A mask clears the opcode fields that may vary: ADD.L D3,D2 is 0xD483, which 0xF1F0 reduces to
// 0xD080. Entries may share opcodes, as the division ones do, where one rule sets the clocks and
// others the flags.
const allowance interpreter_allowances[] = {
    // Clocks of the interpreter's table and rules where the recorded 68000 takes a different time.
    {"ADD.L, SUB.L, AND.L and OR.L from a data or address register into Dn take 6 clocks",
     {{0xF1F0, 0xD080}, {0xF1F0, 0x9080}, {0xF1F8, 0xC080}, {0xF1F8, 0x8080}},
     clocks_6},
    {"ADDA.L and SUBA.L from a data or address register take 6 clocks",
     {{0xF1F0, 0xD1C0}, {0xF1F0, 0x91C0}},
     clocks_6},
    {"ADD, SUB, AND and OR .B and .W #imm,Dn take 10 clocks",
     {{0xF1BF, 0xD03C}, {0xF1BF, 0x903C}, {0xF1BF, 0xC03C}, {0xF1BF, 0x803C}},
     clocks_10},
    {"ADDA.W and SUBA.W #imm,An take 14 clocks", {{0xF1FF, 0xD0FC}, {0xF1FF, 0x90FC}}, clocks_14},
    {"ADDQ.W #q,An takes 4 clocks", {{0xF1F8, 0x5048}}, clocks_4},
    {"MULS.W takes 38 clocks plus the effective-address time plus 2 per change between neighbouring "
     "bits of the sign-extended source, counted from bit 0 (a 0 below it) up to its highest 1 bit",
     {{0xF1C0, 0xC1C0}},
     adjust_muls_clocks},
    {"BCHG and BSET Dn,Dn take 8 clocks whatever the bit number",
     {{0xF1F8, 0x0140}, {0xF1F8, 0x01C0}},
     clocks_8},
    {"BCHG and BSET #n,Dn take 12 clocks whatever the bit number",
     {{0xFFF8, 0x0840}, {0xFFF8, 0x08C0}},
     clocks_12},
    {"BCLR Dn,Dn takes 10 clocks whatever the bit number", {{0xF1F8, 0x0180}}, clocks_10},
    {"BCLR #n,Dn takes 14 clocks whatever the bit number", {{0xFFF8, 0x0880}}, clocks_14},
    {"BTST Dn,#imm takes 8 clocks (4 plus the immediate operand's 4)", {{0xF1FF, 0x013C}}, clocks_8},
    {"ANDI.L #imm,Dn takes 14 clocks", {{0xFFF8, 0x0280}}, clocks_14},
    {"TAS to memory takes 14 clocks plus the effective-address time", {{0xFFC0, 0x4AC0}}, adjust_tas_clocks},

    // Division: fixed clocks whatever the operands, and the interpreter's own flag rules.
    {"DIVU.W takes 140 and DIVS.W 158 clocks plus the effective-address time; a zero divisor "
     "takes 38 clocks in all",
     {{0xF1C0, 0x80C0}, {0xF1C0, 0x81C0}},
     adjust_division_clocks},
    {"a division by zero changes no flag before the exception",
     {{0xF1C0, 0x80C0}, {0xF1C0, 0x81C0}},
     adjust_division_by_zero_flags},
    {"a division whose quotient overflows sets V and keeps N, Z and C",
     {{0xF1C0, 0x80C0}, {0xF1C0, 0x81C0}},
     adjust_division_overflow},
    {"DIVS.W of 0x80000000 by -1 leaves 0 with Z set and V, N, C clear",
     {{0xF1C0, 0x81C0}},
     adjust_divs_special},

    // CHK: the condition codes the 68000 leaves undefined, and the exception time.
    {"CHK sets Z from the register, clears V and C, and changes N only when it traps",
     {{0xF1C0, 0x4180}},
     adjust_chk_flags},
    {"a CHK that traps takes 40 clocks in all", {{0xF1C0, 0x4180}}, adjust_chk_trap_clocks},

    // BCD: results and condition codes follow the interpreter's digit rules, also for
    // operands that are not valid BCD.
    {"ABCD gives the result, X, N, V and C of the BCD addition rule",
     {{0xF1F0, 0xC100}},
     adjust_bcd_pair<abcd_rule>},
    {"SBCD gives the result, X, N, V and C of the BCD subtraction rule",
     {{0xF1F0, 0x8100}},
     adjust_bcd_pair<sbcd_rule>},
    {"NBCD gives the result, X, N, V and C of the BCD negation rule", {{0xFFC0, 0x4800}}, adjust_nbcd},

    // Line F.
    {"opcodes 0xF620-0xF627 are a 16-byte block move taking 0 clocks", {{0xFFF8, 0xF620}}, adjust_block_move},
};

// A constant expression, so it has its value before any start-up code runs; m68k_vectors sizes a
// global vector with it.
const std::size_t interpreter_allowance_count =
    sizeof interpreter_allowances / sizeof interpreter_allowances[0];

expected_result expected_for(const case_view& v)
{
    expected_result e{v.c.final, v.c.clocks, {}};
    for (const allowance& a : interpreter_allowances)
        if (apply(a, v, e))
            e.rules.push_back(a.rule);
    return e;
}
