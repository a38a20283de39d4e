// The frame's time base beside `cycles`.
#include "core/machine.h"

int64_t frame_start_cycle = 0;
