// The run loop: interrupt entry, the stopped CPU, dispatch to recompiled routines through three
// direct-indexed tables, and the interpreter for everything else.
#include "core/cpu_context.h"

#include <algorithm>
#include <cstdlib>

#include "core/bus.h"
#include "core/cpu_control.h"
#include "core/hooks.h"
#include "core/interp_bridge.h"
#include "core/memory_map.h"
#include "core/out_of_memory.h"
#include "m68k/m68k.h"

cpu_state cpu_context;
uint8_t irq_pending;
int32_t interpreter_only;
uint8_t interp_owns_cpu;
uint64_t native_blocks;
uint64_t interpreted_instructions;
run_loop_hooks run_hooks;

namespace {

// A region's routine table, one slot per even address (null until init_entry_tables).
struct routine_table {
    recompiled_routine* routines;
    size_t slots;
};

// By code_region: none has no table.
routine_table routine_tables[] = {
    {nullptr, 0},
    {nullptr, program_rom_slots},
    {nullptr, banked_window_slots},
    {nullptr, system_rom_slots},
};

routine_table& region_table(code_region region)
{
    return routine_tables[static_cast<size_t>(region)];
}

// Interpret-all chunks: the loop regains control at least this often.
constexpr int64_t interpret_chunk = 100000;

recompiled_routine* new_table(recompiled_routine* old, size_t slots)
{
    std::free(old);
    void* table = std::calloc(slots, sizeof(recompiled_routine));
    if (!table)
        out_of_memory();
    return static_cast<recompiled_routine*>(table);
}

// Slot of `pc` in its region's table, or null when the region has no table.
recompiled_routine* routine_slot(const code_slot& slot)
{
    recompiled_routine* routines = region_table(slot.region).routines;
    return routines ? &routines[slot.index] : nullptr;
}

// Interrupts are entered between blocks, the frame written before the vector is read.
void take_interrupt()
{
    const int level = pending_irq_level();
    if (level <= cpu_context.int_mask)
        return;
    cpu_rules::enter_interrupt<cpu_state, cpu_context_bus>(cpu_context, static_cast<uint32_t>(level),
                                                           cpu_rules::vector_fetch::after_frame);
    cpu_context.cycles += cpu_rules::interrupt_entry_clocks;
}

void report_miss(uint32_t address)
{
    if (run_hooks.miss)
        run_hooks.miss(address);
}

// One instruction at a time until an address with a routine, a stop or the slice end; the
// entry and every jump taken are interpreted entry points.
void mixed_fallback()
{
    const uint32_t entry = cpu_context.pc;
    report_miss(entry);
    const uint64_t before = interpreted_instructions;
    if (cpu_context.cycles < cpu_context.cycle_target) {
        uint32_t prev = entry;
        while (!m68k_is_stopped()) {
            cpu_context.cycles += m68k_execute(1);
            interpreted_instructions++;
            const uint32_t next = m68k_get_reg(nullptr, M68K_REG_PC);
            if (find_routine(next))
                break;
            if (next < prev || next > prev + 10)
                report_miss(next);
            if (cpu_context.cycles >= cpu_context.cycle_target)
                break;
            prev = next;
        }
    }
    if (run_hooks.interpreted)
        run_hooks.interpreted(entry, interpreted_instructions - before);
}

void interpret_all()
{
    while (cpu_context.cycles < cpu_context.cycle_target && !m68k_is_stopped()) {
        const int64_t budget = std::min(cpu_context.cycle_target - cpu_context.cycles, interpret_chunk);
        cpu_context.cycles += m68k_execute(static_cast<int>(budget));
    }
}

}  // namespace

recompiled_routine find_routine(uint32_t pc)
{
    if (pc & 1)
        return nullptr;
    // A routine's entry switch compares all 32 bits of pc, the slot only the bits that select
    // it: a pc with a top byte, or in a mirror of the system ROM, would choose a routine that
    // rejects it and stops the machine. The 68000 ignores those bits, so the interpreter runs
    // such a pc instead.
    if (pc > address_mask)
        return nullptr;
    const code_slot where = code_slot_of(pc);
    if (where.region == code_region::banked_window && get_p2_bank_offset() != 0)
        return nullptr;
    if (where.region == code_region::system_rom && pc - system_rom_base >= system_rom_size)
        return nullptr;
    const recompiled_routine* slot = routine_slot(where);
    return slot ? *slot : nullptr;
}

void init_entry_tables(const recompiled_entry* entries, uint64_t count, int32_t interp_only)
{
    for (code_region region :
         {code_region::program_rom, code_region::banked_window, code_region::system_rom}) {
        routine_table& table = region_table(region);
        table.routines = new_table(table.routines, table.slots);
    }

    interpreter_only = interp_only;
    for (uint64_t i = 0; i < count; i++) {
        const uint32_t address = static_cast<uint32_t>(entries[i].address);
        if (recompiled_routine* slot = routine_slot(code_slot_of(address)))
            *slot = entries[i].routine;
    }

    m68k_init();
    m68k_set_cpu_type(M68K_CPU_TYPE_68000);
}

void drop_region_routines(code_region region)
{
    const routine_table& table = region_table(region);
    if (table.routines)
        std::fill(table.routines, table.routines + table.slots, nullptr);
}

void cpu_run_until(int64_t target)
{
    cpu_context.cycle_target = target;
    if (cpu_context.cycles >= target)
        return;
    do {
        take_interrupt();
        if (cpu_context.stopped) {
            cpu_context.cycles = cpu_context.cycle_target;
            return;
        }
        if (!interpreter_only) {
            if (recompiled_routine routine = find_routine(cpu_context.pc)) {
                if (run_hooks.run_routine)
                    run_hooks.run_routine(routine);
                else
                    routine();
                native_blocks++;
                continue;
            }
        }
        interp_load_context();
        if (interpreter_only)
            interpret_all();
        else
            mixed_fallback();
        interp_store_context();
    } while (cpu_context.cycles < cpu_context.cycle_target);
}

void cut_timeslice(int64_t cycle)
{
    if (cycle < cpu_context.cycle_target) {
        cpu_context.cycle_target = cycle;
        if (interp_owns_cpu == 1)
            m68k_end_timeslice();
    }
}

void update_interp_irq()
{
    if (interp_owns_cpu == 1)
        m68k_set_irq(static_cast<unsigned>(pending_irq_level()));
}
