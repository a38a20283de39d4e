// Runs a differential test program's ROM set through the whole program and then prints on the
// standard output what the program left in its result block in work RAM: its own text, after
// "program fault: " or "program not finished: " unless main returned.
//
//   differential_runner [--routines FILE.so] SKELVANE-OPTIONS...
//
// Without --routines the entry table is empty (everything is interpreted); with it, the routines
// and entry table that the translator made for this program, with the checksums of the regions
// it translated (routines_library.h).
//
// The interpreter's word and long data accesses are counted on the way to the machine (the link
// wraps its callbacks): one at an odd address would be an address error on a real 68000, which
// this machine does not raise, so such a program is not a valid test ("program misaligned: ").
#include <cstdio>
#include <cstring>

#include "core/memory_map.h"
#include "core/rom_loader.h"
#include "host/runtime.h"
#include "recompiled/recompiled_entries.h"
#include "tests/differential/routines_library.h"

namespace {

constexpr uint32_t result_offset = 0xE000;  // 0x10E000 in work RAM (runtime.h)
constexpr uint32_t result_text_size = 4088;
constexpr uint32_t result_done = 0x444F4E45;
constexpr uint32_t result_fault = 0x46414C54;

uint64_t misaligned_accesses;

unsigned check(unsigned address)
{
    misaligned_accesses += address & 1;
    return address;
}

uint32_t ram_long(uint32_t offset)
{
    return uint32_t(work_ram[offset]) << 24 | uint32_t(work_ram[offset + 1]) << 16 |
           uint32_t(work_ram[offset + 2]) << 8 | work_ram[offset + 3];
}

}  // namespace

// The wrapped callbacks, by their mangled names (-Wl,--wrap in CMakeLists.txt).
extern "C" {
unsigned __real__Z19m68k_read_memory_16j(unsigned address);
unsigned __real__Z19m68k_read_memory_32j(unsigned address);
unsigned __real__Z23m68k_read_pcrelative_32j(unsigned address);
void __real__Z20m68k_write_memory_16jj(unsigned address, unsigned value);
void __real__Z20m68k_write_memory_32jj(unsigned address, unsigned value);

unsigned __wrap__Z19m68k_read_memory_16j(unsigned address)
{
    return __real__Z19m68k_read_memory_16j(check(address));
}
unsigned __wrap__Z19m68k_read_memory_32j(unsigned address)
{
    return __real__Z19m68k_read_memory_32j(check(address));
}
unsigned __wrap__Z23m68k_read_pcrelative_32j(unsigned address)
{
    return __real__Z23m68k_read_pcrelative_32j(check(address));
}
void __wrap__Z20m68k_write_memory_16jj(unsigned address, unsigned value)
{
    __real__Z20m68k_write_memory_16jj(check(address), value);
}
void __wrap__Z20m68k_write_memory_32jj(unsigned address, unsigned value)
{
    __real__Z20m68k_write_memory_32jj(check(address), value);
}
}

int main(int argc, char** argv)
{
    const recompiled_entry* entries = recompiled_entries;
    uint64_t count = recompiled_entry_count;
    const recompiled_source* sources = recompiled_sources;
    uint64_t source_count = recompiled_source_count;
    if (argc > 2 && std::strcmp(argv[1], "--routines") == 0) {
        if (!load_routines(argv[2], &entries, &count, &sources, &source_count))
            return 1;
        argv[2] = argv[0];
        argv += 2;
        argc -= 2;
    }
    const int status = runtime_main(argc, argv, &game_layout, entries, count, sources, source_count);
    if (status != 0)
        return status;
    const uint32_t magic = ram_long(result_offset);
    if (misaligned_accesses)
        std::printf("program misaligned: ");
    else if (magic == result_fault)
        std::printf("program fault: ");
    else if (magic != result_done)
        std::printf("program not finished: ");
    uint32_t length = ram_long(result_offset + 4);
    if (length > result_text_size)
        length = result_text_size;
    std::fwrite(work_ram + result_offset + 8, 1, length, stdout);
    return 0;
}
