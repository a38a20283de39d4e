/*
 * Loads a whole vector file into memory, then decodes it front to back with one cursor that is
 * passed by reference, so each reader starts where the previous one stopped. Fields must therefore
 * be read in exactly the file's order. Errors are not reported where they occur: they clear the
 * cursor's `ok`, and read_vector_file turns that into a message and an empty case list.
 */
#include "tests/m68k/vector_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::uint32_t file_magic = 0x1A3F5D71;
constexpr std::uint32_t case_magic = 0xABC12367;
constexpr std::uint32_t name_magic = 0x89ABCDEF;
constexpr std::uint32_t state_magic = 0x01234567;
constexpr std::uint32_t cycles_magic = 0x456789AB;

// A bounds-checked little-endian cursor over the file's bytes; once it has run past the end
// (or met a bad magic number) every further read yields 0 and `ok` stays false.
struct cursor {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos = 0;
    bool ok = true;

    bool take(std::size_t n)
    {
        // `pos` never exceeds `size`, so the subtraction cannot wrap, whereas `pos + n` could. A
        // failed take leaves `pos` where it was.
        if (!ok || size - pos < n)
            return ok = false;
        pos += n;
        return true;
    }
    std::uint8_t u8() { return take(1) ? data[pos - 1] : 0; }
    std::uint16_t u16()
    {
        if (!take(2))
            return 0;
        return std::uint16_t(data[pos - 2] | data[pos - 1] << 8);
    }
    std::uint32_t u32()
    {
        if (!take(4))
            return 0;
        const std::uint8_t* p = data + pos - 4;
        // Each byte is widened before shifting, since a promoted int would overflow for a top byte
        // of 0x80 or more.
        return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
               std::uint32_t(p[3]) << 24;
    }
    // A block header: byte count, then the expected magic number.
    void header(std::uint32_t magic)
    {
        u32();
        if (u32() != magic)
            ok = false;
    }
    // A count of items of `item_size` bytes each must fit in what is left of the file.
    std::uint32_t count(std::size_t item_size)
    {
        std::uint32_t n = u32();
        // Checked before callers resize, so a corrupt count cannot ask for a huge allocation. With
        // 20 bytes left and 6-byte items, 3 passes and 4 fails.
        if (ok && n > (size - pos) / item_size)
            ok = false;
        return ok ? n : 0;
    }
};

void read_state(cursor& c, vector_state& s)
{
    c.header(state_magic);
    for (auto& r : s.d)
        r = c.u32();
    for (auto& r : s.a)
        r = c.u32();
    s.usp = c.u32();
    s.ssp = c.u32();
    s.sr = c.u32();
    s.pc = c.u32();
    s.prefetch[0] = c.u32();
    s.prefetch[1] = c.u32();
    std::uint32_t words = c.count(6);
    s.ram.resize(words);
    for (auto& w : s.ram) {
        w.address = c.u32();
        w.value = c.u16();
    }
}

void read_case(cursor& c, vector_case& v)
{
    std::size_t start = c.pos;
    std::uint32_t byte_count = c.u32();
    if (c.u32() != case_magic)
        c.ok = false;

    c.header(name_magic);
    std::uint32_t length = c.count(1);
    // count(1) has already proved that `length` bytes remain, so the name can be copied before
    // take() steps over it.
    if (c.ok)
        v.name.assign(reinterpret_cast<const char*>(c.data + c.pos), length);
    c.take(length);

    read_state(c, v.initial);
    read_state(c, v.final);

    c.header(cycles_magic);
    v.clocks = c.u32();
    // 5 bytes is the smallest entry, an idle one: kind and clocks. The others add five 32-bit
    // fields, 25 bytes in all.
    std::uint32_t n = c.count(5);
    v.transactions.resize(n);
    for (auto& t : v.transactions) {
        t = {};
        t.kind = c.u8();
        t.clocks = c.u32();
        if (t.kind != tx_idle) {
            t.function_code = c.u32();
            t.address = c.u32();
            t.data = c.u32();
            t.uds = c.u32();
            t.lds = c.u32();
        }
    }
    // `start` precedes the byte count, so the count must include its own 4 bytes.
    if (c.ok && c.pos - start != byte_count)
        c.ok = false;
}

}  // namespace

bool read_vector_file(const std::string& path, std::vector<vector_case>& cases, std::string& error)
{
    cases.clear();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[1 << 16];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + got);
    // Must be asked before fclose, after which `f` is no longer valid.
    bool read_error = std::ferror(f);
    std::fclose(f);
    if (read_error) {
        error = "cannot read " + path;
        return false;
    }

    cursor c{bytes.data(), bytes.size()};
    // A file under 4 bytes reads as 0 here and gets this same message.
    if (c.u32() != file_magic) {
        error = path + ": not a 68000 vector file";
        return false;
    }
    std::uint32_t n = c.count(8);
    cases.resize(n);
    for (std::uint32_t i = 0; i < n && c.ok; ++i)
        read_case(c, cases[i]);
    if (!c.ok) {
        error = path + ": malformed or truncated at byte " + std::to_string(c.pos);
        cases.clear();
        return false;
    }
    return true;
}
