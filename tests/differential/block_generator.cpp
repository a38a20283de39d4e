// Blocks of random legal instructions: opcodes drawn by class, random extension words, short
// branches to the block's own instructions, and the block list and reproducer files.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "m68k/forms.h"
#include "m68k/m68k.h"
#include "tests/differential/blocks.h"

namespace blocks {

namespace {

constexpr uint16_t jmp_abs_l = 0x4EF9;
constexpr int closing_length = 6;  // jmp landing.l
constexpr uint16_t sr_s = 0x2000;

// Stores a word high byte first, as the 68000 reads it. There is no range check, so callers keep
// address + 1 inside the ROM.
void put16(std::vector<uint8_t>& rom, uint32_t address, uint16_t w)
{
    rom[address] = uint8_t(w >> 8);
    rom[address + 1] = uint8_t(w);
}

uint16_t get16(const std::vector<uint8_t>& rom, uint32_t address)
{
    return uint16_t(rom[address] << 8 | rom[address + 1]);
}

unsigned length_at(uint32_t address)
{
    // The disassembler fetches words through the m68k_read_disassembler callbacks, not from a ROM
    // passed here, so those callbacks must see the image being written and the instruction must
    // already be in it. The text is thrown away.
    char text[128];
    return m68k_disassemble(text, address, M68K_CPU_TYPE_68000);
}

// One block being written: its instructions' classes and addresses.
struct writer {
    std::vector<uint8_t>& rom;
    rng& r;
    uint32_t start;
    // classes[i] belongs to the instruction at starts[i]. place() adds the closing JMP's address
    // to starts last, leaving starts one entry longer; target() relies on that extra entry.
    std::vector<int> classes;
    std::vector<uint32_t> starts;
    uint32_t loops;  // percentage of branches aimed backward

    // A branch target near instruction i: mostly an instruction a few ahead, sometimes one
    // behind (a loop, left when the budget is spent), an odd address, or the middle of an
    // instruction (the words there run as code).
    uint32_t target(std::size_t i)
    {
        const std::size_t last = starts.size() - 1;  // the closing JMP
        const uint32_t pick = r.below(100);
        // With loops at 14, picks 0 to 71 go forward, 72 to 85 backward, 86 to 92 to an odd
        // address and 93 to 99 to an even one nearby. loops must not exceed 86, because the
        // subtraction is unsigned.
        if (pick < 86 - loops)
            return starts[std::min(last, i + 1 + r.below(4))];
        // Goes back zero to three instructions; zero makes the branch its own target. The min with
        // i keeps the index from wrapping below the first instruction.
        if (pick < 86)
            return starts[i - std::min<std::size_t>(i, r.below(4))];
        // Moves by -32 to +32 bytes in steps of two, ignoring instruction boundaries. The clamp
        // below then keeps the result between the block's start and its closing JMP.
        const uint32_t near = uint32_t(int32_t(starts[i]) + 2 * (int32_t(r.below(33)) - 16));
        const uint32_t lo = start, hi = starts[last];
        const uint32_t inside = std::clamp(near, lo, hi);
        // A 68000 raises an address error when it jumps to an odd address, so these picks exercise
        // that exception.
        if (pick < 93)
            return inside | 1;
        return inside;
    }

    void fix_branch(std::size_t i)
    {
        const uint32_t at = starts[i];
        const uint16_t op = get16(rom, at);
        // A zero low byte marks the word form, whose displacement sits in the next word. Otherwise
        // the low byte itself is the displacement.
        const bool word = (op & 0xFF) == 0;
        for (int attempt = 0; attempt < 8; attempt++) {
            // Branch displacements count from the address after the opcode word, hence at + 2.
            const int32_t disp = int32_t(target(i)) - int32_t(at + 2);
            if (word) {
                put16(rom, at + 2, uint16_t(disp));
                return;
            }
            // Zero is refused because it would turn the short branch into the word form, which
            // takes the following instruction's opcode as its displacement. A short branch at
            // 0x1000 aimed at 0x1002 gives zero, so another target is drawn.
            if (disp != 0 && disp >= -128 && disp <= 127) {
                put16(rom, at, uint16_t((op & 0xFF00) | (uint32_t(disp) & 0xFF)));
                return;
            }
        }
        // Reached when eight draws gave no usable short displacement. A displacement of 1 fits and
        // is not zero, so the instruction keeps its two-byte length and the addresses already laid
        // out stay valid.
        put16(rom, at, uint16_t((op & 0xFF00) | 0x01));  // the odd address after the opcode
    }

    // The words whose values the block's rules fix: branch displacements and constant jump
    // targets.
    void fix(std::size_t i)
    {
        const instruction_class& c = instruction_classes()[std::size_t(classes[i])];
        const m68k::form_id id = m68k::forms[c.form].id;
        const uint32_t at = starts[i];
        if (is_branch(c.form)) {
            fix_branch(i);
        } else if (id == m68k::form_id::dbcc) {
            // DBcc has a word displacement in all cases, so one draw is enough and no retry is
            // needed.
            put16(rom, at + 2, uint16_t(int32_t(target(i)) - int32_t(at + 2)));
        } else if (id == m68k::form_id::jmp || id == m68k::form_id::jsr) {
            if (c.mode == m68k::m_absw) {
                // The 68000 sign-extends an absolute short address, so this reaches landing only
                // if landing fits in a sign-extended word.
                put16(rom, at + 2, uint16_t(landing));
            } else if (c.mode == m68k::m_absl) {
                // One time in four the top address byte is random. The 68000 drives 24 address
                // bits, so the jump still arrives at landing, but with a pc whose bits 24-31 are
                // not zero.
                put16(rom, at + 2, uint16_t((r.below(4) ? 0 : r.below(256) << 8) | landing >> 16));
                put16(rom, at + 4, uint16_t(landing));
            } else if (c.mode == m68k::m_pcdisp) {
                put16(rom, at + 2, uint16_t(int32_t(target(i)) - int32_t(at + 2)));
            }
        } else if (id == m68k::form_id::stop) {
            // STOP loads its operand into SR. Setting the S bit keeps the CPU in supervisor mode
            // whatever the random word was: 0x0700 becomes 0x2700.
            put16(rom, at + 2, uint16_t(get16(rom, at + 2) | sr_s));
        }
    }

    // Places the instructions of `picks` (class indices) and the closing JMP.
    bool place(const std::vector<int>& picks, block& out)
    {
        // Works in two passes: lay out all instructions, then fix their operands, since a forward
        // target is not known until the later addresses are. classes and starts are appended to
        // and not cleared, so a writer serves one block.
        uint32_t pc = start;
        for (int c : picks) {
            const instruction_class& k = instruction_classes()[std::size_t(c)];
            uint16_t op = k.opcodes[r.below(uint32_t(k.opcodes.size()))];
            // Any non-zero displacement byte would do here: it keeps the branch short, so
            // length_at measures two bytes. Opcodes with a zero low byte stay in the word form.
            if (is_branch(k.form) && (op & 0xFF) != 0)
                op = uint16_t((op & 0xFF00) | 2);  // a short branch; aimed below
            // Ten bytes is the longest 68000 instruction. Testing for that plus the closing JMP
            // before writing keeps all the words below inside the limit.
            if (pc + 10 + closing_length > rom_end)
                return false;
            put16(rom, pc, op);
            // Four extension words are written whatever the opcode needs. The next instruction or
            // the closing JMP starts right after the real length and overwrites surplus ones.
            for (uint32_t w = 2; w < 10; w += 2)
                put16(rom, pc + w, r.edge_word());
            classes.push_back(c);
            starts.push_back(pc);
            pc += length_at(pc);
        }
        put16(rom, pc, jmp_abs_l);
        put16(rom, pc + 2, uint16_t(landing >> 16));
        put16(rom, pc + 4, uint16_t(landing));
        starts.push_back(pc);
        for (std::size_t i = 0; i < classes.size(); i++)
            fix(i);
        out.start = start;
        // end is the address of the closing JMP, not the byte after it, so code that looks for
        // free space must add closing_length.
        out.end = pc;
        out.starts = starts;
        return true;
    }
};

// Classes in the order they are placed: terminal ones at the end of a block only.
std::vector<int> order_for_block(std::vector<int> picks)
{
    // Stable, so the drawn order survives within both groups. Open A, terminal T1, open B,
    // terminal T2 becomes A B T1 T2, and the loop below drops T1, leaving A B T2.
    std::stable_partition(picks.begin(), picks.end(),
                          [](int c) { return !instruction_classes()[std::size_t(c)].terminal; });
    // At most one terminal instruction, the last.
    while (picks.size() > 1 && instruction_classes()[std::size_t(picks[picks.size() - 2])].terminal)
        picks.erase(picks.end() - 2);
    return picks;
}

bool parse_hex(const std::string& token, uint64_t& value)
{
    char* end = nullptr;
    value = std::strtoull(token.c_str(), &end, 16);
    // strtoull stops at the first character it cannot use, so a token such as 12G4 is rejected
    // because its end is not reached.
    return !token.empty() && *end == 0;
}

// "state D0..D7 A0..A7 OTHER_SP SR MEMORY_SEED RET" (hexadecimal; RET -1 for none).
bool parse_state(std::istringstream& in, start_state& s)
{
    // Eight D and eight A registers, other_sp, SR, seed and ret make 20 values. s is filled after
    // all of them parse, so a failure leaves it unchanged.
    uint64_t v[20];
    for (uint64_t& x : v) {
        std::string t;
        if (!(in >> t))
            return false;
        // Stored as all ones, which the last field turns back into -1 below.
        if (t == "-1")
            x = ~0ull;
        else if (!parse_hex(t, x))
            return false;
    }
    for (int i = 0; i < 8; i++) {
        s.d[i] = uint32_t(v[i]);
        s.a[i] = uint32_t(v[8 + i]);
    }
    s.other_sp = uint32_t(v[16]);
    s.sr = uint16_t(v[17]);
    s.memory_seed = v[18];
    s.ret = v[19] == ~0ull ? -1 : int(v[19]);
    return true;
}

// Writes the fields in the order parse_state takes them. The leading word "state" is consumed by
// the callers of parse_state, not by parse_state itself.
std::string format_state(const start_state& s)
{
    std::string out = "state";
    char text[32];
    for (uint32_t d : s.d) {
        std::snprintf(text, sizeof text, " %08X", d);
        out += text;
    }
    for (uint32_t a : s.a) {
        std::snprintf(text, sizeof text, " %08X", a);
        out += text;
    }
    std::snprintf(text, sizeof text, " %08X %04X", s.other_sp, s.sr);
    out += text;
    std::snprintf(text, sizeof text, " %llX %d", static_cast<unsigned long long>(s.memory_seed), s.ret);
    out += text;
    return out;
}

// A reproducer file: "code W W ..." (the block without its closing JMP) and "state ...".
bool read_reproducer(const std::string& path, std::vector<uint16_t>& code, start_state& state)
{
    std::ifstream file(path);
    if (!file) {
        std::fprintf(stderr, "error: cannot read %s\n", path.c_str());
        return false;
    }
    bool have_state = false;
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream in(line);
        std::string key;
        // Blank lines and the # lines that write_reproducer puts first are passed over. Keys other
        // than code and state are ignored, several code lines join into one sequence, and a later
        // state line replaces an earlier one.
        if (!(in >> key) || key[0] == '#')
            continue;
        if (key == "code") {
            std::string t;
            uint64_t w = 0;
            while (in >> t) {
                if (!parse_hex(t, w) || w > 0xFFFF) {
                    std::fprintf(stderr, "error: %s: bad code word '%s'\n", path.c_str(), t.c_str());
                    return false;
                }
                code.push_back(uint16_t(w));
            }
        } else if (key == "state") {
            if (!parse_state(in, state)) {
                std::fprintf(stderr, "error: %s: bad state line\n", path.c_str());
                return false;
            }
            have_state = true;
        }
    }
    if (code.empty() || !have_state) {
        std::fprintf(stderr, "error: %s: needs a code line and a state line\n", path.c_str());
        return false;
    }
    return true;
}

bool place_reproducers(const std::string& dir, std::vector<uint8_t>& rom, uint32_t& pc,
                       std::vector<block>& out)
{
    std::vector<std::string> paths;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error))
        if (entry.path().extension() == ".txt")
            paths.push_back(entry.path().string());
    // If the directory cannot be opened, the iterator equals the end and the loop above does
    // nothing, so the error shows up here and not as an empty set.
    if (error) {
        std::fprintf(stderr, "error: cannot read the directory %s: %s\n", dir.c_str(),
                     error.message().c_str());
        return false;
    }
    // Directory order is unspecified; sorting gives the same files the same addresses on each run.
    std::sort(paths.begin(), paths.end());
    for (const std::string& path : paths) {
        std::vector<uint16_t> code;
        block b;
        if (!read_reproducer(path, code, b.state))
            return false;
        if (pc + 2 * code.size() + closing_length > rom_end)
            return false;
        // pc is the caller's variable, so generate() goes on placing blocks after the last
        // reproducer.
        b.start = pc;
        for (uint16_t w : code) {
            put16(rom, pc, w);
            pc += 2;
        }
        b.end = pc;
        put16(rom, pc, jmp_abs_l);
        put16(rom, pc + 2, uint16_t(landing >> 16));
        put16(rom, pc + 4, uint16_t(landing));
        pc += closing_length;
        b.has_state = true;
        b.state_seed = b.state.memory_seed;
        // Must follow the writes above, because the instruction lengths are read back from the
        // placed words.
        b.starts = instruction_starts(b.start, b.end);
        out.push_back(b);
    }
    return true;
}

}  // namespace

void write_vectors(std::vector<uint8_t>& rom)
{
    put16(rom, 0, uint16_t(initial_ssp >> 16));
    put16(rom, 2, uint16_t(initial_ssp));
    for (uint32_t v = 1; v < 64; v++) {
        // For vectors 4, 8, 10 and 11 (illegal, privilege, line A, line F) the stacked pc points
        // at the offending instruction itself, so a plain RTE would run it again without end. The
        // skip handler moves past its first word.
        const uint32_t handler = v == 1                                   ? landing
                                 : v == 4 || v == 8 || v == 10 || v == 11 ? skip_handler
                                                                          : exception_handler;
        put16(rom, v * 4, uint16_t(handler >> 16));
        put16(rom, v * 4 + 2, uint16_t(handler));
    }
    put16(rom, exception_handler, 0x4E73);  // rte
    // The frame holds SR at 0(a7) and the pc at 2(a7), so this adds 2 to the return address.
    put16(rom, skip_handler, 0x54AF);       // addq.l #2,2(a7)
    put16(rom, skip_handler + 2, 0x0002);
    put16(rom, skip_handler + 4, 0x4E73);  // rte
    put16(rom, landing, 0x60FE);           // bra.s *
}

// Yields the same shape as place(): instruction addresses, then the closing JMP's. end is added
// even if the last instruction decoded runs past it.
std::vector<uint32_t> instruction_starts(uint32_t start, uint32_t end)
{
    std::vector<uint32_t> starts;
    for (uint32_t pc = start; pc < end; pc += length_at(pc))
        starts.push_back(pc);
    starts.push_back(end);
    return starts;
}

bool generate(const generate_options& options, std::vector<uint8_t>& rom, std::vector<block>& out)
{
    const std::vector<instruction_class>& classes = instruction_classes();
    // Random words under and between the blocks: what PC-relative and absolute reads find.
    rng fill(options.seed ^ 0x5EED);
    // fill is a separate stream, so the ROM's size does not shift the draws r makes for the
    // blocks. The size must be even, as words are written whole.
    for (uint32_t a = 0; a < rom.size(); a += 2)
        put16(rom, a, fill.word());
    // Comes after the fill, which covers the vector table and the handlers too.
    write_vectors(rom);
    uint32_t pc = first_block;
    if (!options.reproducers.empty() && !place_reproducers(options.reproducers, rom, pc, out))
        return false;

    rng r(options.seed);
    std::vector<std::vector<int>> plans;
    if (options.cover) {
        // Every class `cover_rounds` times, shuffled; each block ends in one terminal class at
        // most.
        std::vector<int> open, terminal;
        for (int round = 0; round < options.cover_rounds; round++) {
            std::vector<int> all(classes.size());
            for (std::size_t i = 0; i < all.size(); i++)
                all[i] = int(i);
            // A Fisher-Yates shuffle. Splitting by terminal afterwards keeps the shuffled order in
            // both lists.
            for (std::size_t i = all.size(); i > 1; i--)
                std::swap(all[i - 1], all[r.below(uint32_t(i))]);
            for (int c : all)
                (classes[std::size_t(c)].terminal ? terminal : open).push_back(c);
        }
        std::size_t next_open = 0, next_terminal = 0;
        while (next_open < open.size() || next_terminal < terminal.size()) {
            std::vector<int> picks;
            // Takes 6 to 14 open classes, then one terminal if any is left. When the open list
            // runs out first, the remaining terminals get blocks of their own.
            const std::size_t n = 6 + r.below(9);
            while (picks.size() < n && next_open < open.size())
                picks.push_back(open[next_open++]);
            if (next_terminal < terminal.size())
                picks.push_back(terminal[next_terminal++]);
            plans.push_back(picks);
        }
    } else {
        for (int k = 0; k < options.count; k++) {
            // 4 to 40 instructions; the same class may be drawn more than once.
            std::vector<int> picks(4 + r.below(37));
            for (int& c : picks)
                c = int(r.below(uint32_t(classes.size())));
            plans.push_back(order_for_block(picks));
        }
    }
    for (const std::vector<int>& picks : plans) {
        block b;
        // Fewer loops in the set that must run every class: a loop often spends the budget.
        writer w{rom, r, pc, {}, {}, options.cover ? 4u : 14u};
        if (!w.place(picks, b)) {
            std::fprintf(stderr, "error: the blocks do not fit below $%06X\n", rom_end);
            return false;
        }
        b.state_seed = r.next();
        out.push_back(b);
        // Skips the closing JMP and rounds up to a multiple of four: a block with end 0x1004
        // finishes at 0x100A, so the next starts at 0x100C.
        pc = (b.end + closing_length + 3) & ~3u;
    }
    return true;
}

bool write_block_list(const std::string& path, const std::vector<block>& list)
{
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        std::fprintf(stderr, "error: cannot write %s\n", path.c_str());
        return false;
    }
    for (const block& b : list) {
        std::fprintf(f, "%06X %06X %llX", b.start, b.end, static_cast<unsigned long long>(b.state_seed));
        if (b.has_state)
            std::fprintf(f, " %s", format_state(b.state).c_str());
        std::fputc('\n', f);
    }
    // Buffered output may not reach the disk until the close, so a full disk can show up here.
    return std::fclose(f) == 0;
}

bool read_block_list(const std::string& path, std::vector<block>& list)
{
    std::ifstream file(path);
    if (!file) {
        std::fprintf(stderr, "error: cannot read %s\n", path.c_str());
        return false;
    }
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream in(line);
        std::string start, end, seed, key;
        uint64_t s = 0, e = 0, q = 0;
        // An empty line fails too. Blocks read before a bad line stay in list, and starts is not
        // part of the format, so it is not filled.
        if (!(in >> start >> end >> seed) || !parse_hex(start, s) || !parse_hex(end, e) ||
            !parse_hex(seed, q)) {
            std::fprintf(stderr, "error: %s: bad line '%s'\n", path.c_str(), line.c_str());
            return false;
        }
        block b;
        b.start = uint32_t(s);
        b.end = uint32_t(e);
        b.state_seed = q;
        if (in >> key) {
            if (key != "state" || !parse_state(in, b.state)) {
                std::fprintf(stderr, "error: %s: bad state in '%s'\n", path.c_str(), line.c_str());
                return false;
            }
            b.has_state = true;
        }
        list.push_back(b);
    }
    return true;
}

bool write_reproducer(const std::string& path, const block& b, const start_state& state,
                      const std::string& note)
{
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        std::fprintf(stderr, "error: cannot write %s\n", path.c_str());
        return false;
    }
    // note must be a single line, since the # covers just the first.
    std::fprintf(f, "# %s\n", note.c_str());
    for (uint32_t pc : b.starts) {
        char text[128];
        // The last entry of starts is the closing JMP, which is not part of a reproducer.
        if (pc == b.end)
            break;
        m68k_disassemble(text, pc, M68K_CPU_TYPE_68000);
        std::fprintf(f, "#   +%03X  %s\n", pc - b.start, text);
    }
    std::fprintf(f, "code");
    // Words come from the disassembler's callback, so the ROM holding the block must still be the
    // one it reads. The closing JMP is left out because place_reproducers adds its own.
    for (uint32_t pc = b.start; pc < b.end; pc += 2)
        std::fprintf(f, " %04X", m68k_read_disassembler_16(pc));
    std::fprintf(f, "\n%s\n", format_state(state).c_str());
    return std::fclose(f) == 0;
}

}  // namespace blocks
