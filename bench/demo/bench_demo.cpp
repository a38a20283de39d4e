// bench_demo [FRAMES]: runs the demo ROM set headless through the interpreter for FRAMES
// frames (default 1200) and once for none, each in a child process, and prints the frame
// loop's speed as frames a second and as a multiple of real time, with the heap allocations
// the frame loop made (there should be none).
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/rom_loader.h"
#include "host/runtime.h"
#include "recompiled/recompiled_entries.h"

namespace {

unsigned long long allocations = 0;

}  // namespace

#if !defined(__SANITIZE_ADDRESS__)
// Counts every heap allocation, operator new included (it allocates through malloc).
extern "C" void* __libc_malloc(size_t size);
extern "C" void* __libc_calloc(size_t count, size_t size);
extern "C" void* __libc_realloc(void* p, size_t size);
extern "C" void* malloc(size_t size) noexcept
{
    allocations++;
    return __libc_malloc(size);
}
extern "C" void* calloc(size_t count, size_t size) noexcept
{
    allocations++;
    return __libc_calloc(count, size);
}
extern "C" void* realloc(void* p, size_t size) noexcept
{
    allocations++;
    return __libc_realloc(p, size);
}
#define COUNTS_ALLOCATIONS 1
#endif

namespace {

struct run_figures {
    double seconds;
    unsigned long long allocations;
    bool ok;
};

// Runs the program for frames frames in a child process (the program's devices are single
// instances that start once per process), its messages discarded.
run_figures run(int frames)
{
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0)
        return {0, 0, false};
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        close(pipe_fds[0]);
        int null_fd = open("/dev/null", O_WRONLY);
        dup2(null_fd, 2);
        std::string count = std::to_string(frames);
        std::vector<std::string> args = {"skelvane",   "--rom-path", ROMSET_DIR,
                                         "--headless", "--frames",   count};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        int status =
            runtime_main(static_cast<int>(args.size()), argv.data(), &game_layout, recompiled_entries,
                         recompiled_entry_count, recompiled_sources, recompiled_source_count);
        unsigned long long made = allocations;
        if (write(pipe_fds[1], &made, sizeof made) != sizeof made)
            status = 1;
        _exit(status);
    }
    close(pipe_fds[1]);
    unsigned long long made = 0;
    bool got = read(pipe_fds[0], &made, sizeof made) == sizeof made;
    close(pipe_fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {seconds, made, got && WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

}  // namespace

int main(int argc, char** argv)
{
    int frames = argc > 1 ? std::atoi(argv[1]) : 1200;
    if (frames < 1)
        frames = 1200;
    run_figures startup = run(0);
    run_figures whole = run(frames);
    if (!startup.ok || !whole.ok) {
        std::printf("bench_demo: the demo ROM set did not run (is it built in %s?)\n", ROMSET_DIR);
        return 0;
    }
    double seconds = whole.seconds - startup.seconds;
    double fps = seconds > 0 ? frames / seconds : 0;
    std::printf("bench_demo: %d frames headless, interpreter only: %.3f s (start-up %.3f s)\n", frames,
                seconds, startup.seconds);
    std::printf("bench_demo: %.1f frames/s, %.2fx real time (%.6f frames/s)\n", fps, fps / frames_per_second,
                frames_per_second);
#ifdef COUNTS_ALLOCATIONS
    std::printf("bench_demo: heap allocations in the frame loop: %lld (%.3f a frame)\n",
                static_cast<long long>(whole.allocations - startup.allocations),
                static_cast<double>(whole.allocations - startup.allocations) / frames);
#endif
    return 0;
}
