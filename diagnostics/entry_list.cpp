/*
 * Turns text into a vector of 32-bit addresses, reporting on stderr what it cannot use.
 * read_entry_file calls read_regular_entry_file, which opens the path and checks its type before
 * read_entry_lines takes the stream line by line through next_line and parse_entry_line. Values
 * are appended as they are parsed, so the caller's vector keeps what was read before a bad line or
 * a read error, even when the result is a failure.
 */
#include "diagnostics/entry_list.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>

namespace {

// The longest line kept: no address is longer, and the message quotes no more of it.
constexpr size_t longest_line = 64;

bool is_blank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\v' || ch == '\f';
}

// Reads one line into `line` (at most longest_line characters of it; `length` is its whole
// length). False at the end of the stream.
bool next_line(FILE* file, std::string& line, size_t& length)
{
    line.clear();
    length = 0;
    int ch = std::getc(file);
    // Only an end of stream before the first character ends the list, so a last line without a
    // newline still counts as a line.
    if (ch == EOF)
        return false;
    for (; ch != EOF && ch != '\n'; ch = std::getc(file)) {
        // Characters past the limit are counted but not stored, which lets the caller see that a
        // line was cut.
        if (length++ < longest_line)
            line.push_back(static_cast<char>(ch));
    }
    return true;
}

}  // namespace

bool is_null_device(const struct stat& info)
{
    // Device numbers are compared, not paths, so another node for the same device is recognised
    // too.
    struct stat null_device;
    return S_ISCHR(info.st_mode) && stat("/dev/null", &null_device) == 0 && S_ISCHR(null_device.st_mode) &&
           info.st_rdev == null_device.st_rdev;
}

bool parse_entry_line(const std::string& line, uint32_t* value)
{
    size_t at = 0, end = line.size();
    while (at < end && is_blank(line[at]))
        at++;
    while (end > at && is_blank(line[end - 1]))
        end--;
    // A bare "0x" keeps its prefix and is rejected below at the 'x'.
    if (end - at > 2 && line[at] == '0' && (line[at + 1] == 'x' || line[at + 1] == 'X'))
        at += 2;
    // With at most eight digits the shifts below lose no bits of the 32-bit value.
    if (at == end || end - at > 8)
        return false;
    uint32_t v = 0;
    for (size_t i = at; i < end; i++) {
        const char ch = line[i];
        if (!std::isxdigit(static_cast<unsigned char>(ch)))
            return false;
        // Setting bit 0x20 folds a letter to lower case: 'C' becomes 'c', which gives 2 + 10 = 12.
        v = v << 4 | static_cast<uint32_t>(
                         std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0' : (ch | 0x20) - 'a' + 10);
    }
    *value = v;
    return true;
}

size_t read_entry_lines(FILE* file, const char* name, std::vector<uint32_t>& values)
{
    std::string line;
    size_t length = 0, bad = 0;
    for (long number = 1; next_line(file, line, length); number++) {
        uint32_t value = 0;
        if (length <= longest_line && parse_entry_line(line, &value)) {
            values.push_back(value);
            continue;
        }
        size_t blanks = 0;
        while (blanks < line.size() && is_blank(line[blanks]))
            blanks++;
        // The whole length is compared, so 64 blanks followed by other text are reported, not
        // skipped.
        if (blanks == length)
            continue;  // a blank line
        // A zero byte becomes '?' too, so it cannot end the quoted text early.
        for (char& ch : line) {
            if (!std::isprint(static_cast<unsigned char>(ch)))
                ch = '?';
        }
        std::fprintf(stderr, "%s:%ld: not an address: '%s%s'\n", name, number, line.c_str(),
                     length > longest_line ? "..." : "");
        bad++;
    }
    return bad;
}

entry_file read_regular_entry_file(const char* path, const char* name, std::vector<uint32_t>& values,
                                   size_t* bad)
{
    *bad = 0;
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return entry_file::cannot_open;
    struct stat info;
    // fstat looks at the file already open, so the type checked is that of the file that is read.
    const bool known = fstat(fd, &info) == 0;
    if (!known || !S_ISREG(info.st_mode)) {
        close(fd);
        return known && is_null_device(info) ? entry_file::null_device : entry_file::not_regular;
    }
    // On success the stream owns the descriptor and fclose closes it; on failure it must be closed
    // here.
    FILE* file = fdopen(fd, "r");
    if (!file) {
        close(fd);
        return entry_file::cannot_open;
    }
    *bad = read_entry_lines(file, name, values);
    // getc returns EOF for an error as well as for the end, so the flag is read before fclose
    // destroys the stream.
    const bool read_error = std::ferror(file) != 0;
    std::fclose(file);
    return read_error ? entry_file::read_error : entry_file::read;
}

bool read_entry_file(const char* path, std::vector<uint32_t>& values)
{
    size_t bad = 0;
    switch (read_regular_entry_file(path, path, values, &bad)) {
    case entry_file::read:
        return bad == 0;
    case entry_file::null_device:
        return true;
    case entry_file::cannot_open:
        std::fprintf(stderr, "error: cannot open %s\n", path);
        return false;
    case entry_file::not_regular:
        std::fprintf(stderr, "error: %s is not a regular file\n", path);
        return false;
    case entry_file::read_error:
        std::fprintf(stderr, "error: cannot read %s\n", path);
        return false;
    }
    return false;
}
