// Stand-ins for the machine-core and frame-loop symbols the video chip uses.
#pragma once

#include <cstdint>
#include <vector>

extern std::vector<int64_t> cut_timeslice_calls;
extern int update_interp_irq_calls;

// cycles = 0, slice end far away, no interrupt pending, frame 0 starting at cycle 0, the
// call records empty.
void reset_fake_machine();
