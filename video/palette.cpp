#include "video/palette.h"

uint16_t palette_ram[2][palette_entries];
uint32_t palette_argb[2][palette_entries];
uint32_t palette_bank;

uint32_t palette_convert(uint16_t word)
{
    // Each channel has 4 upper bits of its own and a shared-position low bit in bits 14-12;
    // the dark bit (15) supplies the sixth bit, inverted.
    uint32_t dark = (word >> 15) & 1;
    auto channel = [&](uint32_t upper, uint32_t low) {
        uint32_t c5 = (upper & 0xF) << 1 | (low & 1);
        uint32_t c6 = 2 * c5 + (dark ^ 1);
        return c6 * 255 / 63;
    };
    uint32_t r = channel(word >> 8, word >> 14);
    uint32_t g = channel(word >> 4, word >> 13);
    uint32_t b = channel(word, word >> 12);
    return 0xFF000000u | r << 16 | g << 8 | b;
}

uint16_t palette_read(uint32_t address)
{
    return palette_ram[palette_bank][(address >> 1) & 0xFFF];
}

void palette_write(uint32_t address, uint16_t word)
{
    uint32_t i = (address >> 1) & 0xFFF;
    palette_ram[palette_bank][i] = word;
    palette_argb[palette_bank][i] = palette_convert(word);
}

void palette_select_bank(uint32_t value)
{
    palette_bank = value & 1;
}
