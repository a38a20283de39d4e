// Runs of build/skelvane against what a hostile but fair user may hand it: FIFOs and huge
// files in place of ROM files, a directory as the input script, and SIGINT or SIGTERM in
// place of --frames.
#include <gtest/gtest.h>

#include "tests/common/argv.h"
#include "tests/common/scratch.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string missing_line = "error: missing ROM files; see docs/running.md for the expected set\n";
const std::string startup_line = "[skelvane] duskwd2: 0 recompiled entry points, interpreter only\n";
const std::string exec_line =
    "[exec] native blocks 0, interpreted instructions 0, 0 uncovered entry points\n";

std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class program_run_test : public romset_scratch_test {
protected:
    program_run_test() : romset_scratch_test("skelvane_run_", ROMSET_DIR) {}

    // Starts skelvane with its standard error stream in dir/stderr.txt; the process id.
    pid_t start(const std::vector<std::string>& args)
    {
        std::vector<std::string> text = {SKELVANE_PATH};
        text.insert(text.end(), args.begin(), args.end());
        const std::vector<char*> argv = pointers_to(text);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, err_path().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = -1;
        if (posix_spawn(&pid, SKELVANE_PATH, &actions, nullptr, argv.data(), environ) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }

    // The exit status (128 + signal when killed); a run that has not ended after a minute is
    // killed and counts as hung (-1).
    static int finish(pid_t pid)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    int run(const std::vector<std::string>& args)
    {
        const pid_t pid = start(args);
        return pid < 0 ? -2 : finish(pid);
    }

    int run_frames(int frames)
    {
        return run({"--rom-path", roms.string(), "--headless", "--frames", std::to_string(frames)});
    }

    std::string err() const { return read_file(err_path()); }
    fs::path err_path() const { return dir / "stderr.txt"; }

    // A sparse file of the given size in place of the ROM file, its first bytes the real ones.
    void make_huge(const char* name, uint64_t size)
    {
        const std::string bytes = read_file(roms / name);
        fs::remove(roms / name);
        write_file(roms / name, bytes);
        fs::resize_file(roms / name, size);
    }
};

// A FIFO is refused before anything can wait on it, wherever it stands in the set.
TEST_F(program_run_test, a_fifo_in_place_of_a_rom_file_is_refused)
{
    const struct {
        const char* name;
        bool sample;
    } cases[] = {{"731-p1.p1", false}, {"kb-q7.kb1", false}, {"kfx.kfx", false},
                 {"731-c3.c3", false}, {"731-s1.s1", false}, {"731-v2.v2", true}};
    for (const auto& c : cases) {
        const fs::path real = fs::read_symlink(roms / c.name);
        fs::remove(roms / c.name);
        ASSERT_EQ(mkfifo(rom(c.name).c_str(), 0644), 0);
        EXPECT_EQ(run_frames(1), 1) << c.name;
        // A sample ROM ends the start-up without the missing-files line, as a missing one does.
        EXPECT_EQ(err(), "error: cannot open " + rom(c.name) + "\n" + (c.sample ? "" : missing_line))
            << c.name;
        fs::remove(roms / c.name);
        fs::create_symlink(real, roms / c.name);
    }
}

TEST_F(program_run_test, huge_rom_files_are_judged_before_they_are_read)
{
    const uint64_t huge = uint64_t{4} << 30;
    make_huge("731-s1.s1", huge);
    EXPECT_EQ(run_frames(1), 1);
    EXPECT_EQ(err(), "error: " + rom("731-s1.s1") +
                         " is too large: 4294967296 bytes, at most 16777216 can be used\n" + missing_line);
    fs::remove(roms / "731-s1.s1");
    fs::create_symlink(fs::path(ROMSET_DIR) / "731-s1.s1", roms / "731-s1.s1");

    // A sprite pair too large is named itself, with its share of the region (a quarter of
    // 32 MB for each of the four pairs), not the later pair it leaves no room for.
    for (uint64_t size : {huge, uint64_t{16} << 20}) {
        make_huge("731-c1.c1", size);
        make_huge("731-c2.c2", size);
        EXPECT_EQ(run_frames(1), 1);
        const std::string too_large =
            " is too large: " + std::to_string(size) + " bytes, at most 4194304 can be used\n";
        EXPECT_EQ(err(), "error: " + rom("731-c1.c1") + too_large + "error: " + rom("731-c2.c2") + too_large +
                             missing_line);
        for (const char* name : {"731-c1.c1", "731-c2.c2"}) {
            fs::remove(roms / name);
            fs::create_symlink(fs::path(ROMSET_DIR) / name, roms / name);
        }
    }

    // A program ROM file longer than its place is used: only its first 4 MB are read.
    make_huge("731-p2.sp2", huge);
    EXPECT_EQ(run_frames(1), 0);
    EXPECT_EQ(err(), startup_line + exec_line);
}

TEST_F(program_run_test, a_directory_as_the_input_script_is_refused)
{
    EXPECT_EQ(run({"--rom-path", roms.string(), "--headless", "--frames", "1", "--input", dir.string()}), 1);
    EXPECT_EQ(err(), "error: cannot open " + dir.string() + "\n");
}

// A headless run without --frames ends only by a signal: the first one (an interrupt, a
// termination, or the terminal closing) runs the normal shutdown, with the exit report, the
// merged miss dump and a finished WAV file.
TEST_F(program_run_test, a_signal_ends_the_run_through_the_shutdown)
{
    for (int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
        const fs::path misses = dir / "misses.txt", wav = dir / "out.wav";
        std::ofstream(misses) << "ABCDEF\n10\n";
        const pid_t pid = start({"--rom-path", roms.string(), "--headless", "--dump-misses", misses.string(),
                                 "--wav", wav.string()});
        ASSERT_GT(pid, 0);
        // Frames are running once the start-up line is out.
        for (int i = 0; i < 3000 && err().find(startup_line) == std::string::npos; i++)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        kill(pid, signal_number);
        EXPECT_EQ(finish(pid), 0) << signal_number;
        EXPECT_EQ(err(), startup_line + exec_line + "[exec] 0 new entry points; " + misses.string() +
                             " now lists 2\n")
            << signal_number;
        EXPECT_EQ(read_file(misses), "000010\nABCDEF\n");

        // The WAV header's sizes match the file's length.
        const std::string bytes = read_file(wav);
        ASSERT_GE(bytes.size(), 44u) << signal_number;
        EXPECT_EQ(bytes.substr(0, 4), "RIFF");
        EXPECT_EQ(le32(bytes, 4), bytes.size() - 8);
        const size_t data = bytes.find("data", 12);
        ASSERT_NE(data, std::string::npos);
        EXPECT_EQ(le32(bytes, data + 4), bytes.size() - data - 8);
        fs::remove(misses);
        fs::remove(wav);
    }
}

}  // namespace
