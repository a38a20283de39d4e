#include "tools/recompiler/emit.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/machine.h"
#include "m68k/cycle_table.h"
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

u32 size_mask(int size)
{
    return size == 1 ? 0xFF : size == 2 ? 0xFFFF : 0xFFFFFFFF;
}

// The step of (An)+ and -(An): a byte on A7 moves it by 2.
int step(int size, int reg)
{
    return size == 1 && reg == 7 ? 2 : size;
}

// The index register of a d8(An,Xn) extension word, sign-extended for .W.
std::string index_term(u32 ext)
{
    const int r = int((ext >> 12) & 15);
    const std::string reg = r < 8 ? dreg(r) : areg(r - 8);
    return ext & 0x800 ? reg : "sx16(" + reg + ")";
}

// Whether the instruction writes memory where the bank register (0x2FFFF0-0x2FFFFF) may be:
// any store to a computed address, or one to a constant address in that range.
bool may_write_bank_register(const insn& in)
{
    const operand_ea* dest = nullptr;
    int size = in.size;
    switch (in.id) {
    case op_id::move:
        dest = &in.dst;
        break;
    case op_id::ori:
    case op_id::andi:
    case op_id::subi:
    case op_id::addi:
    case op_id::eori:
    case op_id::negx:
    case op_id::clr:
    case op_id::neg:
    case op_id::op_not:
    case op_id::addq:
    case op_id::subq:
    case op_id::or_ea:
    case op_id::sub_ea:
    case op_id::and_ea:
    case op_id::add_ea:
    case op_id::eor:
        dest = &in.src;
        break;
    case op_id::bchg_d:
    case op_id::bclr_d:
    case op_id::bset_d:
    case op_id::bchg_i:
    case op_id::bclr_i:
    case op_id::bset_i:
    case op_id::nbcd:
    case op_id::tas:
    case op_id::scc:
        dest = &in.src;
        size = 1;
        break;
    case op_id::move_from_sr:
    case op_id::shift_mem:
        dest = &in.src;
        size = 2;
        break;
    case op_id::movem_store:
        dest = &in.src;
        size = 64;  // up to 16 longs from the address
        break;
    case op_id::movep_store:
    case op_id::pea:
    case op_id::link:
        return true;
    case op_id::abcd:
    case op_id::sbcd:
    case op_id::addx:
    case op_id::subx:
        return (in.op & 8) != 0;
    default:
        return false;
    }
    if (dest->mode == m_dn || dest->mode == m_an)
        return false;
    u32 at = 0;
    if (dest->mode == m_absw)
        at = m68k::sext16(dest->ext);
    else if (dest->mode == m_absl)
        at = dest->ext;
    else
        return true;
    at &= address_mask;
    return at < bank_register_base + 0x10 && at + u32(size) > bank_register_base;
}

// Per-instruction code builder.
struct emitter {
    const routine& r;
    const insn& in;
    std::set<u32>& labels;
    u32 following;    // address of the next instruction emitted after this one (0: none)
    bool bank_check;  // in the banked window, after a store that may switch its bank
    std::string code;

    int depth = 0;  // blocks open in `code`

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

    // Statements that compute the operand's address into `var`, with the (An)+ / -(An) update.
    void address(const operand_ea& e, int size, const char* var)
    {
        const int reg = e.reg;
        switch (e.mode) {
        case m_ind:
            line(fmt("u32 %s = %s;", var, areg(reg).c_str()));
            break;
        case m_postinc:
            line(fmt("u32 %s = %s;", var, areg(reg).c_str()));
            line(fmt("%s += %d;", areg(reg).c_str(), step(size, reg)));
            break;
        case m_predec:
            line(fmt("u32 %s = (%s -= %d);", var, areg(reg).c_str(), step(size, reg)));
            break;
        case m_disp:
            line(fmt("u32 %s = %s + %s;", var, areg(reg).c_str(), hex(m68k::sext16(e.ext)).c_str()));
            break;
        case m_index:
            line(fmt("u32 %s = %s + %s + %s;", var, areg(reg).c_str(), index_term(e.ext).c_str(),
                     hex(m68k::sext8(e.ext)).c_str()));
            break;
        case m_absw:
            line(fmt("u32 %s = %s;", var, hex(m68k::sext16(e.ext)).c_str()));
            break;
        case m_absl:
            line(fmt("u32 %s = %s;", var, hex(e.ext).c_str()));
            break;
        case m_pcdisp:
            line(fmt("u32 %s = %s;", var, hex(e.ext_addr + m68k::sext16(e.ext)).c_str()));
            break;
        case m_pcindex:
            line(fmt("u32 %s = %s + %s;", var, hex(e.ext_addr + m68k::sext8(e.ext)).c_str(),
                     index_term(e.ext).c_str()));
            break;
        default:
            line(fmt("u32 %s = 0;", var));
            break;
        }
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

    void emit();
    void emit_binary(const char* alu_call);
};

// By alu::shift.
const char* const shift_kinds[8] = {"asl", "asr", "lsl", "lsr", "rol", "ror", "roxl", "roxr"};

// The ALU expression of ADD/SUB/AND/OR/EOR at size S on src and dst.
std::string binary(op_id id, int size, const std::string& src, const std::string& dst)
{
    switch (id) {
    case op_id::addi:
    case op_id::add_dn:
    case op_id::add_ea:
    case op_id::addq:
        return fmt("alu::add<%d>(ctx, %s, %s)", size, src.c_str(), dst.c_str());
    case op_id::subi:
    case op_id::sub_dn:
    case op_id::sub_ea:
    case op_id::subq:
        return fmt("alu::sub<%d>(ctx, %s, %s)", size, src.c_str(), dst.c_str());
    case op_id::andi:
    case op_id::and_dn:
    case op_id::and_ea:
        return fmt("alu::logic<%d>(ctx, %s & %s)", size, src.c_str(), dst.c_str());
    case op_id::ori:
    case op_id::or_dn:
    case op_id::or_ea:
        return fmt("alu::logic<%d>(ctx, %s | %s)", size, src.c_str(), dst.c_str());
    default:
        return fmt("alu::logic<%d>(ctx, %s ^ %s)", size, src.c_str(), dst.c_str());
    }
}

void emitter::emit()
{
    const int S = in.size;
    const int fixed = table_clocks(in.op);
    const int rx = int((in.op >> 9) & 7);
    const int ry = int(in.op & 7);
    const u32 n = next();

    switch (in.id) {
    case op_id::ori_ccr:
    case op_id::andi_ccr:
    case op_id::eori_ccr: {
        const char* o = in.id == op_id::ori_ccr ? "|" : in.id == op_id::andi_ccr ? "&" : "^";
        tick(fixed);
        line(
            fmt("cpu_rules::unpack_ccr(ctx, cpu_rules::pack_sr(ctx) %s %s);", o, hex(in.imm & 0xFF).c_str()));
        continue_at(n);
        return;
    }
    case op_id::ori_sr:
    case op_id::andi_sr:
    case op_id::eori_sr: {
        const char* o = in.id == op_id::ori_sr ? "|" : in.id == op_id::andi_sr ? "&" : "^";
        privileged();
        tick(fixed);
        line(fmt("set_sr(u16(cpu_rules::pack_sr(ctx) %s %s));", o, hex(in.imm).c_str()));
        exit_to(n);
        return;
    }
    case op_id::ori:
    case op_id::andi:
    case op_id::subi:
    case op_id::addi:
    case op_id::eori: {
        tick(fixed);
        const std::string imm = hex(in.imm & size_mask(S));
        modify(in.src, S, [&](const std::string& old) { return binary(in.id, S, imm, old); });
        continue_at(n);
        return;
    }
    case op_id::cmpi:
        tick(fixed);
        read(in.src, S, "d");
        line(fmt("alu::cmp<%d>(ctx, %s, d);", S, hex(in.imm & size_mask(S)).c_str()));
        continue_at(n);
        return;
    case op_id::btst_d:
    case op_id::bchg_d:
    case op_id::bclr_d:
    case op_id::bset_d:
    case op_id::btst_i:
    case op_id::bchg_i:
    case op_id::bclr_i:
    case op_id::bset_i: {
        const int k = in.id == op_id::btst_d || in.id == op_id::btst_i   ? 0
                      : in.id == op_id::bchg_d || in.id == op_id::bchg_i ? 1
                      : in.id == op_id::bclr_d || in.id == op_id::bclr_i ? 2
                                                                         : 3;
        const bool dynamic = in.id == op_id::btst_d || in.id == op_id::bchg_d || in.id == op_id::bclr_d ||
                             in.id == op_id::bset_d;
        tick(fixed);
        line(dynamic ? fmt("u32 bit = %s;", dreg(rx).c_str())
                     : fmt("u32 bit = %s;", hex(in.imm & 0xFF).c_str()));
        if (in.src.mode == m_dn) {
            if (k == 0)
                line(fmt("bit_change<0>(%s, 1u << (bit & 31));", dreg(ry).c_str()));
            else
                line(
                    fmt("%s = bit_change<%d>(%s, 1u << (bit & 31));", dreg(ry).c_str(), k, dreg(ry).c_str()));
        } else if (k == 0) {
            read(in.src, 1, "v");
            line("ctx.z = ((v >> (bit & 7)) & 1) == 0;");
        } else {
            modify(in.src, 1, [&](const std::string& old) {
                return fmt("bit_change<%d>(%s, 1u << (bit & 7))", k, old.c_str());
            });
        }
        continue_at(n);
        return;
    }
    case op_id::movep_load:
    case op_id::movep_store: {
        tick(fixed);
        line(fmt("u32 a = %s + %s;", areg(ry).c_str(), hex(m68k::sext16(in.imm)).c_str()));
        if (in.id == op_id::movep_store) {
            for (int shift = S * 8 - 8, i = 0; shift >= 0; shift -= 8, i += 2)
                line(fmt("wr8(a + %d, %s >> %d);", i, dreg(rx).c_str(), shift));
        } else {
            line("u32 v = 0;");
            for (int i = 0; i < S; i++)
                line(fmt("v = v << 8 | rd8(a + %d);", i * 2));
            line(fmt("set_low<%d>(%s, v);", S, dreg(rx).c_str()));
        }
        continue_at(n);
        return;
    }
    case op_id::move:
        tick(fixed);
        read(in.src, S, "v");
        line(fmt("alu::logic<%d>(ctx, v);", S));
        write_only(in.dst, S, "v");
        continue_at(n);
        return;
    case op_id::movea:
        tick(fixed);
        read(in.src, S, "v");
        line(fmt("%s = %s;", areg(rx).c_str(), S == 2 ? "sx16(v)" : "v"));
        continue_at(n);
        return;
    case op_id::moveq:
        tick(fixed);
        line(fmt("%s = alu::logic<4>(ctx, %s);", dreg(rx).c_str(), hex(m68k::sext8(in.op & 0xFF)).c_str()));
        continue_at(n);
        return;
    case op_id::move_from_sr:
        tick(fixed);
        write_only(in.src, 2, "cpu_rules::pack_sr(ctx)");
        continue_at(n);
        return;
    case op_id::move_to_ccr:
        tick(fixed);
        read(in.src, 2, "v");
        line("cpu_rules::unpack_ccr(ctx, v);");
        continue_at(n);
        return;
    case op_id::move_to_sr:
        privileged();
        tick(fixed);
        read(in.src, 2, "v");
        line("set_sr(u16(v));");
        exit_to(n);
        return;
    case op_id::negx:
    case op_id::neg:
    case op_id::op_not: {
        const char* f = in.id == op_id::negx  ? "alu::negx<%d>(ctx, %s)"
                        : in.id == op_id::neg ? "alu::neg<%d>(ctx, %s)"
                                              : "alu::logic<%d>(ctx, ~%s)";
        tick(fixed);
        modify(in.src, S, [&](const std::string& old) { return fmt(f, S, old.c_str()); });
        continue_at(n);
        return;
    }
    case op_id::clr:
        tick(fixed);
        write_only(in.src, S, fmt("alu::logic<%d>(ctx, 0)", S));
        continue_at(n);
        return;
    case op_id::chk:
        tick(fixed);
        read(in.src, 2, "bound");
        line(fmt("if (chk_traps(%s, bound)) { raise_exception(6, %s); return; }", dreg(rx).c_str(),
                 hex(n).c_str()));
        continue_at(n);
        return;
    case op_id::lea:
        tick(fixed);
        address(in.src, 4, "ea");
        line(fmt("%s = ea;", areg(rx).c_str()));
        continue_at(n);
        return;
    case op_id::pea:
        tick(fixed);
        address(in.src, 4, "ea");
        line("stack_push_long(ea);");
        continue_at(n);
        return;
    case op_id::nbcd:
        tick(fixed);
        if (in.src.mode == m_dn) {
            line(fmt("u32 res; if (alu::nbcd(ctx, %s & 0xFFu, res)) set_low<1>(%s, res);", dreg(ry).c_str(),
                     dreg(ry).c_str()));
        } else {
            address(in.src, 1, "ea");
            line("u32 res; if (alu::nbcd(ctx, rd<1>(ea), res)) wr<1>(ea, res);");
        }
        continue_at(n);
        return;
    case op_id::swap:
        tick(fixed);
        line(fmt("%s = alu::logic<4>(ctx, %s << 16 | %s >> 16);", dreg(ry).c_str(), dreg(ry).c_str(),
                 dreg(ry).c_str()));
        continue_at(n);
        return;
    case op_id::ext_w:
        tick(fixed);
        line(fmt("set_low<2>(%s, alu::logic<2>(ctx, sx8(%s)));", dreg(ry).c_str(), dreg(ry).c_str()));
        continue_at(n);
        return;
    case op_id::ext_l:
        tick(fixed);
        line(fmt("%s = alu::logic<4>(ctx, sx16(%s));", dreg(ry).c_str(), dreg(ry).c_str()));
        continue_at(n);
        return;
    case op_id::movem_store:
    case op_id::movem_load: {
        const u32 mask = in.imm & 0xFFFF;
        const int count = __builtin_popcount(mask);
        tick(fixed + clock_parts::movem(count, S));
        const auto reg_name = [](int i) { return i < 8 ? dreg(i) : areg(i - 8); };
        if (in.id == op_id::movem_store && in.src.mode == m_predec) {
            line(fmt("u32 a = %s;", areg(ry).c_str()));
            for (int i = 0; i < 16; i++) {
                if (mask & (1u << i)) {
                    line(fmt("a -= %d;", S));
                    line(fmt("wr_pd<%d>(a, %s);", S, reg_name(15 - i).c_str()));
                }
            }
            line(fmt("%s = a;", areg(ry).c_str()));
        } else if (in.id == op_id::movem_store) {
            address(in.src, S, "a");
            for (int i = 0, off = 0; i < 16; i++) {
                if (mask & (1u << i)) {
                    line(fmt("wr<%d>(a + %d, %s);", S, off, reg_name(i).c_str()));
                    off += S;
                }
            }
        } else {
            if (in.src.mode == m_postinc)
                line(fmt("u32 a = %s;", areg(ry).c_str()));
            else
                address(in.src, S, "a");
            int off = 0;
            for (int i = 0; i < 16; i++) {
                if (mask & (1u << i)) {
                    line(fmt("%s = %s;", reg_name(i).c_str(),
                             S == 2 ? fmt("sx16(rd<2>(a + %d))", off).c_str()
                                    : fmt("rd<4>(a + %d)", off).c_str()));
                    off += S;
                }
            }
            if (in.src.mode == m_postinc)
                line(fmt("%s = a + %d;", areg(ry).c_str(), off));
        }
        continue_at(n);
        return;
    }
    case op_id::tas:
        tick(fixed);
        modify(in.src, 1, [&](const std::string& old) { return "alu::logic<1>(ctx, " + old + ") | 0x80u"; });
        continue_at(n);
        return;
    case op_id::tst:
        tick(fixed);
        read(in.src, S, "v");
        line(fmt("alu::logic<%d>(ctx, v);", S));
        continue_at(n);
        return;
    case op_id::trap:
        tick(fixed);
        line(fmt("raise_exception(%u, %s); return;", 32u + (in.op & 15u), hex(n).c_str()));
        return;
    case op_id::link:
        tick(fixed);
        line(fmt("stack_push_long(%s);", areg(ry).c_str()));
        line(fmt("%s = ctx.a[7];", areg(ry).c_str()));
        line(fmt("ctx.a[7] += %s;", hex(m68k::sext16(in.imm)).c_str()));
        continue_at(n);
        return;
    case op_id::unlk:
        tick(fixed);
        line(fmt("ctx.a[7] = %s;", areg(ry).c_str()));
        line(fmt("%s = stack_pop_long();", areg(ry).c_str()));
        continue_at(n);
        return;
    case op_id::move_to_usp:
        privileged();
        tick(fixed);
        line(fmt("ctx.other_sp = %s;", areg(ry).c_str()));
        continue_at(n);
        return;
    case op_id::move_from_usp:
        privileged();
        tick(fixed);
        line(fmt("%s = ctx.other_sp;", areg(ry).c_str()));
        continue_at(n);
        return;
    case op_id::stop:
    case op_id::reset:
        // In supervisor mode the interpreter runs it: the routine ends before it.
        privileged();
        exit_to(in.address);
        return;
    case op_id::nop:
        tick(fixed);
        continue_at(n);
        return;
    case op_id::rte:
        privileged();
        tick(fixed);
        line("u32 sr = rd16(ctx.a[7]);");
        line("ctx.a[7] += 2;");
        line("ctx.pc = stack_pop_long();");
        line("set_sr(u16(sr)); return;");
        return;
    case op_id::rts:
        tick(fixed);
        line("ctx.pc = stack_pop_long(); return;");
        return;
    case op_id::rtr:
        tick(fixed);
        line("u32 ccr = rd16(ctx.a[7]);");
        line("ctx.a[7] += 2;");
        line("cpu_rules::unpack_ccr(ctx, ccr);");
        line("ctx.pc = stack_pop_long(); return;");
        return;
    case op_id::jsr:
    case op_id::jmp:
        tick(fixed);
        if (in.has_target) {
            if (in.id == op_id::jsr)
                line(fmt("stack_push_address(%s);", hex(n).c_str()));
            exit_to(in.target);
        } else {
            address(in.src, 4, "target");
            if (in.id == op_id::jsr)
                line(fmt("stack_push_address(%s);", hex(n).c_str()));
            line("ctx.pc = target; return;");
        }
        return;
    case op_id::addq:
    case op_id::subq: {
        tick(fixed);
        const u32 q = ((in.op >> 9) & 7) ? (in.op >> 9) & 7 : 8;
        if (in.src.mode == m_an)
            line(fmt("%s %s= %u;", areg(ry).c_str(), in.id == op_id::addq ? "+" : "-", q));
        else
            modify(in.src, S, [&](const std::string& old) { return binary(in.id, S, hex(q), old); });
        continue_at(n);
        return;
    }
    case op_id::dbcc: {
        // Condition true: 12; counter expired: 14; looping: 10 and the branch.
        line(fmt("if (%s) {", cond(in.cc).c_str()));
        tick(fixed + clock_parts::dbcc(true, false));
        continue_at(n, true);
        line("}");
        line(fmt("u32 count = (%s - 1) & 0xFFFFu;", dreg(ry).c_str()));
        line(fmt("set_low<2>(%s, count);", dreg(ry).c_str()));
        line("if (count == 0xFFFFu) {");
        tick(fixed + clock_parts::dbcc(false, true));
        continue_at(n, true);
        line("}");
        tick(fixed + clock_parts::dbcc(false, false));
        branch_to(in.target);
        return;
    }
    case op_id::scc:
        if (in.src.mode == m_dn) {
            line(fmt("bool t = %s;", cond(in.cc).c_str()));
            if (in.cc == 0 || in.cc == 1)
                tick(fixed);
            else
                line(fmt("tick(t ? %d : %d);", fixed + clock_parts::scc_register(in.cc, true),
                         fixed + clock_parts::scc_register(in.cc, false)));
            line(fmt("set_low<1>(%s, t ? 0xFFu : 0u);", dreg(ry).c_str()));
        } else {
            tick(fixed);
            line(fmt("bool t = %s;", cond(in.cc).c_str()));
            write_only(in.src, 1, "t ? 0xFFu : 0u");
        }
        continue_at(n);
        return;
    case op_id::bra:
        tick(fixed);
        if (in.target == in.address && r.body.count(in.address)) {
            // A branch to itself touches nothing, so nothing can lower the target while it
            // spins: the iterations until the budget is spent are counted in one step.
            line("if (!budget_spent()) {");
            line(fmt("const uint64_t k = (uint64_t(ctx.cycle_target) - uint64_t(ctx.cycles) + %d) / %d;",
                     fixed - 1, fixed));
            line(fmt("ctx.cycles = int64_t(uint64_t(ctx.cycles) + %d * k);", fixed));
            line("ctx.native_instructions += k;");
            line("}");
            exit_to(in.address);
            return;
        }
        branch_to(in.target);
        return;
    case op_id::bsr:
        tick(fixed);
        line(fmt("stack_push_address(%s);", hex(n).c_str()));
        exit_to(in.target);
        return;
    case op_id::bcc: {
        const bool word = (in.op & 0xFF) == 0;
        line(fmt("if (%s) {", cond(in.cc).c_str()));
        tick(fixed);
        branch_to(in.target);
        line("}");
        tick(fixed + clock_parts::branch_not_taken(word));
        continue_at(n);
        return;
    }
    case op_id::divu:
    case op_id::divs:
        tick(fixed);
        read(in.src, 2, "s");
        if (in.id == op_id::divu) {
            if (rx == 0)
                line(fmt("if (!alu_divu_word_d0(u16(s))) { raise_exception(5, %s); return; }",
                         hex(n).c_str()));
            else
                line(fmt("if (!alu_divu_word(u16(s), &%s)) { raise_exception(5, %s); return; }",
                         dreg(rx).c_str(), hex(n).c_str()));
        } else {
            line(fmt("if (s == 0) { raise_exception(5, %s); return; }", hex(n).c_str()));
            line(fmt("alu::div<true>(ctx, s, %s);", dreg(rx).c_str()));
        }
        continue_at(n);
        return;
    case op_id::sbcd:
    case op_id::abcd:
    case op_id::subx:
    case op_id::addx: {
        std::string f;
        if (in.id == op_id::abcd)
            f = "alu_abcd(u8(%s), u8(%s))";
        else if (in.id == op_id::sbcd)
            f = "alu_sbcd(u8(%s), u8(%s))";
        else if (in.id == op_id::addx && S == 2)
            f = "alu_addx_word(u16(%s), u16(%s))";
        else
            f = fmt("alu::%s<%d, true>(ctx, %%s, %%s)", in.id == op_id::addx ? "add" : "sub", S);
        tick(fixed);
        if (!(in.op & 8)) {
            line(fmt("set_low<%d>(%s, %s);", S, dreg(rx).c_str(),
                     fmt(f.c_str(), dreg(ry).c_str(), dreg(rx).c_str()).c_str()));
        } else {
            line(fmt("u32 s = rd<%d>(%s -= %d);", S, areg(ry).c_str(), step(S, ry)));
            line(fmt("u32 a = (%s -= %d);", areg(rx).c_str(), step(S, rx)));
            line(fmt("u32 d = rd<%d>(a);", S));
            line(fmt("wr_pd<%d>(a, %s);", S, fmt(f.c_str(), "s", "d").c_str()));
        }
        continue_at(n);
        return;
    }
    case op_id::or_dn:
    case op_id::sub_dn:
    case op_id::and_dn:
    case op_id::add_dn:
        tick(fixed);
        read(in.src, S, "s");
        line(fmt("set_low<%d>(%s, %s);", S, dreg(rx).c_str(), binary(in.id, S, "s", dreg(rx)).c_str()));
        continue_at(n);
        return;
    case op_id::or_ea:
    case op_id::sub_ea:
    case op_id::and_ea:
    case op_id::add_ea:
    case op_id::eor:
        tick(fixed);
        modify(in.src, S, [&](const std::string& old) { return binary(in.id, S, dreg(rx), old); });
        continue_at(n);
        return;
    case op_id::suba:
    case op_id::adda:
        tick(fixed);
        read(in.src, S, "s");
        line(fmt("%s %s= %s;", areg(rx).c_str(), in.id == op_id::adda ? "+" : "-", S == 2 ? "sx16(s)" : "s"));
        continue_at(n);
        return;
    case op_id::cmpa:
        tick(fixed);
        read(in.src, S, "s");
        line(fmt("alu::cmp<4>(ctx, %s, %s);", S == 2 ? "sx16(s)" : "s", areg(rx).c_str()));
        continue_at(n);
        return;
    case op_id::cmpm:
        tick(fixed);
        line(fmt("u32 sa = %s;", areg(ry).c_str()));
        line(fmt("%s += %d;", areg(ry).c_str(), step(S, ry)));
        line(fmt("u32 s = rd<%d>(sa);", S));
        line(fmt("u32 da = %s;", areg(rx).c_str()));
        line(fmt("%s += %d;", areg(rx).c_str(), step(S, rx)));
        line(fmt("alu::cmp<%d>(ctx, s, rd<%d>(da));", S, S));
        continue_at(n);
        return;
    case op_id::cmp:
        tick(fixed);
        read(in.src, S, "s");
        line(fmt("alu::cmp<%d>(ctx, s, %s);", S, dreg(rx).c_str()));
        continue_at(n);
        return;
    case op_id::mulu:
    case op_id::muls:
        tick(fixed);
        read(in.src, 2, "s");
        line(fmt("%s = alu::mul<%s>(ctx, s, %s);", dreg(rx).c_str(), in.id == op_id::muls ? "true" : "false",
                 dreg(rx).c_str()));
        continue_at(n);
        return;
    case op_id::exg: {
        tick(fixed);
        const u32 kind = (in.op >> 3) & 0x1F;
        const std::string x = kind == 0x09 ? areg(rx) : dreg(rx);
        const std::string y = kind == 0x08 ? dreg(ry) : areg(ry);
        line(fmt("u32 t = %s;", x.c_str()));
        line(fmt("%s = %s;", x.c_str(), y.c_str()));
        line(fmt("%s = t;", y.c_str()));
        continue_at(n);
        return;
    }
    case op_id::shift_reg: {
        const char* kind = shift_kinds[int(in.shift)];
        const bool by_register = in.op & 0x20;
        const u32 q = ((in.op >> 9) & 7) ? (in.op >> 9) & 7 : 8;
        std::string count = hex(q);
        if (by_register) {
            line(fmt("u32 count = %s & 63;", dreg(rx).c_str()));
            line(fmt("tick(%d + clock_parts::shift(count));", fixed));
            count = "count";
        } else {
            tick(fixed + clock_parts::shift(q));
        }
        std::string call;
        if (S == 2 && in.shift == alu::shift::roxl)
            call = !by_register && q == 4
                       ? fmt("alu_roxl_word_4(u16(%s))", dreg(ry).c_str())
                       : fmt("alu_roxl_word(u16(%s), %s)", dreg(ry).c_str(), count.c_str());
        else if (S == 2 && in.shift == alu::shift::roxr)
            call = fmt("alu_roxr_word(u16(%s), %s)", dreg(ry).c_str(), count.c_str());
        else
            call = fmt("alu::shift_op<%d, alu::shift::%s>(ctx, %s, %s)", S, kind, dreg(ry).c_str(),
                       count.c_str());
        line(fmt("set_low<%d>(%s, %s);", S, dreg(ry).c_str(), call.c_str()));
        continue_at(n);
        return;
    }
    case op_id::shift_mem: {
        tick(fixed);
        const char* kind = shift_kinds[int(in.shift)];
        modify(in.src, 2, [&](const std::string& old) {
            return fmt("alu::shift_op<2, alu::shift::%s>(ctx, %s, 1)", kind, old.c_str());
        });
        continue_at(n);
        return;
    }
    case op_id::illegal:
        tick(fixed);
        line(fmt("raise_exception(4, %s); return;", hex(in.address).c_str()));
        return;
    case op_id::line_a:
        tick(fixed);
        line(fmt("raise_exception(10, %s); return;", hex(in.address).c_str()));
        return;
    case op_id::line_f:
        tick(fixed);
        line(fmt("raise_exception(11, %s); return;", hex(in.address).c_str()));
        return;
    case op_id::trapv:
    case op_id::move16:
        // Left to the interpreter: the routine ends before the instruction.
        exit_to(in.address);
        return;
    }
}

}  // namespace

std::string emit_routine(const routine& r)
{
    std::set<u32> labels(r.entries.begin(), r.entries.end());
    std::vector<std::pair<u32, std::string>> parts;
    for (auto it = r.body.begin(); it != r.body.end(); ++it) {
        auto following = std::next(it);
        const insn& in = *it->second;
        const bool bank_check =
            region_of(r.start) == code_region::banked_window && may_write_bank_register(in);
        emitter e{r, in, labels, following == r.body.end() ? 0xFFFFFFFFu : following->first, bank_check, {}};
        e.emit();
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

int write_program(const program& prog, const output_options& options)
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
        if (!options.image || !translated)
            continue;
        table += fmt("    {0x%06Xu, 0x%016llXull},\n", region_base(region),
                     static_cast<unsigned long long>(region_checksum(*options.image, region)));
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
