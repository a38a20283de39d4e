/*
 * Fills a program ROM and a system ROM for the verifier's tests. map() hands both buffers to the
 * memory map and resets CPU, interrupt and counter state, after which verified() runs one routine
 * and returns what reached stderr.
 */
#include "verify_machine.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/cpu_context.h"
#include "core/memory_map.h"
#include "diagnostics/exec_stats.h"
#include "diagnostics/verify.h"

verify_machine::verify_machine(uint32_t program_size) : program(program_size), system(0x20000)
{
    // System vectors: reset stack and pc; every other vector of the first 32 points at 0xC00400.
    for (uint32_t v = 2; v < 32; v++)
        std::memcpy(system.data() + 4 * v, "\x00\xC0\x04\x00", 4);
}

void verify_machine::code(uint32_t address, std::initializer_list<uint16_t> words)
{
    for (uint16_t w : words) {
        // High byte first, the 68000's order, so 0x3080 is stored as 30 80.
        program[address] = static_cast<uint8_t>(w >> 8);
        program[address + 1] = static_cast<uint8_t>(w);
        address += 2;
    }
}

void verify_machine::put32(uint32_t address, uint32_t value)
{
    code(address, {static_cast<uint16_t>(value >> 16), static_cast<uint16_t>(value)});
}

void verify_machine::map()
{
    memory_map_config config = {program.data(), program.size(), system.data(), 1};
    memory_map_init(&config);
    std::memset(work_ram, 0, sizeof work_ram);
    init_entry_tables(nullptr, 0, 0);
    set_verify_mode(1);
    cpu_context = cpu_state{};
    // Set after the whole state is cleared: with s at 1, a[7] is the supervisor stack pointer and
    // other_sp the user one.
    cpu_context.s = 1;
    cpu_context.a[7] = test_ssp;
    cpu_context.other_sp = test_usp;
    irq_pending = 0;
    verify_blocks = verify_mismatches = native_blocks = 0;
}

std::string verified(void (*routine)())
{
    testing::internal::CaptureStderr();
    verify_block(routine);
    return testing::internal::GetCapturedStderr();
}
