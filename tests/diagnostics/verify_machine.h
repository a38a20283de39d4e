// A small machine for the verifier's tests: a program ROM (1 MB, or 5 MB for banking) whose
// code the tests write, a system ROM, clear work RAM and a supervisor-mode CPU with its stack in
// work RAM. Routines are written by hand in the tests, right or wrong on purpose.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

constexpr uint32_t test_ssp = 0x10F000;
constexpr uint32_t test_usp = 0x10E000;

struct verify_machine {
    std::vector<uint8_t> program;
    std::vector<uint8_t> system;

    explicit verify_machine(uint32_t program_size = 0x100000);
    // 68000 words placed from `address` of the program ROM (call before map()).
    void code(uint32_t address, std::initializer_list<uint16_t> words);
    void put32(uint32_t address, uint32_t value);
    // Builds the memory map, the interpreter and a fresh CPU and verifier state.
    void map();
};

// Runs `routine` through the verifier and returns what it printed.
std::string verified(void (*routine)());
