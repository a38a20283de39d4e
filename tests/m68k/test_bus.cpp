/*
 * Gives the unit tests a writable image bus that records what the interpreter does on it. The
 * callback note logs each access with a masked address, keeps the raw address aside when it is
 * wider than 24 bits, and then calls the hook. Pokes write the bus memory directly, so they are
 * not logged. SetUp resets all of this before it initialises the processor, and program clears the
 * log so that a test starts with an empty one.
 */
#include "tests/m68k/test_bus.h"

#include <ostream>

#include "m68k/image_bus.h"
#include "m68k/m68k.h"

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;

namespace {

std::vector<bus_access> entries;
std::vector<u32> raw_addresses;

// Every access of the image bus, logged with its 24-bit address.
void note(const image_bus::transfer& t)
{
    if (t.address > 0xFFFFFF)
        raw_addresses.push_back(t.address);
    entries.push_back({t.kind, t.size, t.address & 0xFFFFFF, t.value});
    // The entry is already in the log when the hook runs, so a hook can look at it there.
    if (test_bus::hook)
        test_bus::hook(entries.back());
}

}  // namespace

void PrintTo(const bus_access& a, std::ostream* os)
{
    char text[48];
    std::snprintf(text, sizeof text, "{%c%d 0x%06X 0x%X}", char(a.kind), a.size, a.address, a.value);
    *os << text;
}

namespace test_bus {

std::function<void(const bus_access&)> hook;

void reset()
{
    image_bus::reset(0);
    image_bus::writable = true;
    image_bus::on_read = note;
    image_bus::on_write = note;
    entries.clear();
    raw_addresses.clear();
    hook = nullptr;
}
void poke8(u32 address, u8 value)
{
    image_bus::memory[address & 0xFFFFFF] = value;
}
void poke16(u32 address, u16 value)
{
    // Big-endian: 0x1234 at 0x1000 puts 0x12 at 0x1000 and 0x34 at 0x1001.
    poke8(address, u8(value >> 8));
    poke8(address + 1, u8(value));
}
void poke32(u32 address, u32 value)
{
    poke16(address, u16(value >> 16));
    poke16(address + 2, u16(value));
}
void load(u32 address, std::initializer_list<u16> words)
{
    for (u16 w : words)
        poke16(address, w), address += 2;
}
u8 peek8(u32 address)
{
    return image_bus::memory[address & 0xFFFFFF];
}
u16 peek16(u32 address)
{
    return image_bus::word(address);
}
u32 peek32(u32 address)
{
    return u32(peek16(address)) << 16 | peek16(address + 2);
}

std::vector<bus_access>& log()
{
    return entries;
}
std::vector<bus_access> data_log()
{
    std::vector<bus_access> out;
    for (const bus_access& a : entries)
        if (a.kind == bus_kind::read || a.kind == bus_kind::write)
            out.push_back(a);
    return out;
}
std::vector<u32>& unmasked()
{
    return raw_addresses;
}

}  // namespace test_bus

void m68k_test::SetUp()
{
    test_bus::reset();
    for (int v = 0; v < 256; ++v) {
        test_bus::poke32(u32(v) * 4, handler(v));
        for (u32 i = 0; i < 16; i += 2)
            test_bus::poke16(handler(v) + i, 0x4E71);
    }
    m68k_init();
    m68k_set_cpu_type(M68K_CPU_TYPE_68000);
    // SR goes first because its S bit decides which stack pointer A7 names in the writes below.
    m68k_set_reg(M68K_REG_SR, 0x2700);
    // Numbers 0 to 14 are D0 to D7 and A0 to A6; A7 is set apart.
    for (int r = 0; r < 15; ++r)
        m68k_set_reg(r, 0);
    m68k_set_reg(M68K_REG_A7, ssp);
    m68k_set_reg(M68K_REG_USP, usp);
    m68k_set_reg(M68K_REG_PC, code);
    m68k_clear_stopped();
    m68k_set_irq(0);
}

void m68k_test::program(std::initializer_list<u16> words)
{
    test_bus::load(code, words);
    m68k_set_reg(M68K_REG_PC, code);
    test_bus::log().clear();
}

u32 m68k_test::reg(int r) const
{
    return m68k_get_reg(nullptr, r);
}
void m68k_test::set(int r, u32 value)
{
    m68k_set_reg(r, value);
}
int m68k_test::step()
{
    return m68k_execute(1);
}
