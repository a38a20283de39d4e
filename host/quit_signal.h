// SIGINT, SIGTERM and SIGHUP (the terminal closed) as a quit request: the first one asks the
// frame loop to stop, as closing the window does, so that the normal shutdown runs (exit
// report, miss dump, WAV header, recording closed); a second one ends the process at once.
// SIGXFSZ is ignored: a file-size limit makes a write fail, which the writers report.
#pragma once

// Installs the handlers.
void install_quit_signal();

// True once a quit signal has arrived; the frame loop asks once a frame, and the writers
// that may wait ask when a wait was interrupted.
bool quit_signal_received();
