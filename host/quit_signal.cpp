#include "host/quit_signal.h"

#include <csignal>

#include "core/output_file.h"

namespace {

volatile sig_atomic_t quit_requested = 0;

constexpr int quit_signals[] = {SIGINT, SIGTERM, SIGHUP};

void on_quit_signal(int signal_number)
{
    if (!quit_requested) {
        quit_requested = 1;
        return;
    }
    // The second signal: no half-written output file is left behind, and the process ends by
    // the signal itself, as it would have without a handler.
    discard_output_temp();
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

}  // namespace

void install_quit_signal()
{
    struct sigaction action {};
    action.sa_handler = on_quit_signal;
    sigemptyset(&action.sa_mask);
    for (int s : quit_signals)
        sigaddset(&action.sa_mask, s);
    // No SA_RESTART: a write that waits on a stalled reader, or a delay, ends at the request.
    action.sa_flags = 0;
    for (int s : quit_signals)
        sigaction(s, &action, nullptr);
    std::signal(SIGXFSZ, SIG_IGN);
}

bool quit_signal_received()
{
    return quit_requested != 0;
}

size_t write_until_quit(int fd, const void* data, size_t size)
{
    return write_all(fd, data, size, quit_signal_received);
}
