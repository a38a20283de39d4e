// instruction_blocks: the differential test of random instruction blocks (blocks.h).
//
//   instruction_blocks generate DIR [--seed N] [--count N] [--cover ROUNDS] [--reproducers DIR]
//     writes DIR/program.bin (the program ROM's first megabyte), DIR/system.bin (its first
//     128 KB, for the system ROM), DIR/entries.txt (the blocks' starts, for the translator) and
//     DIR/blocks.txt (the block list).
//   instruction_blocks run ROUTINES.so ROM_DIR BLOCK_LIST [--states N] [--cover] [--keep DIR]
//     runs the blocks of the ROM set with the routines translated from it; exit status 0 when
//     every run agrees (and, with --cover, every class ran), 1 otherwise.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/cpu_context.h"
#include "core/memory_map.h"
#include "core/rom_loader.h"
#include "tests/differential/blocks.h"
#include "tests/differential/routines_library.h"

namespace {

const char usage[] =
    "usage: instruction_blocks generate DIR [--seed N] [--count N] [--cover ROUNDS] [--reproducers DIR]\n"
    "       instruction_blocks run ROUTINES.so ROM_DIR BLOCK_LIST [--states N] [--cover] [--keep DIR]\n";

bool write_file(const std::string& path, const uint8_t* data, std::size_t size)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    const bool ok = f && std::fwrite(data, 1, size, f) == size;
    if (!f || std::fclose(f) != 0 || !ok) {
        std::fprintf(stderr, "error: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

bool number(const char* text, uint64_t& value)
{
    char* end = nullptr;
    value = std::strtoull(text, &end, 0);
    return *text && !*end;
}

int generate_command(int argc, char** argv)
{
    if (argc < 1)
        return std::fputs(usage, stderr), 2;
    const std::string dir = argv[0];
    blocks::generate_options options;
    for (int i = 1; i < argc; i++) {
        const std::string arg = argv[i];
        uint64_t v = 0;
        if (arg == "--reproducers" && i + 1 < argc) {
            options.reproducers = argv[++i];
        } else if ((arg == "--seed" || arg == "--count" || arg == "--cover") && i + 1 < argc &&
                   number(argv[i + 1], v)) {
            i++;
            if (arg == "--seed")
                options.seed = v;
            else if (arg == "--count")
                options.count = int(v);
            else
                options.cover = true, options.cover_rounds = int(v);
        } else {
            return std::fputs(usage, stderr), 2;
        }
    }
    // The image is mapped as the program ROM while it is written: the disassembler gives the
    // instructions' lengths.
    std::vector<uint8_t> rom(blocks::rom_end), system(system_rom_size);
    blocks::write_vectors(system);
    memory_map_config config{rom.data(), rom.size(), system.data(), 0};
    memory_map_init(&config);
    std::vector<blocks::block> list;
    if (!blocks::generate(options, rom, list))
        return 1;
    system.assign(rom.begin(), rom.begin() + system_rom_size);  // the same vectors and landing
    std::FILE* entries = std::fopen((dir + "/entries.txt").c_str(), "w");
    if (!entries) {
        std::fprintf(stderr, "error: cannot write %s/entries.txt\n", dir.c_str());
        return 1;
    }
    for (const blocks::block& b : list)
        std::fprintf(entries, "%06X\n", b.start);
    std::fclose(entries);
    return write_file(dir + "/program.bin", rom.data(), rom.size()) &&
                   write_file(dir + "/system.bin", system.data(), system.size()) &&
                   blocks::write_block_list(dir + "/blocks.txt", list)
               ? 0
               : 1;
}

// The program ROM and system ROM of the set, mapped as the machine maps them; the pages of the
// devices (bank register, I/O, video, palette, backup RAM) are replaced by one page of memory,
// so that a random address changes no device and every access can be compared.
bool map_rom_set(const char* dir)
{
    uint8_t* program = rom_load_program(dir, &game_layout);
    uint64_t size = 0;
    uint8_t* system = rom_read_file(dir, "kb-q7.kb1", &size);
    if (!program || !system || !rom_prepare_system(system, size, "kb-q7.kb1")) {
        std::fprintf(stderr, "error: cannot load the ROM set in %s\n", dir);
        std::free(program);
        std::free(system);
        return false;
    }
    memory_map_config config{program, game_layout.program_size, system, 0};
    memory_map_init(&config);
    auto stand_in = [](int page) { read_pages[page] = write_pages[page] = blocks::device_pages; };
    stand_in(bank_register_base >> 16);
    for (uint32_t page = io_base >> 16; page < 0x80; page++)
        stand_in(int(page));
    for (uint32_t page = backup_ram_base >> 16; page < 0xE0; page++)
        stand_in(int(page));
    return true;
}

int run_command(int argc, char** argv)
{
    if (argc < 3)
        return std::fputs(usage, stderr), 2;
    blocks::run_options options;
    for (int i = 3; i < argc; i++) {
        const std::string arg = argv[i];
        uint64_t v = 0;
        if (arg == "--keep" && i + 1 < argc)
            options.keep = argv[++i];
        else if (arg == "--cover")
            options.cover = true;
        else if (arg == "--states" && i + 1 < argc && number(argv[i + 1], v))
            options.states = int(v), i++;
        else
            return std::fputs(usage, stderr), 2;
    }
    const recompiled_entry* entries = nullptr;
    uint64_t count = 0;
    if (!load_routines(argv[0], &entries, &count) || !map_rom_set(argv[1]))
        return 1;
    init_entry_tables(entries, count, 0);
    irq_pending = 0;
    std::vector<blocks::block> list;
    if (!blocks::read_block_list(argv[2], list))
        return 1;
    for (blocks::block& b : list)
        b.starts = blocks::instruction_starts(b.start, b.end);
    return blocks::run(list, options);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "generate") == 0)
        return generate_command(argc - 2, argv + 2);
    if (argc >= 2 && std::strcmp(argv[1], "run") == 0)
        return run_command(argc - 2, argv + 2);
    std::fputs(usage, stderr);
    return 2;
}
