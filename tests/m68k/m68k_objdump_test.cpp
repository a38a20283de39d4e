// The disassembler against binutils' m68k objdump, the outside reference: every opcode (the
// illegal ones too, which must read as data) with a few sets of extension words is laid out
// in one blob that objdump reads in one run; each instruction's length and text must agree
// once our notation is written the way objdump writes it.
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "m68k/forms.h"
#include "m68k/m68k.h"
#include "tests/m68k/test_bus.h"

namespace {

using std::string;

string format(const char* f, auto... args)
{
    char text[256];
    std::snprintf(text, sizeof text, f, args...);
    return text;
}

// ---- our operands -----------------------------------------------------------------------

enum operand_kind {
    k_register,  // d0, a7 (also a register list of one)
    k_special,   // sr, ccr, usp
    k_indirect,  // (a0)
    k_postinc,   // (a0)+
    k_predec,    // -(a0)
    k_disp,      // -$2(a0)
    k_index,     // -$2(a0,d1.w)
    k_pc_disp,   // $001012(pc)
    k_pc_index,  // $001012(pc,d1.w)
    k_abs_w,     // $8000.w
    k_abs_l,     // $123456.l
    k_hex_imm,   // #$FF, #-$1
    k_dec_imm,   // #8
    k_target,    // $001010
    k_list,      // d0-d2/a5
    k_count,
};

struct operand {
    operand_kind kind;
    int reg = 0;    // 0-7 data, 8-15 address registers
    int index = 0;  // index register, 0-15
    char index_size = 0;
    long long value = 0;
    unsigned mask = 0;  // register list, bit 0 d0 .. bit 15 a7
    string text;        // sr, ccr, usp
};

bool parse_register(const char*& p, int& reg)
{
    if ((p[0] != 'd' && p[0] != 'a') || p[1] < '0' || p[1] > '7')
        return false;
    reg = (p[0] == 'a' ? 8 : 0) + (p[1] - '0');
    p += 2;
    return true;
}

// "$1F" or "-$1F" (upper-case digits); `digits` gets the number of digits.
bool parse_hex(const char*& p, long long& value, int* digits = nullptr)
{
    bool negative = *p == '-';
    p += negative;
    if (*p++ != '$')
        return false;
    int n = 0;
    for (value = 0; std::isdigit((unsigned char)*p) || (*p >= 'A' && *p <= 'F'); p++, n++)
        value = value * 16 + (std::isdigit((unsigned char)*p) ? *p - '0' : *p - 'A' + 10);
    if (digits)
        *digits = negative ? 0 : n;
    if (negative)
        value = -value;
    return n > 0 && n <= 8;
}

// Parses one operand of ours; false where it is not in the documented notation.
bool parse_operand(const string& s, operand& o)
{
    const char* p = s.c_str();
    if (s == "sr" || s == "ccr" || s == "usp") {
        o.kind = k_special;
        o.text = s;
        return true;
    }
    if (*p == '#') {
        p++;
        if (*p == '$' || (*p == '-' && p[1] == '$')) {
            o.kind = k_hex_imm;
            return parse_hex(p, o.value) && !*p;
        }
        o.kind = k_dec_imm;
        char* end;
        o.value = std::strtoll(p, &end, 10);
        return end != p && !*end;
    }
    if (*p == '(' || (*p == '-' && p[1] == '(')) {
        bool predec = *p == '-';
        p += predec ? 2 : 1;
        if (*p != 'a' || !parse_register(p, o.reg) || *p++ != ')')
            return false;
        o.kind = predec ? k_predec : *p == '+' ? k_postinc : k_indirect;
        return !*(p + (o.kind == k_postinc));
    }
    if (*p == '$' || *p == '-') {
        int digits;  // addresses reached relative to the PC have six
        if (!parse_hex(p, o.value, &digits))
            return false;
        if (!*p) {
            o.kind = k_target;
            return digits == 6;
        }
        if (!std::strcmp(p, ".w") || !std::strcmp(p, ".l")) {
            o.kind = p[1] == 'w' ? k_abs_w : k_abs_l;
            return true;
        }
        if (*p++ != '(')
            return false;
        bool pc = !std::strncmp(p, "pc", 2);
        if (pc && digits != 6)
            return false;
        if (pc)
            p += 2;
        else if (*p != 'a' || !parse_register(p, o.reg))
            return false;
        if (*p == ')') {
            o.kind = pc ? k_pc_disp : k_disp;
            return !p[1];
        }
        if (*p++ != ',' || !parse_register(p, o.index) || *p++ != '.' || (*p != 'w' && *p != 'l'))
            return false;
        o.index_size = *p++;
        o.kind = pc ? k_pc_index : k_index;
        return !std::strcmp(p, ")");
    }
    // A register, or a register list: runs "d0-d2" joined by "/".
    int first = 0, last = 0;
    while (parse_register(p, first)) {
        last = first;
        if (*p == '-' && !parse_register(++p, last))
            return false;
        for (int r = first; r <= last; r++)
            o.mask |= 1u << r;
        if (*p != '/')
            break;
        p++;
    }
    if (*p || !o.mask)
        return false;
    o.kind = (o.mask & (o.mask - 1)) ? k_list : k_register;
    o.reg = first;
    return true;
}

// ---- the notations that differ on purpose -----------------------------------------------
// objdump writes MIT syntax only (its m68k disassembler takes no -M option for Motorola
// syntax); ours is Motorola syntax. Each row turns one kind of our operand into objdump's
// notation: `size` is the operand size in bytes (0 where the mnemonic has none).

string reg_name(int r)
{
    if (r == 14)
        return "%fp";
    if (r == 15)
        return "%sp";
    return format("%%%c%d", r < 8 ? 'd' : 'a', r & 7);
}

long long signed_at(long long v, int size)
{
    if (size == 1)
        return (signed char)v;
    if (size == 2)
        return (short)v;
    return (int)v;
}

struct notation {
    const char* ours;
    const char* objdump;
    const char* why;
    string (*rule)(const operand& o, int size);
};

const notation notations[k_count] = {
    // k_register
    {"d0 a6 a7", "%d0 %fp %sp", "MIT registers carry '%'; objdump names a6 and a7 fp and sp",
     [](const operand& o, int) { return reg_name(o.reg); }},
    // k_special
    {"sr ccr usp", "%sr %ccr %usp", "MIT registers carry '%'",
     [](const operand& o, int) { return "%" + o.text; }},
    // k_indirect
    {"(a0)", "%a0@", "MIT indirection is '@' after the register",
     [](const operand& o, int) { return reg_name(o.reg) + "@"; }},
    // k_postinc
    {"(a0)+", "%a0@+", "MIT indirection", [](const operand& o, int) { return reg_name(o.reg) + "@+"; }},
    // k_predec
    {"-(a0)", "%a0@-", "MIT indirection", [](const operand& o, int) { return reg_name(o.reg) + "@-"; }},
    // k_disp
    {"-$2(a0)", "%a0@(-2)", "MIT displacement after the register, in decimal",
     [](const operand& o, int) { return format("%s@(%lld)", reg_name(o.reg).c_str(), o.value); }},
    // k_index
    {"-$10(a0,d1.w)", "%a0@(fffffffffffffff0,%d1:w)",
     "MIT index, ':' before the index size; objdump writes this displacement alone in hexadecimal, "
     "without a prefix, negative ones as 64-bit two's complement",
     [](const operand& o, int) {
         return format("%s@(%llx,%s:%c)", reg_name(o.reg).c_str(), (unsigned long long)o.value,
                       reg_name(o.index).c_str(), o.index_size);
     }},
    // k_pc_disp
    {"$001012(pc)", "%pc@(0x1012)",
     "both write the address reached; objdump in C hexadecimal without leading zeros",
     [](const operand& o, int) { return format("%%pc@(0x%llx)", o.value); }},
    // k_pc_index
    {"$001012(pc,d1.w)", "%pc@(0x1012,%d1:w)", "the address reached, as for d16(pc)",
     [](const operand& o, int) {
         return format("%%pc@(0x%llx,%s:%c)", o.value, reg_name(o.index).c_str(), o.index_size);
     }},
    // k_abs_w
    {"$8000.w", "0xffff8000",
     "objdump writes the address a short absolute reaches (sign-extended), without the size",
     [](const operand& o, int) { return format("0x%x", unsigned(short(o.value))); }},
    // k_abs_l
    {"$123456.l", "0x123456", "objdump writes no size on absolute addresses",
     [](const operand& o, int) { return format("0x%llx", o.value); }},
    // k_hex_imm
    {"#$FF (byte)", "#-1",
     "objdump writes immediates (bit numbers too) in signed decimal at the operand size",
     [](const operand& o, int size) { return format("#%lld", signed_at(o.value, size)); }},
    // k_dec_imm
    {"#8", "#8", "the same", [](const operand& o, int) { return format("#%lld", o.value); }},
    // k_target
    {"$001010", "0x1010", "branch targets: C hexadecimal without leading zeros",
     [](const operand& o, int) { return format("0x%llx", o.value); }},
    // k_list
    {"d0-d7/a0-a6", "%d0-%fp", "objdump joins a run across d7 and a0 and names a6 and a7 fp and sp",
     [](const operand& o, int) {
         string out;
         for (int r = 0; r < 16;) {
             if (!(o.mask & (1u << r))) {
                 r++;
                 continue;
             }
             int last = r;
             while (last < 15 && (o.mask & (1u << (last + 1))))
                 last++;
             if (!out.empty())
                 out += '/';
             out += reg_name(r);
             if (last > r) {
                 out += '-';
                 out += reg_name(last);
             }
             r = last + 1;
         }
         return out;
     }},
};

// The same for the mnemonic (and the operand of data that is no instruction).
struct mnemonic_notation {
    const char* ours;
    const char* objdump;
    const char* why;
    void (*rule)(string& name, string& operands);
};

const mnemonic_notation mnemonic_notations[] = {
    {"move.w bne.s", "movew bnes", "MIT syntax: the size letter without the dot",
     [](string& name, string&) {
         if (name.find('.') != string::npos)
             name.erase(name.find('.'), 1);
     }},
    {"link", "linkw", "objdump names the size of LINK's displacement (the 68020 adds link.l)",
     [](string& name, string&) {
         if (name == "link")
             name = "linkw";
     }},
    {"dc.w    $00FF", ".short 0x00ff",
     "objdump's directive for a word it cannot decode, four hexadecimal digits",
     [](string& name, string& operands) {
         long long v;
         int digits;
         const char* p = operands.c_str();
         if (name == "dcw" && parse_hex(p, v, &digits) && digits == 4 && !*p)
             name = ".short", operands = format("0x%04llx", v);
     }},
};

// Splits at the commas outside parentheses.
std::vector<string> split_operands(const string& s)
{
    std::vector<string> out(1);
    int depth = 0;
    for (char c : s) {
        if (c == ',' && !depth) {
            out.emplace_back();
            continue;
        }
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        out.back() += c;
    }
    return out;
}

// Our line for `op` in objdump's notation; empty where it is not in the documented notation.
string as_objdump(const string& ours, unsigned op)
{
    // The mnemonic, padded to 8 columns when operands follow (one space at least).
    string name = ours.substr(0, ours.find(' '));
    string rest;
    if (name.size() < ours.size()) {
        size_t operands = ours.find_first_not_of(' ', name.size());
        if (operands != std::max<size_t>(8, name.size() + 1))
            return "";
        rest = ours.substr(operands);
    }
    for (const mnemonic_notation& m : mnemonic_notations)
        m.rule(name, rest);
    if (rest.empty() || name[0] == '.')
        return rest.empty() ? name : name + " " + rest;
    int size = m68k::form_of[op] < 0 ? 0 : m68k::decode_size(m68k::forms[m68k::form_of[op]].size, op);
    string out = name + " ";
    bool first = true;
    for (const string& text : split_operands(rest)) {
        operand o;
        if (!parse_operand(text, o))
            return "";
        if (!first)
            out += ',';
        out += notations[o.kind].rule(o, size);
        first = false;
    }
    return out;
}

// ---- the blob and objdump's reading of it -------------------------------------------------

constexpr unsigned base = 0x10000;  // pc-relative targets stay positive
constexpr unsigned slot = 16;       // bytes per instruction: the longest is 10, nops fill the rest

// Extension words after each opcode: every one of them a valid brief extension word (bits
// 10-8 clear), so that the index modes read as on the 68000. One set with positive
// displacements and data registers, one negative with address registers and long indexes,
// one all zero.
const std::uint16_t extension_sets[][4] = {
    {0x3012, 0x4834, 0x2056, 0x1078},
    {0xD8F0, 0xA0C4, 0xF8A6, 0x8082},
    {0x0000, 0x0000, 0x0000, 0x0000},
};

// Opcodes not compared, each with its reason: those where objdump for the 68000 and the
// 68000 itself part ways.
struct allowance {
    unsigned mask, match;
    const char* what;
    const char* why;
};
const allowance allowances[] = {
    {0xFC00, 0xF000, "line F, coprocessors 0 and 1",
     "a line F exception on the 68000 (dc.w); objdump for the 68000 still reads 68851 MMU and 68881 FPU "
     "instructions there"},
    {0xFFF8, 0xF620, "move16 (Ay)+,(Ax)+",
     "a 68040 instruction that this interpreter runs; objdump for the 68000 reads it as data"},
    {0xF1F8, 0x5108, "subq.b #n,An",
     "illegal on the 68000 (no byte operations on address registers); objdump decodes it, though "
     "it refuses addq.b #n,An"},
    {0xFFFF, 0x4AFD, "swbeg.l",
     "an assembler pseudo-instruction objdump reads for switch tables, not a 68000 one"},
};

bool allowed(unsigned op)
{
    for (const allowance& a : allowances)
        if ((op & a.mask) == a.match)
            return true;
    return false;
}

struct objdump_line {
    unsigned length = 0;
    string text;
};

// Runs objdump on the file and returns its instructions by address; empty if it failed.
std::map<unsigned, objdump_line> run_objdump(const string& path)
{
    std::map<unsigned, objdump_line> lines;
    string command = string(M68K_OBJDUMP) +
                     " -D -z -b binary -m m68k:68000 --insn-width=10 --adjust-vma=" + format("0x%x", base) +
                     " '" + path + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return lines;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        // "   10000:\t3030 0012           \tmovew %a0@(12,%d0:w),%d0"
        char* end;
        unsigned long address = std::strtoul(buffer, &end, 16);
        if (end == buffer || *end != ':' || end[1] != '\t')
            continue;
        char* bytes = end + 2;
        char* tab = std::strchr(bytes, '\t');
        if (!tab)
            continue;
        objdump_line& line = lines[unsigned(address)];
        for (char* p = bytes; p < tab; p++)
            line.length += std::isxdigit((unsigned char)*p) ? 1 : 0;
        line.length /= 2;
        string text = tab + 1;
        while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
            text.pop_back();
        line.text = text;
    }
    if (pclose(pipe) != 0)
        lines.clear();
    return lines;
}

class objdump_test : public m68k_test {};

}  // namespace

TEST_F(objdump_test, every_opcode_reads_as_objdump_reads_it)
{
    if (access(M68K_OBJDUMP, X_OK) != 0)
        GTEST_SKIP() << "no " << M68K_OBJDUMP;

    struct instruction {
        unsigned address, op, length;
        string text;
    };
    std::vector<instruction> instructions;
    unsigned address = base;
    for (const auto& words : extension_sets) {
        for (unsigned op = 0; op < 0x10000; op++) {
            if (allowed(op))
                continue;
            test_bus::poke16(address, std::uint16_t(op));
            for (unsigned i = 0; i < 4; i++)
                test_bus::poke16(address + 2 + 2 * i, words[i]);
            for (unsigned i = 10; i < slot; i += 2)
                test_bus::poke16(address + i, 0x4E71);
            char text[100];
            unsigned length = m68k_disassemble(text, address, M68K_CPU_TYPE_68000);
            instructions.push_back({address, op, length, text});
            address += slot;
        }
        test_bus::log().clear();
    }

    string path = ::testing::TempDir() + format("m68k_objdump_%d.bin", int(getpid()));
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(file);
    for (unsigned a = base; a < address; a++)
        std::fputc(test_bus::peek8(a), file);
    std::fclose(file);
    std::map<unsigned, objdump_line> objdump = run_objdump(path);
    std::remove(path.c_str());
    ASSERT_FALSE(objdump.empty()) << "objdump failed";

    // Report the first few differences of each form, and how many there are.
    std::map<int, std::pair<int, string>> by_form;
    unsigned differences = 0;
    for (const instruction& i : instructions) {
        auto found = objdump.find(i.address);
        objdump_line theirs = found == objdump.end() ? objdump_line{0, "(no line here)"} : found->second;
        string ours = as_objdump(i.text, i.op);
        if (ours == theirs.text && i.length == theirs.length)
            continue;
        differences++;
        auto& [count, examples] = by_form[m68k::form_of[i.op] < 0 ? -1 : m68k::form_of[i.op]];
        if (count++ < 3)
            examples += format("\n  %04X %04X %04X %04X %04X: ", i.op, test_bus::peek16(i.address + 2),
                               test_bus::peek16(i.address + 4), test_bus::peek16(i.address + 6),
                               test_bus::peek16(i.address + 8)) +
                        format("ours %u \"%s\" -> \"%s\", objdump %u \"%s\"", i.length, i.text.c_str(),
                               ours.c_str(), theirs.length, theirs.text.c_str());
    }
    std::printf("%zu instructions compared with objdump, %u differ\n", instructions.size(), differences);
    for (const auto& [form, entry] : by_form)
        ADD_FAILURE() << (form < 0 ? string("illegal")
                                   : string(m68k::forms[form].pattern) + " " + m68k::forms[form].name)
                      << ": " << entry.first << " differ" << entry.second;
}
