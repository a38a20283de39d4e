#include "tests/sound/ym2610/vectors/vector_allowances.h"

// No allowance: a row is only for a behaviour the reference model itself gets wrong against the
// chip's documentation. A row names a scenario or a group and says why it may differ:
// {"name", "reason"}.
const ym2610_vector_allowance ym2610_vector_allowances[] = {
    {nullptr, nullptr},  // no allowance (C++ has no empty arrays): not counted
};

const size_t ym2610_vector_allowance_count = 0;
