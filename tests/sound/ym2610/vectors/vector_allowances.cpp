#include "tests/sound/ym2610/vectors/vector_allowances.h"

// Every scenario matches today, so the table is empty. A row would name a scenario or a group
// and say why it may differ: {"name", "reason"}.
const ym2610_vector_allowance ym2610_vector_allowances[] = {
    {nullptr, nullptr},  // no allowance (C++ has no empty arrays): not counted
};

const size_t ym2610_vector_allowance_count = 0;
