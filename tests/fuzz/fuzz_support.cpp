/*
 * Points descriptor 2 at /dev/null for the life of a quiet_stderr object when fuzz_quiet is set,
 * and makes one scratch directory per process, removed at exit.
 */
#include "tests/fuzz/fuzz_support.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

bool fuzz_quiet = false;

quiet_stderr::quiet_stderr()
{
    if (!fuzz_quiet)
        return;
    // Flushed before the switch, so text already buffered still reaches the real stderr.
    std::fflush(stderr);
    saved = dup(2);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 2);
    close(null);
}

quiet_stderr::~quiet_stderr()
{
    if (saved < 0)
        return;
    // Text buffered while quiet must go to /dev/null before descriptor 2 is restored.
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
}

// A plain array, so that it outlives the exit handler.
const char* scratch_dir()
{
    static char dir[64];
    // The static initialiser runs on the first call only; mkdtemp writes the final name into dir.
    static const bool made = [] {
        struct stat info;
        const bool shm =
            stat("/dev/shm", &info) == 0 && S_ISDIR(info.st_mode) && access("/dev/shm", W_OK) == 0;
        std::snprintf(dir, sizeof dir, "%s/skelvane_fuzz_XXXXXX", shm ? "/dev/shm" : "/tmp");
        FUZZ_CHECK(mkdtemp(dir) != nullptr);
        std::atexit([] {
            const std::string command = std::string("rm -rf '") + dir + "'";
            if (std::system(command.c_str()) != 0)
                std::fprintf(stderr, "cannot remove %s\n", dir);
        });
        return true;
    }();
    (void)made;
    return dir;
}
