// SIGINT, SIGTERM and SIGHUP: the first is a quit request, the second ends the process;
// SIGXFSZ is ignored.
#include <gtest/gtest.h>

#include <csignal>

#include "host/quit_signal.h"

namespace {

TEST(quit_signal, the_first_signal_asks_the_second_ends)
{
    const struct {
        int first, second;
    } cases[] = {{SIGINT, SIGTERM}, {SIGTERM, SIGINT}, {SIGHUP, SIGHUP}, {SIGINT, SIGHUP}};
    for (const auto& c : cases) {
        EXPECT_EXIT(
            {
                install_quit_signal();
                if (quit_signal_received())
                    std::_Exit(3);
                std::raise(c.first);
                if (!quit_signal_received())
                    std::_Exit(4);
                std::raise(SIGXFSZ);  // ignored
                std::raise(c.second);
                std::_Exit(5);
            },
            testing::KilledBySignal(c.second), "")
            << c.first << " then " << c.second;
    }
}

}  // namespace
