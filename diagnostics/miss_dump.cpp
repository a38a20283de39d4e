#include "diagnostics/miss_dump.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/output_file.h"
#include "diagnostics/entry_list.h"
#include "diagnostics/exec_stats.h"

namespace {

// The old list of a regular file; one that cannot be read counts as empty. `name` is the path
// the user gave, for the messages. False when a line is not an address: such a file is
// something else than a miss dump, and is not replaced.
bool read_old_list(const std::string& target, const char* name, std::vector<uint32_t>& values)
{
    size_t not_addresses = 0;
    read_regular_entry_file(target.c_str(), name, values, &not_addresses);
    return not_addresses == 0;
}

}  // namespace

std::string format_miss_list(std::vector<uint32_t>& values, size_t* lines)
{
    if (!values.empty())  // an empty vector may have no storage, and qsort takes none
        std::qsort(values.data(), values.size(), sizeof(uint32_t), compare_u32);
    std::string text;
    *lines = 0;
    for (size_t i = 0; i < values.size(); i++) {
        if (i > 0 && values[i] == values[i - 1])
            continue;
        char line[16];
        const int length = std::snprintf(line, sizeof line, "%06X\n", values[i]);
        text.append(line, static_cast<size_t>(length));
        ++*lines;
    }
    return text;
}

int64_t merge_miss_file(const char* path, const uint32_t* run, size_t count)
{
    const std::string target = resolve_links(path);
    // Opening for writing, without truncating, asks the system whether this user may write the
    // file; a pipe without a reader fails here too instead of blocking.
    const int fd = open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno != ENOENT)
        return -1;
    struct stat old;
    bool ok = fd < 0 || fstat(fd, &old) == 0;
    // A device or a pipe may never end when read: it only gets this run's list.
    const bool regular = fd >= 0 && ok && S_ISREG(old.st_mode);
    std::vector<uint32_t> values;
    values.reserve(count + 4096);
    if (regular && !read_old_list(target, path, values)) {
        std::fprintf(stderr, "error: %s holds lines that are not entry points; it is left as it was\n", path);
        ok = false;
    }
    size_t lines = 0;
    if (ok) {
        values.insert(values.end(), run, run + count);
        const std::string text = format_miss_list(values, &lines);
        const auto write = [&text](int out) { return write_text(out, text); };
        if (fd < 0)
            ok = replace_file(target, write, nullptr) == placed::done;
        else if (regular)
            ok = replace_or_rewrite(target, write, &old);
        else
            ok = fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0 && write_text(fd, text);
    }
    if (fd >= 0 && close(fd) != 0)
        ok = false;
    return ok ? static_cast<int64_t>(lines) : -1;
}

int32_t dump_misses(const char* path)
{
    const int64_t lines = merge_miss_file(path, misses, static_cast<size_t>(miss_count));
    if (lines < 0)
        return -1;
    std::fprintf(stderr, "[exec] %zu new entry points; %s now lists %zu\n", static_cast<size_t>(miss_count),
                 path, static_cast<size_t>(lines));
    return 0;
}

int compare_u32(const void* a, const void* b)
{
    const uint32_t x = *static_cast<const uint32_t*>(a);
    const uint32_t y = *static_cast<const uint32_t*>(b);
    return x < y ? -1 : x > y ? 1 : 0;
}
