// The run loop, interrupts, exceptions and the register interface.
#include "m68k/cpu.h"
#include "m68k/cycle_table.h"

namespace m68k {

interp_state cpu;

void exception(u32 op, u32 vector, u32 return_pc, int clocks_used)
{
    cpu_rules::enter_exception<interp_state, interp_bus>(cpu, vector, return_pc);
    cpu.remaining += clocks[op] - clocks_used;
}

// Folds the clocks that an interrupt-check request set aside back into the count.
static void settle()
{
    cpu.remaining += cpu.held;
    cpu.held = 0;
}

// Autovectored interrupt inside the interpreter: the level is forgotten once taken.
static void take_interrupt()
{
    const u32 level = cpu.irq_level;
    cpu.irq_level = 0;
    cpu_rules::enter_interrupt<interp_state, interp_bus>(cpu, level, cpu_rules::vector_fetch::before_frame);
    cpu.remaining -= cpu_rules::interrupt_entry_clocks;
}

// Takes every interrupt above the mask. Each entry forgets its level and raises the mask, so
// this ends; a higher level raised by a callback during an entry is taken next, before the
// handler's first instruction.
[[gnu::always_inline]] static inline void take_pending_interrupts()
{
    while (cpu.irq_level > cpu.int_mask) {
        take_interrupt();
        settle();
    }
}

}  // namespace m68k

using namespace m68k;

void m68k_init()
{
    build_tables();
    cpu = interp_state{};
    cpu.s = 1;
    cpu.int_mask = 7;
}

void m68k_set_cpu_type(unsigned) {}

int m68k_execute(int budget)
{
    // A budget of 1 (or less) runs exactly one instruction, even one that takes no clocks:
    // counting from 0 ends the run after it whatever it costs.
    int start = budget > 1 ? budget : 0;
    cpu.budget = start;
    cpu.remaining = start;
    cpu.held = 0;
    take_pending_interrupts();
    if (cpu.stopped)
        return budget;
    for (;;) {
        do
            run_next();
        while (cpu.remaining > 0);
        if (!cpu.held)
            break;
        settle();
        if (cpu.remaining <= 0)
            break;
        take_pending_interrupts();
        if (cpu.remaining <= 0)
            break;  // the entry used up the budget: nothing more runs
    }
    return cpu.budget - cpu.remaining;
}

void m68k_set_irq(unsigned level)
{
    cpu.irq_level = u8(level & 7);
    if (cpu.irq_level > cpu.int_mask)
        request_interrupt_check();
}

// Ends the run after the current instruction while keeping the count of clocks used.
void m68k_end_timeslice()
{
    cpu.budget -= cpu.remaining + cpu.held + cut_margin;
    cpu.remaining = -cut_margin;
    cpu.held = 0;
}

unsigned m68k_get_reg(void*, int reg)
{
    if (reg >= 0 && reg < 16)
        return cpu.r[reg];
    switch (reg) {
    case M68K_REG_PC:
        return cpu.pc;
    case M68K_REG_SR:
        return cpu_rules::pack_sr(cpu);
    case M68K_REG_SP:
        return cpu.r[15];
    case M68K_REG_USP:
        return cpu.s ? cpu.other_sp : cpu.r[15];
    case M68K_REG_ISP:
        return cpu.s ? cpu.r[15] : cpu.other_sp;
    default:
        return 0;
    }
}

void m68k_set_reg(int reg, unsigned value)
{
    if (reg >= 0 && reg < 16) {
        cpu.r[reg] = value;
        return;
    }
    switch (reg) {
    case M68K_REG_PC:
        cpu.pc = value;
        break;
    case M68K_REG_SR:
        // No stack exchange and no interrupt check: S is taken as it stands.
        cpu_rules::unpack_sr(cpu, value);
        break;
    case M68K_REG_SP:
        cpu.r[15] = value;
        break;
    case M68K_REG_USP:
        (cpu.s ? cpu.other_sp : cpu.r[15]) = value;
        break;
    case M68K_REG_ISP:
        (cpu.s ? cpu.r[15] : cpu.other_sp) = value;
        break;
    default:
        break;
    }
}

int m68k_is_stopped()
{
    return cpu.stopped ? 1 : 0;
}
void m68k_clear_stopped()
{
    cpu.stopped = 0;
}
void m68k_set_stopped()
{
    cpu.stopped = 1;
}

const std::uint8_t* m68k_clock_table()
{
    build_tables();
    return clocks;
}
