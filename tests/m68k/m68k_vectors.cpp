// m68k_vectors DIR...: runs every single-step 68000 vector in the *.json.bin files of each
// directory through the interpreter, one instruction per case, and compares the registers,
// the status register, the memory the case lists and the clocks with the recorded result
// (as amended by the table of allowances). Exit status 1 when any case fails.
#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "m68k/image_bus.h"
#include "m68k/m68k.h"
#include "tests/m68k/vector_allowances.h"
#include "tests/m68k/vector_file.h"

namespace {

using u16 = std::uint16_t;
using u32 = std::uint32_t;
using u64 = std::uint64_t;

constexpr u32 address_mask = 0xFFFFFF;
constexpr int verbose_cases_per_file = 5;

// ---- the image bus, writable, with every access checked -------------------------------

u64 listed[(1 << 23) / 64];       // one bit per word: the case lists it (or an allowance adds it)
std::vector<u32> touched;         // words to clear after the case
std::vector<std::string> faults;  // bus faults of the running case

// A word's bit sits in element w / 64 at position w % 64: address 0x001003 is word 0x801, so bit 1
// of listed[32]. Both bytes of a word share the bit.
bool is_listed(u32 address)
{
    u32 w = (address & address_mask) >> 1;
    return listed[w / 64] >> (w % 64) & 1;
}

void mark_listed(u32 address)
{
    u32 w = (address & address_mask) >> 1;
    listed[w / 64] |= u64(1) << (w % 64);
    touched.push_back(address & 0xFFFFFE);
}

void fault(const char* format, ...)
{
    // One message is enough to fail the case, so those past the eighth are dropped and the list is
    // not a count of the bad accesses.
    if (faults.size() >= 8)
        return;
    char text[128];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    faults.emplace_back(text);
}

const char* access_name(const image_bus::transfer& t)
{
    if (t.kind == image_bus::access::fetch)
        return "fetch";
    if (t.kind == image_bus::access::write)
        return t.size == 1 ? "byte write" : "word write";
    return t.size == 1 ? "byte read" : t.of_long ? "long read" : "word read";
}

// Every address handed to a callback must already be 24 bits (the second word of a long is
// at an address the bus forms itself), and every access must be to memory the case lists: the
// recorded 68000 touched nothing else. The disassembler may read anything.
void check(const image_bus::transfer& t)
{
    if (t.kind == image_bus::access::disasm)
        return;
    // The raw address is tested before masking, so one access can leave two messages: one for its
    // high bits, one for an unlisted word.
    if (t.address > address_mask)
        fault("%s of 0x%08X: address not masked to 24 bits", access_name(t), t.address);
    const u32 address = t.address & address_mask;
    if (!is_listed(address))
        fault("%s of 0x%06X: memory the case does not list", access_name(t), address);
    // A write outside the list is remembered as well; its value would otherwise stay in memory and
    // could be read by a later case.
    if (t.kind == image_bus::access::write)
        touched.push_back(address & 0xFFFFFE);
}

u16 peek16(u32 address)
{
    return image_bus::word(address);
}

void poke16(u32 address, u16 value)
{
    image_bus::put_word(address, value);
}

// Undoes one case word by word instead of wiping the whole image. An address may be in the list
// several times, from the initial words, the expected words and the writes, and clearing it again
// changes nothing.
void clear_case_memory()
{
    for (u32 a : touched) {
        poke16(a, 0);
        u32 w = a >> 1;
        listed[w / 64] &= ~(u64(1) << (w % 64));
    }
    touched.clear();
}

// ---- one case -------------------------------------------------------------------------

bool skipped(const vector_case& c)
{
    if (c.initial.sr & 0x8000)
        return true;  // a real 68000 then takes a trace exception
    // An address error anywhere in the recorded bus activity takes the whole case out; run_file
    // then counts it as skipped, which does not affect the exit status.
    for (const vector_transaction& t : c.transactions)
        if (t.kind == tx_read_address_error || t.kind == tx_write_address_error)
            return true;
    return false;
}

void load_cpu(const vector_state& s)
{
    bool super = s.sr & 0x2000;
    m68k_set_reg(M68K_REG_SR, s.sr);  // first, so that S is right for the stack pointers
    for (int i = 0; i < 8; ++i)
        m68k_set_reg(M68K_REG_D0 + i, s.d[i]);
    for (int i = 0; i < 7; ++i)
        m68k_set_reg(M68K_REG_A0 + i, s.a[i]);
    // A7 is whichever stack pointer the S bit selects, so the other one has to be set through its
    // own register name.
    m68k_set_reg(M68K_REG_A7, super ? s.ssp : s.usp);
    if (super)
        m68k_set_reg(M68K_REG_USP, s.usp);
    else
        m68k_set_reg(M68K_REG_ISP, s.ssp);
    // The recorded pc has run ahead over the two prefetched words; the instruction itself starts 4
    // bytes earlier.
    m68k_set_reg(M68K_REG_PC, s.pc - 4);
    // The stopped state outlives a STOP case, and a stopped processor would not run the
    // instruction of this one.
    m68k_clear_stopped();
    m68k_set_irq(0);
}

struct case_result {
    bool passed;
    std::string text;  // the instruction, disassembled while the case's memory is loaded
    std::vector<std::string> differences;
    std::vector<const char*> rules;
};

void differ(std::vector<std::string>& out, const char* what, u32 got, u32 want, bool decimal = false)
{
    if (got == want)
        return;
    char text[96];
    if (decimal)
        std::snprintf(text, sizeof text, "%s: got %u, want %u", what, got, want);
    else
        std::snprintf(text, sizeof text, "%s: got 0x%08X, want 0x%08X", what, got, want);
    out.emplace_back(text);
}

case_result run_case(const vector_case& c)
{
    for (const vector_word& w : c.initial.ram) {
        poke16(w.address, w.value);
        mark_listed(w.address);
    }
    u16 opcode = u16(c.initial.prefetch[0]);
    // The allowances recompute operands from memory through peek16, so this has to come before
    // m68k_execute, which may overwrite those operands.
    expected_result e = expected_for({c, opcode, peek16});
    // An allowance can add words to the expected memory, such as the target of the block move;
    // unless they are listed too, check would report the accesses to them.
    for (const vector_word& w : e.state.ram)
        mark_listed(w.address);

    faults.clear();
    load_cpu(c.initial);
    // A budget of 1 asks for a single instruction; the value returned is the time it took.
    u32 clocks = u32(m68k_execute(1));

    case_result r{};
    std::vector<std::string>& d = r.differences;
    const vector_state& want = e.state;
    static const char* const names[] = {"D0", "D1", "D2", "D3", "D4", "D5", "D6", "D7",
                                        "A0", "A1", "A2", "A3", "A4", "A5", "A6"};
    for (int i = 0; i < 8; ++i)
        differ(d, names[i], m68k_get_reg(nullptr, M68K_REG_D0 + i), want.d[i]);
    for (int i = 0; i < 7; ++i)
        differ(d, names[8 + i], m68k_get_reg(nullptr, M68K_REG_A0 + i), want.a[i]);
    u32 sr = m68k_get_reg(nullptr, M68K_REG_SR);
    // The S bit after the instruction decides which stack pointer A7 stands for. A trap taken in
    // user mode ends in supervisor mode, so A7 is then compared with the expected SSP and USP is
    // read by name.
    bool super = sr & 0x2000;
    u32 a7 = m68k_get_reg(nullptr, M68K_REG_A7);
    differ(d, "USP", super ? m68k_get_reg(nullptr, M68K_REG_USP) : a7, want.usp);
    differ(d, "SSP", super ? a7 : m68k_get_reg(nullptr, M68K_REG_ISP), want.ssp);
    differ(d, "SR", sr, want.sr);

    // The recorded pc is the next prefetch, 4 past the next instruction, except after STOP:
    // a stopped 68000 prefetches nothing, so its pc is the next instruction itself.
    bool stops = opcode == 0x4E72 && (c.initial.sr & 0x2000);
    // A two-byte instruction at 0x1000 that does not branch has 0x1006 recorded and 0x1002 wanted;
    // STOP at 0x1000, four bytes long, has 0x1004 recorded and wanted. STOP in user mode raises an
    // exception instead and follows the ordinary rule.
    u32 want_pc = stops ? want.pc : want.pc - 4;
    differ(d, "PC", m68k_get_reg(nullptr, M68K_REG_PC) & address_mask, want_pc & address_mask);

    // Just the expected words are compared here. A stray write to an unlisted word shows up
    // through faults instead, which are added below.
    for (const vector_word& w : want.ram) {
        char what[32];
        std::snprintf(what, sizeof what, "word at 0x%06X", w.address & address_mask);
        differ(d, what, peek16(w.address), w.value);
    }
    differ(d, "clocks", clocks, e.clocks, true);
    differ(d, "stopped", u32(m68k_is_stopped()), stops, true);
    for (const std::string& f : faults)
        d.push_back(f);

    r.passed = d.empty();
    if (!r.passed) {
        char text[128];
        // Has to precede clear_case_memory, which zeroes the instruction's own words.
        m68k_disassemble(text, c.initial.pc - 4, M68K_CPU_TYPE_68000);
        r.text = text;
    }
    r.rules = std::move(e.rules);
    clear_case_memory();
    return r;
}

// ---- files and directories ------------------------------------------------------------

struct totals {
    u64 passed = 0, failed = 0, skipped = 0;
};

// How many run cases each allowance changed (printed with -v).
std::vector<u64> allowance_uses(interpreter_allowance_count);

// Compares pointers, not text: the rules of a case are the very pointers that expected_for took
// from the table.
void count_rules(const std::vector<const char*>& rules)
{
    for (const char* rule : rules)
        for (std::size_t i = 0; i < interpreter_allowance_count; ++i)
            if (interpreter_allowances[i].rule == rule)
                ++allowance_uses[i];
}

void print_failure(const vector_case& c, const case_result& r)
{
    std::printf("  %s  [%s]\n", c.name.c_str(), r.text.c_str());
    for (const std::string& line : r.differences)
        std::printf("    %s\n", line.c_str());
    for (const char* rule : r.rules)
        std::printf("    (allowed: %s)\n", rule);
}

void run_file(const std::filesystem::path& path, bool verbose, totals& sum)
{
    std::vector<vector_case> cases;
    std::string error;
    std::string name = path.filename().string();
    if (!read_vector_file(path.string(), cases, error)) {
        std::printf("%s: error: %s\n", name.c_str(), error.c_str());
        // An unreadable file counts as one failure, so the run cannot end with status 0.
        ++sum.failed;
        return;
    }
    totals file;
    int shown = 0;
    // Holds pointers into cases, which must therefore stay unchanged until the failures are
    // printed after the summary line.
    std::vector<std::pair<const vector_case*, case_result>> failures;
    for (const vector_case& c : cases) {
        if (skipped(c)) {
            ++file.skipped;
            continue;
        }
        case_result r = run_case(c);
        count_rules(r.rules);
        if (r.passed) {
            ++file.passed;
        } else {
            ++file.failed;
            if (verbose && shown < verbose_cases_per_file) {
                ++shown;
                failures.emplace_back(&c, std::move(r));
            }
        }
    }
    std::printf("%s: %llu passed, %llu failed, %llu skipped\n", name.c_str(), (unsigned long long)file.passed,
                (unsigned long long)file.failed, (unsigned long long)file.skipped);
    for (auto& [c, r] : failures)
        print_failure(*c, r);
    std::fflush(stdout);
    sum.passed += file.passed;
    sum.failed += file.failed;
    sum.skipped += file.skipped;
}

bool vector_file_name(const std::filesystem::path& p)
{
    std::string n = p.filename().string();
    // The length test keeps the subtraction from wrapping below zero and turns down a name that is
    // nothing but the nine-character suffix.
    return n.size() > 9 && n.compare(n.size() - 9, 9, ".json.bin") == 0;
}

int usage()
{
    std::fprintf(stderr, "usage: m68k_vectors [-v] DIR...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    bool verbose = false;
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-v") == 0 || std::strcmp(argv[i], "--verbose") == 0)
            verbose = true;
        else if (argv[i][0] == '-')
            return usage();
        else
            inputs.emplace_back(argv[i]);
    }
    if (inputs.empty())
        return usage();

    m68k_init();
    m68k_set_cpu_type(M68K_CPU_TYPE_68000);
    image_bus::reset(0);
    image_bus::writable = true;
    image_bus::on_read = check;
    image_bus::on_write = check;

    totals sum;
    for (const auto& input : inputs) {
        std::error_code ec;
        std::vector<std::filesystem::path> files;
        // With an error code passed in, a path that cannot be examined gives false instead of an
        // exception and ends up in the error branch below.
        if (std::filesystem::is_directory(input, ec)) {
            for (const auto& entry : std::filesystem::directory_iterator(input, ec))
                if (entry.is_regular_file() && vector_file_name(entry.path()))
                    files.push_back(entry.path());
            // Directory iteration has no defined order; sorting makes the report come out in the
            // same order each time.
            std::sort(files.begin(), files.end());
        } else if (std::filesystem::is_regular_file(input, ec)) {
            files.push_back(input);
        } else {
            std::printf("%s: error: no such directory\n", input.string().c_str());
            ++sum.failed;
            continue;
        }
        // An empty directory counts as a failure, so a mistyped path or missing data cannot look
        // like a full pass.
        if (files.empty()) {
            std::printf("%s: error: no *.json.bin files\n", input.string().c_str());
            ++sum.failed;
        }
        for (const auto& f : files)
            run_file(f, verbose, sum);
    }
    if (verbose) {
        std::printf("allowances applied:\n");
        for (std::size_t i = 0; i < interpreter_allowance_count; ++i)
            std::printf("  %6llu  %s\n", (unsigned long long)allowance_uses[i],
                        interpreter_allowances[i].rule);
    }
    std::printf("%llu passed, %llu failed\n", (unsigned long long)sum.passed, (unsigned long long)sum.failed);
    return sum.failed ? 1 : 0;
}
