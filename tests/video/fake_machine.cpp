/*
 * Defines the machine state as plain variables and the machine calls as functions that record
 * their use, so that a test can set the one and inspect the other.
 */
#include "tests/video/fake_machine.h"

#include "core/cpu_context.h"
#include "core/machine.h"

cpu_state cpu_context;
uint8_t irq_pending;
uint8_t interp_owns_cpu;
int64_t frame_start_cycle;

std::vector<int64_t> cut_timeslice_calls;
int update_interp_irq_calls;

void cut_timeslice(int64_t cycle)
{
    cut_timeslice_calls.push_back(cycle);
    // The slice end only moves earlier: from 100, a cut at 50 sets 50 and a later cut at 80
    // changes nothing.
    if (cycle < cpu_context.cycle_target)
        cpu_context.cycle_target = cycle;
}

void update_interp_irq()
{
    update_interp_irq_calls++;
}

void reset_fake_machine()
{
    cpu_context = {};
    cpu_context.cycle_target = INT64_MAX;
    irq_pending = 0;
    frame_start_cycle = 0;
    cut_timeslice_calls.clear();
    update_interp_irq_calls = 0;
}
