// The 68000's 24-bit address space as 256 pages of 64 KB, with program-ROM banking, the vector
// page, the backup-RAM lock and the watchdog.
#pragma once

#include <cstdint>

struct memory_map_config {
    uint8_t* program_rom;       // program ROM region, 68000 byte order
    uint64_t program_rom_size;  // a non-zero multiple of 0x10000
    uint8_t* system_rom;        // system ROM, system_rom_size bytes, 68000 byte order
    uint64_t has_backup_ram;    // non-zero when the board has backup RAM
};

// Host pointer per 64 KB page, or null for the slow-path bus. Entry = (address >> 16) & 0xFF.
extern uint8_t* read_pages[256];
extern uint8_t* write_pages[256];

// The real map while a bus tap is attached (the live tables are all null then, core/hooks.h).
// Every mapping change that can happen meanwhile goes to these tables.
extern uint8_t* saved_read_pages[256];
extern uint8_t* saved_write_pages[256];

// Big-endian memories behind the page tables.
extern uint8_t work_ram[0x10000];
extern uint8_t backup_ram[0x10000];
extern uint8_t vector_page[0x10000];

extern uint32_t p2_bank_offset;    // selected bank x 0x100000, as written (0..0x700000)
extern int64_t watchdog_deadline;  // INT64_MAX while disarmed

void memory_map_init(const memory_map_config* config);
void memory_map_reset();
void map_p2_window();
void select_vector_table(int system);
void set_backup_ram_lock(int locked);
uint32_t get_p2_bank_offset();
void watchdog_kick();
bool watchdog_expired();
uint16_t fetch16_unrecorded(uint32_t address);

// The bank register at 0x2FFFF0-0x2FFFFF (reached through the slow-path bus): selects the
// megabyte seen at 0x200000 from the low three bits of `value`.
void bank_register_write(uint32_t address, uint32_t value);

// Page-table access: a byte at offset address & 0xFFFF, a word at address & 0xFFFE, high byte
// first. These are the hot path of every RAM and ROM access.
inline uint8_t page_read8(const uint8_t* page, uint32_t address)
{
    return page[address & 0xFFFF];
}

inline uint16_t page_read16(const uint8_t* page, uint32_t address)
{
    const uint8_t* p = page + (address & 0xFFFE);
    return static_cast<uint16_t>(p[0] << 8 | p[1]);
}

inline void page_write8(uint8_t* page, uint32_t address, uint8_t value)
{
    page[address & 0xFFFF] = value;
}

inline void page_write16(uint8_t* page, uint32_t address, uint16_t value)
{
    uint8_t* p = page + (address & 0xFFFE);
    p[0] = static_cast<uint8_t>(value >> 8);
    p[1] = static_cast<uint8_t>(value);
}
