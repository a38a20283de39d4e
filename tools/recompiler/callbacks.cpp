// The interpreter library's memory callbacks, for the disassembler the translator calls: they
// read the ROM image being translated. The translator runs no 68000 code.
#include "m68k/m68k.h"
#include "tools/recompiler/rom_image.h"

namespace recompiler {
// Borrowed pointer that has to be set before decode() asks for a disassembly: while it is null,
// every read below gives 0xFFFF.
const rom_image* disassembly_image;
}

using recompiler::disassembly_image;

namespace {

// A failed read gives the same 0xFFFF as a missing image, so callers here get no error to test.
unsigned image_word(unsigned address)
{
    recompiler::u16 w = 0;
    return disassembly_image && disassembly_image->read16(address, w) ? w : 0xFFFF;
}

}  // namespace

unsigned m68k_read_disassembler_16(unsigned address)
{
    return image_word(address);
}
unsigned m68k_read_disassembler_32(unsigned address)
{
    return image_word(address) << 16 | image_word(address + 2);
}
unsigned m68k_read_memory_8(unsigned address)
{
    // The 68000 is big-endian, so the even address takes the high byte: with the word 0x1234 at
    // 0x100, address 0x100 gives 0x12 and 0x101 gives 0x34.
    return image_word(address & ~1u) >> ((address & 1) ? 0 : 8) & 0xFF;
}
unsigned m68k_read_memory_16(unsigned address)
{
    return image_word(address);
}
unsigned m68k_read_memory_32(unsigned address)
{
    return m68k_read_disassembler_32(address);
}
unsigned m68k_read_immediate_16(unsigned address)
{
    return image_word(address);
}
unsigned m68k_read_immediate_32(unsigned address)
{
    return m68k_read_disassembler_32(address);
}
unsigned m68k_read_pcrelative_32(unsigned address)
{
    return m68k_read_disassembler_32(address);
}
void m68k_write_memory_8(unsigned, unsigned) {}
void m68k_write_memory_16(unsigned, unsigned) {}
void m68k_write_memory_32(unsigned, unsigned) {}
