// bench_native_demo [FRAMES]: the demo ROM set run natively (the routines of tests/romset's
// entry list) headless with video and sound for FRAMES frames (default 3000), in a child
// process, against a run of no frames for the start-up; prints frames a second and the
// multiple of real time (target: 40x).
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/machine.h"
#include "core/rom_loader.h"
#include "host/runtime.h"
#include "recompiled/recompiled_entries.h"

namespace {

double run(int frames, bool& ok)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null_fd = open("/dev/null", O_WRONLY);
        dup2(null_fd, 2);
        std::string count = std::to_string(frames);
        std::vector<std::string> args = {"skelvane",   "--rom-path", ROMSET_DIR,
                                         "--headless", "--frames",   count};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        _exit(runtime_main(static_cast<int>(args.size()), argv.data(), &game_layout, recompiled_entries,
                           recompiled_entry_count, recompiled_sources, recompiled_source_count));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    int frames = argc > 1 ? std::atoi(argv[1]) : 3000;
    if (frames < 1)
        frames = 3000;
    bool ok = true;
    const double startup = run(0, ok);
    const double whole = run(frames, ok);
    if (!ok) {
        std::printf("bench_native_demo: the demo ROM set did not run (is it built in %s?)\n", ROMSET_DIR);
        return 0;
    }
    const double seconds = whole - startup;
    const double fps = seconds > 0 ? frames / seconds : 0;
    std::printf("bench_native_demo: %d frames headless, native (%llu entries): %.3f s (start-up %.3f s)\n",
                frames, static_cast<unsigned long long>(recompiled_entry_count), seconds, startup);
    std::printf("bench_native_demo: %.1f frames/s, %.1fx real time (target 40x)\n", fps,
                fps / frames_per_second);
    return 0;
}
