/*
 * Feeds finished pictures to an ffmpeg child process through a pipe and reports how that process
 * ended. One record holds the child's process id, the pipe's write end and the output path; its
 * pipe_fd is -1 while no encoder runs, which turns writing and finishing into no-ops. The calls go
 * start, then one write per picture, then finish.
 */
#include "host/recording.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "core/machine.h"
#include "host/quit_signal.h"
#include "video/render.h"

extern char** environ;

namespace {

struct recording_state {
    pid_t pid = -1;
    int pipe_fd = -1;
    bool write_failed = false;
    std::string path;
};

recording_state recording;

}  // namespace

bool recording_start(const char* path)
{
    int fds[2];
    // Close-on-exec keeps the write end out of the encoder. If the encoder held a copy of it,
    // closing ours would never give it end of file, and recording_finish would wait forever.
    if (pipe2(fds, O_CLOEXEC) != 0)
        return false;
    // Raw BGRA pictures at the machine's rate in; twice the size, nearest neighbour, H.264 out.
    char size[24], rate[24], scale[64];
    std::snprintf(size, sizeof size, "%dx%d", screen_width, screen_height);
    std::snprintf(rate, sizeof rate, "%.6f", frames_per_second);
    std::snprintf(scale, sizeof scale, "scale=%d:%d:flags=neighbor", 2 * screen_width, 2 * screen_height);
    const std::string output = std::string("file:") + path;
    const char* const args[] = {"ffmpeg",   "-loglevel", "error", "-y",  "-f",           "rawvideo",
                                "-pix_fmt", "bgra",      "-s",    size,  "-r",           rate,
                                "-i",       "-",         "-vf",   scale, "-c:v",         "libx264",
                                "-pix_fmt", "yuv420p",   "-crf",  "18",  output.c_str(), nullptr};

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
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    pid_t pid;
    int failed = posix_spawnp(&pid, "ffmpeg", &actions, &attributes, const_cast<char* const*>(args), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy closed the encoder holds the only read end, so a write fails once the encoder
    // is gone instead of filling a pipe that nobody reads.
    close(fds[0]);
    if (failed) {
        close(fds[1]);
        return false;
    }
    recording = {pid, fds[1], false, path};
    return true;
}

void recording_write(const void* data, size_t size)
{
    // The flag stays set after one short write: a picture cut in the middle would shift every
    // later one in the raw stream.
    if (recording.pipe_fd < 0 || recording.write_failed)
        return;
    if (write_until_quit(recording.pipe_fd, data, size) < size)
        recording.write_failed = true;
}

void recording_finish()
{
    if (recording.pipe_fd < 0)
        return;
    // End of file on its input is what lets ffmpeg complete the video, so the close comes before
    // the wait.
    close(recording.pipe_fd);
    recording.pipe_fd = -1;
    int status = 0;
    pid_t done;
    // The first quit signal is caught without SA_RESTART and may interrupt the wait, which is then
    // resumed.
    while ((done = waitpid(recording.pid, &status, 0)) < 0 && errno == EINTR) {
    }
    recording.pid = -1;
    const char* path = recording.path.c_str();
    // This test comes first because status says nothing about the child when waitpid failed.
    if (done < 0)
        std::fprintf(stderr, "warning: the encoder (ffmpeg) for %s was lost; the video may be unusable\n",
                     path);
    else if (WIFSIGNALED(status))
        std::fprintf(
            stderr,
            "warning: the encoder (ffmpeg) for %s was ended by signal %d; the video may be unusable\n", path,
            WTERMSIG(status));
    else if (WEXITSTATUS(status) != 0)
        std::fprintf(
            stderr, "warning: the encoder (ffmpeg) for %s exited with status %d; the video may be unusable\n",
            path, WEXITSTATUS(status));
    else if (recording.write_failed)
        std::fprintf(
            stderr, "warning: the encoder (ffmpeg) for %s stopped taking pictures; the video is incomplete\n",
            path);
}
