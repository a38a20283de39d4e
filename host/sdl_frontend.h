// The window, its renderer and streaming texture, the audio queue, the keyboard and up to two
// game controllers, and the pacing to the machine's frame rate. The only code that talks to
// SDL; reached only through the outputs, and only when the run is not headless.
#pragma once

#include <SDL.h>

#include <cstdint>

struct input_state;
struct audio_frame;

// Opens the window (320 x scale by 224 x scale, desktop fullscreen when fullscreen is
// nonzero), the audio device and the controller subsystem. 0, or -1 after its "error: " line;
// a missing sound device or controller subsystem only warns.
int32_t sdl_open(const char* title, int32_t scale, int32_t fullscreen);

// One video frame: handles the window's events, fills input from the keyboard and the
// controllers, shows pixels (320 x 224, or null for none) letterboxed and paces the run.
// False when the user asked to quit (then nothing else has happened).
bool sdl_frame(const uint32_t* pixels, input_state* input);

// ORs one controller's stick and buttons into the given bytes of an input_state.
void sdl_read_pad(SDL_GameController* pad, uint8_t* bits, uint8_t* start, uint8_t* coin, uint8_t* select);

// Queues count audio frames on the device, keeping the queue between 30 and 120 ms.
void sdl_queue_audio(const audio_frame* frames, int32_t count);

// Closes the controllers, the audio device, the texture, renderer and window, and SDL.
void sdl_close();

// Where the 320 x 224 picture goes in an output of w x h pixels: as large as fits with its
// own proportions, centred, the rest black.
SDL_Rect letterbox_rect(int w, int h);

// The frame pacing after a frame: moves *deadline on by one frame period of frequency ticks
// and returns the whole milliseconds to wait until it, given the counter now. A frame more
// than a tenth of a second late restarts the schedule from now; a smaller lateness keeps it,
// so the frames after run without delay until they are back on it.
uint32_t pace_frame(uint64_t* deadline, uint64_t now, uint64_t frequency);

// What the audio queue does with a new chunk when queued bytes already stand in it: -1 drops
// the chunk, otherwise the bytes of silence to put in front of it (a multiple of 4).
int32_t audio_lead_in(uint32_t queued);
