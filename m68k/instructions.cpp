// Every 68000 instruction: its body (a template over operand size S, addressing mode M and,
// for MOVE, destination mode M2), then the table of forms that decodes opcodes to bodies and
// gives each its clocks. One instruction's whole behaviour is its body plus its form row.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "m68k/forms.h"

namespace m68k {

// Three parallel tables indexed by the whole 16-bit opcode. build_tables() has to fill them before
// an instruction is dispatched: until then the handlers are null and form_of names row 0 for every
// opcode. clocks holds the base time; bodies whose time depends on data, a register list or a
// branch adjust it with charge().
handler dispatch[0x10000];
std::uint8_t clocks[0x10000];
std::int16_t form_of[0x10000];

namespace {

// These helpers return references into the register file, so a body that keeps one sees later
// changes to the register and writes straight through it. dx and ax decode bits 11-9, dy and ay
// bits 2-0.
inline u32& dx(u32 op)
{
    return cpu.r[(op >> 9) & 7];
}
inline u32& dy(u32 op)
{
    return cpu.r[op & 7];
}
// A0-A7 follow D0-D7 in cpu.r, hence the 8; A7, the active stack pointer, is cpu.r[15].
inline u32& ax(u32 op)
{
    return cpu.r[8 + ((op >> 9) & 7)];
}
inline u32& ay(u32 op)
{
    return cpu.r[8 + (op & 7)];
}

// Each instruction is a class template with a static run() because the pickers below take handlers
// as template template arguments, which a function template cannot be. The braces after OP(name)
// become the body of run(). All handlers share the parameters S, M and M2, even where a body
// ignores some of them.
#define OP(name)                    \
    template <int S, int M, int M2> \
    struct name {                   \
        static void run(u32 op);    \
    };                              \
    template <int S, int M, int M2> \
    void name<S, M, M2>::run([[maybe_unused]] u32 op)

// ---- Binary arithmetic and logic: ADD, SUB, AND, OR, EOR in all their forms -----------------

using alu::binary_op;

template <binary_op K, int S>
inline u32 binary(u32 src, u32 dst)
{
    return alu::binary<K, S>(cpu, src, dst);
}

// ADDX, SUBX, ABCD, SBCD: Dy,Dx or -(Ay),-(Ax); f(src, dst) gives the result.
template <int S, class F>
inline void pair_op(u32 op, F f)
{
    // Bit 3 selects the form: 0 for registers, 1 for memory with predecrement.
    if (!(op & 8)) {
        u32& d = dx(op);
        set_low<S>(d, f(dy(op), d));
    } else {
        // The source is read before the destination register steps, so with the same register
        // twice the steps add up: a byte ADDX -(A0),-(A0) from A0 = 0x1002 takes its source at
        // 0x1001 and its destination at 0x1000.
        u32 src = read<S>(ea_address<S, m_predec>(op & 7));
        u32 a = ea_address<S, m_predec>((op >> 9) & 7);
        u32 dst = read<S>(a);
        write_mem<S, m_predec>(a, f(src, dst));
    }
}

// K is fixed by the outer template, which leaves inner templates of the <S, M, M2> shape that
// row() expects, as in A_ADD::to_dn.
template <binary_op K>
struct arith {
    // <ea>,Dn
    template <int S, int M, int M2>
    struct to_dn {
        static void run(u32 op)
        {
            u32 src = read_ea<S, M>(op & 7);
            u32& d = dx(op);
            set_low<S>(d, binary<K, S>(src, d));
        }
    };
    // Dn,<ea>
    template <int S, int M, int M2>
    struct to_ea {
        static void run(u32 op)
        {
            // One operand object serves both the read and the write, so the address is worked out
            // once and a mode such as (An)+ does not step its register twice.
            operand<S, M> o(op & 7);
            u32 dst = o.read();
            o.write(binary<K, S>(dx(op), dst));
        }
    };
    // #imm,<ea> (ADDI, SUBI, ANDI, ORI, EORI)
    template <int S, int M, int M2>
    struct imm {
        static void run(u32 op)
        {
            // The immediate comes before the operand's extension words in the instruction stream,
            // so it has to be fetched before the operand is touched. ADDI.W #5,8(A0) is the
            // opcode, then 0005, then 0008.
            u32 src = fetch_imm<S>();
            operand<S, M> o(op & 7);
            u32 dst = o.read();
            o.write(binary<K, S>(src, dst));
        }
    };
    // #1-8,<ea> (ADDQ, SUBQ); to an address register the whole register changes, no flags
    template <int S, int M, int M2>
    struct quick {
        static void run(u32 op)
        {
            // A field of 0 means 8: 0x5048 is ADDQ.W #8,A0.
            u32 q = ((op >> 9) & 7) ? (op >> 9) & 7 : 8;
            if constexpr (M == m_an) {
                u32& a = ay(op);
                // q is at most 8, so sign extension changes nothing and the word and long forms
                // give the same result.
                a = K == binary_op::add ? alu::adda<S>(q, a) : alu::suba<S>(q, a);
            } else {
                operand<S, M> o(op & 7);
                u32 dst = o.read();
                o.write(binary<K, S>(q, dst));
            }
        }
    };
    // ADDA, SUBA: the source sign-extended to 32 bits, no flags
    template <int S, int M, int M2>
    struct to_an {
        static void run(u32 op)
        {
            // The source is read first and An afterwards through the reference, so ADDA.W (A0)+,A0
            // adds to the A0 that has already been incremented.
            u32 src = read_ea<S, M>(op & 7);
            u32& a = ax(op);
            a = K == binary_op::add ? alu::adda<S>(src, a) : alu::suba<S>(src, a);
        }
    };
    // ADDX, SUBX
    template <int S, int M, int M2>
    struct extend {
        static void run(u32 op)
        {
            // Both the register and the memory form come from pair_op; the lambda supplies the
            // arithmetic, and its true argument selects the variant for the extended instructions.
            pair_op<S>(op, [](u32 src, u32 dst) {
                if constexpr (K == binary_op::add)
                    return alu::add<S, true>(cpu, src, dst);
                else
                    return alu::sub<S, true>(cpu, src, dst);
            });
        }
    };
};

// CMP <ea>,Dn; CMPA <ea>,An; CMPI #imm,<ea>; CMPM (Ay)+,(Ax)+
OP(cmp_dn)
{
    alu::cmp<S>(cpu, read_ea<S, M>(op & 7), dx(op));
}
OP(cmp_an)
{
    // The read has its own statement because function arguments have no fixed order: CMPA.W
    // (A0)+,A0 has to compare with the incremented A0. The comparison covers 32 bits even for a
    // word, so a source of 0xFFFF counts as 0xFFFFFFFF.
    u32 src = alu::sext<S>(read_ea<S, M>(op & 7));
    alu::cmp<4>(cpu, src, ax(op));
}
OP(cmpi)
{
    // Immediate first, then the operand's extension words, as in the other immediate forms. The
    // operand is read and never written.
    u32 src = fetch_imm<S>();
    alu::cmp<S>(cpu, src, read_ea<S, M>(op & 7));
}
OP(cmpm)
{
    // Ay is read and stepped before Ax. With the same register in both fields, CMPM.W (A0)+,(A0)+
    // compares the word at A0 with the one at A0 + 2 and leaves A0 four higher.
    u32 src = read<S>(ea_address<S, m_postinc>(op & 7));
    u32 dst = read<S>(ea_address<S, m_postinc>((op >> 9) & 7));
    alu::cmp<S>(cpu, src, dst);
}

// ---- One-operand instructions ---------------------------------------------------------------

OP(neg)
{
    operand<S, M> o(op & 7);
    o.write(alu::neg<S>(cpu, o.read()));
}
OP(negx)
{
    operand<S, M> o(op & 7);
    o.write(alu::negx<S>(cpu, o.read()));
}
OP(op_not)
{
    operand<S, M> o(op & 7);
    o.write(alu::op_not<S>(cpu, o.read()));
}
// CLR writes without reading its operand.
OP(clr)
{
    operand<S, M> o(op & 7);
    o.locate();
    // The flags are set from the value 0, and the value handed back is the one written.
    o.write(alu::logic<S>(cpu, 0));
}
OP(tst)
{
    alu::logic<S>(cpu, read_ea<S, M>(op & 7));
}
OP(tas)
{
    // The size is fixed at 1 here, whatever S the row names.
    operand<1, M> o(op & 7);
    o.write(alu::tas(cpu, o.read()));
}
OP(nbcd)
{
    operand<1, M> o(op & 7);
    u32 r;
    // r has no value unless nbcd() returns true, so it may be used only inside this branch. On
    // false the operand has been read but is not written back.
    if (alu::nbcd(cpu, o.read(), r))
        o.write(r);
}
OP(ext)
{
    // S is the size of the result: EXT.W widens a byte and leaves the upper word alone, so
    // 0x12340080 becomes 0x1234FF80, while EXT.L changes the whole register.
    u32& d = dy(op);
    set_low<S>(d, alu::ext<S>(cpu, d));
}
OP(op_swap)
{
    u32& d = dy(op);
    d = alu::swap(cpu, d);
}
OP(moveq)
{
    // The data is the low byte of the opcode, sign-extended, and the flags are those of the full
    // long: 0x70FF sets D0 to 0xFFFFFFFF.
    dx(op) = alu::logic<4>(cpu, sext8(op));
}

// Scc: the byte becomes all ones or all zeros; on a data register a true condition costs 2
// more clocks (ST's table entry already has them).
OP(scc)
{
    // M2 carries the condition number from bits 11-8, fixed when the table is built, so no
    // condition is decoded at run time.
    bool t = condition<M2>();
    operand<1, M> o(op & 7);
    o.locate();
    o.write(t ? 0xFF : 0);
    if constexpr (M == m_dn) {
        charge(clock_parts::scc_register(M2, t));
    }
}

// ---- Moves ----------------------------------------------------------------------------------

OP(move)
{
    // The source is read in full before the destination address is formed. That matches the order
    // of the extension words, and it makes MOVE.W (A0)+,(A0)+ copy the word at A0 to A0 + 2.
    u32 v = read_ea<S, M>(op & 7);
    alu::logic<S>(cpu, v);
    if constexpr (M2 == m_dn) {
        set_low<S>(dx(op), v);
    } else {
        // M2 already holds the destination mode, so only the register number in bits 11-9 is left
        // to decode.
        u32 a = ea_address<S, M2>((op >> 9) & 7);
        write_mem<S, M2>(a, v);
    }
}
OP(movea)
{
    // The register is assigned after the read, so MOVEA.L (A0)+,A0 ends with the loaded value and
    // not the incremented address. A word is sign-extended, 0x8000 to 0xFFFF8000, and no flags
    // change.
    ax(op) = alu::sext<S>(read_ea<S, M>(op & 7));
}

// MOVEM, by the rules of cpu_rules.h over the register file; the clocks follow the count.
inline u32& file_register(u32 i)
{
    return cpu.r[i];
}
OP(movem_store)
{
    // The register mask is the word right after the opcode, ahead of the address's extension
    // words, so it is fetched first.
    const u32 mask = fetch16();
    const auto store = [](u32 a, u32 v) { write_mem<S, M>(a, v); };
    // In the -(An) form the 68000 reverses the mask, bit 0 standing for A7, and the true argument
    // marks that case. The address returned goes back into An after the stores; the other modes
    // leave An alone.
    if constexpr (M == m_predec)
        ay(op) = cpu_rules::movem_to_memory<S>(mask, ay(op), true, file_register, store);
    else
        cpu_rules::movem_to_memory<S>(mask, ea_address<S, M>(op & 7), false, file_register, store);
    // The table holds the time without registers, so the list adds its share here: a mask of
    // 0x00FF counts as 8 registers of S bytes.
    charge(clock_parts::movem(__builtin_popcount(mask), S));
}
OP(movem_load)
{
    const u32 mask = fetch16();
    const auto load = [](u32 a) { return read_mem<S, M>(a); };
    // An is assigned after all the loads, so when An is itself in the mask it ends as the address
    // past the last item and not as the loaded value.
    if constexpr (M == m_postinc)
        ay(op) = cpu_rules::movem_to_registers<S>(mask, ay(op), file_register, load);
    else
        cpu_rules::movem_to_registers<S>(mask, ea_address<S, M>(op & 7), file_register, load);
    charge(clock_parts::movem(__builtin_popcount(mask), S));
}

OP(movep)
{
    // MOVEP has the one mode d16(An), so it is named here; the row has no operand field and M is
    // just slot 0.
    const u32 a = ea_address<S, m_disp>(op & 7);
    u32& d = dx(op);
    // Bit 7 gives the direction: 1 stores the register, 0 loads it. Only the low S bytes of Dn
    // change on a load, so MOVEP.W keeps the upper word.
    if (op & 0x80)
        cpu_rules::movep_to_memory<S>(a, d, write<1>);
    else
        set_low<S>(d, cpu_rules::movep_from_memory<S>(a, read<1>));
}

OP(lea)
{
    // Only the address is formed; nothing is read from it, and no flags change.
    ax(op) = ea_address<4, M>(op & 7);
}
OP(pea)
{
    // The address is worked out before the push moves the stack pointer, so PEA (A7) pushes the
    // value A7 had before the instruction.
    push32(ea_address<4, M>(op & 7));
}
OP(exg)
{
    // The rule returns two indexes into the register file, with address registers counted from 8,
    // so one body serves the data, address and mixed rows.
    const auto [x, y] = cpu_rules::exg_registers(op);
    std::swap(cpu.r[x], cpu.r[y]);
}

// ---- Status register ------------------------------------------------------------------------

OP(move_to_ccr)
{
    // The operand is a full word in memory even though just the condition codes are taken from it.
    cpu_rules::unpack_ccr(cpu, read_ea<2, M>(op & 7));
}
OP(move_to_sr)
{
    // The privilege test comes before the operand is read, so in user mode no memory is touched
    // and no address register steps. The bodies of the other privileged instructions begin the
    // same way.
    if (!cpu.s)
        return privilege_violation(op);
    set_sr(read_ea<2, M>(op & 7));
}
// MOVE from SR is not privileged on the 68000 and does not read its destination.
OP(move_from_sr)
{
    operand<2, M> o(op & 7);
    o.locate();
    o.write(cpu_rules::pack_sr(cpu));
}
// ANDI, ORI, EORI to CCR (K selects the operation) and to SR.
template <binary_op K>
struct sr_ops {
    template <int S, int M, int M2>
    struct ccr {
        static void run(u32)
        {
            // The packed value is the whole SR and the immediate is cut to a byte, so ANDI clears
            // the upper byte of the result. That has no effect, because unpack_ccr takes the
            // condition codes alone.
            cpu_rules::unpack_ccr(cpu, alu::bitwise<K>(cpu_rules::pack_sr(cpu), fetch16() & 0xFF));
        }
    };
    template <int S, int M, int M2>
    struct sr {
        static void run(u32 op)
        {
            // Tested before fetch16(), so cpu.pc still stands right after the opcode when the
            // violation is raised.
            if (!cpu.s)
                return privilege_violation(op);
            set_sr(alu::bitwise<K>(cpu_rules::pack_sr(cpu), fetch16()));
        }
    };
};
OP(move_usp)
{
    // The test has to come first: in supervisor mode cpu.other_sp is the user stack pointer, but
    // in user mode it is the supervisor's.
    if (!cpu.s)
        return privilege_violation(op);
    // Bit 3 gives the direction, which lets both rows share this body: 1 copies USP to An, 0
    // copies An to USP.
    if (op & 8)
        ay(op) = cpu.other_sp;
    else
        cpu.other_sp = ay(op);
}

// ---- Bit operations -------------------------------------------------------------------------

using alu::bit_op;

template <bit_op K>
struct bit_ops {
    // Common part of the Dn and immediate forms. The bit number is taken modulo 32 on a data
    // register, which is handled as a long although the row says byte, and modulo 8 in memory: 35
    // means bit 3 of a register, and 10 means bit 2 of a memory byte.
    template <int M>
    static void apply(u32 op, u32 bit)
    {
        if constexpr (M == m_dn) {
            u32 r = alu::bit_change<K>(cpu, dy(op), 1u << (bit & 31));
            if constexpr (K != bit_op::test)
                dy(op) = r;
        } else if constexpr (K == bit_op::test) {
            // BTST goes through read_ea because its rows allow PC-relative operands, and the Dn
            // form an immediate too, which cannot be written back.
            alu::bit_change<K>(cpu, read_ea<1, M>(op & 7), 1u << (bit & 7));
        } else {
            operand<1, M> o(op & 7);
            o.write(alu::bit_change<K>(cpu, o.read(), 1u << (bit & 7)));
        }
    }
    template <int S, int M, int M2>
    struct dyn {
        static void run(u32 op) { apply<M>(op, dx(op)); }
    };
    template <int S, int M, int M2>
    struct imm {
        // The argument is evaluated before apply() begins, so the bit-number word is fetched ahead
        // of the operand's extension words.
        static void run(u32 op) { apply<M>(op, fetch16() & 0xFF); }
    };
};

// ---- Shifts and rotates ---------------------------------------------------------------------

template <alu::shift K>
struct shift_ops {
    // Register forms: count 1-8 from bits 11-9, or Dx's low six bits; 2 clocks per bit moved.
    template <int S, int M, int M2>
    struct reg {
        static void run(u32 op)
        {
            // Bit 5 selects a register count, which may be 0; otherwise the field gives 1-8 with 0
            // meaning 8. 0xE148 is LSL.W #8,D0, while 0xE168 shifts D0 by its own low six bits, so
            // 65 counts as 1. The count is copied before the register changes.
            u32 count = (op & 0x20) ? dx(op) & 63 : (((op >> 9) & 7) ? (op >> 9) & 7 : 8);
            u32& d = dy(op);
            set_low<S>(d, alu::shift_op<S, K>(cpu, d, count));
            charge(clock_parts::shift(count));
        }
    };
    // Memory word, by one bit.
    template <int S, int M, int M2>
    struct mem {
        static void run(u32 op)
        {
            operand<2, M> o(op & 7);
            o.write(alu::shift_op<2, K>(cpu, o.read(), 1));
        }
    };
};

// ---- Multiply, divide, BCD, CHK -------------------------------------------------------------

template <bool Signed>
struct muldiv {
    template <int S, int M, int M2>
    struct mul {
        static void run(u32 op)
        {
            // src is a copy, so MULU.W D0,D0 still has the old multiplier for the clock rule after
            // D0 has been overwritten with the 32-bit product.
            u32 src = read_ea<2, M>(op & 7);
            u32& d = dx(op);
            d = alu::mul<Signed>(cpu, src, d);
            // The time depends on the bits of the source operand, so the table holds the fixed
            // part and the rest is charged here.
            charge(alu::mul_extra_clocks<Signed>(src));
        }
    };
    template <int S, int M, int M2>
    struct div {
        static void run(u32 op)
        {
            u32 src = read_ea<2, M>(op & 7);
            // Caught before Dn is touched. cpu.pc is already past the extension words, so the
            // handler returns to the next instruction. exception() adds the table's clocks back
            // and takes off the time passed here.
            if (src == 0)
                return exception(op, vec_zero_divide, cpu.pc, clock_parts::zero_divide_exception_time);
            alu::div<Signed>(cpu, src, dx(op));
        }
    };
};

template <bool Add>
struct bcd {
    template <int S, int M, int M2>
    struct op {
        static void run(u32 opc)
        {
            // BCD works on bytes alone, so the size is fixed at 1 and both forms come from
            // pair_op.
            pair_op<1>(opc, [](u32 src, u32 dst) {
                return Add ? alu::abcd(cpu, src, dst) : alu::sbcd(cpu, src, dst);
            });
        }
    };
};

OP(chk)
{
    // The bound is the operand and the tested value is Dn. On a trap the return address is the
    // instruction after CHK, its extension words included.
    const u32 bound = read_ea<2, M>(op & 7);
    if (alu::chk(cpu, dx(op), bound))
        exception(op, vec_chk, cpu.pc, clock_parts::chk_exception_time);
}

// ---- Program flow ---------------------------------------------------------------------------

// Bcc and BRA: 10 clocks taken; not taken 8 (short) or 12 (word).
OP(bcc)
{
    // A zero byte means that a displacement word follows. Otherwise the byte counts from the
    // address after the opcode, so 0x60FE at 0x1000 gives 0x1002 - 2 and branches to itself.
    u32 disp = op & 0xFF;
    bool taken = condition<M2>();
    if (disp == 0) {
        if (taken) {
            // Saved before fetch16() moves the pc, since the displacement counts from the
            // extension word's own address: 6000 0010 at 0x1000 goes to 0x1012.
            u32 base = cpu.pc;
            cpu.pc = base + sext16(fetch16());
        } else {
            // The displacement word is stepped over, not fetched. The table has the 10 clocks of a
            // taken branch, so this adds 2, and the short form below takes 2 off.
            cpu.pc += 2;
            charge(clock_parts::branch_not_taken(true));
        }
    } else if (taken) {
        cpu.pc += sext8(disp);
    } else {
        charge(clock_parts::branch_not_taken(false));
    }
}
OP(bsr)
{
    u32 disp = op & 0xFF;
    u32 base = cpu.pc;
    // fetch16() runs only when the byte is 0, so the push below stores the right return address
    // for both lengths: at 0x1000, 6110 pushes 0x1002 and 6100 0010 pushes 0x1004, and both go to
    // 0x1012.
    u32 target = disp ? base + sext8(disp) : base + sext16(fetch16());
    push32(cpu.pc);
    cpu.pc = target;
}
// DBcc: 12 when the condition holds, 10 when it loops, 14 when the counter runs out.
OP(dbcc)
{
    // A true condition leaves the loop with the counter unchanged and skips the displacement; the
    // table's 12 clocks stand as they are.
    if (condition<M2>()) {
        cpu.pc += 2;
        return;
    }
    // The counter is the low word of Dn, and the loop ends when it passes 0 to 0xFFFF, so a start
    // value of 3 runs the loop body four times.
    if (alu::dbcc_count(dy(op))) {
        u32 base = cpu.pc;
        cpu.pc = base + sext16(fetch16());
        charge(clock_parts::dbcc(false, false));
    } else {
        cpu.pc += 2;
        charge(clock_parts::dbcc(false, true));
    }
}
OP(jmp)
{
    cpu.pc = ea_address<4, M>(op & 7);
}
OP(jsr)
{
    // Forming the address also consumes its extension words, so cpu.pc is the return address only
    // after this line; a target taken from A7 likewise has to be read before the push.
    u32 target = ea_address<4, M>(op & 7);
    push32(cpu.pc);
    cpu.pc = target;
}
OP(rts)
{
    cpu.pc = pop32();
}
OP(rtr)
{
    // The frame holds a status word and a pc, but only the condition codes are restored from the
    // word; the mode and the interrupt mask stay as they were.
    cpu_rules::unpack_ccr(cpu, cpu_rules::pop_return_frame(cpu, pop16, pop32));
}
OP(rte)
{
    if (!cpu.s)
        return privilege_violation(op);
    // Both items are popped before set_sr() runs, because a new SR can clear S and bring in the
    // other stack pointer.
    set_sr(cpu_rules::pop_return_frame(cpu, pop16, pop32));
}
OP(op_link)
{
    // The displacement is fetched as an argument, before any push, and is signed: LINK A6,#-8
    // reserves 8 bytes.
    cpu_rules::link(cpu, ay(op), sext16(fetch16()), push32);
}
OP(unlk)
{
    cpu_rules::unlk(cpu, ay(op), pop32);
}
OP(trap)
{
    // The low four bits pick the vector, so 0x4E41 uses vec_trap_0 + 1. cpu.pc is past the opcode,
    // and the handler returns to the next instruction.
    exception(op, vec_trap_0 + (op & 15), cpu.pc, clock_parts::exception_time);
}
OP(trapv)
{
    if (cpu.v)
        exception(op, vec_trapv, cpu.pc, clock_parts::exception_time);
}
OP(nop) {}
OP(op_stop)
{
    if (!cpu.s)
        return privilege_violation(op);
    // The new SR comes first, since its mask decides what can wake the processor. Ending the run
    // also clears cpu.held, so an interrupt that the new mask lets in is taken at the start of the
    // next m68k_execute(), before it looks at cpu.stopped.
    set_sr(fetch16());
    cpu.stopped = 1;
    m68k_end_timeslice();  // the run ends here, with the clocks used so far
}
// RESET pulses the reset line, which nothing here listens to; it takes 132 clocks.
OP(op_reset)
{
    if (!cpu.s)
        return privilege_violation(op);
    // The row's table entry is 0, so this charge is the whole time, and a privilege violation does
    // not pay for the reset.
    charge(clock_parts::reset);
}
// 0xF620-0xF627: the 16-byte block move from (Ay) to (Ax), Ax from the extension word.
OP(move16)
{
    // The opcode names Ay; the word after it names Ax in bits 14-12.
    u32 ext = fetch16();
    u32& src = ay(op);
    u32& dst = cpu.r[8 + ((ext >> 12) & 7)];
    // Each long is written before the next is read, which decides the result when the two blocks
    // overlap. The registers keep their start values during the loop and step afterwards.
    for (u32 i = 0; i < 16; i += 4)
        write<4>(dst + i, read<4>(src + i));
    src += 16;
    dst += 16;
}
OP(illegal)
{
    // The pc is already past the opcode, so 2 is taken off to make the return address point at the
    // instruction itself, as for lines A and F below. This handler also fills the opcodes that no
    // form claims.
    exception(op, vec_illegal, cpu.pc - 2, clock_parts::exception_time);
}
OP(line_a)
{
    exception(op, vec_line_a, cpu.pc - 2, clock_parts::exception_time);
}
OP(line_f)
{
    exception(op, vec_line_f, cpu.pc - 2, clock_parts::exception_time);
}

#undef OP

// ---- Handler selection ----------------------------------------------------------------------

template <template <int, int, int> class H, u32 Modes, int S, int M, int M2>
constexpr handler entry()
{
    // Null for a mode outside the row's mask and for a byte in an address register. The discarded
    // branch is never instantiated, so bodies are not compiled for modes they do not support.
    // build_tables() repeats both tests before it picks.
    if constexpr (((Modes >> M) & 1) && !(S == 1 && M == m_an))
        return &threaded<H<S, M, M2>>;
    else
        return nullptr;
}
template <template <int, int, int> class H, u32 Modes, u32 Sizes, int S, int M2, int... M>
constexpr std::array<handler, mode_count> mode_row(std::integer_sequence<int, M...>)
{
    // Sizes has the values 1, 2 and 4 as its bits, the same numbers as S, so one AND tells whether
    // the size is legal. An illegal size gets a row of nulls.
    if constexpr ((Sizes & S) != 0)
        return {entry<H, Modes, S, M, M2>()...};
    else
        return {};
}
template <template <int, int, int> class H, u32 Modes, u32 Sizes, int M2 = 0>
constexpr std::array<std::array<handler, mode_count>, 3> size_rows()
{
    // The rows stand in the order byte, word, long, and size_index() has to agree with it.
    constexpr auto seq = std::make_integer_sequence<int, mode_count>{};
    return {mode_row<H, Modes, Sizes, 1, M2>(seq), mode_row<H, Modes, Sizes, 2, M2>(seq),
            mode_row<H, Modes, Sizes, 4, M2>(seq)};
}
constexpr int size_index(int s)
{
    return s == 1 ? 0 : s == 2 ? 1 : 2;
}

// Modes: bit m set when mode m is legal (bit 0 alone for forms without an operand field).
// Sizes: 1 byte, 2 word, 4 long.
template <template <int, int, int> class H, u32 Modes, u32 Sizes>
handler pick(int s, int m, int)
{
    // Built at compile time, one table for each combination of handler, modes and sizes. m is not
    // checked here: the caller has to pass a decoded mode, not the -1 of an invalid one.
    static constexpr auto table = size_rows<H, Modes, Sizes>();
    return table[size_index(s)][m];
}
// MOVE selects by destination mode too, and Bcc, DBcc and Scc by their condition: both
// arrive as the third index.
template <template <int, int, int> class H, u32 Modes, u32 Sizes, int... M2>
handler pick_m2_impl(int s, int m, int m2, std::integer_sequence<int, M2...>)
{
    // Indexed by M2 first, then size, then source mode.
    static constexpr std::array<std::array<std::array<handler, mode_count>, 3>, sizeof...(M2)> table = {
        size_rows<H, Modes, Sizes, M2>()...};
    return table[m2][size_index(s)][m];
}
template <template <int, int, int> class H, u32 Modes, u32 Sizes>
handler pick_move(int s, int m, int m2)
{
    // Nine covers modes 0-8, the alterable ones. An is among them, but the row's modes2 leaves it
    // out, since that encoding belongs to MOVEA.
    return pick_m2_impl<H, Modes, Sizes>(s, m, m2, std::make_integer_sequence<int, 9>{});
}
template <template <int, int, int> class H, u32 Modes, u32 Sizes>
handler pick_cc(int s, int m, int cc)
{
    // One handler per condition 0-15. The BRA row uses this too: its bits 11-8 are 0, the
    // condition that always holds.
    return pick_m2_impl<H, Modes, Sizes>(s, m, cc, std::make_integer_sequence<int, 16>{});
}

// ---- Clock rules ----------------------------------------------------------------------------

// Effective-address time of an operand of size s in mode m.
constexpr int ea_time(int m, int s)
{
    // Indexed by mode number, from Dn to immediate. A long adds 4 for its second word, but not in
    // a register: d16(An) is 8 for a word and 12 for a long.
    constexpr int word[mode_count] = {0, 0, 4, 4, 6, 8, 10, 8, 12, 8, 10, 4};
    return word[m] + (s == 4 && m >= m_ind ? 4 : 0);
}
// MOVE's destination time: -(An) costs no more than (An) as a destination.
constexpr int move_dest_time(int m, int s)
{
    return m == m_predec ? ea_time(m_ind, s) : ea_time(m, s);
}
// LEA, PEA, JMP, JSR and MOVEM by the class of their control address.
constexpr int ctrl_class(int m)
{
    switch (m) {
    // (An)+ and -(An) get here from MOVEM alone; the masks of the other four instructions leave
    // them out.
    case m_ind:
    case m_postinc:
    case m_predec:
        return 0;
    case m_disp:
    case m_absw:
    case m_pcdisp:
        return 1;
    case m_index:
    case m_pcindex:
        return 2;
    default:
        return 3;  // abs.L
    }
}

bool is_reg(int m)
{
    return m == m_dn || m == m_an;
}

int clk_move(u32, int s, int m, int m2)
{
    // MOVE.W (A0)+,8(A1) takes 4 + 4 + 8 = 16 clocks.
    return 4 + ea_time(m, s) + move_dest_time(m2, s);
}
int clk_movea(u32, int s, int m, int)
{
    return 4 + ea_time(m, s);
}
// ADD, SUB, AND, OR <ea>,Dn (and CMP through clk_cmp)
int clk_to_dn(u32, int s, int m, int)
{
    if (s != 4)
        return m == m_imm ? 10 : 4 + ea_time(m, s);
    // Long forms start at 6, so ADD.L (A0),D1 takes 6 + 8 = 14.
    return is_reg(m) ? 6 : m == m_imm ? 16 : 6 + ea_time(m, s);
}
int clk_to_ea(u32, int s, int m, int)
{
    return (s == 4 ? 12 : 8) + ea_time(m, s);
}
int clk_eor(u32, int s, int m, int)
{
    return m == m_dn ? (s == 4 ? 8 : 4) : (s == 4 ? 12 : 8) + ea_time(m, s);
}
int clk_cmp(u32, int s, int m, int)
{
    return (s == 4 ? 6 : 4) + ea_time(m, s);
}
int clk_cmpa(u32, int s, int m, int)
{
    return 6 + ea_time(m, s);
}
int clk_adda(u32, int s, int m, int)
{
    if (s == 2)
        return m == m_imm ? 14 : 8 + ea_time(m, 2);
    return is_reg(m) ? 6 : m == m_imm ? 16 : 6 + ea_time(m, 4);
}
int clk_imm(u32, int s, int m, int)
{
    return m == m_dn ? (s == 4 ? 16 : 8) : (s == 4 ? 20 : 12) + ea_time(m, s);
}
int clk_andi(u32 op, int s, int m, int m2)
{
    // ANDI.L to a data register is the one case that differs from the other immediate
    // instructions, 14 clocks against 16.
    return m == m_dn && s == 4 ? 14 : clk_imm(op, s, m, m2);
}
int clk_cmpi(u32, int s, int m, int)
{
    return m == m_dn ? (s == 4 ? 14 : 8) : (s == 4 ? 12 : 8) + ea_time(m, s);
}
int clk_addq(u32, int s, int m, int)
{
    if (m == m_dn)
        return s == 4 ? 8 : 4;
    // The address register case is what sets this apart from clk_subq: a word ADDQ takes 4 clocks
    // there, a word SUBQ 8.
    if (m == m_an)
        return s == 2 ? 4 : 8;
    return (s == 4 ? 12 : 8) + ea_time(m, s);
}
int clk_subq(u32, int s, int m, int)
{
    if (m == m_dn)
        return s == 4 ? 8 : 4;
    if (m == m_an)
        return 8;
    return (s == 4 ? 12 : 8) + ea_time(m, s);
}
int clk_unary(u32, int s, int m, int)
{
    return m == m_dn ? (s == 4 ? 6 : 4) : (s == 4 ? 12 : 8) + ea_time(m, s);
}
int clk_tst(u32, int s, int m, int)
{
    return 4 + ea_time(m, s);
}
int clk_tas(u32, int, int m, int)
{
    return m == m_dn ? 4 : 14 + ea_time(m, 1);
}
int clk_nbcd(u32, int, int m, int)
{
    return m == m_dn ? 6 : 8 + ea_time(m, 1);
}
int clk_scc(u32 op, int, int m, int)
{
    if (m != m_dn)
        return 8 + ea_time(m, 1);
    // Condition 0 is ST, whose result is known in advance, so its 2 extra clocks are in the table;
    // the scc body charges them for the other conditions when they hold.
    return ((op >> 8) & 15) == 0 ? 6 : 4;
}
int clk_shift_reg(u32, int s, int, int)
{
    // The time before any bit has moved; the body adds 2 per bit, so LSL.W #8,D0 comes to 6 + 16 =
    // 22.
    return s == 4 ? 8 : 6;
}
int clk_shift_mem(u32, int, int m, int)
{
    return 8 + ea_time(m, 2);
}
int clk_btst_dyn(u32, int, int m, int)
{
    return m == m_dn ? 6 : 4 + ea_time(m, 1);
}
int clk_btst_imm(u32, int, int m, int)
{
    return m == m_dn ? 10 : 8 + ea_time(m, 1);
}
// BSET's row uses this rule as well, and its immediate form uses clk_bchg_imm.
int clk_bchg_dyn(u32, int, int m, int)
{
    return m == m_dn ? 8 : 8 + ea_time(m, 1);
}
int clk_bchg_imm(u32, int, int m, int)
{
    return m == m_dn ? 12 : 12 + ea_time(m, 1);
}
int clk_bclr_dyn(u32, int, int m, int)
{
    return m == m_dn ? 10 : 8 + ea_time(m, 1);
}
int clk_bclr_imm(u32, int, int m, int)
{
    return m == m_dn ? 14 : 12 + ea_time(m, 1);
}
int clk_mul(u32, int, int m, int)
{
    // The fixed part alone: MULU.W (A0),D1 has 42 here, and the body adds the part that depends on
    // the multiplier.
    return 38 + ea_time(m, 2);
}
int clk_divu(u32, int, int m, int)
{
    return 140 + ea_time(m, 2);
}
int clk_divs(u32, int, int m, int)
{
    return 158 + ea_time(m, 2);
}
int clk_bcd(u32 op, int, int, int)
{
    // Bit 3 is the memory form, as in pair_op.
    return op & 8 ? 18 : 6;
}
int clk_addx(u32 op, int s, int, int)
{
    return op & 8 ? (s == 4 ? 30 : 18) : (s == 4 ? 8 : 4);
}
int clk_cmpm(u32, int s, int, int)
{
    return s == 4 ? 20 : 12;
}
// Clocks by ctrl_class: (An) class, d16 class, index class, abs.L.
template <int A, int D, int X, int L>
int clk_ctrl(u32, int, int m, int)
{
    // In the order of ctrl_class(): JSR 8(A0) is class 1 and takes 18 clocks, JSR (A0) is class 0
    // and takes 16.
    constexpr int t[4] = {A, D, X, L};
    return t[ctrl_class(m)];
}
constexpr auto clk_lea = clk_ctrl<4, 8, 12, 12>;
constexpr auto clk_pea = clk_ctrl<12, 16, 20, 20>;
constexpr auto clk_jmp = clk_ctrl<8, 10, 14, 12>;
constexpr auto clk_jsr = clk_ctrl<16, 18, 22, 20>;
constexpr auto clk_movem_load = clk_ctrl<12, 16, 18, 20>;
constexpr auto clk_movem_store = clk_ctrl<8, 12, 14, 16>;
int clk_movep(u32, int s, int, int)
{
    return s == 4 ? 24 : 16;
}
int clk_move_to_sr(u32, int, int m, int)
{
    return 12 + ea_time(m, 2);
}
int clk_move_from_sr(u32, int, int m, int)
{
    return m == m_dn ? 6 : 8 + ea_time(m, 2);
}
int clk_chk(u32, int, int m, int)
{
    return 10 + ea_time(m, 2);
}
// Line F: the coprocessor and memory-management forms of later processors have no time.
int clk_line_f(u32 op, int, int, int)
{
    // The tests on hi each cover whole blocks of 256 opcodes, while 0xF518 is a single one.
    u32 hi = op >> 8;
    bool zero = (hi >= 0xF0 && hi <= 0xF4) || op == 0xF518 || hi == 0xF6 || hi == 0xF8 || hi == 0xFA ||
                hi == 0xFC || hi == 0xFE;
    return zero ? 0 : 4;
}
template <int N>
int clk(u32, int, int, int)
{
    return N;
}

// ---- The forms ------------------------------------------------------------------------------

enum : u16 {
    // The value 1 is also the mask of slot 0, so one handler is built there. row() stores it in
    // the form as 0, which tells build_tables() not to decode an operand field.
    none = 1,  // no operand field: only slot 0 is used
    // Bit m stands for mode m. data drops An, mem drops Dn as well, and the alt masks end at bit
    // 8, without the PC-relative and immediate modes. ctrl also drops the registers, (An)+ and
    // -(An).
    all = 0xFFF,
    data = 0xFFD,
    mem = 0xFFC,
    alt = 0x1FF,
    data_alt = 0x1FD,
    mem_alt = 0x1FC,
    ctrl = 0x7E4,
    ctrl_alt = 0x1E4,
    // Stores may also predecrement and loads may also postincrement, so each direction adds one
    // mode to the control modes.
    movem_to_mem = ctrl_alt | 1 << m_predec,
    movem_to_reg = ctrl | 1 << m_postinc,
};
// The bits equal the byte counts, so these masks can be tested directly against S or the result of
// decode_size().
enum : u32 { B = 1, W = 2, L = 4, BW = 3, WL = 6, BWL = 7 };

using A_ADD = arith<binary_op::add>;
using A_SUB = arith<binary_op::sub>;
using A_AND = arith<binary_op::and_op>;
using A_OR = arith<binary_op::or_op>;
using A_EOR = arith<binary_op::eor>;
using sh = alu::shift;

// One row of the table: the handler template and the legal modes and sizes are named once, and
// the dispatch entries are instantiated from exactly those.
enum class pick_by { size_mode, move_dest, condition };
// Modes and Sizes shape both the handler table and the form's own fields, so the decoder accepts
// just the combinations that have a handler. P says what the picker's third index means.
template <template <int, int, int> class H, u16 Modes, u32 Sizes, pick_by P = pick_by::size_mode>
constexpr form row(const char* pattern, const char* name, form_id id, size_kind size, bool suffix, u16 modes2,
                   const char* syntax, int (*clocks)(u32, int, int, int))
{
    handler (*picker)(int, int, int) = P == pick_by::move_dest   ? pick_move<H, Modes, Sizes>
                                       : P == pick_by::condition ? pick_cc<H, Modes, Sizes>
                                                                 : pick<H, Modes, Sizes>;
    return form{pattern, name,   size, suffix, u16(Modes == none ? 0 : Modes), modes2, u8(Sizes), syntax,
                picker,  clocks, id,   sh::asl};
}
using fid = form_id;
// The shift and rotate rows, register and memory forms, with the operation K they name.
template <sh K>
constexpr form shift_reg_row(const char* pattern, const char* name)
{
    form f = row<shift_ops<K>::template reg, none, BWL>(pattern, name, fid::shift_reg, sz_std, true, 0, "r,D",
                                                        clk_shift_reg);
    // row() fills in asl for every form, so the operation has to be set afterwards.
    f.shift = K;
    return f;
}
template <sh K>
constexpr form shift_mem_row(const char* pattern, const char* name)
{
    form f = row<shift_ops<K>::template mem, mem_alt, W>(pattern, name, fid::shift_mem, sz_w, true, 0, "e",
                                                         clk_shift_mem);
    f.shift = K;
    return f;
}

}  // namespace

// Syntax codes (disassemble.cpp): e ea field; E MOVE destination; d/D Dn at bits 11-9 / 2-0;
// a/A An at 11-9 / 2-0; i immediate; n bit number; q quick 1-8; Q MOVEQ data; b branch;
// w DBcc branch; c ccr; s sr; u usp; m MOVEM list; p/P -(An) at 2-0 / 11-9; +/* (An)+ at
// 2-0 / 11-9; v trap number; x d16(An) of MOVEP; k LINK displacement; r shift count; X EXG.
const form forms[] = {
    // Immediate instructions
    row<sr_ops<binary_op::or_op>::ccr, none, B>("0000000000111100", "ori", fid::ori_ccr, sz_b, true, 0, "i,c",
                                                clk<20>),
    row<sr_ops<binary_op::or_op>::sr, none, W>("0000000001111100", "ori", fid::ori_sr, sz_w, true, 0, "i,s",
                                               clk<20>),
    row<sr_ops<binary_op::and_op>::ccr, none, B>("0000001000111100", "andi", fid::andi_ccr, sz_b, true, 0,
                                                 "i,c", clk<20>),
    row<sr_ops<binary_op::and_op>::sr, none, W>("0000001001111100", "andi", fid::andi_sr, sz_w, true, 0,
                                                "i,s", clk<20>),
    row<sr_ops<binary_op::eor>::ccr, none, B>("0000101000111100", "eori", fid::eori_ccr, sz_b, true, 0, "i,c",
                                              clk<20>),
    row<sr_ops<binary_op::eor>::sr, none, W>("0000101001111100", "eori", fid::eori_sr, sz_w, true, 0, "i,s",
                                             clk<20>),
    row<A_OR::imm, data_alt, BWL>("00000000ssmmmmmm", "ori", fid::ori, sz_std, true, 0, "i,e", clk_imm),
    row<A_AND::imm, data_alt, BWL>("00000010ssmmmmmm", "andi", fid::andi, sz_std, true, 0, "i,e", clk_andi),
    row<A_SUB::imm, data_alt, BWL>("00000100ssmmmmmm", "subi", fid::subi, sz_std, true, 0, "i,e", clk_imm),
    row<A_ADD::imm, data_alt, BWL>("00000110ssmmmmmm", "addi", fid::addi, sz_std, true, 0, "i,e", clk_imm),
    row<A_EOR::imm, data_alt, BWL>("00001010ssmmmmmm", "eori", fid::eori, sz_std, true, 0, "i,e", clk_imm),
    row<cmpi, data_alt, BWL>("00001100ssmmmmmm", "cmpi", fid::cmpi, sz_std, true, 0, "i,e", clk_cmpi),
    // Bit operations and MOVEP
    row<bit_ops<bit_op::test>::dyn, data, B>("0000rrr100mmmmmm", "btst", fid::btst_d, sz_b, false, 0, "d,e",
                                             clk_btst_dyn),
    row<bit_ops<bit_op::change>::dyn, data_alt, B>("0000rrr101mmmmmm", "bchg", fid::bchg_d, sz_b, false, 0,
                                                   "d,e", clk_bchg_dyn),
    row<bit_ops<bit_op::clear>::dyn, data_alt, B>("0000rrr110mmmmmm", "bclr", fid::bclr_d, sz_b, false, 0,
                                                  "d,e", clk_bclr_dyn),
    row<bit_ops<bit_op::set>::dyn, data_alt, B>("0000rrr111mmmmmm", "bset", fid::bset_d, sz_b, false, 0,
                                                "d,e", clk_bchg_dyn),
    row<bit_ops<bit_op::test>::imm, (data & ~(1 << m_imm)), B>("0000100000mmmmmm", "btst", fid::btst_i, sz_b,
                                                               false, 0, "n,e", clk_btst_imm),
    row<bit_ops<bit_op::change>::imm, data_alt, B>("0000100001mmmmmm", "bchg", fid::bchg_i, sz_b, false, 0,
                                                   "n,e", clk_bchg_imm),
    row<bit_ops<bit_op::clear>::imm, data_alt, B>("0000100010mmmmmm", "bclr", fid::bclr_i, sz_b, false, 0,
                                                  "n,e", clk_bclr_imm),
    row<bit_ops<bit_op::set>::imm, data_alt, B>("0000100011mmmmmm", "bset", fid::bset_i, sz_b, false, 0,
                                                "n,e", clk_bchg_imm),
    row<movep, none, WL>("0000rrr10s001rrr", "movep", fid::movep_load, sz_bit6, true, 0, "x,d", clk_movep),
    row<movep, none, WL>("0000rrr11s001rrr", "movep", fid::movep_store, sz_bit6, true, 0, "d,x", clk_movep),
    // Moves
    row<move, all, BWL, pick_by::move_dest>("00ssrrrmmmmmmmmm", "move", fid::move, sz_move, true, data_alt,
                                            "e,E", clk_move),
    row<movea, all, WL>("00ssrrr001mmmmmm", "movea", fid::movea, sz_move, true, 0, "e,a", clk_movea),
    row<moveq, none, L>("0111rrr0dddddddd", "moveq", fid::moveq, sz_l, false, 0, "Q,d", clk<4>),
    // Miscellaneous (line 4)
    row<move_from_sr, data_alt, W>("0100000011mmmmmm", "move", fid::move_from_sr, sz_w, true, 0, "s,e",
                                   clk_move_from_sr),
    row<move_to_ccr, data, W>("0100010011mmmmmm", "move", fid::move_to_ccr, sz_w, true, 0, "e,c",
                              clk_move_to_sr),
    row<move_to_sr, data, W>("0100011011mmmmmm", "move", fid::move_to_sr, sz_w, true, 0, "e,s",
                             clk_move_to_sr),
    row<negx, data_alt, BWL>("01000000ssmmmmmm", "negx", fid::negx, sz_std, true, 0, "e", clk_unary),
    row<clr, data_alt, BWL>("01000010ssmmmmmm", "clr", fid::clr, sz_std, true, 0, "e", clk_unary),
    row<neg, data_alt, BWL>("01000100ssmmmmmm", "neg", fid::neg, sz_std, true, 0, "e", clk_unary),
    row<op_not, data_alt, BWL>("01000110ssmmmmmm", "not", fid::op_not, sz_std, true, 0, "e", clk_unary),
    row<chk, data, W>("0100rrr110mmmmmm", "chk", fid::chk, sz_w, true, 0, "e,d", clk_chk),
    row<lea, ctrl, L>("0100rrr111mmmmmm", "lea", fid::lea, sz_l, false, 0, "e,a", clk_lea),
    row<nbcd, data_alt, B>("0100100000mmmmmm", "nbcd", fid::nbcd, sz_b, false, 0, "e", clk_nbcd),
    row<op_swap, none, L>("0100100001000rrr", "swap", fid::swap, sz_l, false, 0, "D", clk<4>),
    row<pea, ctrl, L>("0100100001mmmmmm", "pea", fid::pea, sz_l, false, 0, "e", clk_pea),
    row<ext, none, W>("0100100010000rrr", "ext", fid::ext_w, sz_w, true, 0, "D", clk<4>),
    row<ext, none, L>("0100100011000rrr", "ext", fid::ext_l, sz_l, true, 0, "D", clk<4>),
    row<movem_store, movem_to_mem, WL>("010010001smmmmmm", "movem", fid::movem_store, sz_bit6, true, 0, "m,e",
                                       clk_movem_store),
    row<movem_load, movem_to_reg, WL>("010011001smmmmmm", "movem", fid::movem_load, sz_bit6, true, 0, "e,m",
                                      clk_movem_load),
    row<illegal, none, W>("0100101011111100", "illegal", fid::illegal, sz_w, false, 0, "", clk<4>),
    row<tas, data_alt, B>("0100101011mmmmmm", "tas", fid::tas, sz_b, false, 0, "e", clk_tas),
    row<tst, data_alt, BWL>("01001010ssmmmmmm", "tst", fid::tst, sz_std, true, 0, "e", clk_tst),
    row<trap, none, W>("010011100100vvvv", "trap", fid::trap, sz_w, false, 0, "v", clk<4>),
    row<op_link, none, W>("0100111001010rrr", "link", fid::link, sz_w, false, 0, "A,k", clk<16>),
    row<unlk, none, L>("0100111001011rrr", "unlk", fid::unlk, sz_l, false, 0, "A", clk<12>),
    row<move_usp, none, L>("0100111001100rrr", "move", fid::move_to_usp, sz_l, true, 0, "A,u", clk<4>),
    row<move_usp, none, L>("0100111001101rrr", "move", fid::move_from_usp, sz_l, true, 0, "u,A", clk<4>),
    row<op_reset, none, W>("0100111001110000", "reset", fid::reset, sz_w, false, 0, "", clk<0>),
    row<nop, none, W>("0100111001110001", "nop", fid::nop, sz_w, false, 0, "", clk<4>),
    row<op_stop, none, W>("0100111001110010", "stop", fid::stop, sz_w, false, 0, "i", clk<4>),
    row<rte, none, W>("0100111001110011", "rte", fid::rte, sz_w, false, 0, "", clk<20>),
    row<rts, none, W>("0100111001110101", "rts", fid::rts, sz_w, false, 0, "", clk<16>),
    row<trapv, none, W>("0100111001110110", "trapv", fid::trapv, sz_w, false, 0, "", clk<4>),
    row<rtr, none, W>("0100111001110111", "rtr", fid::rtr, sz_w, false, 0, "", clk<20>),
    row<jsr, ctrl, L>("0100111010mmmmmm", "jsr", fid::jsr, sz_l, false, 0, "e", clk_jsr),
    row<jmp, ctrl, L>("0100111011mmmmmm", "jmp", fid::jmp, sz_l, false, 0, "e", clk_jmp),
    // Line 5: ADDQ, SUBQ, Scc, DBcc
    row<A_ADD::quick, alt, BWL>("0101qqq0ssmmmmmm", "addq", fid::addq, sz_std, true, 0, "q,e", clk_addq),
    row<A_SUB::quick, alt, BWL>("0101qqq1ssmmmmmm", "subq", fid::subq, sz_std, true, 0, "q,e", clk_subq),
    row<dbcc, none, W, pick_by::condition>("0101cccc11001rrr", "db%", fid::dbcc, sz_w, false, 0, "D,w",
                                           clk<12>),
    row<scc, data_alt, B, pick_by::condition>("0101cccc11mmmmmm", "s%", fid::scc, sz_b, false, 0, "e",
                                              clk_scc),
    // Line 6: branches
    row<bcc, none, W, pick_by::condition>("01100000dddddddd", "bra", fid::bra, sz_w, false, 0, "b", clk<10>),
    row<bsr, none, W>("01100001dddddddd", "bsr", fid::bsr, sz_w, false, 0, "b", clk<18>),
    row<bcc, none, W, pick_by::condition>("0110ccccdddddddd", "b%", fid::bcc, sz_w, false, 0, "b", clk<10>),
    // Line 8: OR, DIVU, DIVS, SBCD
    row<muldiv<false>::div, data, W>("1000rrr011mmmmmm", "divu.w", fid::divu, sz_w, false, 0, "e,d",
                                     clk_divu),
    row<muldiv<true>::div, data, W>("1000rrr111mmmmmm", "divs.w", fid::divs, sz_w, false, 0, "e,d", clk_divs),
    row<bcd<false>::op, none, B>("1000rrr10000mrrr", "sbcd", fid::sbcd, sz_b, false, 0, "X", clk_bcd),
    row<A_OR::to_dn, data, BWL>("1000rrr0ssmmmmmm", "or", fid::or_dn, sz_std, true, 0, "e,d", clk_to_dn),
    row<A_OR::to_ea, mem_alt, BWL>("1000rrr1ssmmmmmm", "or", fid::or_ea, sz_std, true, 0, "d,e", clk_to_ea),
    // Line 9: SUB, SUBA, SUBX
    row<A_SUB::to_an, all, WL>("1001rrrs11mmmmmm", "suba", fid::suba, sz_bit8, true, 0, "e,a", clk_adda),
    row<A_SUB::extend, none, BWL>("1001rrr1ss00mrrr", "subx", fid::subx, sz_std, true, 0, "X", clk_addx),
    row<A_SUB::to_dn, all, BWL>("1001rrr0ssmmmmmm", "sub", fid::sub_dn, sz_std, true, 0, "e,d", clk_to_dn),
    row<A_SUB::to_ea, mem_alt, BWL>("1001rrr1ssmmmmmm", "sub", fid::sub_ea, sz_std, true, 0, "d,e",
                                    clk_to_ea),
    // Line B: CMP, CMPA, CMPM, EOR
    row<cmp_an, all, WL>("1011rrrs11mmmmmm", "cmpa", fid::cmpa, sz_bit8, true, 0, "e,a", clk_cmpa),
    row<cmpm, none, BWL>("1011rrr1ss001rrr", "cmpm", fid::cmpm, sz_std, true, 0, "+,*", clk_cmpm),
    row<cmp_dn, all, BWL>("1011rrr0ssmmmmmm", "cmp", fid::cmp, sz_std, true, 0, "e,d", clk_cmp),
    row<A_EOR::to_ea, data_alt, BWL>("1011rrr1ssmmmmmm", "eor", fid::eor, sz_std, true, 0, "d,e", clk_eor),
    // Line C: AND, MULU, MULS, ABCD, EXG
    row<muldiv<false>::mul, data, W>("1100rrr011mmmmmm", "mulu.w", fid::mulu, sz_w, false, 0, "e,d", clk_mul),
    row<muldiv<true>::mul, data, W>("1100rrr111mmmmmm", "muls.w", fid::muls, sz_w, false, 0, "e,d", clk_mul),
    row<bcd<true>::op, none, B>("1100rrr10000mrrr", "abcd", fid::abcd, sz_b, false, 0, "X", clk_bcd),
    row<exg, none, L>("1100rrr101000rrr", "exg", fid::exg, sz_l, false, 0, "d,D", clk<6>),
    row<exg, none, L>("1100rrr101001rrr", "exg", fid::exg, sz_l, false, 0, "a,A", clk<6>),
    row<exg, none, L>("1100rrr110001rrr", "exg", fid::exg, sz_l, false, 0, "d,A", clk<6>),
    row<A_AND::to_dn, data, BWL>("1100rrr0ssmmmmmm", "and", fid::and_dn, sz_std, true, 0, "e,d", clk_to_dn),
    row<A_AND::to_ea, mem_alt, BWL>("1100rrr1ssmmmmmm", "and", fid::and_ea, sz_std, true, 0, "d,e",
                                    clk_to_ea),
    // Line D: ADD, ADDA, ADDX
    row<A_ADD::to_an, all, WL>("1101rrrs11mmmmmm", "adda", fid::adda, sz_bit8, true, 0, "e,a", clk_adda),
    row<A_ADD::extend, none, BWL>("1101rrr1ss00mrrr", "addx", fid::addx, sz_std, true, 0, "X", clk_addx),
    row<A_ADD::to_dn, all, BWL>("1101rrr0ssmmmmmm", "add", fid::add_dn, sz_std, true, 0, "e,d", clk_to_dn),
    row<A_ADD::to_ea, mem_alt, BWL>("1101rrr1ssmmmmmm", "add", fid::add_ea, sz_std, true, 0, "d,e",
                                    clk_to_ea),
    // Line E: shifts and rotates, register and memory forms
    shift_reg_row<sh::asr>("1110rrr0ssi00rrr", "asr"),
    shift_reg_row<sh::asl>("1110rrr1ssi00rrr", "asl"),
    shift_reg_row<sh::lsr>("1110rrr0ssi01rrr", "lsr"),
    shift_reg_row<sh::lsl>("1110rrr1ssi01rrr", "lsl"),
    shift_reg_row<sh::roxr>("1110rrr0ssi10rrr", "roxr"),
    shift_reg_row<sh::roxl>("1110rrr1ssi10rrr", "roxl"),
    shift_reg_row<sh::ror>("1110rrr0ssi11rrr", "ror"),
    shift_reg_row<sh::rol>("1110rrr1ssi11rrr", "rol"),
    shift_mem_row<sh::asr>("1110000011mmmmmm", "asr"),
    shift_mem_row<sh::asl>("1110000111mmmmmm", "asl"),
    shift_mem_row<sh::lsr>("1110001011mmmmmm", "lsr"),
    shift_mem_row<sh::lsl>("1110001111mmmmmm", "lsl"),
    shift_mem_row<sh::roxr>("1110010011mmmmmm", "roxr"),
    shift_mem_row<sh::roxl>("1110010111mmmmmm", "roxl"),
    shift_mem_row<sh::ror>("1110011011mmmmmm", "ror"),
    shift_mem_row<sh::rol>("1110011111mmmmmm", "rol"),
    // Lines A and F
    row<move16, none, L>("1111011000100rrr", "move16", fid::move16, sz_l, false, 0, "+,Y", clk<0>),
    row<line_a, none, W>("1010xxxxxxxxxxxx", "line_a", fid::line_a, sz_w, false, 0, "", clk<4>),
    row<line_f, none, W>("1111xxxxxxxxxxxx", "line_f", fid::line_f, sz_w, false, 0, "", clk_line_f),
};
const int form_count = int(sizeof forms / sizeof forms[0]);

namespace {

// An opcode fits when (op & mask) == match. fixed counts the bits that must match and serves as
// the measure of how specific a pattern is.
struct pattern_bits {
    u32 mask = 0, match = 0;
    int fixed = 0;
};
pattern_bits parse(const char* p)
{
    pattern_bits b;
    for (int i = 0; i < 16; i++) {
        // The first character is bit 15. "0111rrr0dddddddd" gives mask 0xF100, match 0x7000 and
        // fixed 5.
        u32 bit = 1u << (15 - i);
        if (p[i] == '0' || p[i] == '1') {
            b.mask |= bit;
            b.fixed++;
            if (p[i] == '1')
                b.match |= bit;
        }
    }
    return b;
}

}  // namespace

// Called by both m68k_init() and m68k_clock_table(); the work is done the first time. Every opcode
// starts as illegal, then the forms are tried from the most to the least specific, and an opcode
// belongs to the first form that accepts its bits, size and modes.
void build_tables()
{
    static bool built = false;
    if (built)
        return;
    built = true;
    for (u32 op = 0; op < 0x10000; op++) {
        dispatch[op] = &threaded<illegal<2, 0, 0>>;
        clocks[op] = 0;
        // -1 also marks the opcode as still free for the loop below.
        form_of[op] = -1;
    }
    // More specific patterns first, so that a general form never claims a special one's opcode.
    int order[sizeof forms / sizeof forms[0]];
    pattern_bits bits[sizeof forms / sizeof forms[0]];
    for (int i = 0; i < form_count; i++) {
        order[i] = i;
        bits[i] = parse(forms[i].pattern);
    }
    // Insertion sort on the number of fixed bits; the strict comparison keeps rows with equal
    // counts in table order. BSR needs this: it fixes 8 bits and Bcc only 4, and Bcc would
    // otherwise take 0x61xx as a branch on condition 1.
    for (int i = 1; i < form_count; i++)
        for (int j = i; j > 0 && bits[order[j]].fixed > bits[order[j - 1]].fixed; j--)
            std::swap(order[j], order[j - 1]);
    for (int k = 0; k < form_count; k++) {
        const form& f = forms[order[k]];
        const pattern_bits& pb = bits[order[k]];
        for (u32 op = 0; op < 0x10000; op++) {
            if ((op & pb.mask) != pb.match || form_of[op] >= 0)
                continue;
            int s = decode_size(f.size, op);
            // An unused size code decodes to 0 and fails here, which keeps MOVE's wide pattern
            // "00ss..." from claiming opcodes with 00 in bits 13-12. A rejected opcode stays free
            // for a later form.
            if (!(s & f.sizes))
                continue;
            int m = 0, m2 = int((op >> 8) & 15);  // the condition, for the forms that have one
            if (f.modes) {
                // decode_mode() gives a negative number for a field that encodes no mode, so that
                // is tested before the value is used as a shift count. The same goes for m2 below.
                m = decode_mode(op & 0x3F);
                if (m < 0 || !((f.modes >> m) & 1) || (s == 1 && m == m_an))
                    continue;
            }
            if (f.modes2) {
                // MOVE alone sets modes2. A destination of An fails the mask; the word and long
                // cases already belong to MOVEA, whose pattern fixes more bits, and the byte case
                // stays illegal.
                m2 = move_dest_mode(op);
                if (m2 < 0 || !((f.modes2 >> m2) & 1))
                    continue;
            }
            handler h = f.pick(s, m, m2);
            if (!h) {
                // The row's modes and sizes build its handlers, so a legal opcode always has one.
                std::fprintf(stderr, "m68k: form %s has no handler for opcode %04X\n", f.name, op);
                std::abort();
            }
            dispatch[op] = h;
            // The result fits a byte: the longest entry is DIVS with an absolute long address, 158
            // + 12 = 170.
            clocks[op] = std::uint8_t(f.clocks(op, s, m, m2));
            // The row's index in forms, not its place k in the sorted order.
            form_of[op] = std::int16_t(order[k]);
        }
    }
}

}  // namespace m68k
