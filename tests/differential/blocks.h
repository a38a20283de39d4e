// Random instruction blocks: the opcode classes of the interpreter's form table, the blocks of
// random instructions made from them, and the start states they run from (README.md).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace blocks {

// ---- Opcode classes -------------------------------------------------------------------------

// Every opcode word that the form table accepts belongs to one class: its form, operand size,
// source and destination modes, and the opcode bits that select a variant within the form
// (the condition, the shift count's kind, register or memory operands, a branch's width).
struct instruction_class {
    int form = -1;
    int size = 0;
    int mode = -1, mode2 = -1;  // -1: the form has no such field
    uint32_t variant = 0;
    std::vector<uint16_t> opcodes;
    bool terminal = false;  // ends the block's run: a return, a computed or absolute jump,
                            // STOP
    std::string name;       // "move.l e,E (d16,An),-(An)": mnemonic, syntax, modes, [variant]
};

const std::vector<instruction_class>& instruction_classes();
int class_of(uint16_t op);  // index into instruction_classes(), -1 for an illegal opcode
bool is_branch(int form);   // BRA, BSR or Bcc (index into m68k::forms): a displacement in the opcode

// ---- Deterministic random numbers (the same stream on every host) ---------------------------

struct rng {
    uint64_t state;
    explicit rng(uint64_t seed) : state(seed) {}
    uint64_t next()
    {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    uint32_t below(uint32_t n) { return uint32_t(next() % n); }
    bool chance(uint32_t percent) { return below(100) < percent; }
    uint16_t word() { return uint16_t(next()); }
    uint32_t long_word() { return uint32_t(next()); }
    // A word that is often one of the values where the flag rules change.
    uint16_t edge_word();
    uint32_t edge_long();
};

// ---- Layout of the program ROM --------------------------------------------------------------

// The exception handlers return: to the instruction after the one that trapped, and past the
// opcode for illegal, line A and line F. The landing address ends a run.
constexpr uint32_t exception_handler = 0x000300;  // rte
constexpr uint32_t skip_handler = 0x000310;       // addq.l #2,2(a7); rte
constexpr uint32_t landing = 0x000320;            // bra.s *: the end of every block
constexpr uint32_t first_block = 0x010000;        // page 0 is the vector page
constexpr uint32_t rom_end = 0x100000;
constexpr uint32_t initial_ssp = 0x10F000;

// ---- Blocks ---------------------------------------------------------------------------------

// A start state: the registers and flags, and the seed of the memory contents. `ret` >= 0
// puts the address of the block's instruction number `ret` on top of the stack.
struct start_state {
    uint32_t d[8] = {}, a[8] = {};
    uint32_t other_sp = 0;
    uint16_t sr = 0x2700;
    uint64_t memory_seed = 0;
    int ret = -1;
};

struct block {
    uint32_t start = 0;
    uint32_t end = 0;         // the closing JMP to the landing address
    uint64_t state_seed = 0;  // the random start states
    bool has_state = false;   // a reproducer's own start state, run first
    start_state state;
    std::vector<uint32_t> starts;  // address of every instruction, the closing JMP last
};

struct generate_options {
    uint64_t seed = 1;
    int count = 100;     // random blocks
    bool cover = false;  // place every class `cover_rounds` times instead
    int cover_rounds = 2;
    std::string reproducers;  // directory of kept blocks to place first
};

// Writes the blocks into `rom` (the program ROM's first megabyte, big-endian), which must be
// mapped as the program ROM (lengths are read back through the disassembler). False when they
// do not fit or a reproducer cannot be read (with a message).
bool generate(const generate_options& options, std::vector<uint8_t>& rom, std::vector<block>& out);

// The vectors and the landing address, for the program ROM's and the system ROM's first page.
void write_vectors(std::vector<uint8_t>& rom);

// The block list: one line a block, read back by the runner.
bool write_block_list(const std::string& path, const std::vector<block>& list);
bool read_block_list(const std::string& path, std::vector<block>& list);

// A reproducer: the block's words from the mapped ROM and the start state that made it differ.
bool write_reproducer(const std::string& path, const block& b, const start_state& state,
                      const std::string& note);

// The instruction starts of a block, walked with the disassembler's lengths from start to end.
std::vector<uint32_t> instruction_starts(uint32_t start, uint32_t end);

// ---- Running ----------------------------------------------------------------------------------

// The page of memory that stands in for the devices while blocks run (mapped by the caller).
extern uint8_t device_pages[0x10000];

struct run_options {
    int states = 4;             // random start states per block
    int64_t budget = 1000;      // clocks of a slice: a loop leaves its routine when it is spent
    int slices = 4;             // and the run goes on from there, as the run loop does
    int instruction_cap = 400;  // instructions of one run
    bool cover = false;         // fail unless every class ran
    std::string keep;           // directory for the reproducers of failing blocks
};

// Runs every block natively (plainly and through the block verifier) and interpreted from
// its start states and compares them. Returns 0 when all agree (and, with `cover`, every class
// ran), 1 otherwise.
int run(const std::vector<block>& list, const run_options& options);

}  // namespace blocks
