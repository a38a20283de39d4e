// z80_vectors DIR...: runs every case of the single-instruction Z80 suite (one JSON file per
// opcode) through the sound CPU's layer over z80ex and compares registers, flags, memory,
// port accesses and T-states. Cases that differ only as a row of z80_vector_allowances says
// count as passed and are listed under that row. Ends with "N passed, N failed".
#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "sound/z80.h"
#include "tests/sound/json_reader.h"
#include "tests/sound/z80_vector_allowances.h"

namespace {

// One port access, expected or made; dir is 'r' for a read and 'w' for a write.
struct port_access {
    uint16_t port;
    uint8_t value;
    char dir;
};

// The machine around the CPU for one case. The expected port list serves twice: port_in takes its
// input values from it, and run_case later compares it with the accesses recorded in ports.
struct bench {
    uint8_t memory[65536];
    std::vector<port_access> expected_ports;
    std::vector<port_access> ports;
    size_t next_read = 0;
};

// The callbacks reach this one global board, so cases must run one after the other. Static storage
// makes its memory start as zeroes.
bench board;

uint8_t mem_read(void*, uint16_t address)
{
    return board.memory[address];
}

void mem_write(void*, uint16_t address, uint8_t value)
{
    board.memory[address] = value;
}

// Answers a read with the next expected read value, whatever address the CPU put out. The address
// is recorded here and checked only in run_case, so a wrong port shows as a difference there and
// not as a wrong input value.
uint8_t port_in(z80_cpu* cpu, uint8_t)
{
    uint8_t value = 0xFF;
    // Expected writes are skipped, since they carry no input: with w, r, r expected, the first
    // read takes the second entry and the next read the third.
    while (board.next_read < board.expected_ports.size() && board.expected_ports[board.next_read].dir != 'r')
        board.next_read++;
    // Once the expected reads are used up the CPU gets 0xFF, and the additional access shows up in
    // the port count.
    if (board.next_read < board.expected_ports.size())
        value = board.expected_ports[board.next_read++].value;
    board.ports.push_back({cpu->port_address, value, 'r'});
    return value;
}

void port_out(z80_cpu* cpu, uint8_t, uint8_t value)
{
    board.ports.push_back({cpu->port_address, value, 'w'});
}

// Joins two bytes of the JSON state into a register pair: 0x12 and 0x34 give 0x1234.
uint16_t pair(const json_value& s, const char* hi, const char* lo)
{
    return static_cast<uint16_t>(s[hi].integer() << 8 | s[lo].integer());
}

// The main registers come from the JSON as single bytes, the shadow, index, SP and PC registers as
// whole words. It is used for the initial and the final state alike, so both sides of the
// comparison pass through the same conversion.
void load_registers(const json_value& s, z80_registers* r)
{
    r->af = pair(s, "a", "f");
    r->bc = pair(s, "b", "c");
    r->de = pair(s, "d", "e");
    r->hl = pair(s, "h", "l");
    r->af_ = static_cast<uint16_t>(s["af_"].integer());
    r->bc_ = static_cast<uint16_t>(s["bc_"].integer());
    r->de_ = static_cast<uint16_t>(s["de_"].integer());
    r->hl_ = static_cast<uint16_t>(s["hl_"].integer());
    r->ix = static_cast<uint16_t>(s["ix"].integer());
    r->iy = static_cast<uint16_t>(s["iy"].integer());
    r->sp = static_cast<uint16_t>(s["sp"].integer());
    r->pc = static_cast<uint16_t>(s["pc"].integer());
    r->i = static_cast<uint8_t>(s["i"].integer());
    r->r = static_cast<uint8_t>(s["r"].integer());
    r->im = static_cast<uint8_t>(s["im"].integer());
    r->iff1 = static_cast<uint8_t>(s["iff1"].integer());
    r->iff2 = static_cast<uint8_t>(s["iff2"].integer());
}

// What main needs to judge a case: empty diffs means a pass, and flag_diff and pc_differs go to
// the allowance lookup unless other is set.
struct outcome {
    std::vector<std::string> diffs;  // every difference, as text
    uint8_t flag_diff = 0;           // F bits that differ
    bool pc_differs = false;
    bool other = false;  // a difference outside F and PC
};

// Adds a line only when the values differ. The line begins with the field name and a colon, as in
// "F: got 28, want 8", and run_case relies on that to tell F and PC from the rest.
void compare(outcome* o, const char* what, long got, long want)
{
    if (got == want)
        return;
    char line[96];
    std::snprintf(line, sizeof line, "%s: got %lX, want %lX", what, got, want);
    o->diffs.push_back(line);
}

// Sets up memory, ports and registers from "initial", executes one step and collects every
// difference from "final". It compares all fields instead of stopping at the first, because an
// allowance may apply only if nothing else differs.
outcome run_case(z80_cpu* cpu, const json_value& c)
{
    const json_value& in = c["initial"];
    const json_value& want = c["final"];
    board.expected_ports.clear();
    board.ports.clear();
    board.next_read = 0;
    for (const json_value& p : c["ports"].items)
        board.expected_ports.push_back({static_cast<uint16_t>(p.items[0].integer()),
                                        static_cast<uint8_t>(p.items[1].integer()), p.items[2].str[0]});
    for (const json_value& m : in["ram"].items)
        board.memory[m.items[0].integer()] = static_cast<uint8_t>(m.items[1].integer());

    // The T-state count is compared as a total further down, so every case has to begin with a
    // fresh CPU.
    z80_init(cpu);
    cpu->read_byte = mem_read;
    cpu->write_byte = mem_write;
    cpu->port_in = port_in;
    cpu->port_out = port_out;
    z80_registers r;
    load_registers(in, &r);
    z80_set_registers(cpu, &r);
    z80_step(cpu);

    outcome o;
    z80_registers got;
    z80_get_registers(cpu, &got);
    z80_registers expect;
    load_registers(want, &expect);
    // F is the low byte of AF, and the exclusive or leaves just the bits that differ: 0x28 against
    // 0x08 gives 0x20.
    o.flag_diff = static_cast<uint8_t>((got.af ^ expect.af) & 0xFF);
    o.pc_differs = got.pc != expect.pc;
    // A and F are listed apart although they share a pair, so that a wrong A counts as a
    // difference outside F.
    const struct {
        const char* name;
        long got, want;
    } fields[] = {
        {"A", got.af >> 8, expect.af >> 8},
        {"F", got.af & 0xFF, expect.af & 0xFF},
        {"BC", got.bc, expect.bc},
        {"DE", got.de, expect.de},
        {"HL", got.hl, expect.hl},
        {"AF'", got.af_, expect.af_},
        {"BC'", got.bc_, expect.bc_},
        {"DE'", got.de_, expect.de_},
        {"HL'", got.hl_, expect.hl_},
        {"IX", got.ix, expect.ix},
        {"IY", got.iy, expect.iy},
        {"SP", got.sp, expect.sp},
        {"PC", got.pc, expect.pc},
        {"I", got.i, expect.i},
        {"R", got.r, expect.r},
        {"IM", got.im, expect.im},
        {"IFF1", got.iff1, expect.iff1},
        {"IFF2", got.iff2, expect.iff2},
        {"EI delay", z80_ei_delay(cpu), want["ei"].integer()},
        {"T-states", static_cast<long>(cpu->t_states), c["t_states"].integer()},
    };
    for (const auto& f : fields)
        compare(&o, f.name, f.got, f.want);
    for (const json_value& m : want["ram"].items) {
        char what[32];
        std::snprintf(what, sizeof what, "memory %04lX", static_cast<long>(m.items[0].integer()));
        compare(&o, what, board.memory[m.items[0].integer()], m.items[1].integer());
    }
    // The loop below pairs accesses by position and stops at the shorter list, so a missing or
    // additional access is reported by this count.
    if (board.ports.size() != board.expected_ports.size())
        compare(&o, "port accesses", static_cast<long>(board.ports.size()),
                static_cast<long>(board.expected_ports.size()));
    for (size_t i = 0; i < std::min(board.ports.size(), board.expected_ports.size()); i++) {
        const port_access& g = board.ports[i];
        const port_access& e = board.expected_ports[i];
        compare(&o, "port address", g.port, e.port);
        compare(&o, "port value", g.value, e.value);
        compare(&o, "port direction", g.dir, e.dir);
    }
    // The name must stand at the very start, colon included, so "IFF1:" is not taken for "F:".
    for (const std::string& d : o.diffs)
        if (d.rfind("F:", 0) != 0 && d.rfind("PC:", 0) != 0)
            o.other = true;
    // Clear what the case touched, so that the next case starts from zeroes.
    for (const json_value& m : want["ram"].items)
        board.memory[m.items[0].integer()] = 0;
    // The initial list is cleared as well, since it may hold addresses that the final list does
    // not.
    for (const json_value& m : in["ram"].items)
        board.memory[m.items[0].integer()] = 0;
    return o;
}

// Returns the names sorted, because readdir promises no order and the report should not depend on
// it. A directory that cannot be opened gives an empty list, which main counts as a failure.
std::vector<std::string> vector_files(const std::string& dir)
{
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            if (n.size() > 5 && n.compare(n.size() - 5, 5, ".json") == 0)
                names.push_back(n);
        }
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// Exits with 0 if nothing failed, 1 if something did and 2 if no directory was given.
int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: z80_vectors DIR...\n");
        return 2;
    }
    static z80_cpu cpu;
    long passed = 0, failed = 0;
    // Both vectors are indexed by table row, so the result of find_z80_vector_allowance addresses
    // them directly.
    std::vector<long> allowed(z80_vector_allowance_count);
    std::vector<std::string> allowed_cases(z80_vector_allowance_count);
    for (int a = 1; a < argc; a++) {
        std::vector<std::string> files = vector_files(argv[a]);
        // Counted as a failure so that a mistyped path cannot end with "0 failed" and exit status
        // 0.
        if (files.empty()) {
            std::fprintf(stderr, "z80_vectors: no vector files in %s\n", argv[a]);
            failed++;
        }
        for (const std::string& name : files) {
            std::ifstream in(std::string(argv[a]) + "/" + name, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            json_value cases;
            std::string error;
            // A file that does not parse counts as one failure, however many cases it was meant to
            // hold.
            if (!json_parse(text.str(), &cases, &error)) {
                std::printf("%s: %s\n", name.c_str(), error.c_str());
                failed++;
                continue;
            }
            // Dropping ".json" gives the form the allowance table uses: "dd 37.json" becomes "dd
            // 37".
            std::string stem = name.substr(0, name.size() - 5);
            int shown = 0;
            for (const json_value& c : cases.items) {
                outcome o = run_case(&cpu, c);
                if (o.diffs.empty()) {
                    passed++;
                    continue;
                }
                // The lookup knows only about flags and PC. Without the test of other, a case of
                // "37" with flag difference 0x28 and a wrong A would be let through.
                int row = o.other ? -1 : find_z80_vector_allowance(stem, o.flag_diff, o.pc_differs);
                if (row >= 0) {
                    passed++;
                    allowed[row]++;
                    allowed_cases[row] += (allowed_cases[row].empty() ? "" : ", ") + c["name"].str;
                    continue;
                }
                failed++;
                // At most 30 failing cases are printed per file, but all of them are counted.
                if (shown++ < 30) {
                    std::printf("FAIL %s:", c["name"].str.c_str());
                    for (const std::string& d : o.diffs)
                        std::printf(" [%s]", d.c_str());
                    std::printf("\n");
                }
            }
        }
    }
    for (int i = 0; i < z80_vector_allowance_count; i++)
        if (allowed[i])
            std::printf("allowed: %s: %ld cases (%s): %s\n", z80_vector_allowances[i].name, allowed[i],
                        z80_vector_allowances[i].reason, allowed_cases[i].c_str());
    z80_free(&cpu);
    std::printf("%ld passed, %ld failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
