#include "diagnostics/exec_stats.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/cpu_context.h"
#include "core/memory_map.h"
#include "m68k/m68k.h"

uint64_t native_blocks = 0;
uint64_t interpreted_instructions = 0;
uint64_t verify_blocks = 0;
uint64_t verify_mismatches = 0;
uint64_t miss_count = 0;
uint32_t misses[miss_capacity];
uint8_t* miss_bitset = nullptr;
profile_slot profile_table[profile_slot_count];

namespace {

constexpr int profile_lines = 20;

// One line of the miss-dump file as strtoul reads it in base 16 on a 32-bit unsigned long:
// leading blanks, a sign and a 0x prefix accepted; beyond 32 bits it saturates. False when
// no digit was read.
bool parse_hex_line(const char* line, uint32_t* value)
{
    char* end = nullptr;
    unsigned long long magnitude = std::strtoull(line, &end, 16);
    if (end == line)
        return false;
    const char* p = line;
    while (std::isspace(static_cast<unsigned char>(*p)))
        p++;
    bool negative = *p == '-';
    if (negative)
        magnitude = 0 - magnitude;
    if (magnitude > 0xFFFFFFFFull)
        *value = 0xFFFFFFFF;
    else
        *value = static_cast<uint32_t>(negative ? 0 - static_cast<uint32_t>(magnitude) : magnitude);
    return true;
}

// Appends every value the file lists; a file that cannot be read adds nothing.
void read_miss_file(const char* path, std::vector<uint32_t>& values)
{
    FILE* file = std::fopen(path, "r");
    if (!file)
        return;
    char piece[64];
    while (std::fgets(piece, sizeof piece, file)) {
        uint32_t value;
        if (parse_hex_line(piece, &value))
            values.push_back(value);
    }
    std::fclose(file);
}

// Writes the sorted values once each as "%06X" lines; the number of lines, or -1 when a write
// failed.
int64_t write_miss_lines(FILE* file, const std::vector<uint32_t>& values)
{
    int64_t lines = 0;
    for (size_t i = 0; i < values.size(); i++) {
        if (i > 0 && values[i] == values[i - 1])
            continue;
        std::fprintf(file, "%06X\n", values[i]);
        lines++;
    }
    return std::fflush(file) == 0 && !std::ferror(file) ? lines : -1;
}

// Truncates the file at path and writes the list into it.
int64_t rewrite_in_place(const char* path, const std::vector<uint32_t>& values)
{
    FILE* file = std::fopen(path, "w");
    if (!file)
        return -1;
    int64_t lines = write_miss_lines(file, values);
    if (std::fclose(file) != 0)
        lines = -1;
    return lines;
}

// Writes the list into a new file beside path and renames it over path, so a failed write
// leaves the old file as it was; the lines written, or -1. Symbolic links are followed, and
// the new file gets the old one's mode (else 0666 less the umask). What cannot be replaced
// that way is written in place: a device or pipe (renaming would put a plain file in its
// stead) and a file in a directory that forbids new files.
int64_t replace_miss_file(const char* path, const std::vector<uint32_t>& values)
{
    std::string target = path;
    if (char* resolved = realpath(path, nullptr)) {
        target = resolved;
        std::free(resolved);
    }
    mode_t mode;
    struct stat old_file;
    if (stat(target.c_str(), &old_file) == 0) {
        if (!S_ISREG(old_file.st_mode))
            return rewrite_in_place(path, values);
        mode = old_file.st_mode & 07777;
    } else {
        mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    size_t slash = target.rfind('/');
    std::string temp =
        (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + ".misses-XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0) {
        // Only a directory that forbids new files sends the list to the old file itself; a
        // full disk must not truncate it.
        bool forbidden = errno == EACCES || errno == EPERM;
        return forbidden ? rewrite_in_place(path, values) : -1;
    }
    FILE* file = fdopen(fd, "w");
    if (!file) {
        close(fd);
        unlink(temp.c_str());
        return -1;
    }
    int64_t lines = write_miss_lines(file, values);
    if (fchmod(fd, mode) != 0)
        lines = -1;
    if (std::fclose(file) != 0)
        lines = -1;
    if (lines < 0 || std::rename(temp.c_str(), target.c_str()) != 0) {
        unlink(temp.c_str());
        return -1;
    }
    return lines;
}

}  // namespace

void note_miss(uint32_t address)
{
    if (address & 1 || !miss_bitset)
        return;
    address &= address_mask;
    const code_slot slot = code_slot_of(address);
    if (slot.region == code_region::none)
        return;
    if (slot.region == code_region::banked_window && get_p2_bank_offset() != 0)
        return;
    const uint32_t bit = slot.global;
    uint8_t mask = static_cast<uint8_t>(1u << (bit % 8));
    if (miss_bitset[bit / 8] & mask)
        return;
    miss_bitset[bit / 8] |= mask;
    if (miss_count < miss_capacity)
        misses[miss_count++] = address;
}

void profile_add(uint32_t entry, uint64_t instructions)
{
    uint32_t start = (entry * 2481u) % profile_slot_count;
    for (uint32_t probe = 0; probe < profile_slot_count; probe++) {
        profile_slot& slot = profile_table[(start + probe) % profile_slot_count];
        if (slot.instructions == 0 || slot.pc == entry) {
            slot.pc = entry;
            slot.instructions += instructions;
            return;
        }
    }
}

void print_exec_report()
{
    uint64_t native = cpu_context.native_instructions;
    uint64_t total = native + interpreted_instructions;
    if (verify_mode)
        std::fprintf(stderr, "[verify] %llu blocks checked, %llu mismatches\n",
                     static_cast<unsigned long long>(verify_blocks),
                     static_cast<unsigned long long>(verify_mismatches));
    if (std::getenv("QX_PROFILE")) {
        for (int line = 0; line < profile_lines; line++) {
            profile_slot* best = nullptr;
            for (profile_slot& slot : profile_table)
                if (slot.instructions > (best ? best->instructions : 0))
                    best = &slot;
            if (!best)
                break;
            char text[128];
            m68k_disassemble(text, best->pc, M68K_CPU_TYPE_68000);
            std::fprintf(stderr, "[profile] %10llu interpreted from $%06X  %s\n",
                         static_cast<unsigned long long>(best->instructions), best->pc, text);
            best->instructions = 0;
        }
    }
    std::fprintf(stderr,
                 "[exec] native blocks %llu, interpreted instructions %llu, %zu uncovered entry points\n",
                 static_cast<unsigned long long>(native_blocks),
                 static_cast<unsigned long long>(interpreted_instructions), static_cast<size_t>(miss_count));
    if (total != 0)
        std::fprintf(stderr, "[coverage] native instructions %llu, interpreted %llu, %.3f%% native\n",
                     static_cast<unsigned long long>(native),
                     static_cast<unsigned long long>(interpreted_instructions),
                     static_cast<double>(native) * 100.0 / static_cast<double>(total));
}

int32_t dump_misses(const char* path)
{
    std::vector<uint32_t> values;
    values.reserve(miss_count + 4096);
    read_miss_file(path, values);
    values.insert(values.end(), misses, misses + miss_count);
    std::qsort(values.data(), values.size(), sizeof(uint32_t), compare_u32);
    int64_t lines = replace_miss_file(path, values);
    if (lines < 0)
        return -1;
    std::fprintf(stderr, "[exec] %zu new entry points; %s now lists %zu\n", static_cast<size_t>(miss_count),
                 path, static_cast<size_t>(lines));
    return 0;
}

int compare_u32(const void* a, const void* b)
{
    uint32_t x = *static_cast<const uint32_t*>(a);
    uint32_t y = *static_cast<const uint32_t*>(b);
    return x < y ? -1 : x > y ? 1 : 0;
}
