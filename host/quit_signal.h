// SIGINT, SIGTERM and SIGHUP (the terminal closed) as a quit request: the first one asks the
// frame loop to stop, as closing the window does, so that the normal shutdown runs (exit
// report, miss dump, WAV header, recording closed); a second one ends the process at once.
// SIGXFSZ is ignored: a file-size limit makes a write fail, which the writers report.
#pragma once

#include <cstddef>

// Installs the handlers.
void install_quit_signal();

// True once a quit signal has arrived; the frame loop asks once a frame, and the writers
// that may wait ask when a wait was interrupted.
bool quit_signal_received();

// Writes all of `size` bytes to fd, retrying short and interrupted writes, until the system
// refuses one or a quit request interrupts a write that is held (a pipe whose reader stalls);
// returns the bytes the system took.
size_t write_until_quit(int fd, const void* data, size_t size);
