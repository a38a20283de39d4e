// The 68000 interpreter: public interface.
//
// One CPU, module-level state. The program supplies the eleven memory callbacks declared at
// the end; every address handed to them is already masked to 24 bits. Opcode and extension
// word fetches go through m68k_read_immediate_16/32 only, data through the other callbacks.
// A long access is one 32-bit callback (which the program splits into two words, high word
// first), except a long store through -(An), which is two word writes, low word first.
// The clock table is in m68k/cycle_table.h, the flag rules in m68k/alu.h.
#pragma once

enum {
    M68K_CPU_TYPE_INVALID = 0,
    M68K_CPU_TYPE_68000 = 1,
};

// Register numbers for m68k_get_reg and m68k_set_reg.
enum m68k_register_t {
    M68K_REG_D0 = 0,
    M68K_REG_D1,
    M68K_REG_D2,
    M68K_REG_D3,
    M68K_REG_D4,
    M68K_REG_D5,
    M68K_REG_D6,
    M68K_REG_D7,
    M68K_REG_A0 = 8,
    M68K_REG_A1,
    M68K_REG_A2,
    M68K_REG_A3,
    M68K_REG_A4,
    M68K_REG_A5,
    M68K_REG_A6,
    M68K_REG_A7,
    M68K_REG_PC = 16,   // address of the next instruction
    M68K_REG_SR = 17,   // T S I2-I0 X N Z V C, masked with 0xA71F on writes
    M68K_REG_SP = 18,   // the active stack pointer (same as A7)
    M68K_REG_USP = 19,  // user stack pointer
    M68K_REG_ISP = 20,  // interrupt (supervisor) stack pointer
};

// Builds the dispatch, clock and disassembly tables (idempotent) and clears the CPU state.
void m68k_init();
// Only M68K_CPU_TYPE_68000 is supported; other values are ignored.
void m68k_set_cpu_type(unsigned cpu_type);

// Runs instructions for about `budget` clocks and returns the clocks actually used.
// A pending interrupt above the mask is taken first (autovectored, 44 clocks; the level is
// then forgotten). A stopped CPU runs nothing and returns the whole budget. Otherwise at
// least one instruction runs, so a budget of 1 runs exactly one.
int m68k_execute(int budget);
// The interrupt level (0-7) compared with the mask before each instruction; 0 = none.
void m68k_set_irq(unsigned level);
// Makes a running m68k_execute return after its current instruction.
void m68k_end_timeslice();

// `context` null means the live CPU (the only context this interpreter keeps).
// USP and ISP name the inactive stack pointer while it is the inactive one, else A7.
unsigned m68k_get_reg(void* context, int reg);
// SR is masked with 0xA71F and taken as it stands: no stack exchange, no interrupt check.
void m68k_set_reg(int reg, unsigned value);

// Stopped state: 1 after STOP until an accepted interrupt wakes the CPU.
int m68k_is_stopped();
void m68k_clear_stopped();
void m68k_set_stopped();

// Writes one line of Motorola-syntax assembler for the instruction at `pc` into `buffer`
// (at least 100 bytes) and returns the instruction's length in bytes. Reads memory only
// through m68k_read_disassembler_16/32.
// Format: the lower-case mnemonic with its size suffix, padded with spaces to 8 columns when
// operands follow, then the operands separated by "," without spaces. Registers d0-d7 and
// a0-a7, sr, ccr, usp; numbers in hexadecimal with upper-case digits after "$"; immediates
// "#$1F"; displacements signed: "$10(a0)", "-$2(a0,d1.w)"; absolute "$1234.w" and
// "$123456.l"; addresses reached relative to the PC as six digits: branch targets
// "bne.s   $001010", "$001012(pc)", "$001014(pc,d0.w)". Register lists "d0-d2/a5".
// Illegal opcodes give "dc.w    $4AFC"-style lines ("illegal" for 0x4AFC itself).
// Examples: "move.l  d0,(a1)+", "addq.w  #1,a0", "lea     $001012(pc),a0", "rts".
unsigned m68k_disassemble(char* buffer, unsigned pc, unsigned cpu_type);

// Callbacks defined by the program.
unsigned m68k_read_memory_8(unsigned address);
unsigned m68k_read_memory_16(unsigned address);
unsigned m68k_read_memory_32(unsigned address);
void m68k_write_memory_8(unsigned address, unsigned value);
void m68k_write_memory_16(unsigned address, unsigned value);
void m68k_write_memory_32(unsigned address, unsigned value);
unsigned m68k_read_immediate_16(unsigned address);
unsigned m68k_read_immediate_32(unsigned address);
unsigned m68k_read_pcrelative_32(unsigned address);
unsigned m68k_read_disassembler_16(unsigned address);
unsigned m68k_read_disassembler_32(unsigned address);
