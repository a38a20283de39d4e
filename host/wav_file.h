// The --wav file: 55,555 Hz 16-bit stereo PCM behind a canonical 44-byte RIFF header whose two
// sizes are written as placeholders (36 and 0) at the start and filled in at the close.
#pragma once

#include <cstdint>

struct audio_frame;

// Largest sample data the header's 32-bit sizes can describe, in whole audio frames: RIFF size
// 36 + data bytes must stay below 2^32.
constexpr uint32_t wav_max_data_bytes = (0xFFFFFFFFu - 36) & ~3u;

// Opens the file without blocking and without changing it yet: a regular file (created when
// missing), or a pipe that has a reader. 0, or -1 after "error: cannot write %s\n" (a device,
// a directory, a pipe without a reader or a file that cannot be created).
int32_t wav_open(const char* path);

// Empties the open file and writes the header: called once every output of the run is open,
// so that a start-up that fails leaves the old file as it was.
void wav_start();

// Closes the file unchanged, after a start-up that failed: a file wav_open created is removed.
void wav_abandon();

// Appends count frames, little-endian, left before right. A write that fails is not counted:
// one warning names the file and nothing more is written to it; so does reaching
// wav_max_data_bytes.
void wav_write(const audio_frame* frames, uint64_t count);

// Rewrites the header with the sizes of the data really in the file and closes it. Does
// nothing when no file is open.
void wav_close();

// Bytes of sample data counted as written since wav_start.
uint32_t wav_data_bytes();

// Tests only: counts bytes as already written (to reach the 4 GiB limit without writing it).
void wav_set_data_bytes(uint32_t bytes);
