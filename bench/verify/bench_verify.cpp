// bench_verify [FRAMES]: runs skelvane-demo (the demo ROM set with its recompiled routines)
// headless for FRAMES frames (default 3000), plainly and under --verify, and prints both as
// multiples of real time (start-up, measured by a run of no frames, taken off), the factor
// between them and the verifier's totals.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/runtime.h"

namespace {

struct run_figures {
    double seconds;
    std::string report;  // what the program printed on its standard error stream
    bool ok;
};

run_figures run(int frames, bool verify)
{
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0)
        return {0, "", false};
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipe_fds[0]);
        dup2(pipe_fds[1], 2);
        const std::string count = std::to_string(frames);
        std::vector<const char*> args = {DEMO_PROGRAM, "--rom-path", ROMSET_DIR,
                                         "--headless", "--frames",   count.c_str()};
        if (verify)
            args.push_back("--verify");
        args.push_back(nullptr);
        execv(DEMO_PROGRAM, const_cast<char* const*>(args.data()));
        _exit(127);
    }
    close(pipe_fds[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = read(pipe_fds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<size_t>(n));
    close(pipe_fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {seconds, report, WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

std::string line_starting(const std::string& text, const char* tag)
{
    const size_t at = text.find(tag);
    return at == std::string::npos ? "" : text.substr(at, text.find('\n', at) - at);
}

}  // namespace

int main(int argc, char** argv)
{
    int frames = argc > 1 ? std::atoi(argv[1]) : 3000;
    if (frames < 1)
        frames = 3000;
    const run_figures startup = run(0, false);
    run_figures plain = run(frames, false);
    run_figures verified = run(frames, true);
    if (!startup.ok || !plain.ok || !verified.ok) {
        std::printf("bench_verify: %s did not run (is the demo ROM set built in %s?)\n", DEMO_PROGRAM,
                    ROMSET_DIR);
        return 0;
    }
    plain.seconds -= startup.seconds;
    verified.seconds -= startup.seconds;
    const double machine_seconds = frames / frames_per_second;
    std::printf(
        "bench_verify: %d frames headless: native %.3f s (%.2fx real time), --verify %.3f s "
        "(%.2fx real time)\n",
        frames, plain.seconds, machine_seconds / plain.seconds, verified.seconds,
        machine_seconds / verified.seconds);
    std::printf("bench_verify: the cost of proof: --verify takes %.1fx the time of the native run\n",
                verified.seconds / plain.seconds);
    std::printf("bench_verify: %s\n", line_starting(verified.report, "[verify]").c_str());
    return 0;
}
