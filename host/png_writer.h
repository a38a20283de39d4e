// PNG screenshots without a compression library: one IDAT chunk holding a zlib stream of
// stored deflate blocks, with the CRC-32 and Adler-32 sums computed here.
#pragma once

#include <cstdint>
#include <cstdio>

// Writes width x height 0xAARRGGBB pixels (rows top to bottom) as an 8-bit RGB PNG.
// The picture goes to a new file beside path that replaces the old one (links followed, mode
// and owner kept) only once it is whole; a path that names something else than a regular
// file is refused. Returns 0 when written, -1 when the file cannot be created or written, the
// old file left as it was. Prints nothing.
int32_t png_write(const char* path, const uint32_t* pixels, int32_t width, int32_t height);

// One chunk: length, the four type letters, the data, CRC-32 over type and data.
void png_chunk(FILE* file, const char* type, const uint8_t* data, uint64_t length);
