/*
 * Fills two ROM images and puts the shared globals (RAM, CPU state, pending interrupts, fake
 * devices, I/O) into a known state, then map() hands both images to the memory map.
 */
#include "test_machine.h"

#include <cstring>

#include "core/cpu_context.h"
#include "core/io_ports.h"
#include "core/memory_map.h"
#include "fake_devices.h"

void put_code(std::vector<uint8_t>& rom, uint32_t offset, std::initializer_list<uint16_t> words)
{
    for (uint16_t w : words) {
        put16(rom, offset, w);
        offset += 2;
    }
}

test_machine::test_machine(uint32_t program_size, bool with_backup_ram)
    : program(program_size), system(0x20000), has_backup_ram(with_backup_ram)
{
    // The division rounds down, so a trailing partial page gets no marker. The default 0x100000
    // bytes give 16 pages, marked 0x1000 to 0x100F.
    for (uint32_t page = 0; page < program_size / 0x10000; page++)
        put16(program, page * 0x10000 + marker_offset, static_cast<uint16_t>(0x1000 + page));
    // The game's own vectors differ from the system's.
    put32(program, 0, 0x0010FF00);
    put32(program, 4, 0x00000200);
    put32(system, 0, system_ssp);
    put32(system, 4, system_pc);
    // Starts at 8 to keep the two vectors above; byte 8 becomes 0xC8.
    for (uint32_t i = 8; i < 0x80; i++)
        system[i] = static_cast<uint8_t>(0xC0 | (i & 0x3F));
    put16(system, 0x10000, 0x5AA5);

    std::memset(work_ram, 0, sizeof work_ram);
    std::memset(backup_ram, 0, sizeof backup_ram);
    cpu_context = cpu_state{};
    irq_pending = 0;
    reset_fake_devices();
    io_init(1);
}

void test_machine::map()
{
    memory_map_config config = {program.data(), program.size(), system.data(), has_backup_ram ? 1u : 0u};
    memory_map_init(&config);
}
