// The program ROM and system ROM of a test ROM set, loaded once and mapped into the 68000's
// memory with the routines built into the test (or, with interp_only, none).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "core/cpu_context.h"
#include "core/memory_map.h"
#include "core/rom_loader.h"

inline void map_rom_set(const char* dir, int32_t interp_only = 0)
{
    static std::vector<uint8_t> program_rom, system_rom;
    if (program_rom.empty()) {
        uint8_t* p = rom_load_program(dir, &game_layout);
        ASSERT_NE(p, nullptr);
        program_rom.assign(p, p + game_layout.program_size);
        std::free(p);
        uint64_t size = 0;
        uint8_t* s = rom_read_file(dir, "kb-q7.kb1", &size);
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(rom_prepare_system(s, size, "kb-q7.kb1"));
        system_rom.assign(s, s + system_rom_size);
        std::free(s);
    }
    memory_map_config config{program_rom.data(), program_rom.size(), system_rom.data(), 1};
    memory_map_init(&config);
    init_entry_tables(recompiled_entries, recompiled_entry_count, interp_only);
    irq_pending = 0;
}
