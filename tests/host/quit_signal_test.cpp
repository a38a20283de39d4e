// SIGINT and SIGTERM: the first is a quit request, the second ends the process.
#include <gtest/gtest.h>

#include <csignal>

#include "host/quit_signal.h"

namespace {

TEST(quit_signal, the_first_signal_asks_the_second_ends)
{
    for (int signal_number : {SIGINT, SIGTERM}) {
        EXPECT_EXIT(
            {
                install_quit_signal();
                if (quit_signal_received())
                    std::_Exit(3);
                std::raise(signal_number);
                if (!quit_signal_received())
                    std::_Exit(4);
                std::raise(signal_number == SIGINT ? SIGTERM : SIGINT);
                std::_Exit(5);
            },
            testing::KilledBySignal(signal_number == SIGINT ? SIGTERM : SIGINT), "")
            << signal_number;
    }
}

}  // namespace
