#include "tools/recompiler/decode.h"

#include <cstring>

#include "m68k/cycle_table.h"
#include "m68k/forms.h"
#include "m68k/m68k.h"

namespace recompiler {

namespace {

struct form_name {
    const char* name;
    const char* syntax;  // null: any
    op_id id;
};

// The translator's name for each row of the interpreter's form table, by mnemonic and operand
// syntax. A row that matches none is left to the interpreter.
const form_name form_names[] = {
    {"ori", "i,c", op_id::ori_ccr},
    {"ori", "i,s", op_id::ori_sr},
    {"andi", "i,c", op_id::andi_ccr},
    {"andi", "i,s", op_id::andi_sr},
    {"eori", "i,c", op_id::eori_ccr},
    {"eori", "i,s", op_id::eori_sr},
    {"ori", "i,e", op_id::ori},
    {"andi", "i,e", op_id::andi},
    {"subi", "i,e", op_id::subi},
    {"addi", "i,e", op_id::addi},
    {"eori", "i,e", op_id::eori},
    {"cmpi", "i,e", op_id::cmpi},
    {"btst", "d,e", op_id::btst_d},
    {"bchg", "d,e", op_id::bchg_d},
    {"bclr", "d,e", op_id::bclr_d},
    {"bset", "d,e", op_id::bset_d},
    {"btst", "n,e", op_id::btst_i},
    {"bchg", "n,e", op_id::bchg_i},
    {"bclr", "n,e", op_id::bclr_i},
    {"bset", "n,e", op_id::bset_i},
    {"movep", "x,d", op_id::movep_load},
    {"movep", "d,x", op_id::movep_store},
    {"move", "e,E", op_id::move},
    {"movea", "e,a", op_id::movea},
    {"moveq", "Q,d", op_id::moveq},
    {"move", "s,e", op_id::move_from_sr},
    {"move", "e,c", op_id::move_to_ccr},
    {"move", "e,s", op_id::move_to_sr},
    {"negx", "e", op_id::negx},
    {"clr", "e", op_id::clr},
    {"neg", "e", op_id::neg},
    {"not", "e", op_id::op_not},
    {"chk", "e,d", op_id::chk},
    {"lea", "e,a", op_id::lea},
    {"nbcd", "e", op_id::nbcd},
    {"swap", "D", op_id::swap},
    {"pea", "e", op_id::pea},
    {"movem", "m,e", op_id::movem_store},
    {"movem", "e,m", op_id::movem_load},
    {"illegal", nullptr, op_id::illegal},
    {"tas", "e", op_id::tas},
    {"tst", "e", op_id::tst},
    {"trap", "v", op_id::trap},
    {"link", "A,k", op_id::link},
    {"unlk", "A", op_id::unlk},
    {"move", "A,u", op_id::move_to_usp},
    {"move", "u,A", op_id::move_from_usp},
    {"reset", nullptr, op_id::reset},
    {"nop", nullptr, op_id::nop},
    {"stop", nullptr, op_id::stop},
    {"rte", nullptr, op_id::rte},
    {"rts", nullptr, op_id::rts},
    {"trapv", nullptr, op_id::trapv},
    {"rtr", nullptr, op_id::rtr},
    {"jsr", "e", op_id::jsr},
    {"jmp", "e", op_id::jmp},
    {"addq", "q,e", op_id::addq},
    {"subq", "q,e", op_id::subq},
    {"db%", "D,w", op_id::dbcc},
    {"s%", "e", op_id::scc},
    {"bra", "b", op_id::bra},
    {"bsr", "b", op_id::bsr},
    {"b%", "b", op_id::bcc},
    {"divu.w", "e,d", op_id::divu},
    {"divs.w", "e,d", op_id::divs},
    {"sbcd", "X", op_id::sbcd},
    {"or", "e,d", op_id::or_dn},
    {"or", "d,e", op_id::or_ea},
    {"suba", "e,a", op_id::suba},
    {"subx", "X", op_id::subx},
    {"sub", "e,d", op_id::sub_dn},
    {"sub", "d,e", op_id::sub_ea},
    {"cmpa", "e,a", op_id::cmpa},
    {"cmpm", "+,*", op_id::cmpm},
    {"cmp", "e,d", op_id::cmp},
    {"eor", "d,e", op_id::eor},
    {"mulu.w", "e,d", op_id::mulu},
    {"muls.w", "e,d", op_id::muls},
    {"abcd", "X", op_id::abcd},
    {"exg", nullptr, op_id::exg},
    {"and", "e,d", op_id::and_dn},
    {"and", "d,e", op_id::and_ea},
    {"adda", "e,a", op_id::adda},
    {"addx", "X", op_id::addx},
    {"add", "e,d", op_id::add_dn},
    {"add", "d,e", op_id::add_ea},
    {"move16", nullptr, op_id::move16},
    {"line_a", nullptr, op_id::line_a},
    {"line_f", nullptr, op_id::line_f},
};

const char* const shift_names[8] = {"asl", "asr", "lsl", "lsr", "rol", "ror", "roxl", "roxr"};

struct form_class {
    op_id id = op_id::illegal;
    int shift = 0;
    bool known = false;
};

const form_class* form_classes()
{
    static form_class classes[512];
    static bool built = false;
    if (built)
        return classes;
    built = true;
    m68k_init();  // the form table's opcode index
    for (int i = 0; i < m68k::form_count && i < 512; i++) {
        const m68k::form& f = m68k::forms[i];
        for (int k = 0; k < 8; k++) {
            if (std::strcmp(f.name, shift_names[k]) == 0) {
                classes[i] = {std::strcmp(f.syntax, "r,D") == 0 ? op_id::shift_reg : op_id::shift_mem, k,
                              true};
            }
        }
        if (std::strcmp(f.name, "ext") == 0)
            classes[i] = {f.size == m68k::sz_w ? op_id::ext_w : op_id::ext_l, 0, true};
        if (classes[i].known)
            continue;
        for (const form_name& n : form_names) {
            if (std::strcmp(f.name, n.name) == 0 && (!n.syntax || std::strcmp(f.syntax, n.syntax) == 0)) {
                classes[i] = {n.id, 0, true};
                break;
            }
        }
    }
    return classes;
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
        return size == 4 ? 2 : 1;
    default:
        return 0;
    }
}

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
        for (int i = 0; i < n; i++)
            v = v << 16 | word();
        return v;
    }
};

void read_ea(reader& r, operand_ea& e, int size)
{
    e.ext_addr = r.pc;
    e.ext = r.words(ea_words(e.mode, size));
}

// The constant address of a control operand (JSR, JMP), when there is one.
bool constant_address(const operand_ea& e, u32& address)
{
    switch (e.mode) {
    case m68k::m_absw:
        address = m68k::sext16(e.ext);
        return true;
    case m68k::m_absl:
        address = e.ext;
        return true;
    case m68k::m_pcdisp:
        address = e.ext_addr + m68k::sext16(e.ext);
        return true;
    default:
        return false;
    }
}

// The words before the operands, by the form's operand syntax.
int prefix_words(op_id id, const char* syntax, int size, u32 op)
{
    switch (syntax[0]) {
    case 'i':
        if (id == op_id::stop || std::strchr(syntax, 'c') || std::strchr(syntax, 's'))
            return 1;
        return size == 4 ? 2 : 1;
    case 'n':
    case 'm':
    case 'x':
        return 1;
    case 'b':
        return (op & 0xFF) == 0 ? 1 : 0;
    default:
        break;
    }
    if (std::strchr(syntax, 'x') || std::strchr(syntax, 'k') || std::strchr(syntax, 'w') ||
        std::strchr(syntax, 'Y') || id == op_id::movem_load)
        return 1;
    return 0;
}

}  // namespace

bool form_translated(int form)
{
    const form_class* classes = form_classes();
    return form >= 0 && form < 512 && classes[form].known && classes[form].id != op_id::move16;
}

int table_clocks(u16 op)
{
    return m68k_clock_table()[op];
}

bool decode(const rom_image& image, u32 address, insn& out)
{
    const form_class* classes = form_classes();
    out = insn{};
    out.address = address;
    reader r{image, address};
    out.op = u16(r.word());
    if (!r.ok)
        return false;
    const u32 op = out.op;
    out.form = m68k::form_of[op];
    if (out.form < 0) {
        out.id = op_id::illegal;
    } else {
        const m68k::form& f = m68k::forms[out.form];
        const form_class& c = classes[out.form];
        out.id = c.known ? c.id : op_id::illegal;
        out.shift = c.shift;
        out.size = m68k::decode_size(f.size, op);
        out.cc = int((op >> 8) & 15);
        if (f.modes)
            out.src.mode = m68k::decode_mode(op & 0x3F), out.src.reg = int(op & 7);
        if (f.modes2)
            out.dst.mode = m68k::move_dest_mode(op), out.dst.reg = int((op >> 9) & 7);
        const int pre = prefix_words(out.id, f.syntax, out.size, op);
        out.imm = r.words(pre);
        if (pre == 1 && out.id != op_id::bcc && out.id != op_id::bra && out.id != op_id::bsr)
            out.imm &= 0xFFFF;
        if (out.src.mode >= 0)
            read_ea(r, out.src, out.size);
        if (out.dst.mode >= 0)
            read_ea(r, out.dst, out.size);
        if (!r.ok)
            return false;
        if (!c.known)
            out.id = op_id::move16;  // an unknown row: the interpreter runs it
    }
    out.length = int(r.pc - address);

    // Control flow.
    const u32 next = address + u32(out.length);
    switch (out.id) {
    case op_id::bra:
    case op_id::bsr:
    case op_id::bcc: {
        const u32 disp = op & 0xFF;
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
    case op_id::move_from_usp:
    case op_id::trapv:
    case op_id::move16:
        out.kind = flow::interpret;
        break;
    default:
        out.kind = flow::next;
        break;
    }
    (void)next;

    // The disassembler reads the same image on the image bus, where load_rom_image put it.
    char text[128];
    const unsigned length = m68k_disassemble(text, address, M68K_CPU_TYPE_68000);
    out.text = text;
    if (int(length) != out.length && out.kind != flow::interpret && out.id != op_id::illegal)
        out.kind = flow::interpret;  // the two readings disagree: leave it to the interpreter
    return true;
}

}  // namespace recompiler
