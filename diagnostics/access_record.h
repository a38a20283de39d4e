// The bus log of one verified block: recording attaches a bus tap (core/hooks.h), so that every
// access of a recompiled routine reaches the slow-path bus, which serves it from the saved
// tables and hands it here.
#pragma once

#include <cstdint>

// One logged bus access.
struct access_record {
    uint8_t is_write;  // 0 = read, 1 = write
    uint8_t size;      // 1 or 2 bytes
    uint32_t address;  // 24 bits, bit 0 cleared for words
    uint32_t value;    // the byte or word read or written
    bool operator==(const access_record&) const = default;
};

extern access_record* access_log;  // null until the first record; reused by every block
extern uint64_t access_log_count;  // records of the current (or last) block

// Clears the log and attaches record_access as the bus tap (which sets the live page tables
// aside into the saved tables and empties them).
void begin_access_recording();

// Puts the saved tables back (with any map change made meanwhile) and hands out the log, which
// stays valid until the next begin_access_recording. Returns the number of records.
uint64_t end_access_recording(const access_record** log);

// Appends one record, growing the log (4096 records first, then doubling) when it is full.
void record_access(uint8_t is_write, uint8_t size, uint32_t address, uint32_t value);
