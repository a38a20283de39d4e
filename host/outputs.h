// Everything that leaves the program as picture or sound: the window (unless headless), the
// recording pipe, the WAV file and the audio device.
#pragma once

#include <cstdint>

#include "host/wav_file.h"  // wav_open

struct input_state;
struct audio_frame;

// Opens the outputs; 0, or -1 after its own "error: " line.
int32_t output_open(const char* title, int32_t scale, int32_t headless, const char* record_path,
                    int32_t fullscreen);

// From now on no audio goes to the audio device (a WAV file still gets it).
void audio_mute();

// Hands over the previous frame's picture (or null for none) and reads the host input into
// input; false when the user asked to quit.
bool output_frame(const uint32_t* pixels, input_state* input);

// Hands over one frame's audio, count stereo frames.
void output_audio(const audio_frame* frames, uint64_t count);

// Closes the recording pipe, finishes the WAV file and closes the window.
void output_close();
