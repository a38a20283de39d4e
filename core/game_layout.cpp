// Duskwarden II - Tidebound Oath: the game's own ROM files and how they fill memory.
#include "core/rom_loader.h"

const struct game_layout game_layout = {
    "duskwd2",
    "Duskwarden II - Tidebound Oath",
    0x500000,
    {
        {"731-p1.p1", 0, 0x000000, 0x100000, 1},
        {"731-p2.sp2", 0, 0x100000, 0x400000, 1},
    },
    0x2000000,
    {
        {"731-c1.c1", "731-c2.c2"},
        {"731-c3.c3", "731-c4.c4"},
        {"731-c5.c5", "731-c6.c6"},
        {"731-c7.c7", "731-c8.c8"},
    },
    "731-s1.s1",
    "731-m1.m1",
    {"731-v1.v1", "731-v2.v2", "731-v3.v3"},
};
