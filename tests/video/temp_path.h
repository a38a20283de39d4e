// Scratch file names for tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

// A path in the test temporary directory named after the current test and the process, so
// that tests running in parallel, and the same tests run from other build directories at
// the same time, never share a file.
inline std::string temp_path(const std::string& prefix, const std::string& suffix = "")
{
    return testing::TempDir() + prefix + testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
           std::to_string(getpid()) + suffix;
}
