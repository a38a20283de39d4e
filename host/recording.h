// The --record encoder: ffmpeg, found on the search path, fed raw 320 x 224 BGRA pictures at
// 59.185606 a second through a pipe on its standard input, writing 640 x 448 H.264.
#pragma once

#include <cstddef>

// Starts the encoder writing path; false when it cannot be started. The path is handed over
// as one argument, untouched by any command interpreter, and marked as a file name so that
// ffmpeg reads no protocol or option in it. The encoder runs in a process group of its own
// (a Ctrl-C at the terminal reaches this program alone, which then finishes the recording)
// and starts with the default SIGPIPE, whatever this process does with it.
bool recording_start(const char* path);

// Writes one picture to the pipe. A write that fails (the encoder is gone, or a quit request
// interrupted a write that waited on it) ends the recording: nothing more is written.
void recording_write(const void* data, size_t size);

// Closes the pipe and waits until the encoder has finished its file; one warning line when a
// write failed or the encoder did not exit with status 0.
void recording_finish();
