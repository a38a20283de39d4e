// Scenarios of the YM2610 reference vectors that the chip does not match yet, each row with its
// reason. A row names a scenario or a whole group of them. The runner fails on a failing
// scenario without a row, and on a row none of whose scenarios fails any more.
#pragma once

#include <cstddef>

struct ym2610_vector_allowance {
    const char* name;  // scenario or group
    const char* reason;
};

extern const ym2610_vector_allowance ym2610_vector_allowances[];
extern const size_t ym2610_vector_allowance_count;
