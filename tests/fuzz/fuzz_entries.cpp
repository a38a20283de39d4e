/*
 * Turns fuzz bytes into input for four parsers and traps through FUZZ_CHECK when a result breaks a
 * rule worked out here. The command line and script functions check the shape of what was parsed,
 * while the miss list and ROM layout functions compute the expected answer themselves and compare.
 * Text goes in through a memory stream, and whatever needs real files uses fixed names in the
 * scratch directory, so each run must overwrite or remove what an earlier one left there.
 */
#include "tests/fuzz/fuzz_entries.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/io_ports.h"
#include "core/rom_loader.h"
#include "diagnostics/entry_list.h"
#include "diagnostics/miss_dump.h"
#include "host/input_script.h"
#include "host/options.h"
#include "tests/common/argv.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// A stream over a copy of the bytes (fmemopen wants a non-empty buffer).
FILE* open_bytes(std::string& copy, const uint8_t* data, size_t size)
{
    // The stream reads straight from copy, so the caller keeps copy alive and unchanged until
    // fclose. The added NUL lies outside the stream, except for empty input, where it is the one
    // byte read.
    copy.assign(reinterpret_cast<const char*>(data), size);
    copy.push_back('\0');
    return fmemopen(copy.data(), size ? size : 1, "r");
}

// Whether p is one of the argument strings or lies right after a colon inside one.
bool points_into(const char* p, const std::vector<char*>& argv, bool after_colon)
{
    for (char* arg : argv) {
        if (!arg)
            continue;
        const size_t length = std::strlen(arg);
        if (!after_colon && p == arg)
            return true;
        // p > arg keeps p[-1] inside the string, and p may equal the terminator: for "12:" an
        // empty path at offset 3 still counts.
        if (after_colon && p > arg && p <= arg + length && p[-1] == ':')
            return true;
    }
    return false;
}

// Reads little-endian fields from the input; zero once it runs out.
struct byte_reader {
    const uint8_t* p;
    size_t left;
    uint8_t u8()
    {
        if (!left)
            return 0;
        left--;
        return *p++;
    }
    uint32_t u32()
    {
        // The first byte is the lowest: 34 12 00 00 gives 0x1234. If the input ends early, the
        // missing high bytes are zero.
        uint32_t v = 0;
        for (int i = 0; i < 4; i++)
            v |= uint32_t{u8()} << (8 * i);
        return v;
    }
    // Mostly small values that can pass the checks, sometimes any 32-bit value.
    uint32_t offset() { return u8() & 0x80 ? u32() : u32() & 0xFFF; }
};

}  // namespace

int fuzz_command_line(const uint8_t* data, size_t size)
{
    std::vector<std::string> args = {"skelvane"};
    std::string current;
    for (size_t i = 0; i < size; i++) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[i]));
        }
    }
    // The last argument has no NUL after it, so it is added here. "a", NUL, "b" gives two
    // arguments, "a" and NUL gives "a" and an empty one, and empty input leaves the program name
    // alone.
    if (size)
        args.push_back(current);
    for (size_t i = 1; i < args.size(); i++)
        if (args[i] == "--help" || args[i] == "-h")
            return 0;  // these end the process, as they should
    std::vector<char*> argv = pointers_to(args);

    run_options options;
    int result;
    {
        // The inner block gives stderr back before the checks below can trap.
        quiet_stderr quiet;
        result = parse_options(static_cast<int>(args.size()), argv.data(), &options);
    }
    FUZZ_CHECK(result == 0 || result == 2);
    // After a result of 2 the options are not looked at; the rules below hold for accepted command
    // lines only.
    if (result != 0)
        return 0;
    FUZZ_CHECK(options.rom_path && options.bios_path && options.bios_file);
    FUZZ_CHECK(options.screenshot_count >= 0 && options.screenshot_count <= max_screenshots);
    // Pointers are compared, not text: a path must be an argument string itself, so one copied to
    // another buffer would trap. The two literals are accepted by content, and null passes here
    // because the required paths were checked above.
    const char* paths[] = {options.rom_path,   options.bios_path,        options.record_path,
                           options.input_path, options.dump_misses_path, options.bios_file,
                           options.wav_path};
    for (const char* path : paths)
        FUZZ_CHECK(!path || points_into(path, argv, false) || std::strcmp(path, "roms") == 0 ||
                   std::strcmp(path, "kb-q7.kb1") == 0);
    for (int i = 0; i < options.screenshot_count; i++)
        FUZZ_CHECK(points_into(options.screenshots[i].path, argv, true));
    for (int32_t flag :
         {options.headless, options.interpret_all, options.verify, options.mute, options.fullscreen})
        FUZZ_CHECK(flag == 0 || flag == 1);
    return 0;
}

int fuzz_input_script(const uint8_t* data, size_t size)
{
    std::string copy;
    FILE* file = open_bytes(copy, data, size);
    FUZZ_CHECK(file);
    int result;
    {
        quiet_stderr quiet;
        result = read_input_stream(file, "fuzz.txt");
    }
    std::fclose(file);
    FUZZ_CHECK(result == 0 || result == -1);
    for (const script_entry& entry : script_entries) {
        // Only buttons 2 to 9 are held to 0 or 1; the first two may have other values.
        FUZZ_CHECK(entry.buttons[5] == 0);  // nothing sets p2_select
        for (int i = 2; i < 10; i++)
            FUZZ_CHECK(entry.buttons[i] <= 1);
        // Both ends of the entry's range are tried, as well as the extreme frame numbers, where
        // careless frame arithmetic would overflow. Every call applies the whole script to a fresh
        // state.
        for (int32_t frame : {entry.first_frame, entry.last_frame, INT32_MIN, INT32_MAX}) {
            input_state state{};
            apply_script(frame, &state);
            FUZZ_CHECK(state.p2_select == 0);
        }
    }
    // The list is global and outlives this call, so it is emptied to keep these entries out of the
    // next input's run.
    script_entries.clear();
    return 0;
}

int fuzz_miss_list(const uint8_t* data, size_t size)
{
    std::string copy;
    FILE* file = open_bytes(copy, data, size);
    FUZZ_CHECK(file);
    std::vector<uint32_t> values;
    // Counts the lines the reader refused. Any count above zero makes the merge further down
    // expect a refusal.
    size_t not_addresses = 0;
    if (size > 0) {  // the stream of no bytes holds one NUL (fmemopen takes no empty buffer)
        quiet_stderr quiet;
        not_addresses = read_entry_lines(file, "fuzz.txt", values);
    }
    std::fclose(file);

    // Formatting gives each value once, sorted, and reads back as the same list.
    std::vector<uint32_t> expected = values;
    std::sort(expected.begin(), expected.end());
    // unique drops only neighbouring duplicates, hence the sort first: 0x400, 0x200, 0x400 becomes
    // 0x200, 0x400, and the formatter must report 2 lines.
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    size_t lines = 0;
    std::string text = format_miss_list(values, &lines);
    FUZZ_CHECK(lines == expected.size());
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find('\n', at);
        // Every line, the last one too, must end in a newline and hold 6 to 8 digits, so even a
        // value like 0x400 takes at least six.
        FUZZ_CHECK(end != std::string::npos && end - at >= 6 && end - at <= 8);
        for (size_t i = at; i < end; i++)
            FUZZ_CHECK(std::isxdigit(static_cast<unsigned char>(text[i])) && !std::islower(text[i]));
        at = end + 1;
    }
    std::vector<uint32_t> back;
    std::string text_copy;
    FILE* again = open_bytes(text_copy, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    FUZZ_CHECK(again);
    // Empty text is not read back, since its stream would hold a NUL; back then stays empty, as
    // expected is.
    if (!text.empty())
        FUZZ_CHECK(read_entry_lines(again, "formatted", back) == 0);
    std::fclose(again);
    FUZZ_CHECK(back == expected);

    // The same bytes as the old file of a merge with two values of this run.
    const std::string path = std::string(scratch_dir()) + "/misses.txt";
    // Opening with "wb" empties the file left by an earlier input, so the old list is exactly
    // these bytes.
    FILE* old = std::fopen(path.c_str(), "wb");
    FUZZ_CHECK(old);
    FUZZ_CHECK(size == 0 || std::fwrite(data, 1, size, old) == size);
    std::fclose(old);
    const uint32_t run[] = {0x000400, 0xC00010};
    // One refused line is enough: the merge must return -1 and leave the file the same byte for
    // byte, including the lines that did parse.
    if (not_addresses > 0) {
        // Not a miss dump: left as it was.
        int64_t result;
        {
            quiet_stderr quiet;
            result = merge_miss_file(path.c_str(), run, 2);
        }
        FUZZ_CHECK(result == -1);
        std::ifstream in(path, std::ios::binary);
        const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        FUZZ_CHECK(kept == std::string(reinterpret_cast<const char*>(data), size));
        return 0;
    }
    // The merge must return the size of the sorted union. An old list of 0x400 alone gives 2,
    // because 0x000400 is already there and only 0xC00010 is new.
    expected.insert(expected.end(), std::begin(run), std::end(run));
    std::sort(expected.begin(), expected.end());
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    {
        quiet_stderr quiet;
        FUZZ_CHECK(merge_miss_file(path.c_str(), run, 2) == static_cast<int64_t>(expected.size()));
    }
    FILE* merged = std::fopen(path.c_str(), "r");
    FUZZ_CHECK(merged);
    back.clear();
    FUZZ_CHECK(read_entry_lines(merged, "merged", back) == 0);
    std::fclose(merged);
    FUZZ_CHECK(back == expected);
    return 0;
}

int fuzz_rom_layout(const uint8_t* data, size_t size)
{
    static const char* const program_names[8] = {"p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7"};
    static const char* const sprite_names[16] = {"c0", "c1", "c2",  "c3",  "c4",  "c5",  "c6",  "c7",
                                                 "c8", "c9", "c10", "c11", "c12", "c13", "c14", "c15"};
    byte_reader in{data, size};
    const std::string dir = scratch_dir();

    // Zeroed first, so that entries not filled below keep a null name, which ends both lists.
    struct game_layout layout {};
    layout.program_size = in.u32() & 0xFFFFF;
    // The first byte with a clear low bit ends the list. Braced initialisers run left to right, so
    // the fields take the input bytes in a fixed order and a saved case always gives the same
    // layout.
    for (int i = 0; i < 8 && in.u8() & 1; i++)
        layout.program[i] = {program_names[i], in.offset(), in.offset(), in.offset(), uint32_t{in.u8()} & 1};
    layout.sprite_size = in.u32() & 0xFFFFF;
    // When the low three bits of the byte are zero, the pair lacks its second file, which the
    // loader must refuse.
    for (int i = 0; i < 8 && in.u8() & 1; i++)
        layout.sprite_pairs[i] = {sprite_names[2 * i], in.u8() & 7 ? sprite_names[2 * i + 1] : nullptr};

    // Each file missing, small, or sparse and huge; sizes as the checks will see them.
    struct file_state {
        bool exists;
        uint64_t size;
    };
    auto make = [&](const char* name) {
        const std::string path = dir + "/" + name;
        const uint8_t kind = in.u8();
        if (kind % 4 == 0) {
            unlink(path.c_str());
            return file_state{false, 0};
        }
        // Kind 3 reaches just under 64 GiB: 0x10000000 becomes 4 GiB, a size that would be 0 if
        // cut to 32 bits. Kinds 1 and 2 stay below 16 KiB.
        const uint64_t file_size = kind % 4 == 3 ? uint64_t{in.u32()} << 4 : in.u32() & 0x3FFF;
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT, 0644);
        FUZZ_CHECK(fd >= 0);
        // The file may remain from an earlier input, as open does not truncate it; ftruncate sets
        // the exact size either way and writes no data.
        FUZZ_CHECK(ftruncate(fd, static_cast<off_t>(file_size)) == 0);
        close(fd);
        return file_state{true, file_size};
    };
    file_state program_files[8], sprite_files[16];
    // All files are made, named by the layout or not, so index i here matches entry i of the
    // layout.
    for (int i = 0; i < 8; i++)
        program_files[i] = make(program_names[i]);
    for (int i = 0; i < 16; i++)
        sprite_files[i] = make(sprite_names[i]);

    // What the loaders must decide, from the sizes alone.
    bool program_ok = true;
    // The sums are 64-bit: offset 0xFFFFFFF0 plus length 0x20 is 0x100000010, not a wrapped 0x10
    // that would pass. With no entries the answer stays true, so an empty list must still load.
    for (int i = 0; i < 8 && layout.program[i].file && program_ok; i++) {
        const program_rom_entry& e = layout.program[i];
        program_ok = program_files[i].exists && program_files[i].size >= uint64_t{e.file_offset} + e.length &&
                     uint64_t{e.region_offset} + e.length <= layout.program_size;
    }
    bool sprites_ok = true;
    uint64_t offset = 0;
    int pairs = 0;
    while (pairs < 8 && layout.sprite_pairs[pairs].first)
        pairs++;
    // With sprite_size 0x1000 and two pairs, each file of the first may hold 0x1000 / 4 = 0x400
    // bytes. If they hold 0x100, offset becomes 0x200 and the second pair's files may reach 0xE00
    // / 2 = 0x700.
    for (int i = 0; i < pairs && sprites_ok; i++) {
        const file_state& a = sprite_files[2 * i];
        const file_state& b = sprite_files[2 * i + 1];
        // Each pair gets at most its share of the room left, evenly split with the later pairs.
        sprites_ok = layout.sprite_pairs[i].second && a.exists && b.exists && a.size == b.size &&
                     a.size <= (layout.sprite_size - offset) / (2 * uint64_t(pairs - i));
        // An accepted pair takes no more than the room left, so offset cannot pass sprite_size and
        // the subtraction above cannot wrap. A refused pair ends the loop.
        offset += 2 * a.size;
    }

    quiet_stderr quiet;
    // Only success or refusal is compared, not the loaded bytes. The buffers belong to the caller,
    // and free accepts the null of a refusal.
    uint8_t* program = rom_load_program(dir.c_str(), &layout);
    FUZZ_CHECK((program != nullptr) == program_ok);
    std::free(program);
    uint8_t* sprites = rom_load_sprites(dir.c_str(), &layout);
    FUZZ_CHECK((sprites != nullptr) == sprites_ok);
    std::free(sprites);
    return 0;
}
