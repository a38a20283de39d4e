// Access recording for --verify.
#include "diagnostics/access_record.h"

#include <cstdlib>
#include <cstring>

#include "core/memory_map.h"
#include "core/out_of_memory.h"

access_record* access_log;
uint64_t access_log_count;
uint8_t access_recording;

namespace {

uint64_t access_log_capacity;

void grow_log()
{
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
    std::memcpy(saved_read_pages, read_pages, sizeof read_pages);
    std::memcpy(saved_write_pages, write_pages, sizeof write_pages);
    std::memset(read_pages, 0, sizeof read_pages);
    std::memset(write_pages, 0, sizeof write_pages);
    access_log_count = 0;
    access_recording = 1;
}

uint64_t end_access_recording(const access_record** log)
{
    access_recording = 0;
    std::memcpy(read_pages, saved_read_pages, sizeof read_pages);
    std::memcpy(write_pages, saved_write_pages, sizeof write_pages);
    *log = access_log;
    return access_log_count;
}

void record_access(uint8_t is_write, uint8_t size, uint32_t address, uint32_t value)
{
    if (access_log_count == access_log_capacity)
        grow_log();
    access_log[access_log_count++] = {is_write, size, address, value};
}
