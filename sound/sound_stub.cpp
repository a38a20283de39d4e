// Stand-in for the sound side until the sound CPU runs: commands vanish, the reply latch reads
// 0 (what it holds while the sound CPU never answers) and no audio is made.
#include "sound/sound.h"

void sound_init(const uint8_t*, uint64_t, const uint8_t*, const uint8_t* const*, const uint64_t*, int32_t) {}
void sound_reset() {}
void sound_catch_up() {}
uint64_t sound_drain_audio(audio_frame*, uint64_t)
{
    return 0;
}
void sound_write_command(uint8_t) {}
uint8_t sound_read_reply()
{
    return 0;
}
void sound_select_rom(int32_t) {}
