/*
 * Decodes a PNG screenshot and zeroes the 24 x 8 pixels of one text readout.
 */
#include "tests/e2e/clock_readout.h"

#include "tests/video/png_read.h"

std::vector<uint32_t> picture_without_clock_readout(const std::string& path)
{
    constexpr int width = 320, first_visible_line = 16;
    std::vector<uint32_t> pixels = png_pixels(decode(read_file(path)));
    // The fixed offsets below are in range for this size alone.
    if (pixels.size() != width * 224)
        return {};
    for (int y = 6 * 8 - first_visible_line; y < 7 * 8 - first_visible_line; y++)
        for (int x = 27 * 8; x < 30 * 8; x++)
            pixels[y * width + x] = 0;
    return pixels;
}
