// Whole-SR writes, exception entry, the CPU reset and the fatal stop, on `cpu_context`.
#include "core/cpu_control.h"

#include <cstdio>
#include <cstdlib>

#include "core/bus.h"
#include "core/cpu_context.h"

// Applies the shared 68000 rules to the one global cpu_context; exception entry and reset also
// reach memory through the bus.
void set_sr(uint16_t value)
{
    cpu_rules::write_sr(cpu_context, value);
}

void raise_exception(uint32_t vector, uint32_t return_address)
{
    cpu_rules::enter_exception<cpu_state, cpu_context_bus>(cpu_context, vector, return_address);
    cpu_context.cycles += cpu_rules::exception_entry_clocks;
}

void cpu_reset()
{
    // The cycle counters are left alone, so machine time runs on across a reset.
    for (int i = 0; i < 8; i++) {
        cpu_context.d[i] = 0;
        cpu_context.a[i] = 0;
    }
    cpu_context.other_sp = 0;
    cpu_context.pc = 0;
    cpu_context.x = cpu_context.n = cpu_context.z = cpu_context.v = cpu_context.c = 0;
    cpu_context.t = 0;
    cpu_context.stopped = 0;
    cpu_context.s = 1;
    cpu_context.int_mask = 7;
    // Read through the page tables, so the memory map must already be set up; with s set, a[7] is
    // the supervisor stack pointer.
    cpu_context.a[7] = mem_read32(0x000000);
    cpu_context.pc = mem_read32(0x000004);
}

void fatal_bad_entry(uint32_t pc)
{
    std::fprintf(stderr, "fatal: recompiled routine entered at $%06X, which it does not contain\n", pc);
    std::abort();
}
