/*
 * Routes port accesses and rendering to one shared chip, which calls back into its host for sample
 * bytes; until ym_init has run, writes and resets are dropped, reads give 0 and rendering gives
 * silence.
 */
#include "sound/ym_wrapper.h"

#include <algorithm>

quorvex_ym* ym_instance = nullptr;

quorvex_ym::quorvex_ym() : chip(*this, 0x36), region_data{}, region_size{}, region_count(0) {}

uint8_t quorvex_ym::ymfm_external_read(access_class type, uint32_t address)
{
    if (type != access_adpcm_a && type != access_adpcm_b)
        return 0;
    for (int32_t i = 0; i < region_count; i++) {
        if (address < region_size[i])
            return region_data[i][address];
        // Reached only when the region's size is at most address, so the cast loses nothing. With
        // sizes 0x1000 and 0x800, address 0x1200 becomes 0x200 in the second region.
        address -= static_cast<uint32_t>(region_size[i]);
    }
    return 0;
}

void ym_init(const uint8_t* const* regions, const uint64_t* sizes, int32_t count)
{
    if (!ym_instance)
        ym_instance = new quorvex_ym();
    ym_instance->region_count = std::clamp(count, 0, 8);
    for (int32_t i = 0; i < ym_instance->region_count; i++) {
        // Only the pointer is kept, so the caller's data must stay alive while the chip can read
        // it.
        ym_instance->region_data[i] = regions[i];
        ym_instance->region_size[i] = sizes[i];
    }
    ym_instance->chip.set_fidelity(ym2610::fidelity_med);
    ym_instance->chip.reset();
}

void ym_reset()
{
    if (ym_instance)
        ym_instance->chip.reset();
}

void ym_write(int32_t port, uint8_t value)
{
    if (ym_instance)
        ym_instance->chip.write(static_cast<uint32_t>(port & 3), value);
}

uint8_t ym_read(int32_t port)
{
    return ym_instance ? ym_instance->chip.read(static_cast<uint32_t>(port & 3)) : 0;
}

audio_frame ym_mix(const ym2610_output& o)
{
    auto clamp16 = [](int64_t v) { return static_cast<int16_t>(std::clamp<int64_t>(v, -32768, 32767)); };
    // Widened to 64 bits so the sum cannot overflow before it is clamped: 30000 + 5000 gives
    // 32767.
    return {clamp16(int64_t{o.data[0]} + o.data[2]), clamp16(int64_t{o.data[1]} + o.data[2])};
}

void ym_render(audio_frame* out, uint64_t count)
{
    if (!ym_instance) {
        std::fill(out, out + count, audio_frame{0, 0});
        return;
    }
    ym2610& chip = ym_instance->chip;
    for (uint64_t i = 0; i < count; i++) {
        ym2610_output o;
        chip.generate(&o, 1);
        out[i] = ym_mix(o);
    }
}
