#include "sound/ym2610/ssg_engine.h"

#include <algorithm>

#include "sound/ym2610/tables.h"

namespace opnb {

namespace {

inline uint32_t at_least_one(uint32_t v)
{
    return v ? v : 1;
}

// Steps until a counter at `count` fires (the firing step included).
inline uint32_t until(uint32_t count, uint32_t limit)
{
    return count < limit ? limit - count : 1;
}

// Moves a counter on by n steps (each step counts up, and a count that reaches the limit goes
// back to 0: the counter fires); returns how often it fired.
inline uint32_t advance(uint32_t& count, uint32_t limit, uint32_t n)
{
    uint32_t first = until(count, limit);
    if (n < first) {
        count += n;
        return 0;
    }
    uint32_t after = n - first;
    count = after % limit;
    return 1 + after / limit;
}

}  // namespace

ssg_engine::ssg_engine(ymfm_interface& intf_) : intf(intf_)
{
    reset();
}

void ssg_engine::reset()
{
    // All registers 0: every counter fires at once, the envelope falls from the top, the
    // volumes are 0 and so is the output.
    for (auto& r : regs)
        r = 0;
    for (uint32_t ch = 0; ch < 3; ch++) {
        tone_limit[ch] = 2;
        tone_count[ch] = 1;
        tone_out = 0;
    }
    noise_limit = 4;
    noise_count = 1;
    noise_lfsr = 1;
    env_limit = 2;
    env_count = 1;
    env_pos = 0;
    pending = 0;
    env_rising = env_holding = false;
    env_level = 31;
    tone_open = noise_open = 0;
    update_dac();
    update_unheard();
    level = 0;
}

void ssg_engine::update_dac()
{
    env_channels = 0;
    for (uint32_t ch = 0; ch < 3; ch++) {
        uint32_t fixed = fixed_level(ch);
        if (envelope_mode(ch))
            env_channels |= 1u << ch;
        dac[ch] = tables.ssg_level[envelope_mode(ch) ? env_level : fixed ? 2 * fixed + 1 : 0];
    }
    for (uint32_t gates = 0; gates < 8; gates++)
        dac_sum[gates] = (gates & 1 ? dac[0] : 0) + (gates & 2 ? dac[1] : 0) + (gates & 4 ? dac[2] : 0);
}

void ssg_engine::write(uint32_t reg, uint8_t data)
{
    // The SSG's counters and its output move at 32-input-clock ticks, two of our steps each. A
    // write lands in the register at once (it reads back so) but is acted on at the next tick:
    // at once between two ticks, after the step under way in the middle of one.
    reg &= 15;
    regs[reg] = data;
    if (at_tick())
        apply(reg);
    else
        pending |= 1u << reg;
}

void ssg_engine::apply(uint32_t reg)
{
    switch (reg) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
        // Tone counters step twice per tone clock: a half period is 2 x TP steps.
        tone_limit[reg >> 1] = 2 * at_least_one(tone_period(reg >> 1));
        break;
    case 6:
        noise_limit = 4 * at_least_one(noise_period());
        break;
    case 11:
    case 12:
        env_limit = 2 * at_least_one(envelope_period());
        break;
    case 7:
        tone_open = regs[7] & 7;
        noise_open = regs[7] >> 3 & 7;
        update_unheard();
        break;
    case 8:
    case 9:
    case 10:
        update_dac();
        update_unheard();
        break;
    case 13:
        // A new shape restarts the envelope, but not its prescaler.
        restart_envelope();
        break;
    }
    level = level_sum();
}

void ssg_engine::apply_pending()
{
    for (uint32_t reg = 0; pending; reg++, pending >>= 1)
        if (pending & 1)
            apply(reg);
}

uint8_t ssg_engine::read(uint32_t reg)
{
    // Registers read back as written, unused bits included. The YM2610 has no I/O port pins:
    // 0x0E and 0x0F read as all ones.
    reg &= 15;
    return reg < 14 ? regs[reg] : 0xFF;
}

void ssg_engine::restart_envelope()
{
    env_pos = 0;
    env_rising = envelope_shape() >> 2 & 1;
    env_holding = false;
    env_level = env_rising ? 0 : 31;
    if (env_channels)
        update_dac();
}

template <bool skipping>
int32_t ssg_engine::step()
{
    const uint32_t skip = skipping ? unheard : 0;
    for (uint32_t ch = 0; ch < 3; ch++) {
        if (!(skip >> ch & 1) && ++tone_count[ch] >= tone_limit[ch]) {
            tone_count[ch] = 0;
            tone_out ^= 1u << ch;
        }
    }
    if (!(skip & skip_noise) && ++noise_count >= noise_limit) {
        noise_count = 0;
        noise_lfsr = noise_lfsr >> 1 | ((noise_lfsr ^ noise_lfsr >> 3) & 1) << 16;
    }
    // The envelope's prescaler runs on while the envelope holds.
    if (++env_count >= env_limit && !env_holding) {
        env_count = 0;
        if (++env_pos > 31) {
            // End of a ramp. Shapes 0-7 fall silent; with continue (bit 3), hold (bit 0) stays
            // at the end level, flipped by alternate (bit 1); otherwise a new ramp begins.
            uint32_t shape = envelope_shape();
            if (!(shape & 8) || (shape & 1)) {
                env_holding = true;
                env_level = shape & 8 && (env_rising ^ (shape >> 1 & 1)) ? 31 : 0;
            } else {
                if (shape & 2)
                    env_rising = !env_rising;
                env_pos = 0;
            }
        }
        if (!env_holding)
            env_level = env_rising ? env_pos : 31 - env_pos;
        if (env_channels)
            update_dac();
    } else if (env_count >= env_limit) {
        env_count = 0;
    }
    level = level_sum();
    int32_t heard = level;
    if (pending)
        apply_pending();
    return heard;
}

int32_t ssg_engine::level_sum() const
{
    // Each channel outputs its DAC level while its tone and noise gates are both open (a gate
    // that the mixer turns off stays open) and 0 while either is closed.
    return dac_sum[(tone_out | tone_open) & (noise_lfsr & 1 ? 7 : noise_open)];
}

void ssg_engine::update_unheard()
{
    // A channel is heard while its level is not 0 (or follows the envelope, which may change
    // it within the steps). Its tone counter is not heard when its tone gate is held open, and
    // the noise is not heard when every channel heard holds its noise gate open.
    uint32_t skip = skip_noise;
    for (uint32_t ch = 0; ch < 3; ch++) {
        bool heard = dac[ch] != 0 || (env_channels >> ch & 1);
        if (!heard || (tone_open >> ch & 1))
            skip |= 1u << ch;
        if (heard && !(noise_open >> ch & 1))
            skip &= ~skip_noise;
    }
    unheard = skip;
}

void ssg_engine::advance_unheard(uint32_t steps)
{
    const uint32_t skip = unheard;
    for (uint32_t ch = 0; ch < 3; ch++)
        if (skip >> ch & 1)
            tone_out ^= (advance(tone_count[ch], tone_limit[ch], steps) & 1) << ch;
    if (skip & skip_noise)
        for (uint32_t n = advance(noise_count, noise_limit, steps); n; n--)
            noise_lfsr = noise_lfsr >> 1 | ((noise_lfsr ^ noise_lfsr >> 3) & 1) << 16;
}

int32_t ssg_engine::clock_average(uint32_t steps)
{
    // Writes made in the middle of a tick are acted on after its first step, which may change
    // what is heard: that step is taken on its own.
    int32_t sum = 0;
    uint32_t left = steps;
    if (pending && left) {
        sum = step<false>();
        left--;
    }
    // Counters that cannot change what is heard move on by all the steps at once (they are
    // independent of each other and of the rest).
    if (!unheard) {
        sum += average<false>(left);
    } else {
        advance_unheard(left);
        sum += average<true>(left);
    }
    // Two thirds of the channels' sum, averaged over the steps: all three channels at full
    // level make 32,764.
    return steps == 9 ? sum * 2 / 27 : sum * 2 / int32_t(3 * steps);  // nine per FM sample, or one
}

template <bool skipping>
int32_t ssg_engine::average(uint32_t steps)
{
    const uint32_t skip = skipping ? unheard : 0;
    // Between counter events the output is constant: move through the steps a span at a time,
    // each span ending with the step at which the next counter fires.
    int32_t sum = 0;
    for (uint32_t left = steps; left;) {
        uint32_t span = left;
        for (uint32_t ch = 0; ch < 3; ch++)
            if (!(skip >> ch & 1))
                span = std::min(span, until(tone_count[ch], tone_limit[ch]));
        if (!(skip & skip_noise))
            span = std::min(span, until(noise_count, noise_limit));
        if (!env_holding)
            span = std::min(span, until(env_count, env_limit));
        if (span > 1) {
            uint32_t quiet = span - 1;
            for (uint32_t ch = 0; ch < 3; ch++)
                if (!(skip >> ch & 1))
                    tone_count[ch] += quiet;
            if (!(skip & skip_noise))
                noise_count += quiet;
            // A holding envelope's prescaler fires unheard (with a count left above a new,
            // shorter period, at the next step); otherwise it does not fire within the span.
            if (env_holding)
                advance(env_count, env_limit, quiet);
            else
                env_count += quiet;
            sum += level * int32_t(quiet);
        }
        sum += step<skipping>();
        left -= span;
    }
    return sum;
}

int32_t ssg_engine::clock_point(uint32_t steps)
{
    int32_t heard = level;
    for (uint32_t i = 0; i < steps; i++)
        heard = step<false>();
    return heard * 2 / 3;
}

}  // namespace opnb
