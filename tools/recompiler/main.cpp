// skelvane-recompile: translates the 68000 code of a ROM set into C++ routines and the sorted
// entry table, for linking into a native build of skelvane.
//
//   skelvane-recompile --rom-path DIR --out DIR [--entries FILE] [--bios-path DIR]
//                      [--bios FILE] [--shards N]
//
// Start entries come from the system ROM's and the game's vector tables, from FILE (an entry
// list, one address a line, as --dump-misses writes it) and from the direct branches and calls of
// the code found. The output is DIR/routines_000.cpp .. and DIR/entries.cpp; a file is only
// rewritten when its content changes.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "diagnostics/entry_list.h"
#include "tools/recompiler/analysis.h"
#include "tools/recompiler/emit.h"

namespace {

const char usage[] =
    "usage: skelvane-recompile --rom-path DIR --out DIR [--entries FILE] [--bios-path DIR] [--bios FILE]\n"
    "                          [--shards N]\n";

}  // namespace

int main(int argc, char** argv)
{
    std::string rom_dir, bios_dir, bios_file = "kb-q7.kb1", entries_file, out_dir;
    int shards = 8;
    for (int i = 1; i < argc; i++) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(usage, stderr);
            return 0;
        }
        if (i + 1 >= argc) {
            std::fputs(usage, stderr);
            return 2;
        }
        const char* value = argv[++i];
        if (arg == "--rom-path")
            rom_dir = value;
        else if (arg == "--bios-path")
            bios_dir = value;
        else if (arg == "--bios")
            bios_file = value;
        else if (arg == "--entries")
            entries_file = value;
        else if (arg == "--out")
            out_dir = value;
        else if (arg == "--shards") {
            char* end = nullptr;
            const long n = std::strtol(value, &end, 10);
            if (*end || n < 1 || n > 4096) {
                std::fputs(usage, stderr);
                return 2;
            }
            shards = int(n);
        } else {
            std::fputs(usage, stderr);
            return 2;
        }
    }
    if (rom_dir.empty() || out_dir.empty()) {
        std::fputs(usage, stderr);
        return 2;
    }
    if (bios_dir.empty())
        bios_dir = rom_dir;

    recompiler::rom_image image;
    if (!recompiler::load_rom_image(rom_dir, bios_dir, bios_file, image))
        return 1;
    std::vector<recompiler::u32> starts = recompiler::vector_entries(image);
    if (!entries_file.empty() && !read_entry_file(entries_file.c_str(), starts))
        return 1;

    const recompiler::program prog = recompiler::analyse(image, starts, {});
    recompiler::output_options options;
    options.dir = out_dir;
    options.shards = shards;
    options.source_note = "the ROM set in " + rom_dir;
    const int written = recompiler::write_program(prog, image, options);
    if (written < 0)
        return 1;
    std::size_t instructions = 0;
    for (const auto& r : prog.routines)
        instructions += r->body.size();
    std::fprintf(stderr, "[recompile] %zu entries in %zu routines, %zu instructions, %d files rewritten\n",
                 prog.owner.size(), prog.routines.size(), instructions, written);
    return 0;
}
