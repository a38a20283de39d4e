// The opcode classes: every opcode word of the interpreter's form table, grouped by form, size,
// modes and variant bits.
#include <cstring>
#include <map>
#include <tuple>

#include "m68k/forms.h"
#include "tests/differential/blocks.h"

namespace blocks {

namespace {

// Sorts the 65536 opcode words into classes once, on first use, and serves the result from static
// tables. The build looks up the form of each word, derives size, modes and variant bits, and uses
// these as the key under which words share a class. The class list and the opcode-to-class array
// are filled together, so an index from one is valid in the other. The edge value generators at
// the end are separate: they depend only on the random stream.
const char* const mode_names[m68k::mode_count] = {"Dn",    "An",       "(An)",       "(An)+",
                                                  "-(An)", "(d16,An)", "(d8,An,Xn)", "abs.w",
                                                  "abs.l", "(d16,PC)", "(d8,PC,Xn)", "#imm"};

// The opcode bits that select a variant: the condition ('c'), the shift count's kind ('i'), and
// the register-or-memory bit ('m') of the forms without an effective-address field.
uint32_t variant_mask(const m68k::form& f)
{
    uint32_t mask = 0;
    for (int i = 0; i < 16; i++) {
        const char c = f.pattern[i];
        // Pattern character i stands for opcode bit 15 - i, so a 'c' at index 4 gives mask 0x0800.
        // In a form with an effective address, 'm' is left out because the mode already separates
        // those words.
        if (c == 'c' || c == 'i' || (c == 'm' && f.modes == 0))
            mask |= 1u << (15 - i);
    }
    return mask;
}

// The mode matters only for JMP and JSR; even the indexed PC-relative mode is terminal, since a
// register takes part in its target.
bool is_terminal(const m68k::form& f, int mode)
{
    using m68k::form_id;
    switch (f.id) {
    case form_id::rte:
    case form_id::rts:
    case form_id::rtr:
    case form_id::stop:
        return true;
    case form_id::jmp:
    case form_id::jsr:
        // A computed or absolute target leaves the block; a PC-relative one is aimed inside it.
        return mode != m68k::m_pcdisp;
    default:
        return false;
    }
}

std::string describe(const m68k::form& f, int size, int mode, int mode2, uint32_t variant, uint32_t mask)
{
    std::string name = f.name;
    if (f.suffix || std::strchr(f.name, '.') == nullptr)
        name += size == 1 ? ".b" : size == 2 ? ".w" : ".l";
    name += std::string(" ") + f.syntax;
    if (mode >= 0)
        name += std::string(" ") + mode_names[mode];
    if (mode2 >= 0)
        name += std::string(",") + mode_names[mode2];
    // The second test catches a branch without variant bits in its pattern but with a displacement
    // word, which prints as [10000].
    if (mask || variant >> 16) {
        char text[32];
        std::snprintf(text, sizeof text, " [%X]", variant);
        name += text;
    }
    return name;
}

struct tables {
    std::vector<instruction_class> classes;
    // Class index by opcode word, -1 where no form matches; the type limits indexes to 32767.
    int16_t of[0x10000];
};

const tables& build()
{
    static tables t;
    static bool built = false;
    if (built)
        return t;
    // Set before the tables are filled and without a lock, so the first call must finish before
    // another thread asks.
    built = true;
    m68k_init();
    std::map<std::tuple<int, int, int, int, uint32_t>, int> index;
    for (uint32_t op = 0; op < 0x10000; op++) {
        t.of[op] = -1;
        const int fi = m68k::form_of[op];
        if (fi < 0)
            continue;
        const m68k::form& f = m68k::forms[fi];
        const int size = m68k::decode_size(f.size, op);
        const int mode = f.modes ? m68k::decode_mode(op & 0x3F) : -1;
        const int mode2 = f.modes2 ? m68k::move_dest_mode(op) : -1;
        const uint32_t mask = variant_mask(f);
        uint32_t variant = op & mask;
        // A zero low byte means the displacement follows in its own word. Bit 16 lies above the
        // opcode, so it cannot collide with a masked bit: with condition bits 0x0600 the variant
        // becomes 0x10600.
        if (is_branch(fi) && (op & 0xFF) == 0)
            variant |= 1u << 16;  // the branch with a displacement word
        const auto key = std::make_tuple(fi, size, mode, mode2, variant);
        auto it = index.find(key);
        if (it == index.end()) {
            instruction_class c;
            c.form = fi;
            c.size = size;
            c.mode = mode;
            c.mode2 = mode2;
            c.variant = variant;
            c.terminal = is_terminal(f, mode);
            c.name = describe(f, size, mode, mode2, variant, mask);
            // The size before the push is the new class's index, so classes are numbered by their
            // lowest opcode.
            it = index.emplace(key, int(t.classes.size())).first;
            t.classes.push_back(std::move(c));
        }
        t.classes[std::size_t(it->second)].opcodes.push_back(uint16_t(op));
        t.of[op] = int16_t(it->second);
    }
    return t;
}

}  // namespace

const std::vector<instruction_class>& instruction_classes()
{
    return build().classes;
}

int class_of(uint16_t op)
{
    return build().of[op];
}

// Takes a form index, not a class index, and does not check for -1.
bool is_branch(int form)
{
    const m68k::form_id id = m68k::forms[form].id;
    return id == m68k::form_id::bra || id == m68k::form_id::bsr || id == m68k::form_id::bcc;
}

uint16_t rng::edge_word()
{
    static const uint16_t edges[] = {0x0000, 0x0001, 0x0002, 0x0007, 0x0008, 0x000F, 0x0010, 0x001F,
                                     0x0020, 0x003F, 0x007F, 0x0080, 0x0099, 0x00FF, 0x0100, 0x7FFF,
                                     0x8000, 0x8001, 0x9999, 0xFF00, 0xFF80, 0xFFFE, 0xFFFF};
    switch (below(4)) {
    case 0:
        return edges[below(sizeof edges / sizeof edges[0])];
    case 1:
        // Gives -16 to 16: a draw of 0 becomes 0xFFF0.
        return uint16_t(int16_t(below(33)) - 16);  // small, either sign
    default:
        return word();
    }
}

// Memory contents are regenerated from a seed through this function, so changing the tables or the
// number of draws changes what a kept seed produces.
uint32_t rng::edge_long()
{
    static const uint32_t edges[] = {0x00000000, 0x00000001, 0x0000FFFF, 0x00010000, 0x7FFFFFFF,
                                     0x80000000, 0x80000001, 0xFFFF0000, 0xFFFF8000, 0xFFFFFFFF};
    switch (below(4)) {
    case 0:
        return edges[below(sizeof edges / sizeof edges[0])];
    case 1:
        return uint32_t(int32_t(below(513)) - 256);
    case 2:
        // Sign-extends a word, so 0x8000 becomes 0xFFFF8000.
        return uint32_t(int32_t(int16_t(edge_word())));
    default:
        return long_word();
    }
}

}  // namespace blocks
