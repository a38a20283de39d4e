// The regions whose ROM changed lose their routines.
#include "core/changed_code.h"

#include <cstdio>
#include <set>
#include <string>

#include "core/code_checksum.h"
#include "core/cpu_context.h"
#include "core/rom_loader.h"

namespace {

// The ROM file that holds the program region's byte at `offset`.
const char* program_file(const struct game_layout* layout, uint64_t offset)
{
    for (const program_rom_entry& e : listed_program_entries(layout)) {
        // The sum is widened to 64 bits so that an entry's end cannot wrap.
        if (offset >= e.region_offset && offset < uint64_t(e.region_offset) + e.length)
            return e.file;
    }
    // An offset that no entry covers is put down to the first program file.
    return layout->program[0].file;
}

}  // namespace

// Call this after init_entry_tables: before that there are no tables to empty, and a later build
// would put the routines back.
int drop_changed_code(const recompiled_source* sources, uint64_t count, const uint8_t* program,
                      const uint8_t* system, const struct game_layout* layout, const char* system_file)
{
    const uint64_t program_size = layout->program_size;
    int dropped = 0;
    std::set<std::string> named;  // with a program ROM of a megabyte, two regions read one file
    for (uint64_t i = 0; i < count; i++) {
        const code_region region = code_slot_of(static_cast<uint32_t>(sources[i].region_base)).region;
        if (region == code_region::none ||
            code_region_checksum(region, program, program_size, system) == sources[i].checksum)
            continue;
        // The file is chosen by where the region starts: for a 0x500000-byte program the banked
        // window looks up offset program_rom_window, while a program that fits below it looks up
        // offset 0.
        const char* file = region == code_region::system_rom ? system_file
                           : region == code_region::banked_window && program_size > program_rom_window
                               ? program_file(layout, program_rom_window)
                               : program_file(layout, 0);
        // insert reports a name as new only once, so a second region of the same file is dropped
        // and counted without another warning.
        if (named.insert(file).second)
            std::fprintf(
                stderr,
                "warning: %s is not the ROM the routines were translated from; its code is interpreted\n",
                file);
        drop_region_routines(region);
        dropped++;
    }
    return dropped;
}
