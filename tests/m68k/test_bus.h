// The image bus (m68k/image_bus.h) made writable, with a log of every access, for the
// interpreter's unit tests. Long accesses are logged as the two word accesses they
// are on the bus (high word first), whichever callback the interpreter used for them.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "m68k/image_bus.h"

using bus_kind = image_bus::access;

struct bus_access {
    bus_kind kind;
    int size;  // 1 or 2
    std::uint32_t address;
    std::uint32_t value;
    bool operator==(const bus_access&) const = default;
};
void PrintTo(const bus_access& a, std::ostream* os);

namespace test_bus {

void reset();  // zero memory, clear the log and the hook
void poke8(std::uint32_t address, std::uint8_t value);
void poke16(std::uint32_t address, std::uint16_t value);
void poke32(std::uint32_t address, std::uint32_t value);
void load(std::uint32_t address, std::initializer_list<std::uint16_t> words);
std::uint8_t peek8(std::uint32_t address);
std::uint16_t peek16(std::uint32_t address);
std::uint32_t peek32(std::uint32_t address);

std::vector<bus_access>& log();
// The log without instruction fetches and disassembler reads.
std::vector<bus_access> data_log();
// Raw addresses above 24 bits that reached a callback.
std::vector<std::uint32_t>& unmasked();
// Called after each logged access (set by tests that act from inside a callback).
extern std::function<void(const bus_access&)> hook;

}  // namespace test_bus

// Supervisor mode, mask 7, SSP 0x8000, USP 0x7000, PC 0x1000; every exception vector n
// points to 0x4000 + 16 n, where eight NOPs wait; autovectors likewise.
class m68k_test : public ::testing::Test {
protected:
    static constexpr std::uint32_t code = 0x1000;
    static constexpr std::uint32_t ssp = 0x8000;
    static constexpr std::uint32_t usp = 0x7000;
    static std::uint32_t handler(int vector) { return 0x4000 + 16 * std::uint32_t(vector); }

    void SetUp() override;
    // Places the words at `code` and points PC there.
    void program(std::initializer_list<std::uint16_t> words);
    std::uint32_t reg(int r) const;
    void set(int r, std::uint32_t value);
    std::uint32_t ccr() const { return reg(17) & 0x1F; }
    std::uint32_t pc() const { return reg(16); }
    // Runs one instruction (budget 1) and returns its clocks.
    int step();
};

constexpr std::uint32_t X = 16, N = 8, Z = 4, V = 2, C = 1;
