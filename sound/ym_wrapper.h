// The YM2610 behind the sound side: the chip with its sample-ROM regions, and the five
// operations the sound bus and the audio production call.
#pragma once

#include <cstdint>

#include "sound/sound.h"
#include "sound/ym2610/ym2610.h"

// The chip's host: serves its sample-ROM reads from up to eight regions seen as one address
// space, in the order given to ym_init.
class quorvex_ym : public ymfm_interface {
public:
    quorvex_ym();
    ~quorvex_ym() override = default;
    uint8_t ymfm_external_read(access_class type, uint32_t address) override;

    ym2610 chip;
    const uint8_t* region_data[8];
    uint64_t region_size[8];
    int32_t region_count;
};

// The one chip; null until the first ym_init.
extern quorvex_ym* ym_instance;

// Creates the chip on the first call, takes the first eight regions, sets the medium fidelity
// (one output per FM sample) and resets the chip.
void ym_init(const uint8_t* const* regions, const uint64_t* sizes, int32_t count);
void ym_reset();
void ym_write(int32_t port, uint8_t value);
uint8_t ym_read(int32_t port);
// count frames: FM and ADPCM of each side plus the SSG, saturated to 16 bits.
void ym_render(audio_frame* out, uint64_t count);

// One output's three values as one stereo frame.
audio_frame ym_mix(const ym2610_output& o);
