// The block verifier: record, replay, compare, report.
#include "diagnostics/verify.h"

#include <algorithm>
#include <cstdio>

#include "core/cpu_context.h"
#include "core/hooks.h"
#include "core/interp_bridge.h"
#include "diagnostics/exec_stats.h"
#include "m68k/m68k.h"

// Shared by verify_block, which sets it up for each block, and the two tap functions, which
// advance it. native_log points into the recorder's buffer, so it must not be used after the next
// recording starts.
replay_state replay;

namespace {

const interp_bus_tap replay_tap = {replay_read, replay_write};

// Makes `from` the register state of cpu_context; cycles, cycle_target and
// native_instructions keep their values.
void put_registers(const cpu_state& from)
{
    // The assignment below overwrites the whole structure. Without these copies, going back to the
    // start of a block would also undo its cycle and instruction counts.
    const int64_t cycles = cpu_context.cycles;
    const int64_t cycle_target = cpu_context.cycle_target;
    const uint64_t native_instructions = cpu_context.native_instructions;
    cpu_context = from;
    cpu_context.cycles = cycles;
    cpu_context.cycle_target = cycle_target;
    cpu_context.native_instructions = native_instructions;
}

// The compared part of the register state: t, stopped and pc bits 24-31 are not.
bool same_registers(const cpu_state& a, const cpu_state& b)
{
    for (int i = 0; i < 8; i++)
        if (a.d[i] != b.d[i] || a.a[i] != b.a[i])
            return false;
    // The exclusive or is masked to 24 bits, so $FF001234 and $001234 count as the same pc.
    return a.other_sp == b.other_sp && ((a.pc ^ b.pc) & 0xFFFFFF) == 0 && a.x == b.x && a.n == b.n &&
           a.z == b.z && a.v == b.v && a.c == b.c && a.s == b.s && a.int_mask == b.int_mask;
}

const char* kind_name(const access_record& r)
{
    return r.is_write ? "write" : "read";
}

void fail(const char* format, auto... args)
{
    // Only the first difference is kept: the cursor stays where it was after one, so later
    // differences are often just its consequences.
    if (replay.failed)
        return;
    replay.failed = 1;
    std::snprintf(replay.failure_text, sizeof replay.failure_text, format, args...);
}

// The native record at the cursor, or null once the replay is past the last one.
const access_record* next_native()
{
    return replay.cursor < replay.native_count ? &replay.native_log[replay.cursor] : nullptr;
}

void log_interp(uint8_t is_write, uint32_t address, uint32_t size, uint32_t value)
{
    // Records beyond the array are dropped but still counted, so print_report must limit its reads
    // to the stored part.
    if (replay.interp_count < verify_interp_log_size)
        replay.interp_log[replay.interp_count] = {is_write, static_cast<uint8_t>(size), address, value};
    replay.interp_count++;
}

// The address as the bus receives it: 24 bits, and bit 0 cleared for a word (the interpreter
// hands an odd word address on as it computed it; the routine's record has it even).
uint32_t bus_address(uint32_t address, uint32_t size)
{
    return address & (size == 2 ? 0xFFFFFE : 0xFFFFFF);
}

void format_record(char (&out)[48], const access_record& r)
{
    std::snprintf(out, sizeof out, "%s%d $%06X=%X", r.is_write ? "W" : "R", r.size * 8, r.address, r.value);
}

void print_report(const cpu_state& start, uint64_t instructions, const cpu_state& native,
                  const cpu_state& interp, uint64_t replayed)
{
    std::fprintf(stderr, "[verify] MISMATCH in block entered at $%06X (%llu instructions)\n", start.pc,
                 static_cast<unsigned long long>(instructions));
    if (replay.failed) {
        std::fprintf(stderr, "  bus: %s\n", replay.failure_text);
        const uint64_t kept = std::min<uint64_t>(replay.interp_count, verify_interp_log_size);
        // The table is as long as the longer log, within the limit: 3 native and 5 interpreted
        // accesses give five rows, the last two with an empty native side.
        const uint64_t rows =
            std::min<uint64_t>(std::max(replay.native_count, replay.interp_count), verify_interp_log_size);
        for (uint64_t k = 0; k < rows; k++) {
            char left[48] = "";
            char right[48] = "";
            if (k < replay.native_count)
                format_record(left, replay.native_log[k]);
            if (k < kept)
                format_record(right, replay.interp_log[k]);
            std::fprintf(stderr, "    native %-24s interp %s\n", left, right);
        }
    }
    for (int i = 0; i < 8; i++) {
        if (native.d[i] != interp.d[i])
            std::fprintf(stderr, "  D%d native %08X interp %08X\n", i, native.d[i], interp.d[i]);
        if (native.a[i] != interp.a[i])
            std::fprintf(stderr, "  A%d native %08X interp %08X\n", i, native.a[i], interp.a[i]);
    }
    if (native.pc != interp.pc)
        std::fprintf(stderr, "  PC native %06X interp %06X\n", native.pc, interp.pc);
    if (native.other_sp != interp.other_sp)
        std::fprintf(stderr, "  other SP native %08X interp %08X\n", native.other_sp, interp.other_sp);
    if (pack_sr(native) != pack_sr(interp))
        std::fprintf(stderr, "  SR native %04X interp %04X (XNZVC)\n", pack_sr(native), pack_sr(interp));
    // The ring holds the last verify_trail_length pcs. The loop starts at the oldest one still
    // there and ends at the last instruction replayed; a shorter replay starts at step 0.
    const uint64_t shown = std::min<uint64_t>(replayed, verify_trail_length);
    for (uint64_t i = replayed - shown; i < replayed; i++) {
        const uint32_t pc = replay.pc_ring[i % verify_trail_length];
        char text[160];
        m68k_disassemble(text, pc, M68K_CPU_TYPE_68000);
        std::fprintf(stderr, "    %06X  %s\n", pc, text);
    }
}

}  // namespace

// Answers the interpreter's read from the native log, so both runs see the same input and no
// device is read twice. A read that does not match gets 0 and leaves the cursor in place, and the
// replay goes on.
uint32_t replay_read(uint32_t address, uint32_t size)
{
    address = bus_address(address, size);
    // The value is not known yet, so the report shows interpreter reads as "=0"; that alone is no
    // difference.
    log_interp(0, address, size, 0);
    const access_record* r = next_native();
    if (r && !r->is_write && r->address == address && r->size == size) {
        replay.cursor++;
        return r->value;
    }
    if (!r)
        fail("interpreter read%d $%06X after native's last access", size * 8, address);
    else
        fail("interpreter read%d $%06X where native did %s%d $%06X", size * 8, address, kind_name(*r),
             r->size * 8, r->address);
    return 0;
}

// Compares the write with the native record, value included, and stores nothing: the routine has
// already made the real write.
void replay_write(uint32_t address, uint32_t size, uint32_t value)
{
    address = bus_address(address, size);
    log_interp(1, address, size, value);
    const access_record* r = next_native();
    if (r && r->is_write && r->address == address && r->size == size && r->value == value) {
        replay.cursor++;
        return;
    }
    if (!r)
        fail("interpreter write%d $%06X=%X after native's last access", size * 8, address, value);
    else
        fail("interpreter write%d $%06X=%X where native did %s%d $%06X=%X", size * 8, address, value,
             kind_name(*r), r->size * 8, r->address, r->value);
}

// Runs the routine for real while logging its accesses, then replays the same number of
// instructions in the interpreter against that log. The native result is put back at the end,
// whether or not the two agree, so the replay does not steer the program.
void verify_block(recompiled_routine routine)
{
    const cpu_state start = cpu_context;
    begin_access_recording();
    routine();
    const access_record* log = nullptr;
    const uint64_t count = end_access_recording(&log);
    const cpu_state native = cpu_context;
    // The routine's own count sets the length of the replay: a counter going from 1000 to 1012
    // means 12 steps.
    const uint64_t instructions = native.native_instructions - start.native_instructions;

    put_registers(start);
    // The interpreter loads its registers from cpu_context, so the start state must be back there
    // first.
    interp_load_context();
    // With the interrupt line at 0, no pending interrupt can divert the replay from the routine's
    // path.
    m68k_set_irq(0);
    replay.native_log = log;
    replay.native_count = count;
    replay.cursor = 0;
    replay.failed = 0;
    replay.interp_count = 0;
    interp_tap = &replay_tap;
    uint64_t replayed = 0;
    // A stopped CPU executes nothing more, so further steps would only be counted.
    while (replayed < instructions && !m68k_is_stopped()) {
        // Taken before the step, so the trail names the instruction about to run.
        replay.pc_ring[replayed % verify_trail_length] = m68k_get_reg(nullptr, M68K_REG_PC);
        // A budget of one cycle is used up by a single instruction.
        m68k_execute(1);
        replayed++;
    }
    // The tap is removed as soon as the replay ends, so later interpreter accesses are not checked
    // against this log.
    interp_tap = nullptr;
    // This overwrites cpu_context, which is why the native state was copied before the replay.
    interp_store_context();
    const cpu_state interp = cpu_context;

    bool mismatch = replay.failed;
    // An extra or different interpreter access has already failed in the tap. What is left to find
    // is native accesses the interpreter did not make, such as a cursor at 3 of 5.
    if (!mismatch && replay.cursor != replay.native_count) {
        fail("interpreter made %zu accesses, native %zu", static_cast<size_t>(replay.cursor),
             static_cast<size_t>(replay.native_count));
        mismatch = true;
    }
    if (!mismatch)
        mismatch = !same_registers(native, interp);
    // The increment comes first, so mismatches past the report limit are still counted.
    if (mismatch && ++verify_mismatches <= verify_report_limit)
        print_report(start, instructions, native, interp, replayed);
    verify_blocks++;
    put_registers(native);
    // put_registers keeps the cycles it finds, here those left by the replay, so the native value
    // is set separately.
    cpu_context.cycles = native.cycles;
}

void set_verify_mode(int32_t flag)
{
    // print_exec_report compares this same pointer to decide whether to print the verify totals.
    run_hooks.run_routine = flag ? verify_block : nullptr;
}
