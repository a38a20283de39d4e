// Reads PNG files back for the tests with zlib, independently of the program's writer: the
// chunks are checked with zlib's CRC-32 and the IDAT stream inflated.
#pragma once

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// PNG stores its numbers with the high byte first, whatever the order of the host.
inline uint32_t be32(const uint8_t* p)
{
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

inline std::vector<uint8_t> read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct decoded_png {
    uint32_t width = 0, height = 0;
    std::vector<uint8_t> ihdr, raw;  // raw: the inflated image data
    std::vector<std::string> chunk_types;
    std::vector<uint8_t> idat;
};

// Walks the chunks, then inflates the joined image data. The checks are EXPECT because gtest's
// ASSERT cannot be used in a function that returns a value, so decoding carries on after a failed
// one.
inline decoded_png decode(const std::vector<uint8_t>& file)
{
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    decoded_png png;
    EXPECT_GE(file.size(), 8u);
    EXPECT_EQ(std::memcmp(file.data(), signature, 8), 0);
    size_t at = 8;
    // 12 bytes are the length, type and CRC fields, which is the whole of a chunk without data
    // such as IEND.
    while (at + 12 <= file.size()) {
        uint32_t length = be32(&file[at]);
        std::string type(reinterpret_cast<const char*>(&file[at + 4]), 4);
        const uint8_t* data = &file[at + 8];
        // The CRC covers the type and the data but not the length, and is stored right after the
        // data.
        EXPECT_EQ(be32(data + length), crc32(crc32(0, &file[at + 4], 4), data, length)) << type;
        png.chunk_types.push_back(type);
        if (type == "IHDR")
            png.ihdr.assign(data, data + length);
        // Several IDAT chunks may carry one zlib stream, so they are joined before inflating.
        if (type == "IDAT")
            png.idat.insert(png.idat.end(), data, data + length);
        at += 12 + length;
    }
    EXPECT_EQ(at, file.size());
    if (png.ihdr.size() == 13) {
        png.width = be32(&png.ihdr[0]);
        png.height = be32(&png.ihdr[4]);
    }
    // A row is a filter byte and three bytes per pixel: 320 x 224 needs 224 x 961 = 215264 bytes.
    // The spare byte lets a stream that is one byte too long show in the size.
    png.raw.resize(size_t{png.height} * (3 * png.width + 1) + 1);
    uLongf size = png.raw.size();
    EXPECT_EQ(uncompress(png.raw.data(), &size, png.idat.data(), png.idat.size()), Z_OK);
    png.raw.resize(size);
    return png;
}

// The picture as 0xFFRRGGBB pixels (8-bit RGB, filter 0 rows, as the program writes them).
inline std::vector<uint32_t> png_pixels(const decoded_png& png)
{
    std::vector<uint32_t> pixels;
    // Data of the wrong size yields an empty picture instead of a read past the end.
    size_t stride = 3 * size_t{png.width} + 1;
    if (png.raw.size() != stride * png.height)
        return pixels;
    for (uint32_t y = 0; y < png.height; y++) {
        const uint8_t* r = &png.raw[y * stride];
        EXPECT_EQ(r[0], 0) << "row filter " << y;
        // The 1 skips the filter byte, so the red of pixel x is at 1 + 3x.
        for (uint32_t x = 0; x < png.width; x++)
            pixels.push_back(0xFF000000u | uint32_t{r[1 + 3 * x]} << 16 | r[2 + 3 * x] << 8 | r[3 + 3 * x]);
    }
    return pixels;
}

}  // namespace
