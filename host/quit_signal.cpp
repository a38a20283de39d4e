#include "host/quit_signal.h"

#include <csignal>

#include "diagnostics/miss_dump.h"

namespace {

volatile sig_atomic_t quit_requested = 0;

void on_quit_signal(int signal_number)
{
    if (!quit_requested) {
        quit_requested = 1;
        return;
    }
    // The second signal: no half-written miss dump is left behind, and the process ends by
    // the signal itself, as it would have without a handler.
    discard_miss_dump_temp();
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

}  // namespace

void install_quit_signal()
{
    struct sigaction action {};
    action.sa_handler = on_quit_signal;
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGINT);
    sigaddset(&action.sa_mask, SIGTERM);
    action.sa_flags = SA_RESTART;  // a write to the recording pipe or a file goes on
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool quit_signal_received()
{
    return quit_requested != 0;
}
