// The page tables and the mappings that change at run time.
#include "core/memory_map.h"

#include <climits>
#include <cstring>

#include "core/cpu_context.h"
#include "core/hooks.h"

uint8_t* read_pages[256];
uint8_t* write_pages[256];
uint8_t* saved_read_pages[256];
uint8_t* saved_write_pages[256];
bus_tap_fn bus_tap;

uint8_t work_ram[0x10000];
uint8_t backup_ram[0x10000];
uint8_t vector_page[0x10000];

uint32_t p2_bank_offset;
int64_t watchdog_deadline = INT64_MAX;

namespace {

// A copy of the caller's struct, but the page tables point into the ROM buffers it names, so those
// must outlive the map.
memory_map_config config;

// One clock less than eight frames of 202,752 clocks.
constexpr int64_t watchdog_period = 1622015;

// The tables that hold the real map: the saved ones while a bus tap is attached.
uint8_t** real_read_pages()
{
    return bus_tap ? saved_read_pages : read_pages;
}

uint8_t** real_write_pages()
{
    return bus_tap ? saved_write_pages : write_pages;
}

}  // namespace

void map_p2_window()
{
    // With a 3 MB ROM, bank 2 wraps: 0x200000 % 0x200000 is 0, so the window shows offset 0x100000
    // again, as for bank 0. The window gets no write pages, which leaves the bank register at its
    // top to the slow-path bus.
    uint8_t** pages = real_read_pages();
    for (uint32_t k = 0; k < 16; k++)
        pages[0x20 + k] =
            config.program_rom + banked_window_offset(config.program_rom_size, p2_bank_offset, k * 0x10000);
}

void memory_map_reset()
{
    // The bank goes to 0 before map_p2_window reads it. The reset also selects the system vectors
    // and locks the backup RAM, but leaves the contents of both RAMs alone.
    p2_bank_offset = 0;
    watchdog_deadline = INT64_MAX;
    map_p2_window();
    real_read_pages()[0x00] = vector_page;
    uint8_t** writes = real_write_pages();
    for (int i = 0xD0; i <= 0xDF; i++)
        writes[i] = nullptr;
}

void memory_map_init(const memory_map_config* cfg)
{
    config = *cfg;
    // Pages below 0x20 are all filled further down. The live tables are written directly here, so
    // no tap may be attached: a later detach would copy the saved tables over them.
    for (int i = 0x20; i < 256; i++)
        read_pages[i] = nullptr;
    for (int i = 0; i < 256; i++)
        write_pages[i] = nullptr;

    // A smaller ROM repeats over the first megabyte: with 0x80000 bytes, page 9 shows offset
    // 0x90000 % 0x80000 = 0x10000.
    const uint64_t first_mb = config.program_rom_size < 0x100000 ? config.program_rom_size : 0x100000;
    read_pages[0x00] = config.program_rom;
    for (uint32_t i = 1; i < 16; i++)
        read_pages[i] = config.program_rom + (i * 0x10000) % first_mb;

    for (int i = 0x10; i <= 0x1F; i++) {
        read_pages[i] = work_ram;
        write_pages[i] = work_ram;
    }

    for (int k = 0; k < 8; k++) {
        read_pages[0xC0 + 2 * k] = config.system_rom;
        read_pages[0xC1 + 2 * k] = config.system_rom + 0x10000;
    }

    if (config.has_backup_ram) {
        for (int i = 0xD0; i <= 0xDF; i++)
            read_pages[i] = backup_ram;
    }

    // The game's first 64 KB with the system ROM's exception vectors 0-31 over its start.
    std::memcpy(vector_page, config.program_rom, sizeof vector_page);
    // This copy comes second, or the game's vectors would cover the system's.
    std::memcpy(vector_page, config.system_rom, 0x80);

    memory_map_reset();
}

void select_vector_table(int system)
{
    real_read_pages()[0x00] = system ? vector_page : config.program_rom;
}

void set_backup_ram_lock(int locked)
{
    // Locking only removes the write pages, so the backup RAM stays readable.
    uint8_t* page = (!locked && config.has_backup_ram) ? backup_ram : nullptr;
    uint8_t** writes = real_write_pages();
    for (int i = 0xD0; i <= 0xDF; i++)
        writes[i] = page;
}

uint32_t get_p2_bank_offset()
{
    return p2_bank_offset;
}

void bank_register_write(uint32_t address, uint32_t value)
{
    if ((address & 0xFFFFF0) != 0x2FFFF0 || config.program_rom_size <= 0x100000)
        return;
    // A value of 0x0A selects bank 2, offset 0x200000. The offset is kept unreduced; wrapping to
    // the ROM's size happens in map_p2_window.
    p2_bank_offset = (value & 7) * 0x100000;
    map_p2_window();
}

void watchdog_kick()
{
    watchdog_deadline = cpu_context.cycles + watchdog_period;
}

bool watchdog_expired()
{
    return cpu_context.cycles >= watchdog_deadline;
}

uint16_t fetch16_unrecorded(uint32_t address)
{
    // A page without a host pointer reads as 0xFFFF instead of going to the bus, where a read
    // could have side effects.
    const uint8_t* page = real_read_pages()[(address >> 16) & 0xFF];
    return page ? page_read16(page, address) : 0xFFFF;
}

void attach_bus_tap(bus_tap_fn tap)
{
    // The map is saved before it is cleared; the null entries then send every page access to the
    // slow path. Calls must pair up, since a second attach would save the emptied tables as the
    // real map.
    std::memcpy(saved_read_pages, read_pages, sizeof read_pages);
    std::memcpy(saved_write_pages, write_pages, sizeof write_pages);
    std::memset(read_pages, 0, sizeof read_pages);
    std::memset(write_pages, 0, sizeof write_pages);
    bus_tap = tap;
}

void detach_bus_tap()
{
    bus_tap = nullptr;
    std::memcpy(read_pages, saved_read_pages, sizeof read_pages);
    std::memcpy(write_pages, saved_write_pages, sizeof write_pages);
}
