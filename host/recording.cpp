#include "host/recording.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "core/machine.h"
#include "video/render.h"

extern char** environ;

namespace {

pid_t encoder_pid = -1;

}  // namespace

FILE* recording_start(const char* path)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return nullptr;
    // Raw BGRA pictures at the machine's rate in; twice the size, nearest neighbour, H.264 out.
    char size[24], rate[24], scale[64];
    std::snprintf(size, sizeof size, "%dx%d", screen_width, screen_height);
    std::snprintf(rate, sizeof rate, "%.6f", frames_per_second);
    std::snprintf(scale, sizeof scale, "scale=%d:%d:flags=neighbor", 2 * screen_width, 2 * screen_height);
    const char* const args[] = {"ffmpeg",   "-loglevel", "error", "-y",  "-f",   "rawvideo",
                                "-pix_fmt", "bgra",      "-s",    size,  "-r",   rate,
                                "-i",       "-",         "-vf",   scale, "-c:v", "libx264",
                                "-pix_fmt", "yuv420p",   "-crf",  "18",  path,   nullptr};

    // The encoder reads the pipe as its standard input and gets the default SIGPIPE back.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t pid;
    int failed = posix_spawnp(&pid, "ffmpeg", &actions, &attributes, const_cast<char* const*>(args), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[0]);
    if (failed) {
        close(fds[1]);
        return nullptr;
    }
    FILE* pipe = fdopen(fds[1], "wb");
    if (!pipe) {
        close(fds[1]);
        waitpid(pid, nullptr, 0);
        return nullptr;
    }
    encoder_pid = pid;
    return pipe;
}

void recording_finish(FILE* pipe)
{
    std::fclose(pipe);
    if (encoder_pid > 0) {
        while (waitpid(encoder_pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        encoder_pid = -1;
    }
}
