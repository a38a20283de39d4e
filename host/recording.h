// The --record encoder: ffmpeg, found on the search path, fed raw 320 x 224 BGRA pictures at
// 59.185606 a second through a pipe on its standard input, writing 640 x 448 H.264.
#pragma once

#include <cstdio>

// Starts the encoder writing path; the write end of its pipe, or null when it cannot be
// started. The path is handed over as one argument, untouched by any command interpreter.
// The encoder starts with the default SIGPIPE, whatever this process does with it.
FILE* recording_start(const char* path);

// Closes the pipe and waits until the encoder has finished its file.
void recording_finish(FILE* pipe);
