// The --wav file: 55,555 Hz 16-bit stereo PCM behind a canonical 44-byte RIFF header whose two
// sizes are written as placeholders (36 and 0) at the start and filled in at the close.
#pragma once

#include <cstdint>

struct audio_frame;

// Largest sample data the header's 32-bit sizes can describe, in whole audio frames: RIFF size
// 36 + data bytes must stay below 2^32.
constexpr uint32_t wav_max_data_bytes = (0xFFFFFFFFu - 36) & ~3u;

// Creates the file and writes the header; 0, or -1 after "error: cannot write %s\n".
int32_t wav_open(const char* path);

// Appends count frames, little-endian, left before right. A write that fails is not counted:
// one warning names the file and nothing more is written to it; so does reaching
// wav_max_data_bytes.
void wav_write(const audio_frame* frames, uint64_t count);

// Rewrites the header with the sizes of the data really in the file and closes it. Does
// nothing when no file is open.
void wav_close();

// Bytes of sample data counted as written since wav_open.
uint32_t wav_data_bytes();

// Tests only: counts bytes as already written (to reach the 4 GiB limit without writing it).
void wav_set_data_bytes(uint32_t bytes);
