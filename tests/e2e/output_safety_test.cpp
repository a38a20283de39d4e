// Runs of build/skelvane that check that its outputs never destroy what the user has: an
// output that names an input or another output, a start-up that fails half-way, signals, a
// recording that fails, outputs that would block, closed standard streams, a window without a
// display, and a miss dump that would replace a file that is no miss dump.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/common/argv.h"
#include "tests/common/scratch.h"
#include "tests/host/child_process.h"

namespace {

namespace fs = std::filesystem;
using test_support::read_text;

const std::string startup_line = "[skelvane] duskwd2: 0 recompiled entry points, interpreter only\n";

// The settings of a window run without a display, leak detection off.
const std::vector<std::string> no_display = {
    "DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "ASAN_OPTIONS=detect_leaks=0"};

// A WAV file whose header's sizes describe the file as it is.
::testing::AssertionResult wav_is_finished(const fs::path& path)
{
    const std::string bytes = read_text(path.string());
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(36, 4, "data") != 0)
        return ::testing::AssertionFailure() << path << " has no WAV header";
    if (le32(bytes, 4) != bytes.size() - 8 || le32(bytes, 40) != bytes.size() - 44)
        return ::testing::AssertionFailure() << path << ": sizes " << le32(bytes, 4) << " and "
                                             << le32(bytes, 40) << " for " << bytes.size() << " bytes";
    return ::testing::AssertionSuccess();
}

class output_safety : public romset_scratch_test {
protected:
    output_safety() : romset_scratch_test("skelvane_outputs_", ROMSET_DIR) {}

    // A run in dir with the ROM set and these arguments; the environment adds to the test's.
    test_support::run_result run(const std::vector<std::string>& args,
                                 const std::vector<std::string>& env = {}, double seconds = 120)
    {
        std::vector<std::string> all = {SKELVANE_PATH, "--rom-path", roms.string()};
        all.insert(all.end(), args.begin(), args.end());
        return test_support::run_program(all, env, (dir / "stderr.txt").string(), seconds, dir.string());
    }

    // Starts a run in dir; its standard error stream goes to dir/stderr.txt.
    void start(test_support::child_process& child, const std::vector<std::string>& args,
               const std::vector<std::string>& env = {})
    {
        std::vector<std::string> all = {SKELVANE_PATH, "--rom-path", roms.string()};
        all.insert(all.end(), args.begin(), args.end());
        ASSERT_TRUE(child.start(all, env, (dir / "stderr.txt").string(), dir.string()));
    }

    // Waits until the run's standard error stream holds text (at most a minute).
    bool wait_for(const std::string& text)
    {
        for (int i = 0; i < 6000; i++) {
            if (read_text((dir / "stderr.txt").string()).find(text) != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // A program named ffmpeg, first on the search path, that runs the shell text.
    std::vector<std::string> fake_encoder(const std::string& script)
    {
        const fs::path bin = dir / "bin";
        fs::create_directories(bin);
        write_file(bin / "ffmpeg", "#!/bin/sh\n" + script + "\n");
        fs::permissions(bin / "ffmpeg", fs::perms::owner_all);
        const char* path = std::getenv("PATH");
        return {"PATH=" + bin.string() + ":" + (path ? path : "/usr/bin:/bin")};
    }
};

// Every pair of roles that can name one file is refused before anything is written: the
// files keep their bytes and the run ends with one line naming both.
TEST_F(output_safety, an_output_never_replaces_an_input_or_another_output)
{
    write_file(dir / "s.txt", "10 start\n");
    write_file(dir / "notes.txt", "keep me\n");
    fs::create_symlink(dir / "s.txt", dir / "link.txt");
    const struct {
        std::vector<std::string> args;
        std::string line;
    } cases[] = {
        {{"--dump-misses", rom("731-p1.p1")},
         "the miss dump " + rom("731-p1.p1") + " is also the ROM file " + rom("731-p1.p1")},
        {{"--screenshot", "5:" + rom("kb-q7.kb1")},
         "the screenshot of frame 5 " + rom("kb-q7.kb1") + " is also the ROM file " + rom("kb-q7.kb1")},
        {{"--record", rom("731-c3.c3")},
         "the recording " + rom("731-c3.c3") + " is also the ROM file " + rom("731-c3.c3")},
        {{"--wav", rom("731-v2.v2")},
         "the WAV file " + rom("731-v2.v2") + " is also the ROM file " + rom("731-v2.v2")},
        {{"--wav", "s.txt", "--input", "s.txt"}, "the WAV file s.txt is also the input script s.txt"},
        {{"--input", "s.txt", "--dump-misses", "link.txt"},
         "the miss dump link.txt is also the input script s.txt"},
        {{"--wav", "new.out", "--dump-misses", "./new.out"},
         "the WAV file new.out is also the miss dump ./new.out"},
        {{"--wav", "new.out", "--screenshot", "5:new.out"},
         "the WAV file new.out is also the screenshot of frame 5 new.out"},
        {{"--record", "notes.txt", "--screenshot", "3:" + (dir / "notes.txt").string()},
         "the recording notes.txt is also the screenshot of frame 3 " + (dir / "notes.txt").string()},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--headless", "--frames", "8"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const test_support::run_result r = run(args);
        EXPECT_EQ(r.status, 1) << c.line;
        EXPECT_EQ(r.err, "error: " + c.line + "\n");
        EXPECT_FALSE(fs::exists(dir / "new.out")) << c.line;
    }
    EXPECT_EQ(read_text((dir / "s.txt").string()), "10 start\n");
    EXPECT_EQ(read_text((dir / "notes.txt").string()), "keep me\n");
    for (const char* name : {"731-p1.p1", "kb-q7.kb1", "731-c3.c3", "731-v2.v2"})
        EXPECT_EQ(read_text(rom(name)), read_text((fs::path(ROMSET_DIR) / name).string())) << name;
}

// Screenshots of one path at different frames stay allowed: the later one wins.
TEST_F(output_safety, screenshots_of_one_path_at_two_frames_keep_the_later_one)
{
    const test_support::run_result r = run({"--headless", "--frames", "30", "--screenshot", "2:a.png",
                                            "--screenshot", "25:a.png", "--screenshot", "25:b.png"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("[skelvane] frame 2 -> a.png\n"), std::string::npos) << r.err;
    EXPECT_EQ(read_text((dir / "a.png").string()), read_text((dir / "b.png").string()));
}

// A start-up that fails after some outputs could have been opened leaves every file as it
// was: the encoder, which overwrites its file, starts only once everything else is open.
TEST_F(output_safety, a_failed_start_up_destroys_nothing)
{
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> env;
        std::string line;
    } cases[] = {
        {{"--headless", "--record", "keep.mp4", "--wav", "missing/dir/x.wav"},
         {},
         "error: cannot write missing/dir/x.wav"},
        {{"--record", "keep.mp4", "--wav", "keep.wav"}, no_display, "error: SDL_Init: "},
        {{"--headless", "--wav", "keep.wav", "--record", "keep.mp4"},
         {"PATH=" + dir.string()},
         "error: cannot start ffmpeg for --record"},
    };
    for (const auto& c : cases) {
        write_file(dir / "keep.mp4", "an earlier recording");
        write_file(dir / "keep.wav", "an earlier WAV file");
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--frames", "5"});
        const test_support::run_result r = run(args, c.env);
        EXPECT_EQ(r.status, 1) << c.line;
        EXPECT_NE(r.err.find(c.line), std::string::npos) << r.err;
        EXPECT_EQ(read_text((dir / "keep.mp4").string()), "an earlier recording") << c.line;
        EXPECT_EQ(read_text((dir / "keep.wav").string()), "an earlier WAV file") << c.line;
    }
    // A WAV file the failed start-up would have created is not left behind.
    const test_support::run_result r = run(
        {"--headless", "--frames", "5", "--wav", "fresh.wav", "--record", "x.mp4"}, {"PATH=" + dir.string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(fs::exists(dir / "fresh.wav"));
}

// A file-size limit makes the WAV file's writes fail: a warning, the run goes on, and the
// header describes what is in the file.
TEST_F(output_safety, a_file_size_limit_ends_the_wav_file_with_its_header_right)
{
    const std::vector<std::string> args = {"/bin/sh",     "-c",          "ulimit -f 64 && exec \"$@\"",
                                           "sh",          SKELVANE_PATH, "--rom-path",
                                           roms.string(), "--headless",  "--frames",
                                           "60",          "--wav",       "limited.wav"};
    const test_support::run_result r =
        test_support::run_program(args, {}, (dir / "stderr.txt").string(), 120, dir.string());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("warning: cannot write limited.wav; no more audio is written to it\n"),
              std::string::npos)
        << r.err;
    EXPECT_TRUE(wav_is_finished(dir / "limited.wav"));
}

// A quit request ends a write that waits on a reader that does not read, and the run's
// shutdown goes on as usual.
TEST_F(output_safety, a_quit_request_ends_a_blocked_write)
{
    // A reader that never reads: this test holds the FIFO's read end.
    ASSERT_EQ(mkfifo((dir / "stalled.fifo").c_str(), 0600), 0);
    const int reader = open((dir / "stalled.fifo").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    test_support::child_process child;
    start(child, {"--headless", "--wav", "stalled.fifo"});
    ASSERT_TRUE(wait_for(startup_line));
    // The pipe holds 64 KB: the writes stall within the first second of audio.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    ASSERT_TRUE(child.running());
    child.send(SIGINT);
    EXPECT_EQ(child.wait(30), 0) << child.err();
    EXPECT_NE(child.err().find("[exec] "), std::string::npos) << child.err();
    close(reader);
}

// The WAV header is finished before the shutdown waits for the encoder: a second signal
// while the encoder finishes ends the process, and the WAV file is whole all the same.
TEST_F(output_safety, the_wav_header_is_right_before_the_encoder_is_waited_for)
{
    const std::vector<std::string> env = fake_encoder("cat > /dev/null; sleep 8");
    test_support::child_process child;
    start(child, {"--headless", "--wav", "out.wav", "--record", "out.mp4"}, env);
    ASSERT_TRUE(wait_for(startup_line));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    child.send(SIGTERM);
    ASSERT_TRUE(wait_for("[exec] "));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(child.running()) << "the shutdown waits for the encoder";
    child.send(SIGTERM);
    EXPECT_EQ(child.wait(30), 128 + SIGTERM);
    EXPECT_TRUE(wav_is_finished(dir / "out.wav"));
}

// Whatever ends a recording badly is said in one warning line at the close; the run's status
// stays 0. Names that ffmpeg would read as a protocol or an option are files.
TEST_F(output_safety, recording_failures_are_said_and_odd_names_are_files)
{
    const struct {
        std::string encoder;  // shell text of a fake ffmpeg; empty for the real one
        std::string name;
        std::string warning;  // empty: none
    } cases[] = {
        {"", "take:1.mp4", ""},
        {"", "-y.mp4", ""},
        {"exit 0", "gone.mp4",
         "warning: the encoder (ffmpeg) for gone.mp4 stopped taking pictures; the video is "
         "incomplete\n"},
        {"head -c 300000 > /dev/null; exit 3", "three.mp4",
         "warning: the encoder (ffmpeg) for three.mp4 exited with status 3; the video may be unusable\n"},
        {"head -c 300000 > /dev/null; kill -9 $$", "killed.mp4",
         "warning: the encoder (ffmpeg) for killed.mp4 was ended by signal 9; the video may be unusable\n"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> env =
            c.encoder.empty() ? std::vector<std::string>{} : fake_encoder(c.encoder);
        const test_support::run_result r = run({"--headless", "--frames", "20", "--record", c.name}, env);
        EXPECT_EQ(r.status, 0) << c.name << "\n" << r.err;
        const size_t warning = r.err.find("warning: ");
        if (c.warning.empty()) {
            EXPECT_EQ(warning, std::string::npos) << r.err;
            EXPECT_GT(fs::file_size(dir / c.name), 1000u) << c.name;
        } else {
            ASSERT_NE(warning, std::string::npos) << r.err;
            EXPECT_EQ(r.err.substr(warning), c.warning);
        }
    }
}

// No output waits for a reader and no input is a device that never ends: each is refused at
// once (a screenshot does not end the run), and /dev/null stays an empty script.
TEST_F(output_safety, no_output_blocks_the_run)
{
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo((dir / "fifo.mp4").c_str(), 0600), 0);
    const struct {
        std::vector<std::string> args;
        int status;
        std::string line;
    } cases[] = {
        {{"--screenshot", "2:fifo"}, 0, "error: cannot write fifo\n"},
        {{"--wav", "fifo"}, 1, "error: cannot write fifo\n"},
        {{"--record", "fifo.mp4"}, 1, "error: cannot write fifo.mp4: not a regular file\n"},
        {{"--record", "/dev/null"}, 1, "error: cannot write /dev/null: not a regular file\n"},
        {{"--input", "/dev/zero"}, 1, "error: cannot open /dev/zero\n"},
        {{"--input", "/dev/null"}, 0, ""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--headless", "--frames", "3"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const test_support::run_result r = run(args, {}, 30);
        EXPECT_EQ(r.status, c.status) << c.line << r.err;
        if (c.line.empty())
            EXPECT_EQ(r.err.find("error"), std::string::npos) << r.err;
        else
            EXPECT_NE(r.err.find(c.line), std::string::npos) << r.err;
    }
}

// With a standard stream closed, the files the run opens do not take its descriptor: the
// status lines do not land in the WAV file, whose samples stay where the header says.
TEST_F(output_safety, closed_standard_streams_take_no_output_file)
{
    for (int closed : {0, 1, 2}) {
        const std::string wav = (dir / "closed.wav").string();
        std::vector<std::string> text = {
            SKELVANE_PATH, "--rom-path", roms.string(), "--headless",   "--frames",
            "3",           "--wav",      wav,           "--screenshot", "1:" + (dir / "s.png").string()};
        const std::vector<char*> argv = pointers_to(text);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        for (int fd = 0; fd <= 2; fd++)
            if (fd != closed)
                posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd ? O_WRONLY : O_RDONLY, 0);
        posix_spawn_file_actions_addclose(&actions, closed);
        pid_t pid = -1;
        ASSERT_EQ(posix_spawn(&pid, SKELVANE_PATH, &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << closed;
        EXPECT_TRUE(wav_is_finished(wav)) << closed;
        EXPECT_EQ(read_text(wav).find("[skelvane]"), std::string::npos) << closed;
        EXPECT_EQ(read_text((dir / "s.png").string()).substr(1, 3), "PNG") << closed;
    }
}

// Without a display SDL would fall back to a driver that shows nothing: the start-up fails
// with the error line, unless the user asked for that driver.
TEST_F(output_safety, a_window_run_without_a_display_fails_unless_the_driver_was_asked_for)
{
    test_support::run_result r = run({"--frames", "3"}, no_display, 30);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("error: SDL_Init: "), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find(startup_line), std::string::npos) << r.err;

    r = run({"--frames", "3", "--mute"},
            {"DISPLAY=", "SDL_VIDEODRIVER=offscreen", "ASAN_OPTIONS=detect_leaks=0"}, 30);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find(startup_line), std::string::npos) << r.err;
}

// A miss dump named after a file that holds other lines (a script, notes) leaves it as it
// was, with an error line at the end of the run; the run's status stays 0.
TEST_F(output_safety, the_miss_dump_does_not_replace_a_file_that_is_no_miss_dump)
{
    write_file(dir / "notes.txt", "000400\nremember the boss at frame 900\n");
    const test_support::run_result r = run({"--headless", "--frames", "2", "--dump-misses", "notes.txt"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("error: notes.txt holds lines that are not entry points; it is left as it was\n"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(read_text((dir / "notes.txt").string()), "000400\nremember the boss at frame 900\n");
}

}  // namespace
