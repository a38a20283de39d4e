// Whole-SR writes, exception entry, the CPU reset and the fatal stop, on `cpu_context`.
#include "core/cpu_control.h"

#include <cstdio>
#include <cstdlib>

#include "core/bus.h"
#include "core/cpu_context.h"

namespace {

void exchange_stacks()
{
    const uint32_t sp = cpu_context.a[7];
    cpu_context.a[7] = cpu_context.other_sp;
    cpu_context.other_sp = sp;
}

}  // namespace

void set_sr(uint16_t value)
{
    if (((value >> 13) & 1) != cpu_context.s)
        exchange_stacks();
    unpack_sr(cpu_context, value);
}

void push_exception_frame(uint16_t old_sr, uint32_t return_address)
{
    const uint32_t sp = cpu_context.a[7];
    cpu_context.a[7] = sp - 6;
    mem_write16(sp - 4, static_cast<uint16_t>(return_address >> 16));
    mem_write16(sp - 2, static_cast<uint16_t>(return_address));
    mem_write16(sp - 6, old_sr);
}

void raise_exception(uint32_t vector, uint32_t return_address)
{
    const uint16_t old_sr = pack_sr(cpu_context);
    if (!cpu_context.s) {
        exchange_stacks();
        cpu_context.s = 1;
    }
    cpu_context.t = 0;
    push_exception_frame(old_sr, return_address);
    const uint32_t address = vector * 4;
    const uint32_t high = mem_read16(address & 0xFFFFFC);
    cpu_context.pc = high << 16 | mem_read16((address | 2) & 0xFFFFFE);
    cpu_context.cycles += 34;
}

void cpu_reset()
{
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
    cpu_context.a[7] = mem_read32(0x000000);
    cpu_context.pc = mem_read32(0x000004);
}

void fatal_bad_entry(uint32_t pc)
{
    std::fprintf(stderr, "fatal: recompiled routine entered at $%06X, which it does not contain\n", pc);
    std::abort();
}
