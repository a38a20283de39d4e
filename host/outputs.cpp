// Stand-in for the output side until the window and outputs land: every run is headless,
// nothing is recorded; the WAV file is host/wav_file.cpp's.
#include "host/outputs.h"

#include <cstdio>

#include "host/wav_file.h"

int32_t output_open(const char* title, int32_t scale, int32_t headless, const char* record_path,
                    int32_t fullscreen)
{
    if (record_path) {
        std::fprintf(stderr, "error: cannot start ffmpeg for --record\n");
        return -1;
    }
    if (!headless)
        std::fprintf(stderr, "warning: no window in this build; running headless\n");
    return 0;
}

void audio_mute() {}

bool output_frame(const uint32_t* pixels, input_state* input)
{
    return true;
}

void output_audio(const audio_frame* frames, uint64_t count)
{
    wav_write(frames, count);
}

void output_close()
{
    wav_close();
}
