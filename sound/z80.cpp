#include "sound/z80.h"

#include <z80ex/z80ex.h>

#include <cstring>

namespace {

z80_cpu* of(void* user_data)
{
    return static_cast<z80_cpu*>(user_data);
}

void sync_registers(z80_cpu* cpu)
{
    cpu->pc = z80ex_get_reg(cpu->core, regPC);
    cpu->a = static_cast<uint8_t>(z80ex_get_reg(cpu->core, regAF) >> 8);
    cpu->b = static_cast<uint8_t>(z80ex_get_reg(cpu->core, regBC) >> 8);
}

Z80EX_BYTE mem_read(Z80EX_CONTEXT*, Z80EX_WORD address, int m1, void* user_data)
{
    z80_cpu* cpu = of(user_data);
    uint8_t value = cpu->read_byte(cpu->user_data, address);
    if (m1)
        cpu->last_opcodes = static_cast<uint16_t>(cpu->last_opcodes << 8 | value);
    return value;
}

void mem_write(Z80EX_CONTEXT*, Z80EX_WORD address, Z80EX_BYTE value, void* user_data)
{
    z80_cpu* cpu = of(user_data);
    cpu->write_byte(cpu->user_data, address, value);
}

Z80EX_BYTE port_read(Z80EX_CONTEXT*, Z80EX_WORD port, void* user_data)
{
    z80_cpu* cpu = of(user_data);
    sync_registers(cpu);
    cpu->port_address = port;
    uint8_t value = cpu->port_in(cpu, static_cast<uint8_t>(port));
    cpu->port_value = value;
    return value;
}

void port_write(Z80EX_CONTEXT*, Z80EX_WORD port, Z80EX_BYTE value, void* user_data)
{
    z80_cpu* cpu = of(user_data);
    sync_registers(cpu);
    cpu->port_address = port;
    cpu->port_value = value;
    cpu->port_out(cpu, static_cast<uint8_t>(port), value);
}

// The data byte the interrupting device puts on the bus: always 0 on this board.
Z80EX_BYTE int_read(Z80EX_CONTEXT*, void*)
{
    return 0;
}

bool odd_parity(uint32_t v)
{
    return __builtin_parity(v) != 0;
}

// INIR, OTIR, INDR and OTDR leave H and P/V differently from their single forms when they
// repeat (the real chip works them out during the extra cycles); z80ex gives the single
// forms' values. C is already the carry of the transferred byte's sum.
void fix_repeating_io_flags(z80_cpu* cpu)
{
    uint16_t af = z80ex_get_reg(cpu->core, regAF);
    uint8_t f = static_cast<uint8_t>(af);
    uint8_t b = static_cast<uint8_t>(z80ex_get_reg(cpu->core, regBC) >> 8);
    constexpr uint8_t h = 0x10, pv = 0x04;
    if (f & 0x01) {
        f &= ~h;
        if (cpu->port_value & 0x80) {
            f ^= odd_parity((b - 1) & 7) ? pv : 0;
            f |= (b & 0x0F) == 0x00 ? h : 0;
        } else {
            f ^= odd_parity((b + 1) & 7) ? pv : 0;
            f |= (b & 0x0F) == 0x0F ? h : 0;
        }
    } else {
        f ^= odd_parity(b & 7) ? pv : 0;
    }
    z80ex_set_reg(cpu->core, regAF, static_cast<uint16_t>((af & 0xFF00) | f));
}

bool is_repeating_io(uint16_t opcodes)
{
    return opcodes == 0xEDB2 || opcodes == 0xEDB3 || opcodes == 0xEDBA || opcodes == 0xEDBB;
}

}  // namespace

void z80_init(z80_cpu* cpu)
{
    _z80_cpu_context* core = cpu->core;
    std::memset(cpu, 0, sizeof *cpu);
    if (!core)
        core = z80ex_create(mem_read, cpu, mem_write, cpu, port_read, cpu, port_write, cpu, int_read, cpu);
    else {
        z80ex_set_memread_callback(core, mem_read, cpu);
        z80ex_set_memwrite_callback(core, mem_write, cpu);
        z80ex_set_portread_callback(core, port_read, cpu);
        z80ex_set_portwrite_callback(core, port_write, cpu);
        z80ex_set_intread_callback(core, int_read, cpu);
    }
    cpu->core = core;
    z80ex_reset(core);
    // The core's reset leaves the general-purpose, index and alternate registers at 0xFFFF
    // (and, on a later reset, as they were): they start at 0, so that a sound program that
    // uses one before loading it behaves the same at every reset.
    z80_registers at_reset{};
    at_reset.af = at_reset.sp = 0xFFFF;
    z80_set_registers(cpu, &at_reset);
}

void z80_free(z80_cpu* cpu)
{
    if (cpu->core)
        z80ex_destroy(cpu->core);
    cpu->core = nullptr;
}

void z80_step(z80_cpu* cpu)
{
    Z80EX_CONTEXT* core = cpu->core;
    uint16_t start = cpu->pc;
    uint32_t t = 0;
    // z80ex steps a prefix (CB, DD, ED, FD) as an opcode of its own.
    do
        t += static_cast<uint32_t>(z80ex_step(core));
    while (z80ex_last_op_type(core) != 0);
    if (is_repeating_io(cpu->last_opcodes) && z80ex_get_reg(core, regPC) == start)
        fix_repeating_io_flags(cpu);
    if (cpu->nmi_request && z80ex_nmi_possible(core)) {
        cpu->nmi_request = 0;
        t += static_cast<uint32_t>(z80ex_nmi(core));
    } else if (cpu->int_pending && z80ex_int_possible(core)) {
        cpu->int_pending = 0;
        bool mode0 = z80ex_get_reg(core, regIM) == 0;
        uint32_t entry = static_cast<uint32_t>(z80ex_int(core));
        // Mode 0 executes the data byte, always 0 (NOP) here; the sound side counts the whole
        // acknowledge as 11 T-states, where z80ex gives 6.
        t += mode0 ? 11 : entry;
    }
    cpu->t_states += t;
    sync_registers(cpu);
}

void z80_pulse_nmi(z80_cpu* cpu)
{
    cpu->nmi_request = 1;
}

void z80_get_registers(const z80_cpu* cpu, z80_registers* regs)
{
    Z80EX_CONTEXT* c = cpu->core;
    regs->af = z80ex_get_reg(c, regAF);
    regs->bc = z80ex_get_reg(c, regBC);
    regs->de = z80ex_get_reg(c, regDE);
    regs->hl = z80ex_get_reg(c, regHL);
    regs->af_ = z80ex_get_reg(c, regAF_);
    regs->bc_ = z80ex_get_reg(c, regBC_);
    regs->de_ = z80ex_get_reg(c, regDE_);
    regs->hl_ = z80ex_get_reg(c, regHL_);
    regs->ix = z80ex_get_reg(c, regIX);
    regs->iy = z80ex_get_reg(c, regIY);
    regs->sp = z80ex_get_reg(c, regSP);
    regs->pc = z80ex_get_reg(c, regPC);
    regs->i = static_cast<uint8_t>(z80ex_get_reg(c, regI));
    // z80ex counts the low seven bits of R and keeps bit 7 apart.
    regs->r = static_cast<uint8_t>((z80ex_get_reg(c, regR) & 0x7F) | (z80ex_get_reg(c, regR7) & 0x80));
    regs->im = static_cast<uint8_t>(z80ex_get_reg(c, regIM));
    regs->iff1 = static_cast<uint8_t>(z80ex_get_reg(c, regIFF1));
    regs->iff2 = static_cast<uint8_t>(z80ex_get_reg(c, regIFF2));
}

void z80_set_registers(z80_cpu* cpu, const z80_registers* regs)
{
    Z80EX_CONTEXT* c = cpu->core;
    z80ex_set_reg(c, regAF, regs->af);
    z80ex_set_reg(c, regBC, regs->bc);
    z80ex_set_reg(c, regDE, regs->de);
    z80ex_set_reg(c, regHL, regs->hl);
    z80ex_set_reg(c, regAF_, regs->af_);
    z80ex_set_reg(c, regBC_, regs->bc_);
    z80ex_set_reg(c, regDE_, regs->de_);
    z80ex_set_reg(c, regHL_, regs->hl_);
    z80ex_set_reg(c, regIX, regs->ix);
    z80ex_set_reg(c, regIY, regs->iy);
    z80ex_set_reg(c, regSP, regs->sp);
    z80ex_set_reg(c, regPC, regs->pc);
    z80ex_set_reg(c, regI, regs->i);
    z80ex_set_reg(c, regR, regs->r);
    z80ex_set_reg(c, regR7, regs->r & 0x80);
    z80ex_set_reg(c, regIM, regs->im);
    z80ex_set_reg(c, regIFF1, regs->iff1);
    z80ex_set_reg(c, regIFF2, regs->iff2);
    sync_registers(cpu);
}

bool z80_halted(const z80_cpu* cpu)
{
    return z80ex_doing_halt(cpu->core) != 0;
}

bool z80_ei_delay(const z80_cpu* cpu)
{
    return z80ex_get_reg(cpu->core, regIFF1) && !z80ex_int_possible(cpu->core);
}

bool z80_idle(const z80_cpu* cpu)
{
    return z80ex_doing_halt(cpu->core) && !cpu->nmi_request &&
           !(cpu->int_pending && z80ex_int_possible(cpu->core));
}

void z80_skip_halted(z80_cpu* cpu, uint32_t steps)
{
    uint16_t r = z80ex_get_reg(cpu->core, regR);
    z80ex_set_reg(cpu->core, regR, static_cast<uint16_t>((r + steps) & 0x7F));
    cpu->t_states += 4 * steps;
}
