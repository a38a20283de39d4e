#include "tests/ym2610/vectors/vector_allowances.h"

const ym2610_vector_allowance ym2610_vector_allowances[] = {
    // SSG: a shape rewritten mid-ramp (the second of three rewrites) shows the old level for
    // one more SSG step in output 339, while the first rewrite and every other shape write
    // take effect at once (1 output of 135,000).
    {"ssg_env_rewrite_same_shape", "SSG envelope level for one step after a shape rewrite"},
};

const size_t ym2610_vector_allowance_count =
    sizeof ym2610_vector_allowances / sizeof ym2610_vector_allowances[0];
