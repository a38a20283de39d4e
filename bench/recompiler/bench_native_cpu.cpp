// bench_native_cpu [MCLOCKS]: the same CPU-bound 68000 program (cpu_bench.c) run natively and
// interpreted for MCLOCKS million 68000 clocks each (default 600), headless and without the
// frame loop; prints 68000 clocks per host second for both, their ratio (target: native at
// least 8x the interpreter) and both as multiples of the 68000's 12 MHz. Checks that the two
// runs computed the same result.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/bus.h"
#include "core/cpu_context.h"
#include "core/cpu_control.h"
#include "core/memory_map.h"
#include "core/rom_loader.h"
#include "recompiled/recompiled_entries.h"

namespace {

struct figures {
    double clocks_per_second;
    uint32_t result;
    uint32_t rounds;
};

figures run(bool interpreted, int64_t clocks)
{
    init_entry_tables(recompiled_entries, recompiled_entry_count, interpreted ? 1 : 0);
    memory_map_reset();
    select_vector_table(0);
    cpu_reset();
    irq_pending = 0;
    cpu_context.cycles = 0;
    const auto start = std::chrono::steady_clock::now();
    cpu_run_until(clocks);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {double(cpu_context.cycles) / seconds, mem_read32(0x100000), mem_read32(0x100004)};
}

}  // namespace

int main(int argc, char** argv)
{
    const int64_t clocks = int64_t(argc > 1 ? std::atoi(argv[1]) : 600) * 1000000;
    uint8_t* program = rom_load_program(BENCH_ROMS, &game_layout);
    static uint8_t system_rom[0x20000];
    if (!program || recompiled_entry_count == 0) {
        std::printf("bench_native_cpu: the benchmark ROM set is missing from %s\n", BENCH_ROMS);
        return 0;
    }
    memory_map_config config{program, game_layout.program_size, system_rom, 0};
    memory_map_init(&config);

    const figures interp = run(true, clocks);
    const figures native = run(false, clocks);
    const bool same = interp.result == native.result && interp.rounds > 0 && native.rounds > 0;
    std::printf("bench_native_cpu: %lld M clocks of cpu_bench.c each, %llu entries\n",
                static_cast<long long>(clocks / 1000000),
                static_cast<unsigned long long>(recompiled_entry_count));
    std::printf("bench_native_cpu: interpreted %.0f M clocks/s (%.1fx 12 MHz), %u rounds\n",
                interp.clocks_per_second / 1e6, interp.clocks_per_second / 12e6, interp.rounds);
    std::printf("bench_native_cpu: native      %.0f M clocks/s (%.1fx 12 MHz), %u rounds\n",
                native.clocks_per_second / 1e6, native.clocks_per_second / 12e6, native.rounds);
    std::printf("bench_native_cpu: native / interpreted = %.2fx (target 8x); results %s (%08X)\n",
                native.clocks_per_second / interp.clocks_per_second, same ? "agree" : "DIFFER",
                native.result);
    return 0;
}
