// The translator on hostile ROM contents: the analysis and the C++ it writes for arbitrary
// system and program ROM bytes. The analysis must give every entry one routine that holds it,
// and the output must compile: the entry table, and each routine that holds an instruction
// shape no earlier output of this process held, are checked by the C++ compiler (syntax and
// types), so that every shape the fuzzer reaches is compiled once without a compiler run of
// the whole output per input.
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_entries.h"
#include "tests/fuzz/fuzz_support.h"
#include "tools/recompiler/analysis.h"
#include "tools/recompiler/emit.h"
#include "tools/recompiler/rom_image.h"

#ifndef FUZZ_SOURCE_DIR
#define FUZZ_SOURCE_DIR "."
#endif

namespace {

using namespace recompiler;

constexpr size_t program_bytes = 0x100000;
constexpr size_t system_bytes = 0x20000;

// The shape of an instruction as far as the emitted text can depend on it: its opcode word
// (form, size, modes, registers, condition) and the signs of its extension words.
uint64_t shape_of(const insn& in)
{
    return uint64_t{in.op} | uint64_t{in.src.ext >> 15 & 1} << 16 | uint64_t{in.dst.ext >> 15 & 1} << 17 |
           uint64_t{in.imm >> 15 & 1} << 18;
}

// Runs the C++ compiler over the entry table and the routines in `routines`, checking syntax
// and types only; its messages go to the standard error stream.
bool compiles(const std::string& dir, const std::string& routines)
{
    const std::string path = dir + "/new_shapes.cpp";
    FILE* file = std::fopen(path.c_str(), "w");
    FUZZ_CHECK(file);
    const std::string text = "#include \"recompiled/routine_runtime.h\"\n\nusing namespace rc;\n" + routines;
    FUZZ_CHECK(std::fwrite(text.data(), 1, text.size(), file) == text.size());
    std::fclose(file);
    const char* compiler = std::getenv("CXX");
    const std::string command = std::string(compiler && *compiler ? compiler : "c++") +
                                " -std=c++20 -fsyntax-only -w -I'" FUZZ_SOURCE_DIR "' '" + path + "' '" +
                                dir + "/entries.cpp'";
    const int status = std::system(command.c_str());
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int fuzz_translator(const uint8_t* data, size_t size)
{
    // The first half is the start of the system ROM, the second half the start of the program
    // ROM, as they lie in 68000 memory (vectors first); both are zero beyond.
    rom_image image;
    image.system.assign(system_bytes, 0);
    image.program.assign(program_bytes, 0);
    const size_t half = size / 2;
    std::memcpy(image.system.data(), data, std::min(half, system_bytes));
    std::memcpy(image.program.data(), data + half, std::min(size - half, program_bytes));

    // The disassembler reads the same bytes on the image bus, as the translator's loader puts
    // them there.
    place_on_image_bus(image);

    // The vectors' entries, and the code right after each vector table.
    std::vector<u32> starts = vector_entries(image);
    starts.push_back(0x000100);
    starts.push_back(0xC00100);
    analysis_options options;
    options.max_instructions = 400;
    const program prog = analyse(image, starts, options);

    // Every entry belongs to one routine, which lists it and holds its instruction.
    for (const auto& [address, r] : prog.owner) {
        FUZZ_CHECK((address & 1) == 0 && region_of(address) != code_region::none);
        FUZZ_CHECK(r->entries.count(address) == 1 && r->body.count(address) == 1);
    }
    // The routines that hold an instruction shape no earlier output held: the ones compiled.
    static std::set<uint64_t> shapes_compiled;
    std::string new_routines;
    for (const auto& r : prog.routines) {
        FUZZ_CHECK(prog.owner.count(r->start) == 1 && prog.owner.at(r->start) == r.get());
        // Beyond the cap only the routine's own entries are added.
        FUZZ_CHECK(r->body.size() <= options.max_instructions + r->entries.size());
        for (u32 entry : r->entries)
            FUZZ_CHECK(prog.owner.at(entry) == r.get());
        bool new_shape = false;
        for (const auto& [address, in] : r->body) {
            FUZZ_CHECK(in->address == address && in->length >= 2 && in->length <= 10);
            new_shape |= shapes_compiled.insert(shape_of(*in)).second;
        }
        if (new_shape) {
            new_routines += '\n';
            new_routines += emit_routine(*r);
        }
    }

    output_options output;
    output.dir = std::string(scratch_dir()) + "/translated";
    mkdir(output.dir.c_str(), 0755);
    output.shards = 1;
    output.source_note = "fuzz input";
    {
        quiet_stderr quiet;
        FUZZ_CHECK(write_program(prog, image, output) >= 0);
    }
    if (!new_routines.empty() && !compiles(output.dir, new_routines)) {
        std::fprintf(stderr, "the translator's output does not compile\n");
        std::abort();
    }
    return 0;
}
