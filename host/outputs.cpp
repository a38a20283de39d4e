// The output side: the recording pipe, the WAV file (host/wav_file.cpp), the mute switch and,
// unless the run is headless, the SDL front end with its window and audio queue.
#include "host/outputs.h"

#include <csignal>
#include <cstdio>

#include "host/recording.h"
#include "host/sdl_frontend.h"
#include "host/wav_file.h"
#include "video/render.h"

namespace {

struct capture_state_t {
    uint32_t headless;  // no SDL front end
    FILE* record_pipe;  // null: not recording
    uint8_t mute;       // no audio to the audio device
};

capture_state_t capture;

}  // namespace

int32_t output_open(const char* title, int32_t scale, int32_t headless, const char* record_path,
                    int32_t fullscreen)
{
    capture.headless = headless ? 1 : 0;
    // A pipe whose reader has gone (a dead encoder, a WAV pipe closed early) must not end the
    // run: its writes fail instead.
    std::signal(SIGPIPE, SIG_IGN);
    if (record_path) {
        capture.record_pipe = recording_start(record_path);
        if (!capture.record_pipe) {
            std::fprintf(stderr, "error: cannot start ffmpeg for --record\n");
            return -1;
        }
    }
    if (capture.headless)
        return 0;
    return sdl_open(title, scale, fullscreen);
}

void audio_mute()
{
    capture.mute = 1;
}

bool output_frame(const uint32_t* pixels, input_state* input)
{
    if (pixels && capture.record_pipe)
        std::fwrite(pixels, 4, screen_width * screen_height, capture.record_pipe);
    if (capture.headless)
        return true;
    return sdl_frame(pixels, input);
}

void output_audio(const audio_frame* frames, uint64_t count)
{
    wav_write(frames, count);
    if (capture.headless || capture.mute)
        return;
    sdl_queue_audio(frames, static_cast<int32_t>(count));
}

void output_close()
{
    if (capture.record_pipe) {
        recording_finish(capture.record_pipe);
        capture.record_pipe = nullptr;
    }
    wav_close();
    if (!capture.headless)
        sdl_close();
}
