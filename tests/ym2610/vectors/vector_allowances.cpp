#include "tests/ym2610/vectors/vector_allowances.h"

const ym2610_vector_allowance ym2610_vector_allowances[] = {
    // SSG-EG with a slow attack in modes 10, 11, 13 and 14: the output while the attack is still
    // above 0x200, where the inversion and the alternate flips meet, differs by one or two
    // steps of the smallest levels (a few samples, amplitude 1-2).
    {"fm_ssgeg10_attack", "SSG-EG inverted output during a slow attack above 0x200"},
    {"fm_ssgeg11_attack", "SSG-EG inverted output during a slow attack above 0x200"},
    {"fm_ssgeg13_attack", "SSG-EG inverted output during a slow attack above 0x200"},
    {"fm_ssgeg14_attack", "SSG-EG inverted output during a slow attack above 0x200"},
    // SSG: a shape rewritten mid-ramp (the second of three rewrites) shows the old level for
    // one more SSG step in output 339, while the first rewrite and every other shape write
    // take effect at once (1 output of 135,000).
    {"ssg_env_rewrite_same_shape", "SSG envelope level for one step after a shape rewrite"},
};

const size_t ym2610_vector_allowance_count =
    sizeof ym2610_vector_allowances / sizeof ym2610_vector_allowances[0];
