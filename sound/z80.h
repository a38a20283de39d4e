// The sound CPU's Z80: a thin layer over the z80ex core that steps one whole instruction at a
// time (prefixes included), then takes a pending NMI or maskable interrupt, and calls the
// sound side back for memory and ports.
#pragma once

#include <cstdint>

struct z80_cpu;
struct _z80_cpu_context;

using z80_read_fn = uint8_t (*)(void* user_data, uint16_t address);
using z80_write_fn = void (*)(void* user_data, uint16_t address, uint8_t value);
using z80_in_fn = uint8_t (*)(z80_cpu* cpu, uint8_t port);
using z80_out_fn = void (*)(z80_cpu* cpu, uint8_t port, uint8_t value);

struct z80_cpu {
    z80_read_fn read_byte;  // opcodes, operands and data
    z80_write_fn write_byte;
    z80_in_fn port_in;  // the low byte of the port address
    z80_out_fn port_out;
    void* user_data;    // handed to the two memory callbacks
    uint32_t t_states;  // T-states since z80_init (wraps)
    // Copies of the core's registers: current after every step and inside the port callbacks
    // (PC then points past the input instruction, A holds its value from before it).
    uint16_t pc;
    uint8_t a;
    uint8_t b;
    uint8_t int_pending;  // maskable-interrupt request, a level read after every step

    // The layer's own.
    uint16_t port_address;  // the whole 16-bit address of the port access in progress
    uint8_t port_value;     // the byte of the last port access
    uint16_t last_opcodes;  // the last two opcode bytes fetched
    uint8_t nmi_request;
    _z80_cpu_context* core;  // survives z80_init; freed by z80_free
};

// The whole register file, for tests and the vector runner.
struct z80_registers {
    uint16_t af, bc, de, hl, af_, bc_, de_, hl_, ix, iy, sp, pc;
    uint8_t i, r, im, iff1, iff2;
};

// Clears the record (callbacks and user data included) and resets the CPU: PC 0, SP 0xFFFF,
// AF 0xFFFF, every other register (alternates, IX, IY, I and R included) 0, interrupt mode 0,
// interrupts disabled, not halted, no requests, t_states 0.
void z80_init(z80_cpu* cpu);

// Releases the core behind the record (a record that lives for the whole run never needs it).
void z80_free(z80_cpu* cpu);

// One whole instruction (a halted CPU spends 4 T-states), then, unless an EI delay runs, a
// pending NMI (11 T-states, to 0x0066) or, with int_pending and IFF1 set, the maskable
// interrupt in the current mode (interrupt data byte 0), which clears int_pending.
void z80_step(z80_cpu* cpu);

// Requests an NMI; it is taken at the end of a step.
void z80_pulse_nmi(z80_cpu* cpu);

// True while halted with nothing to wake it: no NMI request, and no maskable request that
// could be taken (int_pending clear, or interrupts disabled).
bool z80_idle(const z80_cpu* cpu);

// Spends steps halted steps at once (4 T-states each, R counting as in each of them); for a
// CPU that z80_idle says nothing would wake during them.
void z80_skip_halted(z80_cpu* cpu, uint32_t steps);

void z80_get_registers(const z80_cpu* cpu, z80_registers* regs);
void z80_set_registers(z80_cpu* cpu, const z80_registers* regs);
bool z80_halted(const z80_cpu* cpu);
// True right after EI, while no interrupt can be taken yet.
bool z80_ei_delay(const z80_cpu* cpu);
