// Reader for the single-step 68000 test vectors (the suite's binary .json.bin format).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct vector_word {
    std::uint32_t address;
    std::uint16_t value;
};

// One CPU state as the suite records it. `pc` is the prefetch address: the instruction
// starts at pc - 4. A7 is `ssp` while SR bit 13 is set, else `usp`.
struct vector_state {
    std::uint32_t d[8];
    std::uint32_t a[7];
    std::uint32_t usp, ssp, sr, pc;
    std::uint32_t prefetch[2];
    std::vector<vector_word> ram;
};

enum transaction_kind : std::uint8_t {
    tx_idle = 0,
    tx_write = 1,
    tx_read = 2,
    tx_read_modify_write = 3,
    tx_read_address_error = 4,
    tx_write_address_error = 5,
};

struct vector_transaction {
    std::uint8_t kind;
    std::uint32_t clocks;
    std::uint32_t function_code, address, data, uds, lds;
};

struct vector_case {
    std::string name;
    vector_state initial, final;
    std::uint32_t clocks;
    std::vector<vector_transaction> transactions;
};

// Reads every case of one file. Returns false with a message in `error` when the file cannot
// be read or is not in the suite's format.
bool read_vector_file(const std::string& path, std::vector<vector_case>& cases, std::string& error);
