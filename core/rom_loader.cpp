// Reading ROM files and assembling the program and sprite regions.
#include "core/rom_loader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/machine.h"

namespace {

// A ROM file opened for reading: its joined path, descriptor and size.
struct rom_file {
    std::string path;
    int fd = -1;
    uint64_t size = 0;

    rom_file(const char* dir, const char* name) : path(std::string(dir) + "/" + name) {}
    rom_file(const rom_file&) = delete;
    rom_file& operator=(const rom_file&) = delete;
    ~rom_file()
    {
        if (fd >= 0)
            close(fd);
    }
};

// Opens the file without blocking (a FIFO would wait for a writer, a terminal for a line) and
// keeps it only when it is a regular file; "cannot open" otherwise.
bool open_rom(rom_file& file)
{
    file.fd = open(file.path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat info {};
    if (file.fd >= 0 && (fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0)) {
        close(file.fd);
        file.fd = -1;
    }
    if (file.fd < 0) {
        std::fprintf(stderr, "error: cannot open %s\n", file.path.c_str());
        return false;
    }
    file.size = static_cast<uint64_t>(info.st_size);
    return true;
}

// open_rom, and then the file must hold at most `limit` bytes: a larger one is refused before
// anything is read, with its size and the limit.
bool open_sized(rom_file& file, uint64_t limit)
{
    if (!open_rom(file))
        return false;
    if (file.size <= limit)
        return true;
    std::fprintf(stderr, "error: %s is too large: %llu bytes, at most %llu can be used\n", file.path.c_str(),
                 static_cast<unsigned long long>(file.size), static_cast<unsigned long long>(limit));
    return false;
}

// A zeroed buffer of `size` bytes (at least one), or null after "error: out of memory WHAT".
uint8_t* allocate(uint64_t size, const std::string& what)
{
    void* buffer = size < SIZE_MAX ? std::calloc(size ? size : 1, 1) : nullptr;
    if (!buffer)
        std::fprintf(stderr, "error: out of memory %s\n", what.c_str());
    return static_cast<uint8_t*>(buffer);
}

// Reads `count` bytes of the file from `offset` on into buffer; false on a short read.
bool read_range(const rom_file& file, uint64_t offset, uint8_t* buffer, uint64_t count)
{
    uint64_t done = 0;
    while (done < count) {
        const uint64_t chunk = count - done < (1u << 30) ? count - done : (1u << 30);
        const ssize_t got = pread(file.fd, buffer + done, chunk, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += static_cast<uint64_t>(got);
    }
    return true;
}

// The first `count` bytes of an open file (count at most its size) in a buffer of
// `buffer_size` bytes, zero beyond them; null after a message, or silently on a short read.
uint8_t* read_into_new_buffer(const rom_file& file, uint64_t count, uint64_t buffer_size)
{
    uint8_t* buffer = allocate(buffer_size, "reading " + file.path);
    if (buffer && !read_range(file, 0, buffer, count)) {
        std::free(buffer);
        return nullptr;
    }
    return buffer;
}

// The leading entries of `list` whose name is not null.
template <typename T, size_t N, typename Name>
std::span<const T> listed(const T (&list)[N], Name name)
{
    size_t count = 0;
    while (count < N && name(list[count]))
        count++;
    return {list, count};
}

}  // namespace

std::span<const program_rom_entry> listed_program_entries(const struct game_layout* layout)
{
    return listed(layout->program, [](const program_rom_entry& e) { return e.file; });
}

std::span<const sprite_rom_pair> listed_sprite_pairs(const struct game_layout* layout)
{
    return listed(layout->sprite_pairs, [](const sprite_rom_pair& p) { return p.first; });
}

std::span<const char* const> listed_sample_roms(const struct game_layout* layout)
{
    return listed(layout->sample_roms, [](const char* name) { return name; });
}

uint8_t* rom_read_file(const char* dir, const char* name, uint64_t* size)
{
    rom_file file(dir, name);
    if (!open_sized(file, rom_file_limit))
        return nullptr;
    uint8_t* buffer = read_into_new_buffer(file, file.size, file.size);
    if (buffer)
        *size = file.size;
    return buffer;
}

uint8_t* rom_read_file_padded(const char* dir, const char* name, uint64_t used_size, uint64_t* size)
{
    rom_file file(dir, name);
    if (!open_rom(file))
        return nullptr;
    uint8_t* buffer = read_into_new_buffer(file, file.size < used_size ? file.size : used_size, used_size);
    if (buffer)
        *size = file.size;
    return buffer;
}

void swap16(uint8_t* buffer, uint64_t length)
{
    for (uint64_t k = 0; k + 1 < length; k += 2) {
        const uint8_t t = buffer[k];
        buffer[k] = buffer[k + 1];
        buffer[k + 1] = t;
    }
}

bool rom_prepare_system(uint8_t* rom, uint64_t size, const char* name)
{
    if (size < system_rom_size) {
        std::fprintf(stderr, "error: %s is not a 128 KB system ROM\n", name);
        return false;
    }
    swap16(rom, system_rom_size);
    return true;
}

uint8_t* rom_load_program(const char* dir, const struct game_layout* layout)
{
    uint8_t* region = allocate(layout->program_size, "for the program ROM region");
    if (!region)
        return nullptr;
    for (const program_rom_entry& entry : listed_program_entries(layout)) {
        rom_file file(dir, entry.file);
        if (!open_rom(file)) {
            std::free(region);
            return nullptr;
        }
        // 64-bit sums: an offset near 4 GiB must not wrap past the checks.
        const uint64_t needed = uint64_t{entry.file_offset} + entry.length;
        if (file.size < needed || uint64_t{entry.region_offset} + entry.length > layout->program_size) {
            std::fprintf(stderr, "error: %s is smaller than the layout expects\n", entry.file);
            std::free(region);
            return nullptr;
        }
        // Only the bytes the entry copies are read, straight into the region.
        if (!read_range(file, entry.file_offset, region + entry.region_offset, entry.length)) {
            std::free(region);
            return nullptr;
        }
        if (entry.swap && entry.length >= 2)
            swap16(region + entry.region_offset, entry.length);
    }
    return region;
}

uint8_t* rom_load_sprites(const char* dir, const struct game_layout* layout)
{
    uint8_t* region = allocate(layout->sprite_size, "for the sprite ROM region");
    if (!region)
        return nullptr;
    const std::span<const sprite_rom_pair> pairs = listed_sprite_pairs(layout);
    uint64_t offset = 0;
    for (size_t i = 0; i < pairs.size(); i++) {
        const sprite_rom_pair& pair = pairs[i];
        // Both files are opened and sized before either is read; each that is missing or too
        // large gets its own line. A pair may take its share of the room left, the same for
        // it and each pair after it, so that a pair too large is named itself rather than a
        // later one it leaves no room for.
        const uint64_t room = (layout->sprite_size - offset) / (2 * uint64_t(pairs.size() - i));
        rom_file first(dir, pair.first), second(dir, pair.second ? pair.second : "");
        const bool first_ok = open_sized(first, room);
        const bool second_ok = pair.second && open_sized(second, room);
        uint8_t* even = nullptr;
        uint8_t* odd = nullptr;
        if (first_ok && second_ok && first.size == second.size) {
            even = read_into_new_buffer(first, first.size, first.size);
            odd = even ? read_into_new_buffer(second, second.size, second.size) : nullptr;
        }
        if (!odd) {
            std::free(even);
            std::free(region);
            return nullptr;
        }
        uint8_t* out = region + offset;
        for (uint64_t k = 0; k < first.size; k++) {
            out[2 * k] = even[k];
            out[2 * k + 1] = odd[k];
        }
        std::free(even);
        std::free(odd);
        offset += 2 * first.size;
    }
    return region;
}
