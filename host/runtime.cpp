#include "host/runtime.h"

int64_t frame_start_cycle = 0;
int32_t frame_number = 0;

int runtime_main(int argc, char** argv, const game_layout* layout, const recompiled_entry* entries,
                 uint64_t entry_count) {
    run_options options;
    return parse_options(argc, argv, &options);
}

void machine_reset() {}

void watchdog_reset() {}

void run_to_cycle(int64_t target) {}
