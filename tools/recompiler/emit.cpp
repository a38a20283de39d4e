#include "tools/recompiler/emit.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/machine.h"
#include "m68k/cpu_rules.h"
#include "m68k/cycle_table.h"
#include "m68k/ea_rules.h"
#include "m68k/forms.h"

namespace recompiler {

namespace {

using m68k::m_absl;
using m68k::m_absw;
using m68k::m_an;
using m68k::m_disp;
using m68k::m_dn;
using m68k::m_imm;
using m68k::m_ind;
using m68k::m_index;
using m68k::m_pcdisp;
using m68k::m_pcindex;
using m68k::m_postinc;
using m68k::m_predec;

__attribute__((format(printf, 1, 2))) std::string fmt(const char* format, ...)
{
    char buffer[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

std::string hex(u32 v)
{
    return fmt("0x%Xu", v);
}

std::string label(u32 address)
{
    return fmt("L_%06X", address);
}

std::string dreg(int r)
{
    return fmt("ctx.d[%d]", r);
}

std::string areg(int r)
{
    return fmt("ctx.a[%d]", r);
}

// Register r of a file of D0-D7 then A0-A7.
std::string reg(int r)
{
    return r < 8 ? dreg(r) : areg(r - 8);
}

u32 size_mask(int size)
{
    return size == 1 ? 0xFF : size == 2 ? 0xFFFF : 0xFFFFFFFF;
}

// Per-instruction code builder.
struct emitter {
    const routine& r;
    const insn& in;
    std::set<u32>& labels;
    u32 following;    // address of the next instruction emitted after this one (0xFFFFFFFF: none)
    bool bank_check;  // in the banked window, after a store that may switch its bank
    std::string code;

    int depth = 0;  // blocks open in `code`
    const int S = in.size;
    const int fixed = table_clocks(in.op);  // the clock table's fixed part
    const int rx = int((in.op >> 9) & 7);   // the register fields of bits 11-9 and 2-0
    const int ry = int(in.op & 7);
    const u32 n = next();

    // One statement; a line that opens a block indents the lines after it, one that closes it
    // ends the indentation, as written code is indented.
    void line(const std::string& s)
    {
        if (!s.empty() && s[0] == '}')
            depth--;
        code += std::string(std::size_t(4 * (depth + 1)), ' ') + s + "\n";
        if (!s.empty() && s.back() == '{')
            depth++;
    }

    u32 next() const { return in.address + u32(in.length); }

    // Statements that compute the operand's address into `var`, with the (An)+ / -(An) update,
    // by the rules of m68k/ea_rules.h.
    void address(const operand_ea& e, int size, const char* var)
    {
        const int reg = e.reg;
        std::string a;
        switch (e.mode) {
        case m_ind:
            a = areg(reg);
            break;
        case m_postinc:
            a = fmt("ea_postinc<%d, %d>()", size, reg);
            break;
        case m_predec:
            a = fmt("ea_predec<%d, %d>()", size, reg);
            break;
        case m_disp:
            a = fmt("ea_disp(%s, %s)", areg(reg).c_str(), hex(e.ext).c_str());
            break;
        case m_index:
            a = fmt("ea_index(%s, %s)", areg(reg).c_str(), hex(e.ext).c_str());
            break;
        case m_absw:
            a = hex(ea_rules::absolute_word(e.ext));
            break;
        case m_absl:
            a = hex(e.ext);
            break;
        case m_pcdisp:
            a = hex(ea_rules::displaced(e.ext_addr, e.ext));
            break;
        case m_pcindex:
            a = fmt("ea_index(%s, %s)", hex(e.ext_addr).c_str(), hex(e.ext).c_str());
            break;
        default:
            a = "0";
            break;
        }
        line(fmt("u32 %s = %s;", var, a.c_str()));
    }

    // Statements that read the source operand into `var`.
    void read(const operand_ea& e, int size, const char* var)
    {
        const u32 mask = size_mask(size);
        switch (e.mode) {
        case m_dn:
            line(fmt("u32 %s = %s%s;", var, dreg(e.reg).c_str(),
                     size == 4 ? "" : (" & " + hex(mask)).c_str()));
            break;
        case m_an:
            line(fmt("u32 %s = %s%s;", var, areg(e.reg).c_str(),
                     size == 4 ? "" : (" & " + hex(mask)).c_str()));
            break;
        case m_imm:
            line(fmt("u32 %s = %s;", var, hex(e.ext & mask).c_str()));
            break;
        default: {
            const std::string a = std::string(var) + "_at";
            address(e, size, a.c_str());
            line(fmt("u32 %s = rd<%d>(%s);", var, size, a.c_str()));
            break;
        }
        }
    }

    std::string store(const operand_ea& e, int size)
    {
        return fmt(e.mode == m_predec ? "wr_pd<%d>" : "wr<%d>", size);
    }

    // A destination read, changed and written back: `change` gives the new value from the old.
    template <class F>
    void modify(const operand_ea& e, int size, F change)
    {
        if (e.mode == m_dn) {
            const std::string reg = dreg(e.reg);
            const std::string old = size == 4 ? reg : "(" + reg + " & " + hex(size_mask(size)) + ")";
            line(fmt("set_low<%d>(%s, %s);", size, reg.c_str(), change(old).c_str()));
            return;
        }
        address(e, size, "ea");
        line(fmt("u32 old = rd<%d>(ea);", size));
        line(fmt("%s(ea, %s);", store(e, size).c_str(), change(std::string("old")).c_str()));
    }

    // A destination written without a read (CLR, Scc, MOVE from SR, MOVE).
    void write_only(const operand_ea& e, int size, const std::string& value)
    {
        if (e.mode == m_dn) {
            line(fmt("set_low<%d>(%s, %s);", size, dreg(e.reg).c_str(), value.c_str()));
            return;
        }
        address(e, size, "ea");
        line(fmt("%s(ea, %s);", store(e, size).c_str(), value.c_str()));
    }

    void tick(int clocks) { line(fmt("tick(%d);", clocks)); }

    // The S test of a privileged instruction, before it reads anything.
    void privileged() { line(fmt("if (privilege_trapped(%s)) return;", hex(in.address).c_str())); }

    void exit_to(u32 pc) { line(fmt("ctx.pc = %s;", hex(pc).c_str()) + " return;"); }

    void go(u32 address)
    {
        labels.insert(address);
        line("goto " + label(address) + ";");
    }

    // Control continues at `address` by falling through; `always` inside a conditional block.
    void continue_at(u32 address, bool always = false)
    {
        if (bank_check)
            line(fmt("if (other_bank_selected()) { ctx.pc = %s; return; }", hex(address).c_str()));
        if (!always && address == following && r.body.count(address))
            return;
        if (r.body.count(address))
            go(address);
        else
            exit_to(address);
    }

    // A taken branch (its clocks already charged): odd targets and targets outside the routine
    // exit; backward targets test the budget.
    void branch_to(u32 target)
    {
        if ((target & 1) || !r.body.count(target)) {
            exit_to(target);
            return;
        }
        if (target <= in.address)
            line(fmt("if (budget_spent()) { ctx.pc = %s; return; }", hex(target).c_str()));
        go(target);
    }

    // The branch condition: the flag rule of alu::condition, each flag read on its own.
    std::string cond(int cc) const { return fmt("cond<%d>()", cc & 15); }
};

// By alu::shift.
const char* const shift_names[] = {"asl", "asr", "lsl", "lsr", "rol", "ror", "roxl", "roxr"};
static_assert(std::size(shift_names) == std::size_t(alu::shift::roxr) + 1);

// ---- One small emitter per instruction family ------------------------------------------------
// Each row of `families` names the form's emitter and what it passes it: the alu::binary_op of
// the arithmetic and logic forms (and of the CCR and SR forms), the alu::bit_op, the exception
// vector, or the name of the function the family calls.

struct family_row;
using family = void (*)(emitter& e, const family_row& f);

// Where an instruction may store to memory, for the bank-register test.
enum class store { none, src, src_byte, src_word, movem, move_dst, always, x_memory };

struct family_row {
    op_id id;
    family emit;
    store stores = store::none;
    const char* op = nullptr;  // the function it calls: a rule of alu.h, or its out-of-line copy
    int kind = 0;              // the alu::binary_op, the alu::bit_op or the exception vector
};

// By alu::binary_op.
const char* const binary_op_names[] = {"add", "sub", "and_op", "or_op", "eor"};
static_assert(std::size(binary_op_names) == std::size_t(alu::binary_op::eor) + 1);

// The call of alu::binary for the row's operation on `src` and `dst`.
std::string binary_call(const family_row& f, int size, const std::string& src, const std::string& dst)
{
    return fmt("alu::binary<alu::binary_op::%s, %d>(ctx, %s, %s)", binary_op_names[f.kind], size, src.c_str(),
               dst.c_str());
}

// The call of alu::bitwise for the row's operation on the packed SR and an immediate.
std::string bitwise_with_sr(const family_row& f, u32 imm)
{
    return fmt("alu::bitwise<alu::binary_op::%s>(cpu_rules::pack_sr(ctx), %s)", binary_op_names[f.kind],
               hex(imm).c_str());
}

// The quick value of ADDQ, SUBQ and the immediate shift count: 1-8 in bits 11-9.
u32 quick(u16 op)
{
    return ((op >> 9) & 7) ? (op >> 9) & 7 : 8;
}

// ORI, ANDI, EORI to CCR.
void ccr_logic(emitter& e, const family_row& f)
{
    e.tick(e.fixed);
    e.line("cpu_rules::unpack_ccr(ctx, " + bitwise_with_sr(f, e.in.imm & 0xFF) + ");");
    e.continue_at(e.n);
}

// ORI, ANDI, EORI to SR: privileged, and the routine ends after it.
void sr_logic(emitter& e, const family_row& f)
{
    e.privileged();
    e.tick(e.fixed);
    e.line("set_sr(u16(" + bitwise_with_sr(f, e.in.imm) + "));");
    e.exit_to(e.n);
}

// ORI, ANDI, SUBI, ADDI, EORI to an effective address.
void immediate_modify(emitter& e, const family_row& f)
{
    e.tick(e.fixed);
    const std::string imm = hex(e.in.imm & size_mask(e.S));
    e.modify(e.in.src, e.S, [&](const std::string& old) { return binary_call(f, e.S, imm, old); });
    e.continue_at(e.n);
}

void cmpi(emitter& e, const family_row&)
{
    e.tick(e.fixed);
    e.read(e.in.src, e.S, "d");
    e.line(fmt("alu::cmp<%d>(ctx, %s, d);", e.S, hex(e.in.imm & size_mask(e.S)).c_str()));
    e.continue_at(e.n);
}

// By alu::bit_op.
const char* const bit_op_names[4] = {"test", "change", "clear", "set"};

// BTST, BCHG, BCLR, BSET with the bit number in a register (`dynamic`) or an immediate.
void bit_operation(emitter& e, const family_row& f, bool dynamic)
{
    const char* k = bit_op_names[f.kind];
    const bool test = f.kind == int(alu::bit_op::test);
    e.tick(e.fixed);
    e.line(dynamic ? fmt("u32 bit = %s;", dreg(e.rx).c_str())
                   : fmt("u32 bit = %s;", hex(e.in.imm & 0xFF).c_str()));
    if (e.in.src.mode == m_dn) {
        const std::string d = dreg(e.ry);
        const std::string call =
            fmt("alu::bit_change<alu::bit_op::%s>(ctx, %s, 1u << (bit & 31));", k, d.c_str());
        e.line(test ? call : d + " = " + call);
    } else if (test) {
        e.read(e.in.src, 1, "v");
        e.line("alu::bit_change<alu::bit_op::test>(ctx, v, 1u << (bit & 7));");
    } else {
        e.modify(e.in.src, 1, [&](const std::string& old) {
            return fmt("alu::bit_change<alu::bit_op::%s>(ctx, %s, 1u << (bit & 7))", k, old.c_str());
        });
    }
    e.continue_at(e.n);
}

void bit_by_register(emitter& e, const family_row& f)
{
    bit_operation(e, f, true);
}

void bit_by_immediate(emitter& e, const family_row& f)
{
    bit_operation(e, f, false);
}

// MOVEP: the address is d16(Ay), the displacement being the word after the opcode.
void movep(emitter& e, const family_row&)
{
    e.tick(e.fixed);
    e.address(operand_ea{.mode = m_disp, .reg = e.ry, .ext = e.in.imm}, e.S, "a");
    if (e.in.id == op_id::movep_store)
        e.line(fmt("movep_store<%d>(a, %s);", e.S, dreg(e.rx).c_str()));
    else
        e.line(fmt("set_low<%d>(%s, movep_load<%d>(a));", e.S, dreg(e.rx).c_str(), e.S));
    e.continue_at(e.n);
}

void move(emitter& e, const family_row&)
{
    e.tick(e.fixed);
    e.read(e.in.src, e.S, "v");
    e.line(fmt("alu::logic<%d>(ctx, v);", e.S));
    e.write_only(e.in.dst, e.S, "v");
    e.continue_at(e.n);
}

void movea(emitter& e, const family_row&)
{
    e.tick(e.fixed);
    e.read(e.in.src, e.S, "v");
    e.line(fmt("%s = %s;", areg(e.rx).c_str(), e.S == 2 ? "sx16(v)" : "v"));
    e.continue_at(e.n);
}

void moveq(emitter& e, const family_row&)
{
    e.tick(e.fixed);
    e.line(fmt("%s = alu::logic<4>(ctx, %s);", dreg(e.rx).c_str(), hex(m68k::sext8(e.in.op & 0xFF)).c_str()));
    e.continue_at(e.n);
}

void move_from_sr(emitter& e, const family_row&)
{
    e.tick(e.fixed);
    e.write_only(e.in.src, 2, "cpu_rules::pack_sr(ctx)");
    e.continue_at(e.n);
}

void move_to_ccr(emitter& e, const family_row&)
{
    e.tick(e.fixed);
    e.read(e.in.src, 2, "v");
    e.line("cpu_rules::unpack_ccr(ctx, v);");
    e.continue_at(e.n);
}

void move_to_sr(emitter& e, const family_row&)
{
    e.privileged();
    e.tick(e.fixed);
    e.read(e.in.src, 2, "v");
    e.line("set_sr(u16(v));");
    e.exit_to(e.n);
}

// NEGX, NEG, NOT: `op` is the rule applied to the destination.
void unary_modify(emitter& e, const family_row& f)
{
    e.tick(e.fixed);
    e.modify(e.in.src, e.S,
             [&](const std::string& old) { return fmt("%s<%d>(ctx, %s)", f.op, e.S, old.c_str()); });
    e.continue_at(e.n);
}

void clr(emitter& e, const family_row&)
{
    e.tick(e.fixed);
    e.write_only(e.in.src, e.S, fmt("alu::logic<%d>(ctx, 0)", e.S));
    e.continue_at(e.n);
}

void chk(emitter& e, const family_row&)
{
    e.tick(e.fixed);
    e.read(e.in.src, 2, "bound");
    e.line(fmt("if (alu::chk(ctx, %s, bound)) { raise_exception(%u, %s); return; }", dreg(e.rx).c_str(),
               unsigned(cpu_rules::vec_chk), hex(e.n).c_str()));
    e.continue_at(e.n);
}

void lea(emitter& e, const family_row&)
{
    e.tick(e.fixed);
    e.address(e.in.src, 4, "ea");
    e.line(fmt("%s = ea;", areg(e.rx).c_str()));
    e.continue_at(e.n);
}

void pea(emitter& e, const family_row&)
{
    e.tick(e.fixed);
    e.address(e.in.src, 4, "ea");
    e.line("stack_push_long(ea);");
    e.continue_at(e.n);
}

void nbcd(emitter& e, const family_row&)
{
    e.tick(e.fixed);
    if (e.in.src.mode == m_dn) {
        e.line(fmt("u32 res; if (alu::nbcd(ctx, %s & 0xFFu, res)) set_low<1>(%s, res);", dreg(e.ry).c_str(),
                   dreg(e.ry).c_str()));
    } else {
        e.address(e.in.src, 1, "ea");
        e.line("u32 res; if (alu::nbcd(ctx, rd<1>(ea), res)) wr<1>(ea, res);");
    }
    e.continue_at(e.n);
}

void swap(emitter& e, const family_row&)
{
    e.tick(e.fixed);
    const std::string d = dreg(e.ry);
    e.line(fmt("%s = alu::swap(ctx, %s);", d.c_str(), d.c_str()));
    e.continue_at(e.n);
}

// EXT.W, EXT.L: the low word or the whole register takes the extended value.
void ext(emitter& e, const family_row&)
{
    e.tick(e.fixed);
    const std::string d = dreg(e.ry);
    const std::string value = fmt("alu::ext<%d>(ctx, %s)", e.S, d.c_str());
    e.line(e.S == 4 ? d + " = " + value + ";" : fmt("set_low<2>(%s, %s);", d.c_str(), value.c_str()));
    e.continue_at(e.n);
}

// MOVEM: by -(An) and (An)+ the register itself is the address and takes the final one.
void movem(emitter& e, const family_row&)
{
    const insn& in = e.in;
    const u32 mask = in.imm & 0xFFFF;
    e.tick(e.fixed + clock_parts::movem(__builtin_popcount(mask), e.S));
    const bool store = in.id == op_id::movem_store;
    const std::string call =
        fmt(store ? "movem_store<%d, %s>(%s, " : "movem_load<%d%s>(%s, ", e.S,
            store ? (in.src.mode == m_predec ? "true" : "false") : "", hex(mask).c_str());
    if (in.src.mode == m_predec || in.src.mode == m_postinc) {
        const std::string an = areg(e.ry);
        e.line(an + " = " + call + an + ");");
    } else {
        e.address(in.src, e.S, "a");
        e.line(call + "a);");
    }
    e.continue_at(e.n);
}

void tas(emitter& e, const family_row&)
{
    e.tick(e.fixed);
    e.modify(e.in.src, 1, [&](const std::string& old) { return "alu::tas(ctx, " + old + ")"; });
    e.continue_at(e.n);
}

void tst(emitter& e, const family_row&)
{
    e.tick(e.fixed);
    e.read(e.in.src, e.S, "v");
    e.line(fmt("alu::logic<%d>(ctx, v);", e.S));
    e.continue_at(e.n);
}

void trap(emitter& e, const family_row&)
{
    e.tick(e.fixed);
    e.line(
        fmt("raise_exception(%u, %s); return;", cpu_rules::vec_trap_0 + (e.in.op & 15u), hex(e.n).c_str()));
}

void link(emitter& e, const family_row&)
{
    e.tick(e.fixed);
    e.line(fmt("cpu_rules::link(ctx, %s, %s, stack_push_long);", areg(e.ry).c_str(),
               hex(m68k::sext16(e.in.imm)).c_str()));
    e.continue_at(e.n);
}

void unlk(emitter& e, const family_row&)
{
    e.tick(e.fixed);
    e.line(fmt("cpu_rules::unlk(ctx, %s, stack_pop_long);", areg(e.ry).c_str()));
    e.continue_at(e.n);
}

// MOVE to and from USP: privileged; in supervisor mode USP is ctx.other_sp.
void move_usp(emitter& e, const family_row&)
{
    e.privileged();
    e.tick(e.fixed);
    const std::string an = areg(e.ry);
    e.line(e.in.id == op_id::move_to_usp ? "ctx.other_sp = " + an + ";" : an + " = ctx.other_sp;");
    e.continue_at(e.n);
}

// STOP, RESET: in supervisor mode the interpreter runs it, so the routine ends before it.
void supervisor_only(emitter& e, const family_row&)
{
    e.privileged();
    e.exit_to(e.in.address);
}

void nop(emitter& e, const family_row&)
{
    e.tick(e.fixed);
    e.continue_at(e.n);
}

void rte(emitter& e, const family_row&)
{
    e.privileged();
    e.tick(e.fixed);
    e.line("set_sr(u16(cpu_rules::pop_return_frame(ctx, stack_pop_word, stack_pop_long))); return;");
}

void rts(emitter& e, const family_row&)
{
    e.tick(e.fixed);
    e.line("ctx.pc = stack_pop_long(); return;");
}

void rtr(emitter& e, const family_row&)
{
    e.tick(e.fixed);
    e.line("cpu_rules::unpack_ccr(ctx, cpu_rules::pop_return_frame(ctx, stack_pop_word, stack_pop_long));");
    e.line("return;");
}

void jump(emitter& e, const family_row&)
{
    const bool call = e.in.id == op_id::jsr;
    e.tick(e.fixed);
    if (e.in.has_target) {
        if (call)
            e.line(fmt("stack_push_address(%s);", hex(e.n).c_str()));
        e.exit_to(e.in.target);
        return;
    }
    e.address(e.in.src, 4, "target");
    if (call)
        e.line(fmt("stack_push_address(%s);", hex(e.n).c_str()));
    e.line("ctx.pc = target; return;");
}

// The rule of alu.h for the row's add or sub on a whole address register, without flags.
const char* address_rule(const family_row& f)
{
    return f.kind == int(alu::binary_op::sub) ? "suba" : "adda";
}

// ADDQ, SUBQ: on An the whole register without flags.
void quick_modify(emitter& e, const family_row& f)
{
    e.tick(e.fixed);
    const u32 q = quick(e.in.op);
    if (e.in.src.mode == m_an)
        e.line(fmt("%s = alu::%s<%d>(%u, %s);", areg(e.ry).c_str(), address_rule(f), e.S, q,
                   areg(e.ry).c_str()));
    else
        e.modify(e.in.src, e.S, [&](const std::string& old) { return binary_call(f, e.S, hex(q), old); });
    e.continue_at(e.n);
}

void dbcc(emitter& e, const family_row&)
{
    // Condition true: 12; counter expired: 14; looping: 10 and the branch.
    e.line(fmt("if (%s) {", e.cond(e.in.cc).c_str()));
    e.tick(e.fixed + clock_parts::dbcc(true, false));
    e.continue_at(e.n, true);
    e.line("}");
    e.line(fmt("if (!alu::dbcc_count(%s)) {", dreg(e.ry).c_str()));
    e.tick(e.fixed + clock_parts::dbcc(false, true));
    e.continue_at(e.n, true);
    e.line("}");
    e.tick(e.fixed + clock_parts::dbcc(false, false));
    e.branch_to(e.in.target);
}

void scc(emitter& e, const family_row&)
{
    const int cc = e.in.cc;
    if (e.in.src.mode == m_dn) {
        e.line(fmt("bool t = %s;", e.cond(cc).c_str()));
        if (cc == 0 || cc == 1)
            e.tick(e.fixed);
        else
            e.line(fmt("tick(t ? %d : %d);", e.fixed + clock_parts::scc_register(cc, true),
                       e.fixed + clock_parts::scc_register(cc, false)));
        e.line(fmt("set_low<1>(%s, t ? 0xFFu : 0u);", dreg(e.ry).c_str()));
    } else {
        e.tick(e.fixed);
        e.line(fmt("bool t = %s;", e.cond(cc).c_str()));
        e.write_only(e.in.src, 1, "t ? 0xFFu : 0u");
    }
    e.continue_at(e.n);
}

void bra(emitter& e, const family_row&)
{
    e.tick(e.fixed);
    if (e.in.target == e.in.address && e.r.body.count(e.in.address)) {
        // A branch to itself touches nothing, so nothing can lower the target while it
        // spins: the iterations until the budget is spent are counted in one step.
        e.line("if (!budget_spent()) {");
        e.line(fmt("const uint64_t k = (uint64_t(ctx.cycle_target) - uint64_t(ctx.cycles) + %d) / %d;",
                   e.fixed - 1, e.fixed));
        e.line(fmt("ctx.cycles = int64_t(uint64_t(ctx.cycles) + %d * k);", e.fixed));
        e.line("ctx.native_instructions += k;");
        e.line("}");
        e.exit_to(e.in.address);
        return;
    }
    e.branch_to(e.in.target);
}

void bsr(emitter& e, const family_row&)
{
    e.tick(e.fixed);
    e.line(fmt("stack_push_address(%s);", hex(e.n).c_str()));
    e.exit_to(e.in.target);
}

void bcc(emitter& e, const family_row&)
{
    const bool word = (e.in.op & 0xFF) == 0;
    e.line(fmt("if (%s) {", e.cond(e.in.cc).c_str()));
    e.tick(e.fixed);
    e.branch_to(e.in.target);
    e.line("}");
    e.tick(e.fixed + clock_parts::branch_not_taken(word));
    e.continue_at(e.n);
}

constexpr unsigned zero_divide = cpu_rules::vec_zero_divide;

void divu(emitter& e, const family_row&)
{
    e.tick(e.fixed);
    e.read(e.in.src, 2, "s");
    if (e.rx == 0)
        e.line(fmt("if (!alu_divu_word_d0(u16(s))) { raise_exception(%u, %s); return; }", zero_divide,
                   hex(e.n).c_str()));
    else
        e.line(fmt("if (!alu_divu_word(u16(s), &%s)) { raise_exception(%u, %s); return; }",
                   dreg(e.rx).c_str(), zero_divide, hex(e.n).c_str()));
    e.continue_at(e.n);
}

void divs(emitter& e, const family_row&)
{
    e.tick(e.fixed);
    e.read(e.in.src, 2, "s");
    e.line(fmt("if (s == 0) { raise_exception(%u, %s); return; }", zero_divide, hex(e.n).c_str()));
    e.line(fmt("alu::div<true>(ctx, s, %s);", dreg(e.rx).c_str()));
    e.continue_at(e.n);
}

// ABCD, SBCD, ADDX, SUBX: Dy to Dx, or -(Ay) to -(Ax). `call` gives the operation's text on
// (source, destination).
template <class F>
void extend_operands(emitter& e, F call)
{
    const int S = e.S;
    e.tick(e.fixed);
    if (!(e.in.op & 8)) {
        e.line(fmt("set_low<%d>(%s, %s);", S, dreg(e.rx).c_str(), call(dreg(e.ry), dreg(e.rx)).c_str()));
    } else {
        e.line(fmt("u32 s = rd<%d>(ea_predec<%d, %d>());", S, S, e.ry));
        e.line(fmt("u32 a = ea_predec<%d, %d>();", S, e.rx));
        e.line(fmt("u32 d = rd<%d>(a);", S));
        e.line(fmt("wr_pd<%d>(a, %s);", S, call("s", "d").c_str()));
    }
    e.continue_at(e.n);
}

// ABCD, SBCD: `op` names the rule's out-of-line copy.
void decimal(emitter& e, const family_row& f)
{
    extend_operands(e, [&](const std::string& s, const std::string& d) {
        return fmt("%s(u8(%s), u8(%s))", f.op, s.c_str(), d.c_str());
    });
}

// ADDX, SUBX: the row's add or sub with X; ADDX.W calls its out-of-line copy.
void extend(emitter& e, const family_row& f)
{
    extend_operands(e, [&](const std::string& s, const std::string& d) {
        if (e.in.id == op_id::addx && e.S == 2)
            return fmt("alu_addx_word(u16(%s), u16(%s))", s.c_str(), d.c_str());
        return fmt("alu::%s<%d, true>(ctx, %s, %s)", binary_op_names[f.kind], e.S, s.c_str(), d.c_str());
    });
}

// OR, SUB, AND, ADD to Dn.
void to_dn(emitter& e, const family_row& f)
{
    e.tick(e.fixed);
    e.read(e.in.src, e.S, "s");
    e.line(
        fmt("set_low<%d>(%s, %s);", e.S, dreg(e.rx).c_str(), binary_call(f, e.S, "s", dreg(e.rx)).c_str()));
    e.continue_at(e.n);
}

// OR, SUB, AND, ADD, EOR from Dn to an effective address.
void to_ea(emitter& e, const family_row& f)
{
    e.tick(e.fixed);
    e.modify(e.in.src, e.S, [&](const std::string& old) { return binary_call(f, e.S, dreg(e.rx), old); });
    e.continue_at(e.n);
}

// SUBA, ADDA: the whole register without flags.
void address_arithmetic(emitter& e, const family_row& f)
{
    e.tick(e.fixed);
    e.read(e.in.src, e.S, "s");
    const std::string a = areg(e.rx);
    e.line(fmt("%s = alu::%s<%d>(s, %s);", a.c_str(), address_rule(f), e.S, a.c_str()));
    e.continue_at(e.n);
}

void cmpa(emitter& e, const family_row&)
{
    e.tick(e.fixed);
    e.read(e.in.src, e.S, "s");
    e.line(fmt("alu::cmp<4>(ctx, %s, %s);", e.S == 2 ? "sx16(s)" : "s", areg(e.rx).c_str()));
    e.continue_at(e.n);
}

void cmpm(emitter& e, const family_row&)
{
    const int S = e.S;
    e.tick(e.fixed);
    e.line(fmt("u32 sa = ea_postinc<%d, %d>();", S, e.ry));
    e.line(fmt("u32 s = rd<%d>(sa);", S));
    e.line(fmt("u32 da = ea_postinc<%d, %d>();", S, e.rx));
    e.line(fmt("alu::cmp<%d>(ctx, s, rd<%d>(da));", S, S));
    e.continue_at(e.n);
}

void cmp(emitter& e, const family_row&)
{
    e.tick(e.fixed);
    e.read(e.in.src, e.S, "s");
    e.line(fmt("alu::cmp<%d>(ctx, s, %s);", e.S, dreg(e.rx).c_str()));
    e.continue_at(e.n);
}

// MULU, MULS: alu::mul, signed for MULS.
void multiply(emitter& e, const family_row&)
{
    e.tick(e.fixed);
    e.read(e.in.src, 2, "s");
    e.line(fmt("%s = alu::mul<%s>(ctx, s, %s);", dreg(e.rx).c_str(),
               e.in.id == op_id::muls ? "true" : "false", dreg(e.rx).c_str()));
    e.continue_at(e.n);
}

void exg(emitter& e, const family_row&)
{
    e.tick(e.fixed);
    const auto [x, y] = cpu_rules::exg_registers(e.in.op);
    e.line(fmt("std::swap(%s, %s);", reg(int(x)).c_str(), reg(int(y)).c_str()));
    e.continue_at(e.n);
}

void shift_register(emitter& e, const family_row&)
{
    const insn& in = e.in;
    const int S = e.S;
    const char* kind = shift_names[int(in.shift)];
    const bool by_register = in.op & 0x20;
    const u32 q = quick(in.op);
    std::string count = hex(q);
    if (by_register) {
        e.line(fmt("u32 count = %s & 63;", dreg(e.rx).c_str()));
        e.line(fmt("tick(%d + clock_parts::shift(count));", e.fixed));
        count = "count";
    } else {
        e.tick(e.fixed + clock_parts::shift(q));
    }
    // ROXL.W and ROXR.W call their out-of-line copies.
    std::string call;
    if (S == 2 && in.shift == alu::shift::roxl)
        call = !by_register && q == 4 ? fmt("alu_roxl_word_4(u16(%s))", dreg(e.ry).c_str())
                                      : fmt("alu_roxl_word(u16(%s), %s)", dreg(e.ry).c_str(), count.c_str());
    else if (S == 2 && in.shift == alu::shift::roxr)
        call = fmt("alu_roxr_word(u16(%s), %s)", dreg(e.ry).c_str(), count.c_str());
    else
        call =
            fmt("alu::shift_op<%d, alu::shift::%s>(ctx, %s, %s)", S, kind, dreg(e.ry).c_str(), count.c_str());
    e.line(fmt("set_low<%d>(%s, %s);", S, dreg(e.ry).c_str(), call.c_str()));
    e.continue_at(e.n);
}

void shift_memory(emitter& e, const family_row&)
{
    e.tick(e.fixed);
    const char* kind = shift_names[int(e.in.shift)];
    e.modify(e.in.src, 2, [&](const std::string& old) {
        return fmt("alu::shift_op<2, alu::shift::%s>(ctx, %s, 1)", kind, old.c_str());
    });
    e.continue_at(e.n);
}

// Illegal, line A, line F: the exception returns to the opcode; `kind` is the vector.
void exception_here(emitter& e, const family_row& f)
{
    e.tick(e.fixed);
    e.line(fmt("raise_exception(%d, %s); return;", f.kind, hex(e.in.address).c_str()));
}

// TRAPV, MOVE16: left to the interpreter, the routine ends before the instruction.
void interpreted(emitter& e, const family_row&)
{
    e.exit_to(e.in.address);
}

constexpr int add_op = int(alu::binary_op::add);
constexpr int sub_op = int(alu::binary_op::sub);
constexpr int and_op = int(alu::binary_op::and_op);
constexpr int or_op = int(alu::binary_op::or_op);
constexpr int eor_op = int(alu::binary_op::eor);

// In the order of m68k::form_id, one row each.
constexpr family_row families[] = {
    {op_id::illegal, exception_here, store::none, nullptr, cpu_rules::vec_illegal},
    {op_id::ori_ccr, ccr_logic, store::none, nullptr, or_op},
    {op_id::ori_sr, sr_logic, store::none, nullptr, or_op},
    {op_id::andi_ccr, ccr_logic, store::none, nullptr, and_op},
    {op_id::andi_sr, sr_logic, store::none, nullptr, and_op},
    {op_id::eori_ccr, ccr_logic, store::none, nullptr, eor_op},
    {op_id::eori_sr, sr_logic, store::none, nullptr, eor_op},
    {op_id::ori, immediate_modify, store::src, nullptr, or_op},
    {op_id::andi, immediate_modify, store::src, nullptr, and_op},
    {op_id::subi, immediate_modify, store::src, nullptr, sub_op},
    {op_id::addi, immediate_modify, store::src, nullptr, add_op},
    {op_id::eori, immediate_modify, store::src, nullptr, eor_op},
    {op_id::cmpi, cmpi},
    {op_id::btst_d, bit_by_register, store::none, nullptr, int(alu::bit_op::test)},
    {op_id::bchg_d, bit_by_register, store::src_byte, nullptr, int(alu::bit_op::change)},
    {op_id::bclr_d, bit_by_register, store::src_byte, nullptr, int(alu::bit_op::clear)},
    {op_id::bset_d, bit_by_register, store::src_byte, nullptr, int(alu::bit_op::set)},
    {op_id::btst_i, bit_by_immediate, store::none, nullptr, int(alu::bit_op::test)},
    {op_id::bchg_i, bit_by_immediate, store::src_byte, nullptr, int(alu::bit_op::change)},
    {op_id::bclr_i, bit_by_immediate, store::src_byte, nullptr, int(alu::bit_op::clear)},
    {op_id::bset_i, bit_by_immediate, store::src_byte, nullptr, int(alu::bit_op::set)},
    {op_id::movep_load, movep},
    {op_id::movep_store, movep, store::always},
    {op_id::move, move, store::move_dst},
    {op_id::movea, movea},
    {op_id::moveq, moveq},
    {op_id::move_from_sr, move_from_sr, store::src_word},
    {op_id::move_to_ccr, move_to_ccr},
    {op_id::move_to_sr, move_to_sr},
    {op_id::negx, unary_modify, store::src, "alu::negx"},
    {op_id::clr, clr, store::src},
    {op_id::neg, unary_modify, store::src, "alu::neg"},
    {op_id::op_not, unary_modify, store::src, "alu::op_not"},
    {op_id::chk, chk},
    {op_id::lea, lea},
    {op_id::nbcd, nbcd, store::src_byte},
    {op_id::swap, swap},
    {op_id::pea, pea, store::always},
    {op_id::ext_w, ext},
    {op_id::ext_l, ext},
    {op_id::movem_store, movem, store::movem},
    {op_id::movem_load, movem},
    {op_id::tas, tas, store::src_byte},
    {op_id::tst, tst},
    {op_id::trap, trap},
    {op_id::link, link, store::always},
    {op_id::unlk, unlk},
    {op_id::move_to_usp, move_usp},
    {op_id::move_from_usp, move_usp},
    {op_id::reset, supervisor_only},
    {op_id::nop, nop},
    {op_id::stop, supervisor_only},
    {op_id::rte, rte},
    {op_id::rts, rts},
    {op_id::trapv, interpreted},
    {op_id::rtr, rtr},
    {op_id::jsr, jump},
    {op_id::jmp, jump},
    {op_id::addq, quick_modify, store::src, nullptr, add_op},
    {op_id::subq, quick_modify, store::src, nullptr, sub_op},
    {op_id::dbcc, dbcc},
    {op_id::scc, scc, store::src_byte},
    {op_id::bra, bra},
    {op_id::bsr, bsr},
    {op_id::bcc, bcc},
    {op_id::divu, divu},
    {op_id::divs, divs},
    {op_id::sbcd, decimal, store::x_memory, "alu_sbcd"},
    {op_id::or_dn, to_dn, store::none, nullptr, or_op},
    {op_id::or_ea, to_ea, store::src, nullptr, or_op},
    {op_id::suba, address_arithmetic, store::none, nullptr, sub_op},
    {op_id::subx, extend, store::x_memory, nullptr, sub_op},
    {op_id::sub_dn, to_dn, store::none, nullptr, sub_op},
    {op_id::sub_ea, to_ea, store::src, nullptr, sub_op},
    {op_id::cmpa, cmpa},
    {op_id::cmpm, cmpm},
    {op_id::cmp, cmp},
    {op_id::eor, to_ea, store::src, nullptr, eor_op},
    {op_id::mulu, multiply},
    {op_id::muls, multiply},
    {op_id::abcd, decimal, store::x_memory, "alu_abcd"},
    {op_id::exg, exg},
    {op_id::and_dn, to_dn, store::none, nullptr, and_op},
    {op_id::and_ea, to_ea, store::src, nullptr, and_op},
    {op_id::adda, address_arithmetic, store::none, nullptr, add_op},
    {op_id::addx, extend, store::x_memory, nullptr, add_op},
    {op_id::add_dn, to_dn, store::none, nullptr, add_op},
    {op_id::add_ea, to_ea, store::src, nullptr, add_op},
    {op_id::shift_reg, shift_register},
    {op_id::shift_mem, shift_memory, store::src_word},
    {op_id::move16, interpreted},
    {op_id::line_a, exception_here, store::none, nullptr, cpu_rules::vec_line_a},
    {op_id::line_f, exception_here, store::none, nullptr, cpu_rules::vec_line_f},
};

constexpr bool rows_in_id_order()
{
    for (std::size_t i = 0; i < std::size(families); i++)
        if (std::size_t(families[i].id) != i)
            return false;
    return std::size(families) == std::size_t(op_id::line_f) + 1;
}
static_assert(rows_in_id_order(), "one emitter row per form id, in the enum's order");

const family_row& family_of(op_id id)
{
    return families[std::size_t(id)];
}

// Whether the instruction writes memory where the bank register (0x2FFFF0-0x2FFFFF) may be:
// any store to a computed address, or one to a constant address in that range.
bool may_write_bank_register(const insn& in)
{
    const operand_ea* dest = &in.src;
    int size = in.size;
    switch (family_of(in.id).stores) {
    case store::none:
        return false;
    case store::always:
        return true;
    case store::x_memory:
        return (in.op & 8) != 0;
    case store::move_dst:
        dest = &in.dst;
        break;
    case store::src:
        break;
    case store::src_byte:
        size = 1;
        break;
    case store::src_word:
        size = 2;
        break;
    case store::movem:
        size = 64;  // up to 16 longs from the address
        break;
    }
    if (dest->mode == m_dn || dest->mode == m_an)
        return false;
    u32 at = 0;
    if (dest->mode == m_absw)
        at = ea_rules::absolute_word(dest->ext);
    else if (dest->mode == m_absl)
        at = dest->ext;
    else
        return true;
    at &= address_mask;
    return at < bank_register_base + 0x10 && at + u32(size) > bank_register_base;
}

}  // namespace

std::string emit_routine(const routine& r)
{
    std::set<u32> labels(r.entries.begin(), r.entries.end());
    std::vector<std::pair<u32, std::string>> parts;
    const bool banked = region_of(r.start) == code_region::banked_window;
    for (auto it = r.body.begin(); it != r.body.end(); ++it) {
        auto following = std::next(it);
        const insn& in = *it->second;
        const bool bank_check = banked && may_write_bank_register(in);
        emitter e{r, in, labels, following == r.body.end() ? 0xFFFFFFFFu : following->first, bank_check, {}};
        const family_row& f = family_of(in.id);
        f.emit(e, f);
        parts.emplace_back(it->first, std::move(e.code));
    }

    std::string out = fmt("void r_%06X()\n{\n    cpu_state& ctx = cpu_context;\n", r.start);
    if (r.entries.size() == 1) {
        out += fmt("    if (ctx.pc != %s)\n        fatal_bad_entry(ctx.pc);\n", hex(r.start).c_str());
        out += "    goto " + label(r.start) + ";\n";
    } else {
        out += "    switch (ctx.pc) {\n";
        for (u32 e : r.entries)
            out += fmt("    case %s:\n        goto %s;\n", hex(e).c_str(), label(e).c_str());
        out += "    default:\n        fatal_bad_entry(ctx.pc);\n    }\n";
    }
    for (auto& [address, code] : parts) {
        const insn& in = *r.body.at(address);
        if (labels.count(address))
            out += label(address) + ":\n";
        out += fmt("    // %06X: %s\n", address, in.text.c_str());
        out += "    {\n";
        for (std::size_t i = 0; i < code.size();) {
            std::size_t end = code.find('\n', i);
            out += "    " + code.substr(i, end - i) + "\n";
            i = end + 1;
        }
        out += "    }\n";
    }
    out += "}\n";
    return out;
}

int shard_of(u32 start, int shards)
{
    u32 h = start * 0x9E3779B1u;
    h ^= h >> 15;
    return int(h % u32(shards));
}

namespace {

// Writes `content` to `path` unless the file already holds exactly that. 1 written, 0 kept,
// -1 failed.
int write_if_changed(const std::string& path, const std::string& content)
{
    {
        std::ifstream old(path, std::ios::binary);
        if (old) {
            std::ostringstream existing;
            existing << old.rdbuf();
            if (existing.str() == content)
                return 0;
        }
    }
    const std::string temp = path + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "error: cannot write %s\n", temp.c_str());
        return -1;
    }
    const bool ok = std::fwrite(content.data(), 1, content.size(), f) == content.size();
    if (std::fclose(f) != 0 || !ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::fprintf(stderr, "error: cannot write %s\n", path.c_str());
        std::remove(temp.c_str());
        return -1;
    }
    return 1;
}

}  // namespace

int write_program(const program& prog, const rom_image& image, const output_options& options)
{
    const std::string head =
        "// Generated by skelvane-recompile from " + options.source_note + ". Do not edit.\n";
    std::vector<std::vector<const routine*>> shards(std::size_t(options.shards));
    for (const auto& r : prog.routines)
        shards[std::size_t(shard_of(r->start, options.shards))].push_back(r.get());

    int written = 0;
    for (int k = 0; k < options.shards; k++) {
        auto& list = shards[std::size_t(k)];
        std::sort(list.begin(), list.end(),
                  [](const routine* a, const routine* b) { return a->start < b->start; });
        std::string text = head + "#include \"recompiled/routine_runtime.h\"\n\nusing namespace rc;\n";
        for (const routine* r : list) {
            text += '\n';
            text += emit_routine(*r);
        }
        const int w = write_if_changed(options.dir + fmt("/routines_%03d.cpp", k), text);
        if (w < 0)
            return -1;
        written += w;
    }

    std::string table = head + "#include \"recompiled/recompiled_entries.h\"\n\n";
    std::vector<const routine*> sorted;
    for (const auto& r : prog.routines)
        sorted.push_back(r.get());
    std::sort(sorted.begin(), sorted.end(),
              [](const routine* a, const routine* b) { return a->start < b->start; });
    for (const routine* r : sorted)
        table += fmt("void r_%06X();\n", r->start);
    table += "\nextern const recompiled_entry recompiled_entries[] = {\n";
    for (const auto& [address, r] : prog.owner)
        table += fmt("    {0x%06Xu, r_%06X},\n", address, r->start);
    if (prog.owner.empty())
        table += "    {0, nullptr},\n";
    table += "};\n";
    table += fmt("extern const uint64_t recompiled_entry_count = %zu;\n", prog.owner.size());
    table += "\nextern const recompiled_source recompiled_sources[] = {\n";
    int sources = 0;
    for (const code_region region :
         {code_region::program_rom, code_region::banked_window, code_region::system_rom}) {
        const bool translated = std::any_of(prog.routines.begin(), prog.routines.end(),
                                            [&](const auto& r) { return region_of(r->start) == region; });
        if (!translated)
            continue;
        table += fmt("    {0x%06Xu, 0x%016llXull},\n", region_base(region),
                     static_cast<unsigned long long>(region_checksum(image, region)));
        sources++;
    }
    if (sources == 0)
        table += "    {0, 0},\n";
    table += "};\n";
    table += fmt("extern const uint64_t recompiled_source_count = %d;\n", sources);
    const int w = write_if_changed(options.dir + "/entries.cpp", table);
    if (w < 0)
        return -1;
    return written + w;
}

}  // namespace recompiler
