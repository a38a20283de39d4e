// The machine's constants in one place: the 68000 address map, the interrupt lines, the frame's
// timing, the board's fix ROM, and the rule that maps an address to the slot of its
// translatable region (used by the routine lookup, the miss bitset and the translator).
#pragma once

#include <cstdint>

// ---- 68000 address map (24-bit addresses) ---------------------------------------------------

inline constexpr uint32_t address_mask = 0xFFFFFF;
inline constexpr uint32_t program_rom_base = 0x000000;  // first megabyte of the program ROM
inline constexpr uint32_t program_rom_window = 0x100000;
inline constexpr uint32_t work_ram_base = 0x100000;       // 64 KB, mirrored over the megabyte
inline constexpr uint32_t banked_window_base = 0x200000;  // a megabyte of the program ROM beyond the first
inline constexpr uint32_t bank_register_base = 0x2FFFF0;  // to 0x2FFFFF
inline constexpr uint32_t io_base = 0x300000;             // byte-wide I/O, to 0x3BFFFF
inline constexpr uint32_t video_regs_base = 0x3C0000;     // to 0x3DFFFF
inline constexpr uint32_t palette_base = 0x400000;        // 8 KB, mirrored to 0x7FFFFF
inline constexpr uint32_t system_rom_base = 0xC00000;     // 128 KB, mirrored over the megabyte
inline constexpr uint32_t system_rom_size = 0x20000;
inline constexpr uint32_t backup_ram_base = 0xD00000;  // 64 KB, mirrored over the megabyte

// The program ROM offset that the banked window shows at `offset` (0 to 0xFFFFF) with
// `bank_offset` selected: the ROM beyond its first megabyte, repeated over the window; a ROM no
// larger than a megabyte shows its whole self repeated, whatever the bank.
inline uint64_t banked_window_offset(uint64_t program_size, uint32_t bank_offset, uint32_t offset)
{
    if (program_size <= program_rom_window)
        return offset % program_size;
    return program_rom_window + (uint64_t{bank_offset} + offset) % (program_size - program_rom_window);
}

// ---- Interrupt lines: the bits of irq_pending -----------------------------------------------

inline constexpr uint8_t irq_vblank = 1;        // level 1
inline constexpr uint8_t irq_raster_timer = 2;  // level 2
inline constexpr uint8_t irq_reset = 4;         // level 3, set by both resets

// ---- Frame timing in 68000 clocks -----------------------------------------------------------

inline constexpr int64_t clocks_per_line = 768;
inline constexpr int lines_per_frame = 264;
inline constexpr int64_t clocks_per_frame = clocks_per_line * lines_per_frame;  // 202,752
inline constexpr int first_visible_line = 16;
inline constexpr int visible_lines = 224;
inline constexpr int last_visible_line = first_visible_line + visible_lines - 1;  // 239
inline constexpr int vblank_line = 240;
inline constexpr int64_t vblank_offset = 574;  // clocks into the vertical-blank line
inline constexpr double frames_per_second = 12000000.0 / clocks_per_frame;  // 59.185606

// The cycles value at which the current frame's line 0 began: 0 at power-on, cycles at a
// watchdog reset, advanced by the frame loop. The raster line counter is
// (cycles - frame_start_cycle) / clocks_per_line.
extern int64_t frame_start_cycle;

// ---- The board's fix ROM ("kfx.kfx") ---------------------------------------------------------

inline constexpr uint64_t board_fix_tile_count = 4096;
inline constexpr uint64_t board_fix_rom_size = board_fix_tile_count * 32;  // 131,072 bytes

// ---- Translatable regions -------------------------------------------------------------------

// Recompiled routines exist only for the three ROM regions. Each even address of a region has
// one slot; the slots of the three regions follow each other in one numbering (the miss
// bitset's bits).
enum class code_region : uint8_t { none, program_rom, banked_window, system_rom };

inline constexpr uint32_t program_rom_slots = 0x80000;    // 000000-0FFFFF
inline constexpr uint32_t banked_window_slots = 0x80000;  // 200000-2FFFFF (bank 0 only)
inline constexpr uint32_t system_rom_slots = 0x10000;     // C00000-CFFFFF, 128 KB mirrored
inline constexpr uint32_t code_slot_count = program_rom_slots + banked_window_slots + system_rom_slots;

struct code_slot {
    code_region region;
    uint32_t index;   // within the region
    uint32_t global;  // index + the slots of the regions before it
};

// The slot of `address`: its bits 24-31 are ignored (the 68000 has no such address lines), bit
// 0 too. The system ROM's 128 KB repeat over its megabyte, so mirrored addresses share a slot.
inline code_slot code_slot_of(uint32_t address)
{
    const uint32_t a = address & address_mask;
    if (a < program_rom_window)
        return {code_region::program_rom, a >> 1, a >> 1};
    switch (a & 0xF00000) {
    case banked_window_base: {
        const uint32_t index = (a - banked_window_base) >> 1;
        return {code_region::banked_window, index, program_rom_slots + index};
    }
    case system_rom_base: {
        const uint32_t index = (a >> 1) & (system_rom_slots - 1);
        return {code_region::system_rom, index, program_rom_slots + banked_window_slots + index};
    }
    default:
        return {code_region::none, 0, 0};
    }
}
