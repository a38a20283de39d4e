// The start-up's check of the translated regions: a changed ROM drops its regions' routines and
// is named once.
#include <gtest/gtest.h>

#include <string>

#include "core/changed_code.h"
#include "core/code_checksum.h"
#include "core/cpu_context.h"
#include "core/rom_loader.h"
#include "test_machine.h"

namespace {

// Does nothing because it is never run: the test only asks whether the tables still hold a routine
// for an address.
void routine() {}

// One entry per region, in the same order as regions and changed below, so that index r means the
// same region in all three.
const recompiled_entry entries[] = {{0x000100, routine}, {0x200100, routine}, {0xC00100, routine}};

TEST(changed_code, each_changed_file_is_named_once_and_its_regions_lose_their_routines)
{
    // One ROM size with the regions to be taken as changed; warned lists the file names expected
    // in the warnings, in order and separated by spaces.
    struct check_case {
        uint32_t program_size;
        bool changed[3];  // program ROM, banked window, system ROM
        const char* warned;
    };
    const std::string line = " is not the ROM the routines were translated from; its code is interpreted\n";
    const check_case cases[] = {
        {0x100000, {false, false, false}, ""},
        // One megabyte: both program regions read p1.bin, which is named once.
        {0x100000, {true, true, false}, "p1.bin"},
        {0x500000, {true, true, true}, "p1.bin p2.bin sys.bin"},
        {0x500000, {false, true, false}, "p2.bin"},
    };
    const code_region regions[] = {code_region::program_rom, code_region::banked_window,
                                   code_region::system_rom};
    for (const check_case& c : cases) {
        test_machine machine(c.program_size);
        machine.map();
        struct game_layout layout {};
        layout.program_size = c.program_size;
        layout.program[0] = {"p1.bin", 0, 0, 0x100000, 1};
        // Above one megabyte a second file holds the rest: for 0x500000 it covers 0x400000 bytes
        // from 0x100000.
        if (c.program_size > 0x100000)
            layout.program[1] = {"p2.bin", 0, 0x100000, c.program_size - 0x100000, 1};
        recompiled_source sources[3];
        int changed = 0;
        for (int r = 0; r < 3; r++) {
            const uint64_t sum = code_region_checksum(regions[r], machine.program.data(), c.program_size,
                                                      machine.system.data());
            // Flipping one bit of the recorded checksum makes a region look changed while the ROM
            // bytes stay as they are.
            sources[r] = {entries[r].address, c.changed[r] ? sum ^ 1 : sum};
            changed += c.changed[r];
        }
        // Filled again for every case, because the call under test takes routines out of the
        // tables.
        init_entry_tables(entries, std::size(entries), 0);

        testing::internal::CaptureStderr();
        const int dropped =
            drop_changed_code(sources, 3, machine.program.data(), machine.system.data(), &layout, "sys.bin");
        const std::string err = testing::internal::GetCapturedStderr();

        std::string expected;
        // Builds one warning line per name: "p1.bin p2.bin" gives two. The last name has no space
        // after it, which empties the string and ends the loop; an empty list expects no output.
        for (std::string names = c.warned; !names.empty();) {
            const size_t end = names.find(' ');
            expected += "warning: " + names.substr(0, end) + line;
            names = end == std::string::npos ? "" : names.substr(end + 1);
        }
        EXPECT_EQ(err, expected) << c.program_size << " " << c.warned;
        // The result counts regions, not files: the second case drops two although p1.bin is named
        // once.
        EXPECT_EQ(dropped, changed) << c.warned;
        for (int r = 0; r < 3; r++)
            EXPECT_EQ(find_routine(uint32_t(entries[r].address)) == nullptr, c.changed[r])
                << c.warned << " region " << r;
    }
}

}  // namespace
