/*
 * Turns the bytes at one address into an insn in two steps: the opcode word selects a row of the
 * interpreter's form table, then a cursor reads the extension words that row calls for. Where the
 * cursor stops gives the length, and the instruction's identity gives its control flow and, when
 * constant, its target. Finally the interpreter library disassembles the same address, and a
 * differing length normally hands the instruction to the interpreter.
 */
#include "tools/recompiler/decode.h"

#include "m68k/cycle_table.h"
#include "m68k/ea_rules.h"
#include "m68k/forms.h"
#include "m68k/m68k.h"

namespace recompiler {

namespace {

// The form table's opcode index, built by the interpreter's set-up on first use.
const std::int16_t* form_index()
{
    // The index has to be filled before its first lookup; the flag keeps later decodes from
    // running the set-up again.
    static bool built = false;
    if (!built) {
        m68k_init();
        built = true;
    }
    return m68k::form_of;
}

// Extension words of an effective-address field.
int ea_words(int mode, int size)
{
    switch (mode) {
    case m68k::m_disp:
    case m68k::m_index:
    case m68k::m_absw:
    case m68k::m_pcdisp:
    case m68k::m_pcindex:
        return 1;
    case m68k::m_absl:
        return 2;
    case m68k::m_imm:
        // A byte immediate still occupies a whole extension word, so sizes 1 and 2 both take one.
        return size == 4 ? 2 : 1;
    default:
        return 0;
    }
}

// A cursor over the instruction stream. One failed read clears `ok` for good, while `pc` keeps
// advancing, so decode() can read several fields and test once at the end.
struct reader {
    const rom_image& image;
    u32 pc;
    bool ok = true;
    u32 word()
    {
        u16 w = 0;
        ok = ok && image.read16(pc, w);
        pc += 2;
        return w;
    }
    u32 words(int n)
    {
        u32 v = 0;
        // The high word comes first: 0x0001 then 0x2000 gives 0x00012000. With n = 0 nothing is
        // read and the result is 0.
        for (int i = 0; i < n; i++)
            v = v << 16 | word();
        return v;
    }
};

void read_ea(reader& r, operand_ea& e, int size)
{
    // Taken before the read moves `pc`, because PC-relative modes count from the address of the
    // extension word itself.
    e.ext_addr = r.pc;
    e.ext = r.words(ea_words(e.mode, size));
}

// The constant address of a control operand (JSR, JMP), when there is one.
bool constant_address(const operand_ea& e, u32& address)
{
    // Modes that involve an address or index register fall to the default: their address is known
    // only at run time, and `address` is left untouched.
    switch (e.mode) {
    case m68k::m_absw:
        address = ea_rules::absolute_word(e.ext);
        return true;
    case m68k::m_absl:
        address = e.ext;
        return true;
    case m68k::m_pcdisp:
        address = ea_rules::displaced(e.ext_addr, e.ext);
        return true;
    default:
        return false;
    }
}

// The words before the operands: immediate, bit number, MOVEM mask, displacement.
int prefix_words(op_id id, int size, u32 op)
{
    switch (id) {
    case op_id::ori:
    case op_id::andi:
    case op_id::subi:
    case op_id::addi:
    case op_id::eori:
    case op_id::cmpi:
        return size == 4 ? 2 : 1;
    case op_id::ori_ccr:
    case op_id::ori_sr:
    case op_id::andi_ccr:
    case op_id::andi_sr:
    case op_id::eori_ccr:
    case op_id::eori_sr:
    case op_id::stop:
    case op_id::btst_i:
    case op_id::bchg_i:
    case op_id::bclr_i:
    case op_id::bset_i:
    case op_id::movem_store:
    case op_id::movem_load:
    case op_id::movep_load:
    case op_id::movep_store:
    case op_id::dbcc:
    case op_id::link:
    case op_id::move16:
        return 1;
    case op_id::bra:
    case op_id::bsr:
    case op_id::bcc:
        // A zero low byte means that a displacement word follows: 0x6000 takes one more word,
        // 0x6004 none.
        return (op & 0xFF) == 0 ? 1 : 0;
    default:
        return 0;
    }
}

}  // namespace

int table_clocks(u16 op)
{
    return m68k_clock_table()[op];
}

bool decode(const rom_image& image, u32 address, insn& out)
{
    out = insn{};
    out.address = address;
    reader r{image, address};
    out.op = u16(r.word());
    if (!r.ok)
        return false;
    const u32 op = out.op;
    out.form = form_index()[op];
    // No operands are read for an opcode without a form, so its length stays at the 2 bytes of the
    // opcode.
    if (out.form < 0) {
        out.id = op_id::illegal;
    } else {
        const m68k::form& f = m68k::forms[out.form];
        out.id = f.id;
        out.shift = f.shift;
        out.size = m68k::decode_size(f.size, op);
        out.cc = int((op >> 8) & 15);
        if (f.modes)
            out.src.mode = m68k::decode_mode(op & 0x3F), out.src.reg = int(op & 7);
        if (f.modes2)
            out.dst.mode = m68k::move_dest_mode(op), out.dst.reg = int((op >> 9) & 7);
        // Prefix, source, destination is the order of the words in memory, and all three share one
        // cursor; reading them in another order would give each the wrong words.
        const int pre = prefix_words(out.id, out.size, op);
        out.imm = r.words(pre);
        if (pre == 1 && out.id != op_id::bcc && out.id != op_id::bra && out.id != op_id::bsr)
            out.imm &= 0xFFFF;
        if (out.src.mode >= 0)
            read_ea(r, out.src, out.size);
        if (out.dst.mode >= 0)
            read_ea(r, out.dst, out.size);
        if (!r.ok)
            return false;
    }
    out.length = int(r.pc - address);

    // Control flow.
    switch (out.id) {
    case op_id::bra:
    case op_id::bsr:
    case op_id::bcc: {
        const u32 disp = op & 0xFF;
        // Displacements count from the word after the opcode. At 0x1000, 0x60FE has displacement
        // -2 and targets 0x1000 itself; 0x6000 followed by 0x0010 targets 0x1012.
        out.target = address + 2 + (disp ? m68k::sext8(disp) : m68k::sext16(out.imm));
        out.has_target = true;
        out.kind = out.id == op_id::bra   ? flow::branch
                   : out.id == op_id::bsr ? flow::call
                                          : flow::cond_branch;
        break;
    }
    case op_id::dbcc:
        out.target = address + 2 + m68k::sext16(out.imm);
        out.has_target = true;
        out.kind = flow::cond_branch;
        break;
    case op_id::jsr:
    case op_id::jmp:
        // Without a constant address the kind is still call or jump, but `has_target` is false and
        // the analysis names no start entry for it.
        out.has_target = constant_address(out.src, out.target);
        out.kind = out.id == op_id::jsr ? flow::call : flow::jump;
        break;
    case op_id::rts:
    case op_id::rtr:
    case op_id::rte:
        out.kind = flow::ret;
        break;
    case op_id::ori_sr:
    case op_id::andi_sr:
    case op_id::eori_sr:
    case op_id::move_to_sr:
    case op_id::trap:
        out.kind = flow::exit_next;
        break;
    case op_id::chk:
    case op_id::divu:
    case op_id::divs:
        out.kind = flow::maybe_trap;
        break;
    case op_id::illegal:
    case op_id::line_a:
    case op_id::line_f:
        out.kind = flow::trap_here;
        break;
    case op_id::stop:
    case op_id::reset:
        out.kind = flow::supervisor;
        break;
    case op_id::trapv:
    case op_id::move16:
        out.kind = flow::interpret;
        break;
    default:
        out.kind = flow::next;
        break;
    }

    // The disassembler reads the same image on the image bus, where load_rom_image put it.
    char text[128];
    // Reads through the m68k_read_* callbacks, so this length is obtained independently of the
    // form table.
    const unsigned length = m68k_disassemble(text, address, M68K_CPU_TYPE_68000);
    out.text = text;
    // An illegal opcode keeps trap_here even when the lengths differ.
    if (int(length) != out.length && out.kind != flow::interpret && out.id != op_id::illegal)
        out.kind = flow::interpret;  // the two readings disagree: leave it to the interpreter
    return true;
}

}  // namespace recompiler
