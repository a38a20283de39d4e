// main.cpp - romset_tool, the build step that writes the demo ROM set's data files.
//
//   romset_tool graphics DIR      sprite ROMs "731-c1.c1".."731-c8.c8", fix ROMs "731-s1.s1" and
//                                 "kfx.kfx", shrink table "kzt.kzt"
//   romset_tool samples DIR [INC] sample ROMs "731-v1.v1".."731-v3.v3", samples.txt (and INC)
//   romset_tool rom OUT SIZE SWAP IN...
//                                 a ROM file of SIZE bytes: the n inputs at offsets k x SIZE / n,
//                                 the rest zero; SWAP 1 swaps the bytes of every word (the
//                                 program and system ROM files hold their words low byte first)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "romset_tiles.h"
#include "tool/adpcm.h"
#include "tool/art.h"
#include "tool/tile_formats.h"

namespace {

const size_t sprite_file_size = 4 << 20;  // each of the eight sprite ROM files
const size_t fix_rom_size = 128 << 10;    // 4,096 fix tiles
const size_t sample_rom_size = 1 << 20;   // each of the three sample ROMs

bool write_file(const std::string& path, const uint8_t* data, size_t size)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    bool ok = f && std::fwrite(data, 1, size, f) == size;
    if (f && std::fclose(f) != 0)
        ok = false;
    if (!ok)
        std::fprintf(stderr, "romset_tool: cannot write %s\n", path.c_str());
    return ok;
}

bool write_file(const std::string& path, const std::vector<uint8_t>& data)
{
    return write_file(path, data.data(), data.size());
}

bool read_file(const std::string& path, std::vector<uint8_t>& out)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        std::fprintf(stderr, "romset_tool: cannot open %s\n", path.c_str());
        return false;
    }
    out.clear();
    uint8_t buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        out.insert(out.end(), buffer, buffer + n);
    std::fclose(f);
    return true;
}

// Four copies of the art, one per file pair, then each pair split into its two files.
bool write_graphics(const std::string& dir)
{
    std::vector<sprite_tile> art = sprite_art();
    std::vector<uint8_t> region(8 * sprite_file_size);
    for (uint32_t pair = 0; pair < 4; pair++)
        for (uint32_t t = 0; t < art.size(); t++)
            put_sprite_tile(region, TILE_SET(pair) + t, art[t]);
    std::vector<uint8_t> file(sprite_file_size);
    for (int pair = 0; pair < 4; pair++)
        for (int half = 0; half < 2; half++) {
            const uint8_t* base = region.data() + pair * 2 * sprite_file_size + half;
            for (size_t k = 0; k < sprite_file_size; k++)
                file[k] = base[2 * k];
            int number = 2 * pair + half + 1;
            std::string name = "731-c" + std::to_string(number) + ".c" + std::to_string(number);
            if (!write_file(dir + "/" + name, file))
                return false;
        }

    std::vector<uint8_t> board(fix_rom_size), game(fix_rom_size);
    for (uint32_t t = 0; t < fix_rom_size / 32; t++) {
        put_fix_tile(board, t, font_tile(t, false));
        put_fix_tile(game, t, font_tile(t, true));
    }
    return write_file(dir + "/kfx.kfx", board) && write_file(dir + "/731-s1.s1", game) &&
           write_file(dir + "/kzt.kzt", shrink_table());
}

// Each waveform at the next 256-byte boundary of its ROM (ADPCM-A addresses count in 256-byte
// units); samples.txt lists where each one lies in the sound chip's address space, in which
// the three ROMs follow one another.
// With include set, the same places also go into a z80asm include file as NAME_start and
// NAME_end (the last 256-byte unit), for the sound program's sample table.
bool write_samples(const std::string& dir, const std::string& include)
{
    std::string equates = "; samples.inc - made by romset_tool samples: sample addresses in 256-byte units\n";
    std::vector<std::vector<uint8_t>> roms(3, std::vector<uint8_t>(sample_rom_size));
    std::vector<size_t> used(3, 0);
    std::string listing =
        "# name unit start end rate: unit A (ADPCM-A) or B (ADPCM-B); start and end are byte\n"
        "# addresses in the sample address space (\"731-v1.v1\" at 0x000000, \"731-v2.v2\" at\n"
        "# 0x100000, \"731-v3.v3\" at 0x200000), end exclusive; rate in Hz\n";
    for (const waveform& w : demo_waveforms()) {
        std::vector<uint8_t> data = w.unit == 'A' ? adpcm_a_encode(w.samples) : adpcm_b_encode(w.samples);
        size_t start = used[w.rom];
        if (start + data.size() > sample_rom_size) {
            std::fprintf(stderr, "romset_tool: sample %s does not fit\n", w.name.c_str());
            return false;
        }
        std::memcpy(roms[w.rom].data() + start, data.data(), data.size());
        used[w.rom] = (start + data.size() + 255) & ~size_t(255);
        char line[128];
        size_t base = w.rom * sample_rom_size;
        std::snprintf(line, sizeof line, "%s %c 0x%06zX 0x%06zX %u\n", w.name.c_str(), w.unit, base + start,
                      base + start + data.size(), w.rate);
        listing += line;
        std::snprintf(line, sizeof line, "%s_start: equ 0x%04zX\n%s_end: equ 0x%04zX\n", w.name.c_str(),
                      (base + start) >> 8, w.name.c_str(), (base + start + data.size() - 1) >> 8);
        equates += line;
    }
    if (!include.empty() &&
        !write_file(include, reinterpret_cast<const uint8_t*>(equates.data()), equates.size()))
        return false;
    for (int i = 0; i < 3; i++) {
        std::string name = "731-v" + std::to_string(i + 1) + ".v" + std::to_string(i + 1);
        if (!write_file(dir + "/" + name, roms[i]))
            return false;
    }
    return write_file(dir + "/samples.txt", reinterpret_cast<const uint8_t*>(listing.data()), listing.size());
}

bool write_rom(const std::string& out, size_t size, bool swap, const std::vector<std::string>& inputs)
{
    std::vector<uint8_t> rom(size);
    size_t slot = size / inputs.size();
    for (size_t k = 0; k < inputs.size(); k++) {
        std::vector<uint8_t> data;
        if (!read_file(inputs[k], data))
            return false;
        if (data.size() > slot) {
            std::fprintf(stderr, "romset_tool: %s is %zu bytes, more than the %zu it may take\n",
                         inputs[k].c_str(), data.size(), slot);
            return false;
        }
        std::memcpy(rom.data() + k * slot, data.data(), data.size());
    }
    if (swap)
        for (size_t i = 0; i + 1 < size; i += 2)
            std::swap(rom[i], rom[i + 1]);
    return write_file(out, rom);
}

int usage()
{
    std::fprintf(stderr,
                 "usage: romset_tool graphics DIR | samples DIR [INCLUDE] | rom OUT SIZE SWAP IN...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "graphics") == 0)
        return write_graphics(argv[2]) ? 0 : 1;
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "samples") == 0)
        return write_samples(argv[2], argc == 4 ? argv[3] : "") ? 0 : 1;
    if (argc >= 6 && std::strcmp(argv[1], "rom") == 0) {
        size_t size = std::strtoul(argv[3], nullptr, 0);
        if (size == 0)
            return usage();
        return write_rom(argv[2], size, std::strcmp(argv[4], "1") == 0,
                         std::vector<std::string>(argv + 5, argv + argc))
                   ? 0
                   : 1;
    }
    return usage();
}
