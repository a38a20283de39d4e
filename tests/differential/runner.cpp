// Runs a differential test program's ROM set through the whole program and then prints on the
// standard output what the program left in its result block in work RAM: its own text, after
// "program fault: " or "program not finished: " unless main returned.
//
//   differential_runner [--routines FILE.so] SKELVANE-OPTIONS...
//
// Without --routines the entry table is empty (everything is interpreted); with it, the routines
// and entry table that the translator made for this program, compiled into a shared object
// that this executable (which exports the whole machine) loads. The shared object's table is
// compiled under the names differential_entries and differential_entry_count, so that it never
// clashes with the empty table built into the machine.
#include <dlfcn.h>

#include <cstdio>
#include <cstring>

#include "core/memory_map.h"
#include "core/rom_loader.h"
#include "host/runtime.h"
#include "recompiled/recompiled_entries.h"

namespace {

constexpr uint32_t result_offset = 0xE000;  // 0x10E000 in work RAM (runtime.h)
constexpr uint32_t result_text_size = 4088;
constexpr uint32_t result_done = 0x444F4E45;
constexpr uint32_t result_fault = 0x46414C54;

uint32_t ram_long(uint32_t offset)
{
    return uint32_t(work_ram[offset]) << 24 | uint32_t(work_ram[offset + 1]) << 16 |
           uint32_t(work_ram[offset + 2]) << 8 | work_ram[offset + 3];
}

}  // namespace

int main(int argc, char** argv)
{
    const recompiled_entry* entries = recompiled_entries;
    uint64_t count = recompiled_entry_count;
    if (argc > 2 && std::strcmp(argv[1], "--routines") == 0) {
        void* routines = dlopen(argv[2], RTLD_NOW | RTLD_LOCAL);
        const void* table = routines ? dlsym(routines, "differential_entries") : nullptr;
        const void* size = routines ? dlsym(routines, "differential_entry_count") : nullptr;
        if (!table || !size) {
            std::fprintf(stderr, "error: %s\n", dlerror());
            return 1;
        }
        entries = static_cast<const recompiled_entry*>(table);
        count = *static_cast<const uint64_t*>(size);
        argv[2] = argv[0];
        argv += 2;
        argc -= 2;
    }
    const int status = runtime_main(argc, argv, &game_layout, entries, count);
    if (status != 0)
        return status;
    const uint32_t magic = ram_long(result_offset);
    if (magic == result_fault)
        std::printf("program fault: ");
    else if (magic != result_done)
        std::printf("program not finished: ");
    uint32_t length = ram_long(result_offset + 4);
    if (length > result_text_size)
        length = result_text_size;
    std::fwrite(work_ram + result_offset + 8, 1, length, stdout);
    return 0;
}
