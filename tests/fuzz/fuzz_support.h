// What the fuzz targets share: a check that traps, a scratch directory and a way to silence
// the standard error stream while a parser or the machine runs.
#pragma once

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                         \
    do {                                                                                              \
        if (!(condition)) {                                                                           \
            std::fprintf(stderr, "fuzz check failed at %s:%d: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                             \
        }                                                                                             \
    } while (0)

// Set by the libFuzzer side: the targets' own lines go to /dev/null while they run.
extern bool fuzz_quiet;

// Sends the standard error stream to /dev/null while it lives, when fuzz_quiet is set.
class quiet_stderr {
public:
    quiet_stderr();
    ~quiet_stderr();
    quiet_stderr(const quiet_stderr&) = delete;
    quiet_stderr& operator=(const quiet_stderr&) = delete;

private:
    int saved = -1;
};

// A scratch directory for the whole process, in memory where the system has /dev/shm, removed
// at its end.
const char* scratch_dir();
