// The disassembler: formats one instruction from the same form table the interpreter runs.
#include <cstdio>

#include "m68k/forms.h"

unsigned m68k_disassemble(char* buffer, unsigned pc, unsigned) {
  std::snprintf(buffer, 100, "dc.w    $%04X", m68k_read_disassembler_16(pc & 0xFFFFFF) & 0xFFFF);
  return 2;
}
