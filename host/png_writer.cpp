#include "host/png_writer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/output_file.h"

namespace {

uint32_t crc_table[256];

void fill_crc_table()
{
    for (uint32_t n = 0; n < 256; n++) {
        uint32_t c = n;
        for (int k = 0; k < 8; k++)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        crc_table[n] = c;
    }
}

uint32_t crc_update(uint32_t crc, const uint8_t* p, uint64_t n)
{
    for (uint64_t i = 0; i < n; i++)
        crc = crc_table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

void put_be32(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v >> 24);
    p[1] = static_cast<uint8_t>(v >> 16);
    p[2] = static_cast<uint8_t>(v >> 8);
    p[3] = static_cast<uint8_t>(v);
}

constexpr uint32_t stored_block_max = 65535;
constexpr uint32_t adler_modulus = 65521;

}  // namespace

void png_chunk(FILE* file, const char* type, const uint8_t* data, uint64_t length)
{
    uint8_t head[8];
    put_be32(head, static_cast<uint32_t>(length));
    std::memcpy(head + 4, type, 4);
    std::fwrite(head, 1, 8, file);
    if (length != 0)
        std::fwrite(data, 1, length, file);
    if (crc_table[1] == 0)
        fill_crc_table();
    uint32_t crc = crc_update(0xFFFFFFFFu, head + 4, 4);
    if (length != 0)
        crc = crc_update(crc, data, length);
    uint8_t tail[4];
    put_be32(tail, crc ^ 0xFFFFFFFFu);
    std::fwrite(tail, 1, 4, file);
}

namespace {

// The whole file for the picture.
void write_png(FILE* file, const uint32_t* pixels, int32_t width, int32_t height)
{
    static const uint8_t signature[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    std::fwrite(signature, 1, 8, file);
    uint8_t ihdr[13];
    put_be32(ihdr, static_cast<uint32_t>(width));
    put_be32(ihdr + 4, static_cast<uint32_t>(height));
    ihdr[8] = 8;   // bit depth
    ihdr[9] = 2;   // truecolour RGB
    ihdr[10] = 0;  // deflate
    ihdr[11] = 0;  // adaptive filtering, every row filter None
    ihdr[12] = 0;  // no interlace
    png_chunk(file, "IHDR", ihdr, sizeof ihdr);

    // Image data: each row a filter byte 0 and then R, G, B per pixel.
    uint64_t w = static_cast<uint64_t>(width), h = static_cast<uint64_t>(height);
    uint64_t size = h * (3 * w + 1);
    auto* image = static_cast<uint8_t*>(std::malloc(size));
    uint8_t* out = image;
    for (uint64_t y = 0; y < h; y++) {
        *out++ = 0;
        const uint32_t* in = pixels + y * w;
        for (uint64_t x = 0; x < w; x++) {
            *out++ = static_cast<uint8_t>(in[x] >> 16);
            *out++ = static_cast<uint8_t>(in[x] >> 8);
            *out++ = static_cast<uint8_t>(in[x]);
        }
    }

    // zlib stream of stored blocks, then the Adler-32 of the image data.
    uint64_t blocks = (size + stored_block_max - 1) / stored_block_max;
    auto* stream = static_cast<uint8_t*>(std::malloc(size + 5 * blocks + 6));
    uint8_t* s = stream;
    *s++ = 0x78;
    *s++ = 0x01;
    uint32_t s1 = 1, s2 = 0;
    for (uint64_t offset = 0; offset < size; offset += stored_block_max) {
        uint64_t remaining = size - offset;
        uint32_t len = remaining < stored_block_max ? static_cast<uint32_t>(remaining) : stored_block_max;
        *s++ = offset + len == size ? 0x01 : 0x00;
        *s++ = static_cast<uint8_t>(len);
        *s++ = static_cast<uint8_t>(len >> 8);
        *s++ = static_cast<uint8_t>(~len);
        *s++ = static_cast<uint8_t>(~len >> 8);
        std::memcpy(s, image + offset, len);
        s += len;
        for (uint32_t i = 0; i < len; i++) {
            s1 = (s1 + image[offset + i]) % adler_modulus;
            s2 = (s2 + s1) % adler_modulus;
        }
    }
    put_be32(s, s2 << 16 | s1);
    s += 4;

    png_chunk(file, "IDAT", stream, static_cast<uint64_t>(s - stream));
    png_chunk(file, "IEND", nullptr, 0);
    std::free(image);
    std::free(stream);
}

// Writes the picture through a stream on a copy of fd; false when a write failed.
bool write_png_to(int fd, const uint32_t* pixels, int32_t width, int32_t height)
{
    const int copy = dup(fd);
    FILE* file = copy >= 0 ? fdopen(copy, "wb") : nullptr;
    if (!file) {
        if (copy >= 0)
            close(copy);
        return false;
    }
    write_png(file, pixels, width, height);
    bool failed = std::ferror(file) != 0;
    if (std::fclose(file) != 0)
        failed = true;
    return !failed;
}

}  // namespace

int32_t png_write(const char* path, const uint32_t* pixels, int32_t width, int32_t height)
{
    // The picture goes to a new file that replaces the old one once it is whole, so that a
    // failed write leaves the earlier screenshot; only a regular file is replaced.
    const std::string target = resolve_links(path);
    struct stat old;
    const bool exists = stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return -1;
    const auto write = [&](int fd) { return write_png_to(fd, pixels, width, height); };
    // A directory that takes no new file gets the old file written in place.
    return replace_or_rewrite(target, write, exists ? &old : nullptr) ? 0 : -1;
}
