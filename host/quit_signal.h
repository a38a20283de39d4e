// SIGINT and SIGTERM as a quit request: the first one asks the frame loop to stop, as closing
// the window does, so that the normal shutdown runs (exit report, miss dump, WAV header,
// recording closed); a second one ends the process at once.
#pragma once

// Installs the handler for both signals.
void install_quit_signal();

// True once SIGINT or SIGTERM has arrived; the frame loop asks once a frame.
bool quit_signal_received();
