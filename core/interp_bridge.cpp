// Register transfer between `cpu_context` and the interpreter's own copy.
#include "core/interp_bridge.h"

#include "core/cpu_context.h"
#include "m68k/m68k.h"

void interp_load_context()
{
    // SR first, so that the interpreter's S bit is right before the stack pointers go in.
    m68k_set_reg(M68K_REG_SR, pack_sr(cpu_context));
    for (int i = 0; i < 8; i++)
        m68k_set_reg(M68K_REG_D0 + i, cpu_context.d[i]);
    for (int i = 0; i < 8; i++)
        m68k_set_reg(M68K_REG_A0 + i, cpu_context.a[i]);
    m68k_set_reg(cpu_context.s ? M68K_REG_USP : M68K_REG_ISP, cpu_context.other_sp);
    m68k_set_reg(M68K_REG_PC, cpu_context.pc);
    if (cpu_context.stopped)
        m68k_set_stopped();
    else
        m68k_clear_stopped();
    interp_owns_cpu = 1;
    m68k_set_irq(static_cast<unsigned>(pending_irq_level()));
}

void interp_store_context()
{
    interp_owns_cpu = 0;
    unpack_sr(cpu_context, static_cast<uint16_t>(m68k_get_reg(nullptr, M68K_REG_SR)));
    for (int i = 0; i < 8; i++)
        cpu_context.d[i] = m68k_get_reg(nullptr, M68K_REG_D0 + i);
    for (int i = 0; i < 8; i++)
        cpu_context.a[i] = m68k_get_reg(nullptr, M68K_REG_A0 + i);
    cpu_context.other_sp = m68k_get_reg(nullptr, cpu_context.s ? M68K_REG_USP : M68K_REG_ISP);
    cpu_context.pc = m68k_get_reg(nullptr, M68K_REG_PC);
    cpu_context.stopped = static_cast<uint8_t>(m68k_is_stopped() ? 1 : 0);
}
