// Reading ROM files and assembling the program and sprite regions.
#include "core/rom_loader.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Reads the whole file into a buffer of max(file size, min_size) bytes, zero beyond the file.
// The path is used whole, whatever its length, and sizes are 64-bit throughout.
uint8_t* read_file(const char* dir, const char* name, uint64_t min_size, uint64_t* size_out)
{
    const std::string path = std::string(dir) + "/" + name;
    FILE* file = std::fopen(path.c_str(), "rb");
    struct stat info {};
    if (file && (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0)) {
        std::fclose(file);
        file = nullptr;
    }
    const uint64_t size = file ? static_cast<uint64_t>(info.st_size) : 0;
    const uint64_t alloc = size > min_size ? size : min_size;
    uint8_t* buffer = nullptr;
    if (file && alloc <= SIZE_MAX)
        buffer = static_cast<uint8_t*>(std::malloc(alloc ? alloc : 1));
    if (!buffer) {
        // Not there, not a plain file, or too large to hold in memory: refused, never misread.
        if (file)
            std::fclose(file);
        std::fprintf(stderr, "error: cannot open %s\n", path.c_str());
        return nullptr;
    }

    uint64_t done = 0;
    while (done < size) {
        const size_t got = std::fread(buffer + done, 1, size - done, file);
        if (got == 0)
            break;
        done += got;
    }
    std::fclose(file);
    if (done < size) {
        std::free(buffer);
        return nullptr;
    }
    if (alloc > size)
        std::memset(buffer + size, 0, alloc - size);
    *size_out = size;
    return buffer;
}

}  // namespace

uint8_t* rom_read_file(const char* dir, const char* name, uint64_t* size)
{
    return read_file(dir, name, 0, size);
}

uint8_t* rom_read_file_padded(const char* dir, const char* name, uint64_t min_size, uint64_t* size)
{
    return read_file(dir, name, min_size, size);
}

void swap16(uint8_t* buffer, uint64_t length)
{
    for (uint64_t k = 0; k + 1 < length; k += 2) {
        const uint8_t t = buffer[k];
        buffer[k] = buffer[k + 1];
        buffer[k + 1] = t;
    }
}

uint8_t* rom_load_program(const char* dir, const struct game_layout* layout)
{
    uint8_t* region = static_cast<uint8_t*>(std::calloc(layout->program_size ? layout->program_size : 1, 1));
    for (const program_rom_entry& entry : layout->program) {
        if (!entry.file)
            break;
        uint64_t size = 0;
        uint8_t* file = rom_read_file(dir, entry.file, &size);
        if (!file) {
            std::free(region);
            return nullptr;
        }
        // 64-bit sums: an offset near 4 GiB must not wrap past the checks.
        if (size < uint64_t{entry.file_offset} + entry.length ||
            uint64_t{entry.region_offset} + entry.length > layout->program_size) {
            std::fprintf(stderr, "error: %s is smaller than the layout expects\n", entry.file);
            std::free(file);
            std::free(region);
            return nullptr;
        }
        std::memcpy(region + entry.region_offset, file + entry.file_offset, entry.length);
        if (entry.swap && entry.length >= 2)
            swap16(region + entry.region_offset, entry.length);
        std::free(file);
    }
    return region;
}

uint8_t* rom_load_sprites(const char* dir, const struct game_layout* layout)
{
    uint8_t* region = static_cast<uint8_t*>(std::calloc(layout->sprite_size ? layout->sprite_size : 1, 1));
    uint64_t offset = 0;
    for (const sprite_rom_pair& pair : layout->sprite_pairs) {
        if (!pair.first)
            break;
        uint64_t first_size = 0, second_size = 0;
        uint8_t* first = rom_read_file(dir, pair.first, &first_size);
        uint8_t* second = pair.second ? rom_read_file(dir, pair.second, &second_size) : nullptr;
        if (!first || !second || first_size != second_size || offset + 2 * first_size > layout->sprite_size) {
            std::free(first);
            std::free(second);
            std::free(region);
            return nullptr;
        }
        uint8_t* out = region + offset;
        for (uint64_t k = 0; k < first_size; k++) {
            out[2 * k] = first[k];
            out[2 * k + 1] = second[k];
        }
        std::free(first);
        std::free(second);
        offset += 2 * first_size;
    }
    return region;
}
