// Runs the blocks: each start state natively (plainly, and through the block verifier, which
// checks every bus access against the interpreter), then interpreted for the same number of
// instructions, and compares registers, flags, PC, the stopped state and memory.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/bus.h"
#include "core/cpu_context.h"
#include "core/interp_bridge.h"
#include "core/memory_map.h"
#include "diagnostics/exec_stats.h"
#include "diagnostics/verify.h"
#include "m68k/m68k.h"
#include "tests/differential/blocks.h"

namespace blocks {

uint8_t device_pages[0x10000];

namespace {

constexpr int max_reports = 20;

struct snapshot {
    cpu_state cpu;
    std::vector<uint8_t> ram, devices;
};

snapshot save()
{
    return {cpu_context, std::vector<uint8_t>(work_ram, work_ram + sizeof work_ram),
            std::vector<uint8_t>(device_pages, device_pages + sizeof device_pages)};
}

uint32_t work_ram_pointer(rng& r)
{
    return 0x100000 + (r.below(0x10000) & ~1u);
}

// Registers that reach memory as often as they hold plain numbers, data registers that often
// hold the same value (comparisons, CHK and subtractions meet their edges); the stacks in work
// RAM.
start_state random_state(rng& r, const block& b)
{
    start_state s;
    const uint32_t shared[3] = {r.edge_long(), r.edge_long(), r.edge_long()};
    for (uint32_t& d : s.d)
        d = r.chance(35) ? shared[r.below(3)] : r.edge_long();
    for (int i = 0; i < 7; i++) {
        const uint32_t pick = r.below(20);
        s.a[i] = pick < 14   ? work_ram_pointer(r)
                 : pick < 16 ? work_ram_pointer(r) | r.long_word() << 24  // a top byte
                 : pick < 17 ? work_ram_pointer(r) | 1
                             : r.edge_long();
    }
    s.a[7] = 0x101000 + (r.below(0xE000) & ~1u);
    s.other_sp = 0x101000 + (r.below(0xE000) & ~1u);
    const bool supervisor = b.supervisor || r.chance(50);
    s.sr = uint16_t((supervisor ? 0x2000 : 0) | r.below(8) << 8 | r.below(32));
    s.memory_seed = r.next();
    s.ret = r.chance(50) ? int(r.below(uint32_t(b.starts.size() - 1))) : -1;
    return s;
}

// Work RAM and the device stand-in of a start state: random words, edge values and halves of
// the data registers, so that memory operands meet the registers' values too.
std::vector<uint8_t> initial_memory(const start_state& s)
{
    std::vector<uint8_t> memory(2 * 0x10000);
    rng m(s.memory_seed);
    for (std::size_t i = 0; i < memory.size(); i += 8) {
        uint64_t v = m.next();
        if ((v & 3) == 0) {  // a quarter of the longs are not plain random
            const uint32_t pick = uint32_t(v >> 2) % 3;
            const uint32_t d = s.d[(v >> 8) & 7];
            const uint64_t w = pick == 0 ? m.edge_long() : pick == 1 ? d : (d << 16 | d >> 16);
            v = w << 32 | uint32_t(m.next());
        }
        for (int k = 0; k < 8; k++)
            memory[i + std::size_t(k)] = uint8_t(v >> (56 - 8 * k));
    }
    return memory;
}

void load(const start_state& s, const std::vector<uint8_t>& memory, const block& b)
{
    cpu_context = cpu_state{};
    std::memcpy(cpu_context.d, s.d, sizeof s.d);
    std::memcpy(cpu_context.a, s.a, sizeof s.a);
    cpu_context.other_sp = s.other_sp;
    cpu_rules::unpack_sr(cpu_context, s.sr);
    cpu_context.pc = b.start;
    std::memcpy(work_ram, memory.data(), 0x10000);
    std::memcpy(device_pages, memory.data() + 0x10000, 0x10000);
    if (s.ret >= 0 && std::size_t(s.ret) < b.starts.size())
        mem_write32(s.a[7], b.starts[std::size_t(s.ret)]);
}

// Where a run goes on: the block's instructions, and the exception handlers in supervisor mode
// (reached otherwise, by a return to a vector's address, their RTE would be privileged).
bool runs_on(const block& b, uint32_t pc)
{
    if (pc == exception_handler || pc == skip_handler)
        return cpu_context.s;
    return pc != b.end && std::binary_search(b.starts.begin(), b.starts.end(), pc);
}

// The run loop's work for one block: a routine where the PC has one (through the verifier
// when `verified`), else one interpreted instruction; until the PC leaves the block's
// instructions and the handlers, the CPU stops or the last slice is spent. A block with privileged instructions
// also ends when S clears (every SR write leaves its routine): routines do not raise the
// privilege violation yet. Returns the instructions run; counts the classes of the interpreted
// ones in `interpreted` when given.
int64_t run_native(const block& b, bool verified, const run_options& options,
                   std::vector<uint64_t>* interpreted_classes = nullptr)
{
    cpu_context.cycles = 0;
    cpu_context.cycle_target = options.budget;
    cpu_context.native_instructions = 0;
    int64_t interpreted = 0;
    int slice = 1;
    for (int calls = 0; calls < 4 * options.instruction_cap; calls++) {
        if (cpu_context.cycles >= cpu_context.cycle_target) {
            if (slice++ == options.slices)
                break;
            cpu_context.cycle_target = cpu_context.cycles + options.budget;
        }
        const int64_t done = int64_t(cpu_context.native_instructions) + interpreted;
        if (cpu_context.stopped || done >= options.instruction_cap || !runs_on(b, cpu_context.pc) ||
            (b.supervisor && !cpu_context.s))
            break;
        if (recompiled_routine r = find_routine(cpu_context.pc)) {
            if (verified)
                verify_block(r);
            else
                r();
        } else {
            if (interpreted_classes) {
                const int c = class_of(mem_read16(cpu_context.pc));
                if (c >= 0)
                    (*interpreted_classes)[std::size_t(c)]++;
            }
            interp_load_context();
            cpu_context.cycles += m68k_execute(1);
            interp_store_context();
            interpreted++;
        }
    }
    return int64_t(cpu_context.native_instructions) + interpreted;
}

// `instructions` interpreted instructions, counting the class of each in `ran`.
void run_interpreter(int64_t instructions, std::vector<uint64_t>& ran)
{
    interp_load_context();
    for (int64_t i = 0; i < instructions; i++) {
        if (!m68k_is_stopped()) {
            const int c = class_of(mem_read16(m68k_get_reg(nullptr, M68K_REG_PC) & 0xFFFFFF));
            if (c >= 0)
                ran[std::size_t(c)]++;
        }
        cpu_context.cycles += m68k_execute(1);
    }
    interp_store_context();
}

// What differs between a native end state and the interpreter's, one line each.
std::string differences(const snapshot& native, const snapshot& interp)
{
    std::string out;
    char line[160];
    const cpu_state& a = native.cpu;
    const cpu_state& b = interp.cpu;
    for (int i = 0; i < 8; i++) {
        if (a.d[i] != b.d[i]) {
            std::snprintf(line, sizeof line, "    D%d native %08X interp %08X\n", i, a.d[i], b.d[i]);
            out += line;
        }
    }
    for (int i = 0; i < 8; i++) {
        if (a.a[i] != b.a[i]) {
            std::snprintf(line, sizeof line, "    A%d native %08X interp %08X\n", i, a.a[i], b.a[i]);
            out += line;
        }
    }
    if (a.other_sp != b.other_sp) {
        std::snprintf(line, sizeof line, "    other SP native %08X interp %08X\n", a.other_sp, b.other_sp);
        out += line;
    }
    if (a.pc != b.pc) {
        std::snprintf(line, sizeof line, "    PC native %08X interp %08X\n", a.pc, b.pc);
        out += line;
    }
    if (cpu_rules::pack_sr(a) != cpu_rules::pack_sr(b)) {
        std::snprintf(line, sizeof line, "    SR native %04X interp %04X\n", cpu_rules::pack_sr(a),
                      cpu_rules::pack_sr(b));
        out += line;
    }
    if (a.stopped != b.stopped) {
        std::snprintf(line, sizeof line, "    stopped native %d interp %d\n", a.stopped, b.stopped);
        out += line;
    }
    const struct {
        const char* name;
        uint32_t base;
        const std::vector<uint8_t>& x;
        const std::vector<uint8_t>& y;
    } memories[] = {{"work RAM", 0x100000, native.ram, interp.ram},
                    {"device stand-in", 0x300000, native.devices, interp.devices}};
    for (const auto& m : memories) {
        for (std::size_t i = 0; i < m.x.size(); i++) {
            if (m.x[i] != m.y[i]) {
                std::snprintf(line, sizeof line, "    %s differs first at $%06zX: native %02X interp %02X\n",
                              m.name, m.base + i, m.x[i], m.y[i]);
                out += line;
                break;
            }
        }
    }
    return out;
}

std::string state_text(const start_state& s)
{
    std::string out;
    char line[160];
    for (int i = 0; i < 8; i++) {
        std::snprintf(line, sizeof line, "  D%d=%08X A%d=%08X\n", i, s.d[i], i, s.a[i]);
        out += line;
    }
    std::snprintf(line, sizeof line, "  other SP=%08X SR=%04X memory %llX, return to instruction %d\n",
                  s.other_sp, s.sr, static_cast<unsigned long long>(s.memory_seed), s.ret);
    return out + line;
}

void print_block(const block& b)
{
    for (uint32_t pc : b.starts) {
        char text[128];
        m68k_disassemble(text, pc, M68K_CPU_TYPE_68000);
        std::fprintf(stderr, "    %06X  %s\n", pc, text);
    }
}

}  // namespace

int run(const std::vector<block>& list, const run_options& options)
{
    const std::vector<instruction_class>& classes = instruction_classes();
    std::vector<uint64_t> ran(classes.size()), interpreted(classes.size());
    uint64_t runs = 0, instructions = 0, native = 0, failed = 0;
    for (const block& b : list) {
        rng r(b.state_seed);
        const int states = options.states + (b.has_state ? 1 : 0);
        for (int k = 0; k < states; k++) {
            const start_state s = b.has_state && k == 0 ? b.state : random_state(r, b);
            const std::vector<uint8_t> memory = initial_memory(s);
            load(s, memory, b);
            const int64_t n = run_native(b, false, options, &interpreted);
            native += cpu_context.native_instructions;
            const snapshot plain = save();

            load(s, memory, b);
            verify_mismatches = 0;
            const int64_t n_verified = run_native(b, true, options);
            const uint64_t replay_mismatches = verify_mismatches;
            const snapshot verified = save();

            load(s, memory, b);
            run_interpreter(n, ran);
            const snapshot interp = save();
            runs++;
            instructions += uint64_t(n);

            std::string why = differences(plain, interp);
            if (n_verified != n)
                why += "    the verified run ran " + std::to_string(n_verified) +
                       " instructions, the plain one " + std::to_string(n) + "\n";
            const std::string verified_why = differences(verified, interp);
            if (!verified_why.empty())
                why += "  verified run:\n" + verified_why;
            if (replay_mismatches)
                why += "    the block verifier reported " + std::to_string(replay_mismatches) +
                       " mismatching blocks (above)\n";
            if (why.empty())
                continue;
            if (++failed <= max_reports) {
                std::fprintf(stderr, "MISMATCH block $%06X, start state %d, %lld instructions:\n%s", b.start,
                             k, static_cast<long long>(n), state_text(s).c_str());
                print_block(b);
                std::fprintf(stderr, "%s", why.c_str());
            }
            if (!options.keep.empty()) {
                char name[64];
                std::snprintf(name, sizeof name, "/block_%06X_%llX.txt", b.start,
                              static_cast<unsigned long long>(s.memory_seed));
                write_reproducer(options.keep + name, b, s,
                                 "differs after " + std::to_string(n) + " instructions");
            }
            break;  // one report a block
        }
    }
    int covered = 0;
    for (uint64_t x : ran)
        covered += x != 0;
    std::size_t placed = 0;
    for (const block& b : list)
        placed += b.starts.size() - 1;
    std::printf(
        "[blocks] %zu blocks of %zu instructions, %llu runs of %llu instructions (%llu native); "
        "%llu blocks differ; %d of %zu classes ran\n",
        list.size(), placed, static_cast<unsigned long long>(runs),
        static_cast<unsigned long long>(instructions), static_cast<unsigned long long>(native),
        static_cast<unsigned long long>(failed), covered, classes.size());
    bool complete = true;
    if (options.cover) {
        for (std::size_t i = 0; i < classes.size(); i++) {
            if (!ran[i]) {
                std::printf("  never ran: %s\n", classes[i].name.c_str());
                complete = false;
            } else if (ran[i] == interpreted[i]) {
                std::printf("  only interpreted: %s\n", classes[i].name.c_str());
            }
        }
    }
    return failed == 0 && complete ? 0 : 1;
}

}  // namespace blocks
