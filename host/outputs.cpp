// The output side: the recording pipe (host/recording.cpp), the WAV file (host/wav_file.cpp),
// the mute switch and, unless the run is headless, the SDL front end with its window and
// audio queue.
#include "host/outputs.h"

#include <csignal>
#include <cstdio>

#include "core/output_file.h"
#include "host/recording.h"
#include "host/sdl_frontend.h"
#include "host/wav_file.h"
#include "video/render.h"

namespace {

struct capture_state_t {
    uint32_t headless;  // no SDL front end
    bool recording;     // the encoder was started
    uint8_t mute;       // no audio to the audio device
};

capture_state_t capture;

}  // namespace

int32_t output_open(const char* title, int32_t scale, int32_t headless, const char* record_path,
                    int32_t fullscreen, const char* wav_path)
{
    capture.headless = headless ? 1 : 0;
    // A pipe whose reader has gone (a dead encoder, a WAV pipe closed early) must not end the
    // run: its writes fail instead.
    std::signal(SIGPIPE, SIG_IGN);
    if (!capture.headless && sdl_open(title, scale, fullscreen) != 0)
        return -1;
    // What was opened is closed again, the WAV file unchanged.
    const auto fail = [] {
        wav_abandon();
        if (!capture.headless)
            sdl_close();
        return -1;
    };
    if (wav_path && wav_open(wav_path) != 0)
        return fail();
    if (record_path) {
        if (!regular_or_absent(record_path)) {
            // A FIFO would hold the encoder, and with it the frame loop, until someone reads it.
            std::fprintf(stderr, "error: cannot write %s: not a regular file\n", record_path);
            return fail();
        }
        capture.recording = recording_start(record_path);
        if (!capture.recording) {
            std::fprintf(stderr, "error: cannot start ffmpeg for --record\n");
            return fail();
        }
    }
    wav_start();
    return 0;
}

void audio_mute()
{
    capture.mute = 1;
}

bool output_frame(const uint32_t* pixels, input_state* input)
{
    if (pixels && capture.recording)
        recording_write(pixels, sizeof(uint32_t) * screen_width * screen_height);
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
    wav_close();
    if (capture.recording) {
        recording_finish();
        capture.recording = false;
    }
    if (!capture.headless)
        sdl_close();
}
