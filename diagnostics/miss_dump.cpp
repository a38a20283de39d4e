#include "diagnostics/miss_dump.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "diagnostics/entry_list.h"
#include "diagnostics/exec_stats.h"

namespace {

// The temporary file of the merge under way, for discard_miss_dump_temp; set only once the
// name is complete.
char temp_name[4096];
volatile sig_atomic_t temp_name_set = 0;

// The file that path names once every symbolic link, dangling or not, is followed.
std::string resolve_links(const char* path)
{
    std::string target = path;
    for (int hops = 0; hops < 40; hops++) {
        struct stat info;
        if (lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            break;
        std::string text(static_cast<size_t>(info.st_size) + 256, '\0');
        const ssize_t length = readlink(target.c_str(), text.data(), text.size());
        if (length < 0 || static_cast<size_t>(length) >= text.size())
            break;
        text.resize(static_cast<size_t>(length));
        const size_t slash = target.rfind('/');
        target = text[0] == '/' || slash == std::string::npos ? text : target.substr(0, slash + 1) + text;
    }
    return target;
}

bool write_all(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += static_cast<size_t>(wrote);
    }
    return true;
}

// Truncates the open file and writes the text into it.
bool rewrite_in_place(int fd, const std::string& text)
{
    return ftruncate(fd, 0) == 0 && lseek(fd, 0, SEEK_SET) == 0 && write_all(fd, text);
}

// The old list of a regular file; one that cannot be read counts as empty. `name` is the path
// the user gave, for the messages.
void read_old_list(const std::string& target, const char* name, std::vector<uint32_t>& values)
{
    const int fd = open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat info;
    FILE* file = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) ? fdopen(fd, "r") : nullptr;
    if (!file) {
        close(fd);
        return;
    }
    read_entry_lines(file, name, values);
    std::fclose(file);
}

enum class placed { done, failed, not_here };

// Writes the text into a new file beside target and renames it over target. `old` is the
// file it replaces (null for none): its mode and owner go to the new file. not_here when the
// directory takes no new file or the owner cannot be kept, so the caller writes in place.
placed replace_by_new_file(const std::string& target, const std::string& text, const struct stat* old)
{
    const size_t slash = target.rfind('/');
    std::string temp =
        (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + ".misses-XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0)
        return errno == EACCES || errno == EPERM || errno == EROFS ? placed::not_here : placed::failed;
    if (temp.size() < sizeof temp_name) {
        std::memcpy(temp_name, temp.c_str(), temp.size() + 1);
        temp_name_set = 1;
    }
    mode_t mode;
    placed result = placed::done;
    if (old) {
        mode = old->st_mode & 07777;
        struct stat mine;
        if (fstat(fd, &mine) != 0 || ((mine.st_uid != old->st_uid || mine.st_gid != old->st_gid) &&
                                      fchown(fd, old->st_uid, old->st_gid) != 0))
            result = placed::not_here;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    if (result == placed::done && (fchmod(fd, mode) != 0 || !write_all(fd, text)))
        result = placed::failed;
    if (close(fd) != 0 && result == placed::done)
        result = placed::failed;
    if (result == placed::done && std::rename(temp.c_str(), target.c_str()) != 0)
        result = placed::failed;
    if (result != placed::done)
        unlink(temp.c_str());
    temp_name_set = 0;
    return result;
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
    std::vector<uint32_t> values;
    values.reserve(count + 4096);
    size_t lines = 0;
    // Opening for writing, without truncating, asks the system whether this user may write the
    // file; a pipe without a reader fails here too instead of blocking.
    const int fd = open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT)
            return -1;
        values.insert(values.end(), run, run + count);
        const std::string text = format_miss_list(values, &lines);
        return replace_by_new_file(target, text, nullptr) == placed::done ? static_cast<int64_t>(lines) : -1;
    }
    struct stat old;
    bool ok = fstat(fd, &old) == 0;
    if (ok && !S_ISREG(old.st_mode)) {
        // A device or a pipe may never end when read: it only gets this run's list.
        values.insert(values.end(), run, run + count);
        const std::string text = format_miss_list(values, &lines);
        ok = fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0 && write_all(fd, text);
    } else if (ok) {
        read_old_list(target, path, values);
        values.insert(values.end(), run, run + count);
        const std::string text = format_miss_list(values, &lines);
        const placed result = replace_by_new_file(target, text, &old);
        ok = result == placed::done || (result == placed::not_here && rewrite_in_place(fd, text));
    }
    if (close(fd) != 0)
        ok = false;
    return ok ? static_cast<int64_t>(lines) : -1;
}

void discard_miss_dump_temp()
{
    if (temp_name_set)
        unlink(temp_name);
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
