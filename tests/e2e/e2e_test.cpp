// End-to-end runs of build/skelvane on the demo ROM set and on altered copies of it: exit
// statuses and the exact lines on the standard error stream.
#include <gtest/gtest.h>

#include "tests/common/argv.h"
#include "tests/common/scratch.h"
#include "tests/e2e/clock_readout.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// Each test starts the program as a child process with chosen arguments, environment and standard
// streams, and then compares its exit status, its error text and the files it wrote. The fixture's
// run() performs the launches; run_frames() adds the usual headless options, while cut() and
// restore() swap entries in the test's own ROM directory between runs. Expected output is put
// together from shared line constants, so a changed message or a changed order of lines fails the
// comparison. Tests of the translated demo point the fixture at another executable before their
// first run and are skipped where DEMO_PATH is not defined.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// The timing tests build their bounds from this: 20 frames must take at least 20 * 202752 =
// 4055040 clocks.
constexpr long long clocks_per_frame = 202752;

// The text is compared byte for byte, so spacing counts here as much as wording. Only the first
// line holds a %s.
const char* const usage_lines[] = {
    "usage: %s [options]",
    "  --rom-path DIR        game ROM files (default: roms)",
    "  --bios-path DIR       system ROM files (default: the ROM path)",
    "  --bios FILE           system ROM (default: kb-q7.kb1, ZRD Asia/Europe)",
    "  --headless            no window; run as fast as possible",
    "  --record FILE.mp4     pipe frames to ffmpeg",
    "  --frames N            stop after N frames",
    "  --screenshot N:FILE   save frame N as PNG (repeatable)",
    "  --input FILE          scripted input (see docs/running.md)",
    "  --interp              run everything in the interpreter",
    "  --verify              re-run every recompiled block in the interpreter and compare",
    "  --dump-misses FILE    write interpreted entry points for the recompiler",
    "  --scale N             window scale (default 3)",
    "  --fullscreen          start fullscreen (F11 toggles)",
    "  --wav FILE            write the audio to a WAV file",
    "  --mute                no sound from the window",
};

// Builds the expected text as the program prints it when started under SKELVANE_PATH, which run()
// passes as argv[0].
std::string usage_text()
{
    std::string text;
    for (const char* line : usage_lines) {
        std::string l = line;
        // The two characters of %s give way to the program path; lines without the mark pass
        // through unchanged.
        if (size_t at = l.find("%s"); at != std::string::npos)
            l.replace(at, 2, SKELVANE_PATH);
        text += l + "\n";
    }
    return text;
}

// The line ends in a newline, so tests can join it to the lines after it or use it as a prefix of
// the whole error stream.
const std::string startup_line = "[skelvane] duskwd2: 0 recompiled entry points, interpreter only\n";
// Both counts stay 0 for the program with the empty entry table, even when frames have run.
const std::string empty_exec_line =
    "[exec] native blocks 0, interpreted instructions 0, 0 uncovered entry points\n";
// It comes once, after the lines that name single files. A sample ROM that cannot be opened does
// not lead to it.
const std::string missing_line = "error: missing ROM files; see docs/running.md for the expected set\n";

// Every file of the demo ROM set, in the order the start-up loads them.
const char* const program_files[] = {"731-p1.p1", "731-p2.sp2"};
// These are looked up in the BIOS directory, which is the ROM directory unless --bios-path is
// given.
const char* const system_files[] = {"kb-q7.kb1", "kfx.kfx", "kz1.kz1", "kzt.kzt"};
const char* const sprite_files[] = {"731-c1.c1", "731-c2.c2", "731-c3.c3", "731-c4.c4",
                                    "731-c5.c5", "731-c6.c6", "731-c7.c7", "731-c8.c8"};
const char* const single_files[] = {"731-s1.s1", "731-m1.m1"};
// Kept apart from the other groups because a failure to open one of these ends the start-up with
// its own line alone.
const char* const sample_files[] = {"731-v1.v1", "731-v2.v2", "731-v3.v3"};

// An unset variable becomes an empty string, because building a std::string from a null pointer is
// undefined.
const char* getenv_or_empty(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The status is the exit code, 128 plus the signal number for a killed child (signal 11 gives
// 139), or -1 if the child could not be started.
struct run_result {
    int status;
    std::string err;
    std::string out;
};

// Reads the bytes without newline translation, as pictures and ROMs need. A file that cannot be
// opened gives an empty string, so comparisons of two files are paired with a check that the run
// succeeded or the file has content.
std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A scratch directory per test, with a copy of the demo ROM set made of symbolic links; the
// tests replace single links by altered files.
class e2e : public romset_scratch_test {
protected:
    e2e() : romset_scratch_test("skelvane_e2e_", ROMSET_DIR) {}

    // Runs `program` with args; env holds extra NAME=VALUE settings (QX_PROFILE and QX_TIMING
    // are otherwise unset).
    run_result run(const std::vector<std::string>& args, const std::vector<std::string>& env = {})
    {
        std::vector<std::string> argv_text = {program};
        argv_text.insert(argv_text.end(), args.begin(), args.end());
        // The pointers refer to the strings in argv_text, so that vector must be complete before
        // they are taken and must stay unchanged until the spawn.
        const std::vector<char*> argv = pointers_to(argv_text);

        // The host clock stands still (the calendar chip reads it) and the time zone is fixed.
        std::vector<std::string> env_text = {
            "LD_PRELOAD=" FIXED_TIME_LIBRARY, "TZ=UTC",
            "ASAN_OPTIONS=verify_asan_link_order=0:" + std::string(getenv_or_empty("ASAN_OPTIONS"))};
        // The child inherits the rest of the parent's environment, less the names handled here.
        // The parent's ASAN_OPTIONS value is already appended to the entry above; the link order
        // check is turned off there because the preloaded clock library comes before the
        // sanitizer's runtime.
        for (char** e = environ; *e; e++) {
            std::string_view entry = *e;
            bool replaced = false;
            // The names include the equals sign, so a variable that merely begins with the same
            // letters, such as TZDIR, is still passed on.
            for (std::string_view name : {"QX_PROFILE=", "QX_TIMING=", "LD_PRELOAD=", "TZ=", "ASAN_OPTIONS="})
                replaced |= entry.substr(0, name.size()) == name;
            if (!replaced)
                env_text.push_back(*e);
        }
        // A test that sets QX_TIMING or QX_PROFILE gives the child its only entry of that name,
        // since the parent's was dropped in the loop.
        env_text.insert(env_text.end(), env.begin(), env.end());
        const std::vector<char*> envp = pointers_to(env_text);

        fs::path out_path = dir / "stdout.txt", err_path = dir / "stderr.txt";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // With /dev/null as standard input, the child meets end of file at once instead of waiting
        // on the terminal of whoever runs the tests.
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid;
        // posix_spawn returns an error number instead of setting errno, and it takes the program
        // as a path without searching PATH.
        int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        // An exit status lies between 0 and 255, so -1 cannot be mistaken for one.
        run_result result{-1, "", ""};
        if (spawned != 0)
            return result;
        int status = 0;
        // The output files are read only after the child has ended, when nothing more can be
        // written to them.
        waitpid(pid, &status, 0);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        result.err = read_file(err_path);
        result.out = read_file(out_path);
        // Both files go away after each run, so the scratch directory holds only what the test and
        // the program put there.
        fs::remove(out_path);
        fs::remove(err_path);
        return result;
    }

    // The usual headless run on the ROM copy.
    run_result run_frames(int frames, std::vector<std::string> more = {},
                          const std::vector<std::string>& env = {})
    {
        // No --bios-path is given, so the system ROMs come from the same directory of links, and
        // altering a link there affects them too.
        std::vector<std::string> args = {"--rom-path", roms.string(), "--headless", "--frames",
                                         std::to_string(frames)};
        args.insert(args.end(), more.begin(), more.end());
        return run(args, env);
    }

    // Replaces the link of a ROM file by a real copy of its first size bytes (plus extra).
    void cut(const char* name, size_t size, const std::string& extra = "")
    {
        // The content is read through the link before the link is removed, so cutting a file twice
        // starts from the already cut copy unless restore() comes between.
        std::string bytes = read_file(roms / name);
        // The minimum keeps resize() from padding a short file with zero bytes: this step can only
        // shorten.
        bytes.resize(std::min(size, bytes.size()));
        // The link has to go first. Writing through it would change the shared ROM set that every
        // test links to.
        fs::remove(roms / name);
        write_file(roms / name, bytes + extra);
    }

    // Puts the link to the demo ROM set's file back in place of an altered copy.
    void restore(const char* name)
    {
        // Removing a symbolic link leaves its target alone, and create_symlink fails if the name
        // is still taken.
        fs::remove(roms / name);
        fs::create_symlink(fs::path(ROMSET_DIR) / name, roms / name);
    }

    // Tests of the translated demo assign DEMO_PATH here. GoogleTest makes a new fixture object
    // for each test, so the change does not reach the next one.
    std::string program = SKELVANE_PATH;  // build/skelvane, whose entry table is empty
};

// The cycle count of the [timing] line, or -1.
long long timing_clocks(const std::string& err)
{
    size_t at = err.find("[timing] ");
    if (at == std::string::npos)
        return -1;
    // The mark is 9 characters long with its space, and atoll stops at the first character that is
    // no digit: "[timing] 0 68000 clocks simulated" gives 0, which differs from the -1 for an
    // absent line.
    return std::atoll(err.c_str() + at + 9);
}

TEST_F(e2e, usage_errors_give_the_usage_text_and_2)
{
    // The cases cover an unknown option, an absent value, a screenshot without its colon, a stray
    // word, wrong letter case, joined short options and the NAME=VALUE form. In {"--bogus",
    // "--help"} the error comes first and decides the status.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"}, {"--frames"}, {"--screenshot", "100"}, {"--headless", "word"}, {"-H"},
        {"--HELP"},  {"-hx"},      {"--bogus", "--help"},   {"--rom-path=roms"},    {"--rom-path"},
    };
    for (const auto& args : cases) {
        run_result r = run(args);
        EXPECT_EQ(r.status, 2) << args[0];
        EXPECT_EQ(r.err, usage_text()) << args[0];
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(e2e, help_and_h_give_the_usage_text_and_0)
{
    // Arguments are taken from left to right: --help ends the parse before --bogus is seen, and
    // the ROM directory given before -h is never opened.
    const std::vector<std::vector<std::string>> cases = {
        {"--help"}, {"-h"}, {"--help", "--bogus"}, {"--rom-path", "/no/such/dir", "-h"}};
    for (const auto& args : cases) {
        run_result r = run(args);
        EXPECT_EQ(r.status, 0) << args[0];
        EXPECT_EQ(r.err, usage_text()) << args[0];
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(e2e, an_empty_directory_reports_every_load_in_order)
{
    // Two separate directories show which path each file is looked up in.
    fs::path game = dir / "game", system = dir / "system";
    fs::create_directories(game);
    fs::create_directories(system);
    run_result r = run({"--rom-path", game.string(), "--bios-path", system.string(), "--headless"});
    EXPECT_EQ(r.status, 1);
    std::string g = game.string() + "/", s = system.string() + "/";
    // The start-up goes on after a failed group but gives up inside it: 731-p2.sp2 is not named
    // after 731-p1.p1 fails, and of the sprite files only the first pair is. The sample ROMs are
    // not tried at all.
    EXPECT_EQ(r.err, "error: cannot open " + g +
                         "731-p1.p1\n"
                         "error: cannot open " +
                         s +
                         "kb-q7.kb1\n"
                         "error: cannot open " +
                         s +
                         "kfx.kfx\n"
                         "error: cannot open " +
                         s +
                         "kz1.kz1\n"
                         "error: cannot open " +
                         s +
                         "kzt.kzt\n"
                         "error: cannot open " +
                         g +
                         "731-c1.c1\n"
                         "error: cannot open " +
                         g +
                         "731-c2.c2\n"
                         "error: cannot open " +
                         g +
                         "731-s1.s1\n"
                         "error: cannot open " +
                         g + "731-m1.m1\n" + missing_line);
}

TEST_F(e2e, each_missing_file_is_named_then_the_missing_line)
{
    std::vector<const char*> files;
    files.insert(files.end(), std::begin(program_files), std::end(program_files));
    files.insert(files.end(), std::begin(system_files), std::end(system_files));
    files.insert(files.end(), std::begin(sprite_files), std::end(sprite_files));
    files.insert(files.end(), std::begin(single_files), std::end(single_files));
    for (const char* name : files) {
        // Moving the link out and back again leaves exactly one file absent in each pass, so the
        // error text must name that one and no other.
        fs::rename(roms / name, dir / name);
        run_result r = run_frames(1);
        EXPECT_EQ(r.status, 1) << name;
        EXPECT_EQ(r.err, "error: cannot open " + rom(name) + "\n" + missing_line) << name;
        fs::rename(dir / name, roms / name);
    }
}

TEST_F(e2e, a_missing_sample_rom_ends_the_start_up_without_the_missing_line)
{
    for (const char* name : sample_files) {
        fs::rename(roms / name, dir / name);
        run_result r = run_frames(1);
        EXPECT_EQ(r.status, 1) << name;
        // The comparison is exact, so a trailing missing-files line would fail it.
        EXPECT_EQ(r.err, "error: cannot open " + rom(name) + "\n") << name;
        fs::rename(dir / name, roms / name);
    }
}

TEST_F(e2e, a_short_system_rom_is_refused)
{
    // 128 KB is 131072 bytes, so this file is one byte short, the closest size that must be
    // refused.
    cut("kb-q7.kb1", 131071);
    run_result r = run_frames(1);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "error: kb-q7.kb1 is not a 128 KB system ROM\n");
    // The message names the file as the command line gives it, without the directory.
    fs::copy_file(roms / "kb-q7.kb1", roms / "short.bin");
    // The short copy lies in the ROM directory, where a bare name given to --bios is looked up.
    r = run_frames(1, {"--bios", "short.bin"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "error: short.bin is not a 128 KB system ROM\n");
}

TEST_F(e2e, short_game_files_are_refused)
{
    // One byte below 1 MB (1048576 bytes).
    cut("731-p1.p1", 1048575);
    run_result r = run_frames(1);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "error: 731-p1.p1 is smaller than the layout expects\n" + missing_line);

    // The program ROM is put back first, so the second failure can come only from the sprite file.
    restore("731-p1.p1");
    cut("731-c3.c3", 4194303);  // the pair's sizes differ
    r = run_frames(1);
    EXPECT_EQ(r.status, 1);
    // Unequal sizes in a pair are reported by the closing line alone; no file is named.
    EXPECT_EQ(r.err, missing_line);
}

TEST_F(e2e, short_fixed_system_files_are_zero_filled)
{
    for (const char* name : {"kfx.kfx", "kz1.kz1", "kzt.kzt"}) {
        cut(name, 1000);
        // Three frames are run, not only the load, so the program also has to work with the
        // zero-filled rest.
        run_result r = run_frames(3, {}, {"QX_TIMING="});
        EXPECT_EQ(r.status, 0) << name << r.err;
        // rfind with position 0 can match only at the very start, which makes it a prefix test.
        EXPECT_EQ(r.err.rfind(startup_line, 0), 0u) << name << r.err;
        restore(name);
    }
    // An empty file is accepted where an absent one is an error: every byte is then filled in.
    cut("kfx.kfx", 0);
    EXPECT_EQ(run_frames(1).status, 0);
}

TEST_F(e2e, a_longer_system_rom_runs_the_same)
{
    run_result reference =
        run_frames(30, {"--screenshot", "29:" + (dir / "a.png").string()}, {"QX_TIMING=1"});
    // The first 131072 bytes stay as they were and 4096 more follow, so a difference in clocks or
    // picture would mean that the extra bytes are used.
    cut("kb-q7.kb1", 131072, std::string(4096, '\x5A'));
    run_result longer = run_frames(30, {"--screenshot", "29:" + (dir / "b.png").string()}, {"QX_TIMING=1"});
    EXPECT_EQ(longer.status, 0);
    EXPECT_EQ(timing_clocks(longer.err), timing_clocks(reference.err));
    EXPECT_EQ(read_file(dir / "a.png"), read_file(dir / "b.png"));
}

TEST_F(e2e, changed_files_change_the_picture)
{
    // Frames are numbered from 0, so frame 30 is the last of the 31 that run.
    std::string shot = "30:" + (dir / "ref.png").string();
    ASSERT_EQ(run_frames(31, {"--screenshot", shot}).status, 0);
    std::string reference = read_file(dir / "ref.png");
    // The size check also makes sure that the reference was written, without which the inequality
    // at the end would prove nothing.
    ASSERT_EQ(reference.size(), 215347u);
    // The balls come from the fourth sprite pair: swapping its files changes them.
    fs::rename(roms / "731-c7.c7", dir / "c7");
    // The first file was moved aside because renaming onto an existing name replaces it, and its
    // link would be lost.
    fs::rename(roms / "731-c8.c8", roms / "731-c7.c7");
    fs::rename(dir / "c7", roms / "731-c8.c8");
    ASSERT_EQ(run_frames(31, {"--screenshot", "30:" + (dir / "swapped.png").string()}).status, 0);
    EXPECT_NE(read_file(dir / "swapped.png"), reference);
}

TEST_F(e2e, zero_frames_still_resets_and_reports)
{
    run_result r = run_frames(0);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, startup_line + empty_exec_line);
    // An empty QX_TIMING turns the line on as well: it is the presence of the variable that
    // counts, not its value.
    r = run_frames(0, {}, {"QX_TIMING="});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, startup_line + empty_exec_line + "[timing] 0 68000 clocks simulated\n");
    EXPECT_EQ(r.out, "");
}

TEST_F(e2e, timing_counts_whole_frames)
{
    run_result r = run_frames(20, {}, {"QX_TIMING=1"});
    EXPECT_EQ(r.status, 0);
    long long clocks = timing_clocks(r.err);
    EXPECT_GE(clocks, 20 * clocks_per_frame);
    // The run may pass the end of the last frame by fewer than 200 clocks, so the total lies from
    // 4055040 up to 4055239.
    EXPECT_LT(clocks, 20 * clocks_per_frame + 200);
    EXPECT_EQ(r.err, startup_line + empty_exec_line + "[timing] " + std::to_string(clocks) +
                         " 68000 clocks simulated\n");
}

// With no recompiled routines everything is interpreted in chunks: no fallback is profiled,
// so QX_PROFILE adds no line, and nothing is verified.
TEST_F(e2e, the_exit_report_lines_in_order)
{
    fs::path misses = dir / "misses.txt";
    run_result r =
        run_frames(2, {"--verify", "--dump-misses", misses.string()}, {"QX_PROFILE=", "QX_TIMING="});
    EXPECT_EQ(r.status, 0);
    // The clock count is taken from the output itself. This pins the order and wording of the
    // report lines, not the number.
    EXPECT_EQ(r.err, startup_line + "[verify] 0 blocks checked, 0 mismatches\n" + empty_exec_line +
                         "[timing] " + std::to_string(timing_clocks(r.err)) + " 68000 clocks simulated\n" +
                         "[exec] 0 new entry points; " + misses.string() + " now lists 0\n");
}

// The demo's own routines against the interpreter alone, on a run with input: the same pictures
// (but for the readout of the clocks, which may differ natively) and exit status.
TEST_F(e2e, interp_gives_the_same_run)
{
#ifndef DEMO_PATH
    GTEST_SKIP() << "no skelvane-demo in this build";
#else
    program = DEMO_PATH;
    // The last input falls on frame 70, so the picture of frame 79 shows its effects and that of
    // frame 199, the last one, shows whether the runs drift apart later.
    write_file(dir / "script.txt", "20 coin\n30 start\n40-60 right+a\n70 p2b\n");
    auto run_with = [&](const std::string& name, std::vector<std::string> more) {
        more.insert(more.end(), {"--input", (dir / "script.txt").string(), "--screenshot",
                                 "79:" + (dir / (name + "79.png")).string(), "--screenshot",
                                 "199:" + (dir / (name + "199.png")).string()});
        return run_frames(200, more);
    };
    run_result native = run_with("native", {});
    run_result interp = run_with("interp", {"--interp"});
    EXPECT_EQ(native.status, 0) << native.err;
    EXPECT_EQ(interp.status, native.status);
    const std::string blocks_text = "[exec] native blocks ";
    const size_t blocks = native.err.find(blocks_text);
    ASSERT_NE(blocks, std::string::npos) << native.err;
    // At least one native block must have run; otherwise the test would compare the interpreter
    // with itself.
    EXPECT_GT(std::atoll(native.err.c_str() + blocks + blocks_text.size()), 0) << native.err;
    // Only the end of the start-up line is looked for, as the number of entry points before it
    // depends on the demo's table.
    EXPECT_NE(interp.err.find("recompiled entry points, interpreter only\n"), std::string::npos)
        << interp.err;
    for (const std::string frame : {"79", "199"}) {
        const std::vector<uint32_t> picture =
            picture_without_clock_readout((dir / ("native" + frame + ".png")).string());
        // Two empty pictures would compare equal, so this one must hold pixels before the
        // comparison means anything.
        EXPECT_FALSE(picture.empty()) << frame;
        EXPECT_TRUE(picture == picture_without_clock_readout((dir / ("interp" + frame + ".png")).string()))
            << "frame " << frame;
    }
#endif
}

TEST_F(e2e, runs_are_deterministic)
{
    write_file(dir / "script.txt", "20 coin\n30 start\n40-60 right+a\n70 p2b\n");
    std::vector<std::string> args = {"--input", (dir / "script.txt").string(), "--screenshot",
                                     "79:" + (dir / "1.png").string()};
    run_result first = run_frames(80, args, {"QX_TIMING=1"});
    // Only the file name of the picture changes between the two runs; the frame and the input stay
    // the same.
    args.back() = "79:" + (dir / "2.png").string();
    run_result second = run_frames(80, args, {"QX_TIMING=1"});
    EXPECT_EQ(first.status, 0);
    // Without this, two absent timing lines would both give -1 and pass as equal.
    EXPECT_GT(timing_clocks(first.err), 0);
    // The screenshot line holds a path that differs between the runs, so the text is compared up
    // to that line and the clocks separately. If there is no such line, the whole text is kept.
    auto without_shot = [](std::string err) { return err.substr(0, err.find("[skelvane] frame")); };
    EXPECT_EQ(without_shot(first.err), without_shot(second.err));
    EXPECT_EQ(timing_clocks(first.err), timing_clocks(second.err));
    EXPECT_EQ(read_file(dir / "1.png"), read_file(dir / "2.png"));
}

// The demo's native program on another program in the demo's layout (the game built with -Os):
// one warning names the program ROM, whose code is then interpreted, and the run computes what
// the interpreter computes. On its own ROM set it warns of nothing.
TEST_F(e2e, a_native_program_interprets_a_rom_it_was_not_translated_from)
{
#ifndef DEMO_PATH
    GTEST_SKIP() << "no native demo program in this tree";
#else
    program = DEMO_PATH;
    // The link is replaced, not written through, so the demo's own ROM stays intact.
    fs::remove(roms / "731-p1.p1");
    fs::create_symlink(ROMSET_VARIANT_DIR "/731-p1.p1", roms / "731-p1.p1");
    const run_result native = run_frames(60, {"--screenshot", "59:" + (dir / "native.png").string()});
    const run_result interp =
        run_frames(60, {"--interp", "--screenshot", "59:" + (dir / "interp.png").string()});
    EXPECT_EQ(native.status, 0);
    EXPECT_EQ(interp.status, 0);
    EXPECT_EQ(read_file(dir / "native.png"), read_file(dir / "interp.png"));
    const std::string warning =
        "warning: 731-p1.p1 is not the ROM the routines were translated from; its code is interpreted\n";
    // The warning has to be the first thing on the error stream, before the start-up line.
    EXPECT_EQ(native.err.rfind(warning, 0), 0u) << native.err;
    // The search starts after the first warning, so it finds only a second one.
    EXPECT_EQ(native.err.find("warning:", warning.size()), std::string::npos) << native.err;
    EXPECT_EQ(interp.err.find("warning:"), std::string::npos) << interp.err;
    restore("731-p1.p1");
    const run_result own = run_frames(3);
    EXPECT_EQ(own.status, 0);
    EXPECT_EQ(own.err.find("warning:"), std::string::npos) << own.err;
#endif
}

// A changed byte in the banked window's bank 0 and in the system ROM (both in padding the
// programs never read): each region's own file is named, and the run is as before.
TEST_F(e2e, a_native_program_names_each_changed_rom)
{
#ifndef DEMO_PATH
    GTEST_SKIP() << "no native demo program in this tree";
#else
    program = DEMO_PATH;
    const run_result before = run_frames(20, {"--screenshot", "19:" + (dir / "before.png").string()});
    // The offsets are the last byte of the first megabyte and the last byte of the 128 KB system
    // ROM (0x1FFFF is 131071).
    for (const auto& [name, offset] : {std::pair{"731-p2.sp2", 0xFFFFF}, std::pair{"kb-q7.kb1", 0x1FFFF}}) {
        std::string bytes = read_file(roms / name);
        // An exclusive or with a value other than zero changes the byte whatever it held.
        bytes[size_t(offset)] ^= 0x55;
        fs::remove(roms / name);
        write_file(roms / name, bytes);
    }
    const run_result after = run_frames(20, {"--screenshot", "19:" + (dir / "after.png").string()});
    EXPECT_EQ(after.status, 0);
    // The expected prefix ends with the opening of the start-up line, so no third warning can
    // stand between these two and it.
    EXPECT_EQ(
        after.err.rfind("warning: 731-p2.sp2 is not the ROM the routines were translated from; its code "
                        "is interpreted\n"
                        "warning: kb-q7.kb1 is not the ROM the routines were translated from; its code "
                        "is interpreted\n[skelvane]",
                        0),
        0u)
        << after.err;
    EXPECT_EQ(before.err.find("warning:"), std::string::npos) << before.err;
    EXPECT_EQ(read_file(dir / "before.png"), read_file(dir / "after.png"));
#endif
}

TEST_F(e2e, a_watchdog_reset_lets_the_run_go_on)
{
    // p2a makes the demo stop kicking the watchdog; it expires about 8 frames later.
    write_file(dir / "script.txt", "20 p2a\n");
    std::string shot = (dir / "last.png").string();
    run_result r = run_frames(60, {"--input", (dir / "script.txt").string(), "--screenshot", "59:" + shot},
                              {"QX_TIMING=1"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("[skelvane] frame 59 -> " + shot + "\n"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::exists(shot));
    // The reset ends its frame early, so 60 frames take fewer clocks than 60 full frames.
    long long clocks = timing_clocks(r.err);
    // Together the bounds say that more than 768 clocks are lost, but less than one whole frame:
    // the total lies between 11962368 and 12164352.
    EXPECT_LT(clocks, 60 * clocks_per_frame - 768);
    EXPECT_GT(clocks, 59 * clocks_per_frame);
    run_result plain = run_frames(60, {"--screenshot", "59:" + (dir / "plain.png").string()});
    // The picture must differ from a run without input, which shows that the script took effect.
    EXPECT_NE(read_file(shot), read_file(dir / "plain.png"));
}

TEST_F(e2e, dump_misses_merges_into_an_existing_file)
{
    fs::path path = dir / "misses.txt";
    // The six lines hold four addresses: 10 appears twice, once indented, and the empty line is
    // skipped. The result is sorted, in capitals and padded to six digits, while the eight-digit
    // address keeps its length.
    write_file(path, "c00010\n10\n  10\nABCDEF12\n\n200\n");
    run_result r = run_frames(3, {"--dump-misses", path.string()}, {"QX_TIMING=1"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(read_file(path), "000010\n000200\nC00010\nABCDEF12\n");
    std::string tail = "[exec] 0 new entry points; " + path.string() + " now lists 4\n";
    // Guards the subtraction below, which would wrap around if the text were shorter than the
    // tail.
    ASSERT_GE(r.err.size(), tail.size());
    EXPECT_EQ(r.err.substr(r.err.size() - tail.size()), tail);
    EXPECT_LT(r.err.find("[timing]"), r.err.find("[exec] 0 new"));
}

TEST_F(e2e, dump_misses_creates_a_missing_file_and_ignores_an_unwritable_one)
{
    fs::path path = dir / "new.txt";
    run_result r = run_frames(1, {"--dump-misses", path.string()});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(r.err, startup_line + empty_exec_line + "[exec] 0 new entry points; " + path.string() +
                         " now lists 0\n");
    // The parent directory does not exist, so the dump cannot be written. The run still ends with
    // status 0, and its closing entry point line is left out.
    r = run_frames(1, {"--dump-misses", (dir / "no" / "such.txt").string()});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, startup_line + empty_exec_line);
}

TEST_F(e2e, screenshots_in_command_line_order)
{
    std::string a = (dir / "a.png").string(), b = (dir / "b.png").string();
    std::string bad = (dir / "no" / "c.png").string();
    // Frame 0 comes fourth on the command line but is reported first: the order of the options
    // counts only within one frame. The failed write does not stop the later one for the same
    // frame, and frame 99 is never reached in a run of 5.
    run_result r = run_frames(
        5, {"--screenshot", "3:" + a, "--screenshot", "3:" + bad, "--screenshot", "3:" + b, "--screenshot",
            "0:" + b + ".0", "--screenshot", "99:" + (dir / "never.png").string()});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, startup_line + "[skelvane] frame 0 -> " + b + ".0\n" + "[skelvane] frame 3 -> " + a +
                         "\n" + "error: cannot write " + bad + "\n" + "[skelvane] frame 3 -> " + b + "\n" +
                         empty_exec_line);
    EXPECT_EQ(read_file(a), read_file(b));
    // These are the eight signature bytes that open every PNG file.
    EXPECT_EQ(read_file(a).substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_FALSE(fs::exists(dir / "never.png"));
}

TEST_F(e2e, input_script_errors_end_the_start_up_before_the_roms)
{
    // The ROM directory does not exist either, but only the script is reported, which shows that
    // the script is read first.
    run_result r = run({"--rom-path", "/no/such/dir", "--input", "no-such-script.txt"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "error: cannot open no-such-script.txt\n");
    fs::path script = dir / "bad.txt";
    // The lower-case a is a known button and the capital is not, so names are case-sensitive.
    // Script lines are counted from 1.
    write_file(script, "5 start\n10 a+A\n");
    r = run({"--rom-path", "/no/such/dir", "--input", script.string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, script.string() + ":2: unknown button 'A'\n");
}

TEST_F(e2e, an_unwritable_wav_file_ends_the_start_up)
{
    std::string path = (dir / "no" / "out.wav").string();
    // Unlike a screenshot, which is allowed to fail during the run, the WAV file is opened at
    // start-up, and its failure comes before the start-up line.
    run_result r = run_frames(1, {"--wav", path});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "error: cannot write " + path + "\n");
}

}  // namespace
