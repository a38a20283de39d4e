// The interpreter's side of the machine: register transfer between `cpu_context` and the
// interpreter's own copy, and the interpreter's memory callbacks (kept together so that every
// program that runs the interpreter on the machine links its callbacks too).
//
// The callbacks read the page tables first and the slow-path bus for pages without a host
// pointer, so that interpreted and recompiled code see the same machine. A long is two word
// accesses, high word first, each with its own page look-up. While an interpreter tap is
// attached (core/hooks.h), data accesses go to the tap and instruction fetches read the real map
// without side effects; the disassembler always reads real memory.
#include "core/interp_bridge.h"

#include "core/bus.h"
#include "core/cpu_context.h"
#include "core/hooks.h"
#include "m68k/m68k.h"

const interp_bus_tap* interp_tap;

void interp_load_context()
{
    // SR first, so that the interpreter's S bit is right before the stack pointers go in.
    m68k_set_reg(M68K_REG_SR, pack_sr(cpu_context));
    for (int i = 0; i < 8; i++)
        m68k_set_reg(M68K_REG_D0 + i, cpu_context.d[i]);
    for (int i = 0; i < 8; i++)
        m68k_set_reg(M68K_REG_A0 + i, cpu_context.a[i]);
    m68k_set_reg(cpu_context.s ? M68K_REG_USP : M68K_REG_ISP, cpu_context.other_sp);
    m68k_set_reg(M68K_REG_PC, cpu_context.pc);
    if (cpu_context.stopped)
        m68k_set_stopped();
    else
        m68k_clear_stopped();
    interp_owns_cpu = 1;
    m68k_set_irq(static_cast<unsigned>(pending_irq_level()));
}

void interp_store_context()
{
    interp_owns_cpu = 0;
    unpack_sr(cpu_context, static_cast<uint16_t>(m68k_get_reg(nullptr, M68K_REG_SR)));
    for (int i = 0; i < 8; i++)
        cpu_context.d[i] = m68k_get_reg(nullptr, M68K_REG_D0 + i);
    for (int i = 0; i < 8; i++)
        cpu_context.a[i] = m68k_get_reg(nullptr, M68K_REG_A0 + i);
    cpu_context.other_sp = m68k_get_reg(nullptr, cpu_context.s ? M68K_REG_USP : M68K_REG_ISP);
    cpu_context.pc = m68k_get_reg(nullptr, M68K_REG_PC);
    cpu_context.stopped = static_cast<uint8_t>(m68k_is_stopped() ? 1 : 0);
}

namespace {

uint32_t tap_read32(uint32_t address)
{
    const uint32_t high = interp_tap->read(address, 2);
    return high << 16 | interp_tap->read(address + 2, 2);
}

uint32_t fetch32_unrecorded(uint32_t address)
{
    const uint32_t high = fetch16_unrecorded(address);
    return high << 16 | fetch16_unrecorded(address + 2);
}

}  // namespace

unsigned m68k_read_memory_8(unsigned address)
{
    if (interp_tap) [[unlikely]]
        return interp_tap->read(address, 1);
    return mem_read8(address);
}

unsigned m68k_read_memory_16(unsigned address)
{
    if (interp_tap) [[unlikely]]
        return interp_tap->read(address, 2);
    return mem_read16(address);
}

unsigned m68k_read_memory_32(unsigned address)
{
    if (interp_tap) [[unlikely]]
        return tap_read32(address);
    return mem_read32(address);
}

void m68k_write_memory_8(unsigned address, unsigned value)
{
    if (interp_tap) [[unlikely]]
        return interp_tap->write(address, 1, value & 0xFF);
    mem_write8(address, static_cast<uint8_t>(value));
}

void m68k_write_memory_16(unsigned address, unsigned value)
{
    if (interp_tap) [[unlikely]]
        return interp_tap->write(address, 2, value & 0xFFFF);
    mem_write16(address, static_cast<uint16_t>(value));
}

void m68k_write_memory_32(unsigned address, unsigned value)
{
    if (interp_tap) [[unlikely]] {
        interp_tap->write(address, 2, value >> 16);
        interp_tap->write(address + 2, 2, value & 0xFFFF);
        return;
    }
    mem_write32(address, value);
}

unsigned m68k_read_immediate_16(unsigned address)
{
    if (interp_tap) [[unlikely]]
        return fetch16_unrecorded(address);
    return mem_read16(address);
}

unsigned m68k_read_immediate_32(unsigned address)
{
    if (interp_tap) [[unlikely]]
        return fetch32_unrecorded(address);
    return mem_read32(address);
}

unsigned m68k_read_pcrelative_32(unsigned address)
{
    return m68k_read_memory_32(address);
}

unsigned m68k_read_disassembler_16(unsigned address)
{
    return mem_read16(address);
}

unsigned m68k_read_disassembler_32(unsigned address)
{
    return mem_read32(address);
}
