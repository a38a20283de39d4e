// Everything that leaves the program as picture or sound: the window (unless headless), the
// recording pipe, the WAV file and the audio device.
#pragma once

#include <cstdint>

#include "host/wav_file.h"

struct input_state;
struct audio_frame;

// Opens the outputs; 0, or -1 after its own "error: " line, with everything it opened closed
// again and no file changed. Those that can fail come first (the window, the WAV file, then
// the encoder, which overwrites its file as it starts); the WAV file is emptied and gets its
// header last. wav_path may be null.
int32_t output_open(const char* title, int32_t scale, int32_t headless, const char* record_path,
                    int32_t fullscreen, const char* wav_path);

// From now on no audio goes to the audio device (a WAV file still gets it).
void audio_mute();

// Hands over the previous frame's picture (or null for none) and reads the host input into
// input; false when the user asked to quit.
bool output_frame(const uint32_t* pixels, input_state* input);

// Hands over one frame's audio, count stereo frames.
void output_audio(const audio_frame* frames, uint64_t count);

// Finishes the WAV file, closes the recording pipe and waits for the encoder, and closes the
// window: the WAV header is right before the wait, which a second signal may cut short.
void output_close();
