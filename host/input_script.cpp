#include "host/input_script.h"

#include <sys/stat.h>

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/io_ports.h"
#include "diagnostics/entry_list.h"

std::vector<script_entry> script_entries;

namespace {

// Kind 1 and 2 OR the mask into a player's button byte; kinds 3-9 set one flag byte
// (kind_byte below says which); nothing sets p2_select (byte 5).
struct button_name {
    const char* name;
    uint32_t kind;
    uint8_t mask;
};

constexpr button_name button_table[] = {
    {"up", 1, 0x01},     {"down", 1, 0x02},    {"left", 1, 0x04}, {"right", 1, 0x08}, {"a", 1, 0x10},
    {"b", 1, 0x20},      {"c", 1, 0x40},       {"d", 1, 0x80},    {"p2up", 2, 0x01},  {"p2down", 2, 0x02},
    {"p2left", 2, 0x04}, {"p2right", 2, 0x08}, {"p2a", 2, 0x10},  {"p2b", 2, 0x20},   {"p2c", 2, 0x40},
    {"p2d", 2, 0x80},    {"start", 3, 0},      {"start2", 4, 0},  {"select", 5, 0},   {"coin", 6, 0},
    {"coin2", 7, 0},     {"service", 8, 0},    {"test", 9, 0},
};

// The byte of script_entry::buttons (and of input_state) that each kind writes.
constexpr int kind_byte[10] = {-1, 0, 1, 2, 3, 4, 6, 7, 8, 9};

constexpr int piece_size = 256;  // pieces of at most 255 characters
constexpr int word_max = 199;

bool is_blank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

void skip_blanks(const char*& p)
{
    while (is_blank(*p))
        p++;
}

// A decimal integer with optional leading blanks and sign; values beyond 32 bits saturate.
bool parse_int(const char*& p, int32_t& out)
{
    const char* q = p;
    skip_blanks(q);
    bool negative = false;
    if (*q == '+' || *q == '-')
        negative = *q++ == '-';
    if (!std::isdigit(static_cast<unsigned char>(*q)))
        return false;
    int64_t v = 0;
    while (std::isdigit(static_cast<unsigned char>(*q))) {
        if (v <= INT32_MAX)
            v = v * 10 + (*q - '0');
        q++;
    }
    v = negative ? -v : v;
    out = static_cast<int32_t>(v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : v);
    p = q;
    return true;
}

// Optional blanks, then a word of up to 199 characters with no blank in it.
bool parse_word(const char*& p, char* word)
{
    const char* q = p;
    skip_blanks(q);
    int n = 0;
    while (*q && !is_blank(*q)) {
        if (n < word_max)
            word[n++] = *q;
        q++;
    }
    word[n] = '\0';
    p = q;
    return n > 0;
}

// "FIRST-LAST word" or "N word" (frames N to N + 5).
bool parse_line(const char* text, int32_t& first, int32_t& last, char* word)
{
    const char* p = text;
    if (parse_int(p, first) && *p == '-') {
        p++;
        if (parse_int(p, last) && parse_word(p, word))
            return true;
    }
    p = text;
    if (parse_int(p, first) && parse_word(p, word)) {
        last = first > INT32_MAX - 5 ? INT32_MAX : first + 5;
        return true;
    }
    return false;
}

const button_name* find_button(const char* name)
{
    for (const button_name& b : button_table)
        if (std::strcmp(b.name, name) == 0)
            return &b;
    return nullptr;
}

// The name as the terminal may show it: bytes that are not printable ASCII as \xHH.
std::string escaped(const char* name)
{
    std::string text;
    for (const char* p = name; *p; p++) {
        const auto byte = static_cast<unsigned char>(*p);
        if (byte >= 0x20 && byte < 0x7F) {
            text.push_back(*p);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            text += hex;
        }
    }
    return text;
}

int cannot_open(const char* input_path)
{
    std::fprintf(stderr, "error: cannot open %s\n", input_path);
    return -1;
}

}  // namespace

int read_input_script(const char* input_path)
{
    script_entries.clear();
    FILE* file = std::fopen(input_path, "r");
    // A directory opens for reading but holds no lines, and a device may never end: both are
    // refused, not taken as a script, except /dev/null, the empty one. A pipe is fine (a
    // script may come from another program).
    struct stat info {};
    if (file && (fstat(fileno(file), &info) != 0 || S_ISDIR(info.st_mode) ||
                 ((S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) && !is_null_device(info)))) {
        std::fclose(file);
        file = nullptr;
    }
    if (!file)
        return cannot_open(input_path);
    const int result = read_input_stream(file, input_path);
    std::fclose(file);
    return result;
}

int read_input_stream(FILE* file, const char* input_path)
{
    script_entries.clear();
    char piece[piece_size];
    char word[word_max + 1];
    int line_number = 0;
    while (std::fgets(piece, sizeof piece, file)) {
        line_number++;
        if (char* hash = std::strchr(piece, '#'))
            *hash = '\0';
        script_entry entry{};
        if (!parse_line(piece, entry.first_frame, entry.last_frame, word))
            continue;
        for (char* name = std::strtok(word, "+"); name; name = std::strtok(nullptr, "+")) {
            const button_name* b = find_button(name);
            if (!b) {
                std::fprintf(stderr, "%s:%d: unknown button '%s'\n", input_path, line_number,
                             escaped(name).c_str());
                return -1;
            }
            uint8_t& byte = entry.buttons[kind_byte[b->kind]];
            byte = b->kind <= 2 ? static_cast<uint8_t>(byte | b->mask) : 1;
        }
        script_entries.push_back(entry);
    }
    // A read that failed half-way is not the end of the script.
    if (std::ferror(file)) {
        script_entries.clear();
        return cannot_open(input_path);
    }
    return 0;
}

void apply_script(int64_t frame_number, input_state* state)
{
    static_assert(sizeof(input_state) == sizeof(script_entry::buttons));
    auto* bytes = reinterpret_cast<uint8_t*>(state);
    for (const script_entry& e : script_entries) {
        if (frame_number < e.first_frame || frame_number > e.last_frame)
            continue;
        for (size_t i = 0; i < sizeof e.buttons; i++)
            bytes[i] |= e.buttons[i];  // byte 5, p2_select, is 0 in every entry
    }
}
