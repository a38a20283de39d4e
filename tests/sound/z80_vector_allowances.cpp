/*
 * Holds the table of accepted differences and the lookup that matches one failing case against it.
 * A row matches when it covers all of the case's differing flag bits and any PC difference, and
 * its comma-separated list holds the file name as a whole entry. The search stops at the first
 * match, so table order would decide between rows that overlap.
 */
#include "tests/sound/z80_vector_allowances.h"

#include <cstring>

const z80_vector_allowance z80_vector_allowances[] = {
    {"SCF and CCF (also after an ignored DD or FD prefix), flags Y and X", "37,3f,dd 37,dd 3f,fd 37,fd 3f",
     0x28, false,
     "a real Z80 takes bits 3 and 5 from A or'ed with F when the previous instruction changed no "
     "flags (the internal Q register); z80ex always takes them from A"},
    {"BIT n,(HL), flags Y and X", "cb 46,cb 4e,cb 56,cb 5e,cb 66,cb 6e,cb 76,cb 7e", 0x28, false,
     "bits 3 and 5 come from the high byte of the internal MEMPTR register, which z80ex does not "
     "track the same way for every earlier instruction"},
    {"repeating block instructions, flags Y and X", "ed b0,ed b1,ed b2,ed b3,ed b8,ed b9,ed ba,ed bb", 0x28,
     false,
     "while a repeating block instruction repeats, a real Z80 takes bits 3 and 5 from the high "
     "byte of PC; z80ex takes them as for the single form"},
    {"HALT (also after an ignored DD or FD prefix), program counter", "76,dd 76,fd 76", 0x00, true,
     "z80ex keeps PC on the HALT opcode while halted and steps past it when an interrupt comes; a "
     "real Z80 has already fetched past it"},
};

const int z80_vector_allowance_count = sizeof z80_vector_allowances / sizeof z80_vector_allowances[0];

int find_z80_vector_allowance(const std::string& file, uint8_t flag_diff, bool pc_differs)
{
    for (int i = 0; i < z80_vector_allowance_count; i++) {
        const z80_vector_allowance& a = z80_vector_allowances[i];
        // One bit outside the mask rules the row out: 0x14 against mask 0x28 leaves 0x14, while
        // 0x08 leaves 0.
        if ((flag_diff & ~a.flag_mask) != 0 || (pc_differs && !a.pc))
            continue;
        const char* p = a.files;
        while (*p) {
            const char* comma = std::strchr(p, ',');
            size_t len = comma ? static_cast<size_t>(comma - p) : std::strlen(p);
            // The lengths must agree too, so "3" does not match the entry "37".
            if (file.size() == len && file.compare(0, len, p, len) == 0)
                return i;
            // The comma is stepped over only if there is one, so after the last entry p rests on
            // the terminating null and the loop ends.
            p += len + (comma ? 1 : 0);
        }
    }
    return -1;
}
