// The loop of loop_code.h, translated at build time (its length in LOOP_LENGTH), run through
// the run loop natively and verified, against the interpreter running the same number of
// instructions from the same state.
#include <gtest/gtest.h>

#include "core/cpu_context.h"
#include "core/interp_bridge.h"
#include "core/memory_map.h"
#include "core/rom_loader.h"
#include "diagnostics/exec_stats.h"
#include "diagnostics/verify.h"
#include "m68k/m68k.h"
#include "recompiled/recompiled_entries.h"
#include "tests/recompiler/map_rom_set.h"

namespace {

void map_loop(int32_t interp_only)
{
    map_rom_set(LOOP_ROMS, interp_only);
    cpu_context = cpu_state{};
    cpu_context.s = 1;
    cpu_context.int_mask = 7;
    cpu_context.a[7] = 0x10F000;
    cpu_context.pc = 0x400;
}

TEST(loop_test, the_loop_runs_natively_as_interpreted)
{
    // Three times round the loop and a part, through the run loop, natively and verified.
    const int64_t clocks = 3 * (8 * int64_t(LOOP_LENGTH) + 10) + 8 * 1000;
    for (const int32_t verified : {0, 1}) {
        map_loop(0);
        set_verify_mode(verified);
        verify_blocks = verify_mismatches = 0;
        const uint64_t blocks = native_blocks;
        cpu_run_until(clocks);
        set_verify_mode(0);
        const cpu_state native = cpu_context;
        EXPECT_EQ(interpreted_instructions, 0u);
        EXPECT_LT(native_blocks - blocks, 3u * (LOOP_LENGTH / 4000 + 3));
        EXPECT_GE(native.d[0], 3u * LOOP_LENGTH);
        if (verified) {
            EXPECT_GT(verify_blocks, 0u);
            EXPECT_EQ(verify_mismatches, 0u);
        }

        map_loop(1);
        interp_load_context();
        for (uint64_t i = 0; i < native.native_instructions; i++)
            cpu_context.cycles += m68k_execute(1);
        interp_store_context();
        EXPECT_EQ(cpu_context.d[0], native.d[0]);
        EXPECT_EQ(cpu_context.pc, native.pc);
        EXPECT_EQ(cpu_rules::pack_sr(cpu_context), cpu_rules::pack_sr(native));
        EXPECT_EQ(cpu_context.cycles, native.cycles);
    }
}

}  // namespace
