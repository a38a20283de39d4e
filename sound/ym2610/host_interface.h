// The host side of the YM2610: the small virtual interface through which the chip asks its
// owner for sample-ROM bytes and reports timers, busy time and the interrupt line.
#pragma once

#include <cstdint>

// What an external access is for: the SSG's two I/O ports, or sample memory of one of the
// two ADPCM units.
enum access_class : uint32_t {
    access_io = 0,
    access_adpcm_a = 1,
    access_adpcm_b = 2,
};

// The chip side of the interface: the operations the host's defaults hand back to the chip.
class ymfm_engine {
public:
    virtual void engine_mode_write(uint8_t data) = 0;      // register 0x27 (timers, channel 3 mode)
    virtual void engine_check_interrupts() = 0;            // re-evaluate the IRQ line
    virtual void engine_timer_expired(uint32_t tnum) = 0;  // timer 0 (A) or 1 (B) overflowed

protected:
    ~ymfm_engine() = default;
};

// Base class of the host. The chip fills in `engine` when it is constructed. The virtual
// operations are in this order on purpose: the host overrides them slot by slot.
class ymfm_interface {
public:
    virtual ~ymfm_interface() = default;

    // A write of the mode register; the default applies it at once.
    virtual void ymfm_sync_mode_write(uint8_t data) { engine->engine_mode_write(data); }
    // A request to look at the interrupt state; the default does so at once.
    virtual void ymfm_sync_check_interrupts() { engine->engine_check_interrupts(); }
    // Timer tnum should call engine_timer_expired after this many input clocks; -1 stops it.
    virtual void ymfm_set_timer(uint32_t /*tnum*/, int32_t /*duration_in_clocks*/) {}
    // The chip is busy for this many input clocks after a data write.
    virtual void ymfm_set_busy_end(uint32_t /*clocks*/) {}
    virtual bool ymfm_is_busy() { return false; }
    virtual void ymfm_update_irq(bool /*asserted*/) {}
    virtual uint8_t ymfm_external_read(access_class /*type*/, uint32_t /*address*/) { return 0; }
    virtual void ymfm_external_write(access_class /*type*/, uint32_t /*address*/, uint8_t /*data*/) {}

    ymfm_engine* engine = nullptr;
};
