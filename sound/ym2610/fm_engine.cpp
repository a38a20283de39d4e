#include "sound/ym2610/fm_engine.h"

#include <algorithm>

#include "sound/ym2610/tables.h"

namespace opnb {

namespace {

// Channel 3's per-operator frequency registers in special mode: S1 uses 0xA9/0xAD, S3 0xA8/0xAC,
// S2 0xAA/0xAE (indices 0-2 below 0xA8); S4 keeps the channel's own 0xA2/0xA6.
constexpr uint8_t ch3_fnum_index[3] = {1, 0, 2};

// Register 0x28 keys S1, S2, S3, S4 with bits 4-7; the operators are kept as S1, S3, S2, S4.
constexpr uint8_t key_bit[4] = {0, 2, 1, 3};
enum : uint32_t { op_s1 = 0, op_s3 = 1, op_s2 = 2, op_s4 = 3 };

// SSG-EG mode bits (registers 0x90-0x9F).
enum : uint8_t { ssg_hold = 1, ssg_alternate = 2, ssg_invert = 4, ssg_enable = 8 };

// The eight algorithms: which of S1, S2, S3 (bits 0-2) modulate S2, S3 and S4, and which of
// S1-S4 (bits 0-3) are carriers.
struct fm_algorithm {
    uint8_t into[3];
    uint8_t carriers;
};
constexpr fm_algorithm algorithms[8] = {
    {{1, 2, 4}, 8},   // S1 > S2 > S3 > S4
    {{0, 3, 4}, 8},   // (S1 + S2) > S3 > S4
    {{0, 2, 5}, 8},   // (S1 + (S2 > S3)) > S4
    {{1, 0, 6}, 8},   // ((S1 > S2) + S3) > S4
    {{1, 0, 4}, 10},  // (S1 > S2) + (S3 > S4)
    {{1, 1, 1}, 14},  // S1 > each of S2, S3, S4
    {{1, 0, 0}, 14},  // (S1 > S2) + S3 + S4
    {{0, 0, 0}, 15},  // S1 + S2 + S3 + S4
};

// Samples per LFO step (128 steps a cycle): 4.02, 5.64, 6.11, 6.48, 7.00, 9.86, 54.3, 86.8 Hz.
constexpr int32_t lfo_period[8] = {108, 77, 71, 67, 62, 44, 8, 5};
// The divider of a held LFO: after a start the first step comes two samples later than the
// period.
constexpr int32_t lfo_held = -2;

// AMS 0-3: maximum depth 0, 1.4, 5.9 and 11.8 dB of the 0-126 AM triangle.
constexpr uint8_t ams_shift_of[4] = {8, 3, 1, 0};

// Input clocks per timer count: timer A counts FM samples, timer B sixteen of them.
constexpr uint32_t timer_b_prescale = 16;
constexpr int32_t timer_a_clocks = 144, timer_b_clocks = 144 * timer_b_prescale;

inline uint32_t channel_base(uint32_t ch)
{
    return ch < 3 ? ch : 0x100 + ch - 3;
}

// Key code: the block and the top of the F-number (bit 10, and bits 9-7 rounded into one).
inline uint32_t key_code(uint32_t block, uint32_t fnum)
{
    uint32_t f11 = fnum >> 10 & 1, f10 = fnum >> 9 & 1, f9 = fnum >> 8 & 1, f8 = fnum >> 7 & 1;
    uint32_t n3 = f11 ? (f10 | f9 | f8) : (f10 & f9 & f8);
    return block << 2 | f11 << 1 | n3;
}

// Effective envelope rate from a 5-bit rate register value and the key scaling.
inline uint8_t eg_rate(uint32_t r, uint32_t ksr)
{
    if (r == 0)
        return 0;
    uint32_t v = 2 * r + ksr;
    return uint8_t(v > 63 ? 63 : v);
}

// Phase increment of an operator from a 12-bit F-number (F-number x 2, plus FM offset).
inline uint32_t phase_step(uint32_t block, uint32_t fnum12, int32_t detune, uint32_t mul2)
{
    uint32_t base = (fnum12 << block) >> 2;
    return (((base + uint32_t(detune)) & 0x1FFFF) * mul2) >> 1;
}

// Sine at a 10-bit phase index, attenuated by att (1/256 of 6 dB); 14-bit signed result.
inline int32_t operator_output(uint32_t index, uint32_t att)
{
    return tables.exp_signed[tables.wave[index & 0x3FF] + att];
}

// The envelope as the operator sees it: SSG-EG may invert it around 0x200 (in 10 bits, so an
// attenuation just above 0x200 turns loud); inverted, an attenuation from 0x380 up is silence.
inline uint32_t eg_output(const fm_operator& o)
{
    uint32_t a = o.att;
    if (o.ssg && o.state != eg_release && o.ssg_inverted)
        a = a >= 0x380 ? 0x3FF : (0x200 - a) & 0x3FF;
    return a;
}

// An attack begins; the fastest rates reach full level at once and go straight to decay. An
// attack ends when an envelope clock finds it at full level, whatever its own rate, and that
// clock already takes a decay step: an operator keyed on while still at full level decays from
// the next clock on, as if its attack had been instant.
inline void start_attack(fm_operator& o)
{
    o.state = eg_attack;
    if (o.rate[eg_attack] >= 62 || o.att == 0) {
        o.att = 0;
        o.state = eg_decay;
    }
}

// Envelope plus total level, refreshed whenever either changes.
inline void update_env(fm_operator& o)
{
    o.env = uint16_t(eg_output(o) + o.tl);
}

// Phase increment with the LFO's frequency offset at wave position pm (-7 to 7) and depth pms.
// The modulated F-number is 12 bits wide: near the top of the range it wraps around to 0.
inline uint32_t pm_phase_step(const fm_operator& o, uint32_t pms, int32_t pm)
{
    int32_t offset = tables.pm_offset[pms][o.fnum >> 4][pm < 0 ? -pm : pm];
    if (offset == 0)
        return o.step;
    uint32_t fnum12 = uint32_t(int32_t(o.fnum << 1) + (pm < 0 ? -offset : offset)) & 0xFFF;
    return phase_step(o.block, fnum12, o.detune, o.mul2);
}

}  // namespace

fm_engine::fm_engine(ymfm_interface& intf_, uint8_t channel_mask) : intf(intf_)
{
    intf.engine = this;
    for (uint32_t ch = 0; ch < 6; ch++)
        if (channel_mask >> ch & 1)
            active[active_count++] = uint8_t(ch);
    reset();
}

void fm_engine::reset()
{
    for (auto& r : regs)
        r = 0;
    for (auto& c : channels)
        c = fm_channel{};
    // Both outputs of every channel are on after a reset.
    for (uint32_t i = 0; i < 3; i++)
        regs[0xB4 + i] = regs[0x1B4 + i] = 0xC0;
    for (auto& l : channel_latch)
        l = {};
    for (auto& l : ch3_latch)
        l = {};
    for (auto& k : key_regs)
        k = 0;
    csm_key = 0;
    lfo_divider = lfo_held, lfo_counter = 0;
    eg_divider = eg_counter = 0;
    timer_flags = 0;
    samples = 0;
    if (irq) {
        irq = false;
        intf.ymfm_update_irq(false);
    }
    dirty = 0x3F;
}

void fm_engine::write(uint32_t reg, uint8_t data)
{
    uint32_t bank = reg >> 8, r = reg & 0xFF;
    if (r < 0x30 && bank != 0)
        return;
    store(reg, data);
    // Every write of the FM registers has channel 3's keys looked at again, once the write has
    // taken effect: that ends a CSM key-on (the mode register does it when it takes its write).
    if (r != 0x27)
        look_at_ch3_keys();
}

void fm_engine::look_at_ch3_keys()
{
    key(2, key_regs[2] | csm_key);
}

void fm_engine::store(uint32_t reg, uint8_t data)
{
    uint32_t bank = reg >> 8, r = reg & 0xFF;
    if (r < 0x30) {
        switch (r) {
        case 0x22:
            regs[r] = data;
            if (!lfo_enable())
                lfo_divider = lfo_held, lfo_counter = 0;  // a disabled LFO is held at its start
            return;
        case 0x27:
            intf.ymfm_sync_mode_write(data);
            return;
        case 0x28: {
            uint32_t ch = data & 3;
            if (ch == 3)
                return;
            if (data & 4)
                ch += 3;
            key_regs[ch] = data >> 4;
            if (ch != 2)
                key(ch, key_regs[ch]);  // channel 3's keys: write() looks at them after every write
            return;
        }
        default:
            regs[r] = data;
            return;
        }
    }

    uint32_t slot = r & 3;
    if (slot == 3)
        return;
    if (r >= 0xA0 && r < 0xB0) {
        // The high byte (block and F-number bits 8-10) waits in its bank's latch until a low
        // byte takes it; a low byte without a high byte waiting changes nothing.
        fnum_latch& latch = r >= 0xA8 ? ch3_latch[bank] : channel_latch[bank];
        if (r & 4) {
            latch.value = data;
            latch.pending = true;
            return;
        }
        if (!latch.pending)
            return;
        latch.pending = false;
        regs[reg + 4] = latch.value;
        if (r >= 0xA8) {
            if (bank == 0) {
                regs[reg] = data;
                dirty |= 1u << 2;
            }
            return;
        }
    }
    regs[reg] = data;
    dirty |= 1u << (slot + 3 * bank);
}

uint8_t fm_engine::status() const
{
    return timer_flags;
}

// Timers count up from their value and overflow at 1024 (A) or 256 (B).
// Timer B counts on the ticks of a free-running prescaler of 16 FM samples: the first count
// after a load comes at the next tick, so the first period is short by the prescaler's phase.
int32_t fm_engine::timer_b_phase() const
{
    return int32_t(samples % timer_b_prescale) * timer_a_clocks;
}

int32_t fm_engine::timer_duration(uint32_t tnum) const
{
    if (tnum == 0)
        return int32_t(1024 - timer_a_value()) * timer_a_clocks;
    return int32_t(256 - timer_b_value()) * timer_b_clocks;
}

void fm_engine::engine_mode_write(uint8_t data)
{
    uint8_t old = regs[0x27];
    regs[0x27] = data;
    look_at_ch3_keys();  // the mode write looks at channel 3's keys again
    if ((old ^ data) & 0xC0)
        dirty |= 1u << 2;  // channel 3 switches between one and four frequencies
    if (data & 0x10)
        timer_flags &= ~1;
    if (data & 0x20)
        timer_flags &= ~2;
    if ((data ^ old) & 1)
        intf.ymfm_set_timer(0, data & 1 ? timer_duration(0) : -1);
    if ((data ^ old) & 2)
        intf.ymfm_set_timer(1, data & 2 ? timer_duration(1) - timer_b_phase() : -1);
    intf.ymfm_sync_check_interrupts();
}

void fm_engine::engine_check_interrupts()
{
    bool now = timer_flags != 0;
    if (now != irq) {
        irq = now;
        intf.ymfm_update_irq(now);
    }
}

void fm_engine::engine_timer_expired(uint32_t tnum)
{
    if (tnum == 0) {
        if (regs[0x27] & 4)
            timer_flags |= 1;
        if (ch3_mode() == 2) {  // CSM: timer A keys all of channel 3 on
            csm_key = 0xF;
            look_at_ch3_keys();
        }
        if (regs[0x27] & 1)
            intf.ymfm_set_timer(0, timer_duration(0));
    } else {
        if (regs[0x27] & 8)
            timer_flags |= 2;
        if (regs[0x27] & 2)
            intf.ymfm_set_timer(1, timer_duration(1));
    }
    intf.ymfm_sync_check_interrupts();
}

void fm_engine::refresh(uint32_t ch)
{
    fm_channel& c = channels[ch];
    uint32_t cb = channel_base(ch);
    c.algorithm = uint8_t(ch_algorithm(cb));
    const fm_algorithm& alg = algorithms[c.algorithm];
    for (uint32_t to = 0; to < 3; to++)
        for (uint32_t from = 0; from < 3; from++)
            c.route[to][from] = alg.into[to] >> from & 1 ? -1 : 0;
    for (uint32_t n = 0; n < 4; n++)
        c.carrier[n] = alg.carriers >> n & 1 ? -1 : 0;
    c.feedback = uint8_t(ch_feedback(cb));
    c.feedback_shift = uint8_t(10 - c.feedback);
    c.feedback_mask = c.feedback ? -1 : 0;
    c.left_mask = ch_left(cb) ? -1 : 0;
    c.right_mask = ch_right(cb) ? -1 : 0;
    c.ams_shift = ams_shift_of[ch_ams(cb)];
    c.pms = uint8_t(ch_pms(cb));
    bool special = ch == 2 && ch3_mode() != 0;
    ssg_channels &= ~(1u << ch);
    for (uint32_t i = 0; i < 4; i++) {
        fm_operator& o = c.op[i];
        uint32_t ob = cb + 4 * i;
        uint32_t bf = special && i < 3 ? ch3_block_fnum(ch3_fnum_index[i]) : ch_block_fnum(cb);
        o.fnum = uint16_t(bf & 0x7FF);
        o.block = uint8_t(bf >> 11 & 7);
        uint32_t kc = key_code(o.block, o.fnum);
        uint32_t dt = op_detune(ob);
        o.detune = dt & 4 ? -int32_t(tables.detune[dt & 3][kc]) : tables.detune[dt & 3][kc];
        uint32_t mul = op_multiple(ob);
        o.mul2 = uint8_t(mul ? 2 * mul : 1);
        o.step = phase_step(o.block, o.fnum << 1, o.detune, o.mul2);
        uint32_t ksr = kc >> (3 - op_key_scale(ob));
        o.rate[eg_attack] = eg_rate(op_attack_rate(ob), ksr);
        o.rate[eg_decay] = eg_rate(op_decay_rate(ob), ksr);
        o.rate[eg_sustain] = eg_rate(op_sustain_rate(ob), ksr);
        o.rate[eg_release] = eg_rate(op_release_rate(ob) * 2 + 1, ksr);
        o.tl = uint16_t(op_total_level(ob) << 3);
        uint32_t sl = op_sustain_level(ob);
        o.sl = uint16_t((sl == 15 ? 31 : sl) << 5);
        uint32_t ssg = op_ssg_eg(ob);
        o.ssg = uint8_t(ssg & ssg_enable ? ssg : 0);
        if (!o.ssg)
            o.ssg_inverted = false;
        o.am_mask = op_lfo_am(ob) ? ~0u : 0;
        if (o.ssg)
            ssg_channels |= 1u << ch;
        update_env(o);
        o.pm_step = pm_phase_step(o, c.pms, c.pm_value);
    }
    dirty &= ~(1u << ch);
}

void fm_engine::key(uint32_t ch, uint32_t keys)
{
    if (dirty >> ch & 1)
        refresh(ch);
    for (uint32_t i = 0; i < 4; i++) {
        fm_operator& o = channels[ch].op[i];
        bool on = keys >> key_bit[i] & 1;
        if (on && !o.key) {
            o.key = true;
            o.phase = 0;
            o.ssg_inverted = o.ssg & ssg_invert;
            start_attack(o);
        } else if (!on && o.key) {
            o.key = false;
            o.att = uint16_t(eg_output(o));  // release starts from the level heard
            o.state = eg_release;
        }
        update_env(o);
    }
}

// SSG-EG, looked at every sample. The output's inversion is the operator's own state: a key-on
// sets it from the invert bit, and a later change of that bit leaves it alone. Once the
// attenuation reaches 0x200 the envelope holds at its end state (inverted when invert and
// alternate differ: the loudest level), or starts again: alternate flips the inversion each
// time (also while an attack is still on its way down from there), and a repeat without
// alternate sets the phase back to 0.
inline void ssg_eg_update(fm_operator& o)
{
    if (!o.ssg || o.att < 0x200)
        return;
    if (o.state == eg_release) {  // a release that reaches 0x200 ends in silence
        o.att = 0x3FF;
        update_env(o);
        return;
    }
    bool invert = o.ssg & ssg_invert, alternate = o.ssg & ssg_alternate;
    if (o.ssg & ssg_hold) {
        // Holding, the envelope sits at the end of the ramp (0x200, loudest when inverted), or
        // at silence, whatever the last step went past 0x200 by.
        o.ssg_inverted = invert != alternate;
        if (o.state != eg_attack)
            o.att = o.ssg_inverted ? 0x200 : 0x3FF;
    } else {
        if (alternate)
            o.ssg_inverted = !o.ssg_inverted;
        else
            o.phase = 0;
        if (o.state != eg_attack)
            start_attack(o);
    }
    update_env(o);
}

// One envelope clock (every third sample) for every operator of the wired channels.
void fm_engine::clock_envelopes()
{
    eg_counter++;
    for (uint32_t n = 0; n < active_count; n++) {
        for (fm_operator& o : channels[active[n]].op) {
            // A release at full attenuation stays there: nothing to do until the next key-on.
            if (o.state == eg_release && o.att == 0x3FF)
                continue;
            // A decay moves to sustain when an envelope clock finds it at or below the sustain
            // level, before it takes a step: one that a step has just taken there still follows
            // a sustain level raised before the next clock.
            if (o.state == eg_decay && o.att >= o.sl)
                o.state = eg_sustain;

            uint32_t rate = o.rate[o.state];
            uint32_t shift = tables.eg_shift[rate];
            if (eg_counter & ((1u << shift) - 1))
                continue;
            int32_t inc = tables.eg_inc[rate][eg_counter >> shift & 7];
            int32_t att = o.att;
            if (o.state == eg_attack) {
                // Rates 62 and 63 reach full level only at a key-on: an attack already under
                // way when its rate rises to them stays where it is.
                if (rate < 62)
                    att += (~att * inc) >> 4;
                if (att <= 0) {
                    att = 0;
                    o.state = eg_decay;
                }
            } else if (o.ssg) {
                // SSG-EG ramps run four times faster and stop at 0x200.
                if (att < 0x200)
                    att += 4 * inc;
            } else {
                att += inc;
            }
            if (att > 0x3FF)
                att = 0x3FF;
            o.att = uint16_t(att);
            update_env(o);
        }
    }
}

// The LFO's AM and PM for one channel; false when all its operators are at full attenuation,
// in which case it outputs nothing and only its phases move on. am_full and pm: the LFO's AM
// (before the channel's depth) and PM positions for this sample.
inline bool prepare_channel(fm_channel& c, uint32_t am_full, int32_t pm, uint32_t& am)
{
    am = am_full >> c.ams_shift;
    if (c.pms && pm != c.pm_value) {
        c.pm_value = int8_t(pm);
        for (fm_operator& o : c.op)
            o.pm_step = pm_phase_step(o, c.pms, pm);
    }

    bool silent = true;
    for (const fm_operator& o : c.op)
        silent &= o.env >= 0x3FF;
    if (silent) {
        for (fm_operator& o : c.op)
            o.phase = (o.phase + o.pm_step) & 0xFFFFF;
        c.feedback_out[1] = c.feedback_out[0];
        c.feedback_out[0] = 0;
    }
    return !silent;
}

// The phase moves on before the operator is computed: the first sample after a key-on already
// sits one step into the wave.
inline int32_t run_operator(fm_operator& o, uint32_t am, int32_t mod)
{
    o.phase = (o.phase + o.pm_step) & 0xFFFFF;
    // The attenuation is limited to 0x3FF by the sine's own limit: from 0x380 (x 4 = exp_silent)
    // on the operator is silent anyway.
    uint32_t att = o.env + (am & o.am_mask);
    return operator_output(((o.phase >> 10) + uint32_t(mod)) & 0x3FF, att << 2);
}

void fm_engine::clock_channels(int32_t& left, int32_t& right)
{
    // Every sounding channel computes S1 with feedback from its last two outputs, then S2, S3
    // and S4, each modulated by the current outputs of the operators its algorithm routes into
    // it (masks from the algorithm table, so the work is the same for every algorithm). The
    // channels go through each operator together: their chains are independent, and the
    // processor can overlap them.
    fm_channel* live[6];
    uint32_t am[6];
    int32_t s1[6], s2[6], s3[6];
    // AM: a triangle of 126-0-126 envelope units over the LFO's 128 counts. It starts at full
    // depth, and a disabled LFO holds it there: AM attenuates even with the LFO off. PM: 32
    // steps, up 0-7, down 7-0, then the same negative; 0 while the LFO is off.
    uint32_t lfo = lfo_counter;
    uint32_t am_full = (lfo & 64 ? lfo & 63 : 63 - lfo) * 2;
    int32_t pm = 0;
    if (lfo_enable()) {
        uint32_t p = lfo >> 2;
        pm = int32_t(p & 8 ? 7 - (p & 7) : p & 7);
        if (p & 16)
            pm = -pm;
    }
    uint32_t n = 0;
    for (uint32_t k = 0; k < active_count; k++) {
        fm_channel& c = channels[active[k]];
        if (prepare_channel(c, am_full, pm, am[n]))
            live[n++] = &c;
    }
    for (uint32_t k = 0; k < n; k++) {
        fm_channel& c = *live[k];
        int32_t fb = ((c.feedback_out[0] + c.feedback_out[1]) >> c.feedback_shift) & c.feedback_mask;
        s1[k] = run_operator(c.op[op_s1], am[k], fb);
        c.feedback_out[1] = c.feedback_out[0];
        c.feedback_out[0] = s1[k];
    }
    for (uint32_t k = 0; k < n; k++) {
        fm_channel& c = *live[k];
        s2[k] = run_operator(c.op[op_s2], am[k], (s1[k] & c.route[0][0]) >> 1);
    }
    for (uint32_t k = 0; k < n; k++) {
        fm_channel& c = *live[k];
        s3[k] = run_operator(c.op[op_s3], am[k], ((s1[k] & c.route[1][0]) + (s2[k] & c.route[1][1])) >> 1);
    }
    for (uint32_t k = 0; k < n; k++) {
        fm_channel& c = *live[k];
        int32_t mod = (s1[k] & c.route[2][0]) + (s2[k] & c.route[2][1]) + (s3[k] & c.route[2][2]);
        int32_t s4 = run_operator(c.op[op_s4], am[k], mod >> 1);
        // Each carrier enters the output at 13 bits (its lowest bit dropped); the channel's sum
        // is not limited: only the chip's total is, to 16 bits.
        int32_t sum = ((s1[k] >> 1) & c.carrier[0]) + ((s2[k] >> 1) & c.carrier[1]) +
                      ((s3[k] >> 1) & c.carrier[2]) + ((s4 >> 1) & c.carrier[3]);
        left += sum & c.left_mask;
        right += sum & c.right_mask;
    }
}

void fm_engine::clock(int32_t& left, int32_t& right)
{
    for (uint32_t n = 0; n < active_count && dirty; n++)
        if (dirty >> active[n] & 1)
            refresh(active[n]);

    samples++;
    csm_key = 0;  // a CSM key-on holds until the next look at the keys after this sample
    if (lfo_enable() && ++lfo_divider >= lfo_period[lfo_rate()]) {
        lfo_divider = 0;
        lfo_counter = (lfo_counter + 1) & 127;
    }
    if (ssg_channels) {
        for (uint32_t n = 0; n < active_count; n++)
            if (ssg_channels >> active[n] & 1)
                for (fm_operator& o : channels[active[n]].op)
                    ssg_eg_update(o);
    }
    if (++eg_divider == 3) {
        eg_divider = 0;
        clock_envelopes();
    }
    clock_channels(left, right);
}

}  // namespace opnb
