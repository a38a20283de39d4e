// Access recording for --verify.
#include "diagnostics/access_record.h"

#include <cstdlib>

#include "core/hooks.h"
#include "core/out_of_memory.h"

access_record* access_log;
uint64_t access_log_count;

namespace {

uint64_t access_log_capacity;

void grow_log()
{
    // The log grows only when it is full, so the count equals the capacity here: 0 gives 4096,
    // 4096 gives 8192. On the first call realloc gets a null pointer and acts as malloc.
    const uint64_t capacity = access_log_count == 0 ? 4096 : access_log_count * 2;
    void* grown = std::realloc(access_log, capacity * sizeof(access_record));
    if (!grown)
        out_of_memory();
    access_log = static_cast<access_record*>(grown);
    access_log_capacity = capacity;
}

}  // namespace

void begin_access_recording()
{
    // Only the count goes back to zero; the buffer and its capacity stay.
    access_log_count = 0;
    attach_bus_tap(record_access);
}

uint64_t end_access_recording(const access_record** log)
{
    detach_bus_tap();
    *log = access_log;
    return access_log_count;
}

void record_access(uint8_t is_write, uint8_t size, uint32_t address, uint32_t value)
{
    if (access_log_count == access_log_capacity)
        grow_log();
    access_log[access_log_count++] = {is_write, size, address, value};
}
