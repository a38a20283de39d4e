// Starting programs for the tests that run them as a user would: arguments, extra environment
// settings, a working directory and the standard error stream caught in a file.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/common/argv.h"

extern char** environ;

namespace test_support {

inline std::string read_text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One started program. The exit status is the program's own, or 128 + the signal that ended
// it, or -1 when it could not be started or had to be killed after the time-out.
class child_process {
public:
    child_process() = default;
    child_process(const child_process&) = delete;
    child_process& operator=(const child_process&) = delete;
    ~child_process() { stop(); }

    // env holds NAME=VALUE settings that replace or add to the test's own environment.
    // The standard output goes to out_path when one is given, else nowhere.
    bool start(const std::vector<std::string>& args, const std::vector<std::string>& env,
               const std::string& err_path, const std::string& cwd = "", const std::string& out_path = "")
    {
        err_path_ = err_path;
        std::vector<std::string> argv_text = args;
        const std::vector<char*> argv = pointers_to(argv_text);

        std::vector<std::string> env_text = env;
        for (char** e = environ; *e; e++) {
            std::string_view entry = *e;
            bool replaced = false;
            for (const std::string& setting : env)
                replaced |=
                    entry.substr(0, setting.find('=') + 1) == setting.substr(0, setting.find('=') + 1);
            if (!replaced)
                env_text.push_back(*e);
        }
        const std::vector<char*> envp = pointers_to(env_text);

        // The child dies with the test, so that a test that fails hard leaves no X server.
        pid_ = fork();
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            int in = open("/dev/null", O_RDONLY);
            int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            int out = out_path.empty() ? open("/dev/null", O_WRONLY)
                                       : open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (in < 0 || err < 0 || out < 0 || dup2(in, 0) < 0 || dup2(err, 2) < 0 || dup2(out, 1) < 0 ||
                (!cwd.empty() && chdir(cwd.c_str()) != 0))
                _exit(126);
            execvpe(argv[0], argv.data(), envp.data());
            _exit(127);
        }
        return pid_ > 0;
    }

    bool running()
    {
        if (pid_ <= 0)
            return false;
        int status = 0;
        pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            pid_ = -1;
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return false;
        }
        return true;
    }

    // Waits for the end, at most seconds; a program still running then is killed (-1).
    int wait(double seconds)
    {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (running()) {
            if (std::chrono::steady_clock::now() > until) {
                stop();
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return status_;
    }

    void stop()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
            status_ = -1;
        }
    }

    // Sends a signal to the running program.
    void send(int signal_number)
    {
        if (pid_ > 0)
            kill(pid_, signal_number);
    }

    std::string err() const { return read_text(err_path_); }

private:
    pid_t pid_ = -1;
    int status_ = -1;
    std::string err_path_;
};

struct run_result {
    int status;
    std::string err;
    std::string out;
};

// Runs a program to its end (at most seconds); its standard output is caught in out_path
// when one is given.
inline run_result run_program(const std::vector<std::string>& args, const std::vector<std::string>& env,
                              const std::string& err_path, double seconds = 120, const std::string& cwd = "",
                              const std::string& out_path = "")
{
    child_process child;
    if (!child.start(args, env, err_path, cwd, out_path))
        return {-1, "", ""};
    int status = child.wait(seconds);
    return {status, child.err(), out_path.empty() ? "" : read_text(out_path)};
}

}  // namespace test_support
