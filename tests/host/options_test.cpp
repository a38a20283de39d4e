// The command line: every option, the usage errors, --help and -h.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/options.h"
#include "tests/common/argv.h"

namespace {

// Parses the arguments after the program name; returns the status and the usage output.
struct parsed {
    int status;
    std::string err;
    run_options options;
};

// Runs parse_options on an argv built from args. The static storage and argv are refilled on each
// call, so string fields of an earlier result must be checked before parse runs again.
parsed parse(std::vector<std::string> args, bool capture = true)
{
    // args is a copy, so a caller can extend its own list and parse it again without a second
    // program name in it.
    args.insert(args.begin(), "skelvane");
    static std::vector<std::string> storage;  // argv must outlive the options
    storage = args;
    static std::vector<char*> argv;
    // The pointers are taken after the assignment, which may move the strings.
    argv = pointers_to(storage);
    parsed result{};
    if (capture)
        testing::internal::CaptureStderr();
    result.status = parse_options(static_cast<int>(storage.size()), argv.data(), &result.options);
    if (capture)
        result.err = testing::internal::GetCapturedStderr();
    return result;
}

// Counts newline characters, so a last line without one is not counted.
int count_lines(const std::string& text)
{
    int lines = 0;
    for (char c : text)
        lines += c == '\n';
    return lines;
}

TEST(host_options, defaults)
{
    parsed p = parse({});
    ASSERT_EQ(p.status, 0);
    EXPECT_EQ(p.err, "");
    const run_options& o = p.options;
    EXPECT_STREQ(o.rom_path, "roms");
    EXPECT_STREQ(o.bios_path, "roms");
    EXPECT_STREQ(o.bios_file, "kb-q7.kb1");
    EXPECT_EQ(o.record_path, nullptr);
    EXPECT_EQ(o.input_path, nullptr);
    EXPECT_EQ(o.dump_misses_path, nullptr);
    EXPECT_EQ(o.wav_path, nullptr);
    // One sum covers five flags: any single flag set to 1 makes it nonzero.
    EXPECT_EQ(o.headless + o.interpret_all + o.verify + o.mute + o.fullscreen, 0);
    EXPECT_EQ(o.scale, 3);
    EXPECT_EQ(o.frames, -1);
    EXPECT_EQ(o.screenshot_count, 0);
}

TEST(host_options, every_option_sets_its_field)
{
    parsed p = parse({"--rom-path", "g",        "--bios-path", "s",
                      "--bios",     "b.bin",    "--headless",  "--record",
                      "r.mp4",      "--frames", "12",          "--input",
                      "i.txt",      "--interp", "--verify",    "--dump-misses",
                      "m.txt",      "--scale",  "2",           "--fullscreen",
                      "--wav",      "w.wav",    "--mute",      "--screenshot",
                      "4:a.png"});
    ASSERT_EQ(p.status, 0);
    const run_options& o = p.options;
    EXPECT_STREQ(o.rom_path, "g");
    EXPECT_STREQ(o.bios_path, "s");
    EXPECT_STREQ(o.bios_file, "b.bin");
    EXPECT_STREQ(o.record_path, "r.mp4");
    EXPECT_STREQ(o.input_path, "i.txt");
    EXPECT_STREQ(o.dump_misses_path, "m.txt");
    EXPECT_STREQ(o.wav_path, "w.wav");
    EXPECT_EQ(o.headless, 1);
    EXPECT_EQ(o.interpret_all, 1);
    EXPECT_EQ(o.verify, 1);
    EXPECT_EQ(o.fullscreen, 1);
    EXPECT_EQ(o.mute, 1);
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.scale, 2);
    // An assertion, because the lines below read the first entry.
    ASSERT_EQ(o.screenshot_count, 1);
    EXPECT_EQ(o.screenshots[0].frame, 4);
    EXPECT_STREQ(o.screenshots[0].path, "a.png");
}

TEST(host_options, bios_path_follows_rom_path_and_later_values_replace_earlier)
{
    // With no --bios-path given, bios_path ends as the last --rom-path, "b", not the "a" in force
    // earlier. A repeated --headless leaves the flag at 1 rather than counting up.
    parsed p = parse({"--rom-path", "a", "--wav", "1.wav", "--rom-path", "b", "--wav", "2.wav", "--headless",
                      "--headless"});
    ASSERT_EQ(p.status, 0);
    EXPECT_STREQ(p.options.rom_path, "b");
    EXPECT_STREQ(p.options.bios_path, "b");
    EXPECT_STREQ(p.options.wav_path, "2.wav");
    EXPECT_EQ(p.options.headless, 1);
}

TEST(host_options, a_value_is_taken_even_when_it_looks_like_an_option)
{
    // Here --help is consumed as the directory name, so parse returns instead of ending the
    // process.
    parsed p = parse({"--rom-path", "--help"});
    ASSERT_EQ(p.status, 0);
    EXPECT_STREQ(p.options.rom_path, "--help");
}

// Leading blanks and a sign are accepted and reading stops at the first other character, so "
// 42x" gives 42 and "3.9" gives 3. Text without digits gives 0 rather than a usage error, and
// values outside 32 bits are clamped to the nearest limit.
TEST(host_options, numbers_take_the_leading_integer)
{
    struct row {
        const char* text;
        int32_t value;
    } rows[] = {
        {"abc", 0},
        {"-5", -5},
        {"  42x", 42},
        {"+7", 7},
        {"", 0},
        {"3.9", 3},
        {"99999999999", INT32_MAX},
        {"-99999999999", INT32_MIN},
    };
    for (const row& r : rows) {
        parsed p = parse({"--frames", r.text, "--scale", r.text});
        ASSERT_EQ(p.status, 0) << r.text;
        EXPECT_EQ(p.options.frames, r.value) << r.text;
        EXPECT_EQ(p.options.scale, r.value) << r.text;
    }
}

TEST(host_options, screenshot_values)
{
    // The first colon separates frame from path, so "12:C:\\shots\\a.png" keeps the drive's colon
    // in its path. A missing frame number counts as 0, and an empty path is accepted.
    parsed p = parse({"--screenshot", ":shot.png", "--screenshot", "7:", "--screenshot",
                      "12:C:\\shots\\a.png", "--screenshot", " 3:x"});
    ASSERT_EQ(p.status, 0);
    ASSERT_EQ(p.options.screenshot_count, 4);
    EXPECT_EQ(p.options.screenshots[0].frame, 0);
    EXPECT_STREQ(p.options.screenshots[0].path, "shot.png");
    EXPECT_EQ(p.options.screenshots[1].frame, 7);
    EXPECT_STREQ(p.options.screenshots[1].path, "");
    EXPECT_EQ(p.options.screenshots[2].frame, 12);
    EXPECT_STREQ(p.options.screenshots[2].path, "C:\\shots\\a.png");
    EXPECT_EQ(p.options.screenshots[3].frame, 3);
}

TEST(host_options, sixty_four_screenshots_fit_and_a_sixty_fifth_is_an_error)
{
    std::vector<std::string> args;
    for (int i = 0; i < max_screenshots; i++) {
        args.push_back("--screenshot");
        args.push_back(std::to_string(i) + ":s.png");
    }
    parsed p = parse(args);
    ASSERT_EQ(p.status, 0);
    // The literal 64 pins the limit itself; the loop above would follow a changed max_screenshots.
    EXPECT_EQ(p.options.screenshot_count, 64);
    EXPECT_EQ(p.options.screenshots[63].frame, 63);
    args.push_back("--screenshot");
    args.push_back("64:s.png");
    EXPECT_EQ(parse(args).status, 2);
}

// The cases cover unknown options, stray words, values missing at the end of the list, a
// screenshot without a colon and the joined "--rom-path=roms" form. In "--bogus --help" the error
// comes first, so help is never reached.
TEST(host_options, usage_errors_print_the_usage_once_and_give_2)
{
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--screenshot", "100"},
        {"--headless", "word"},
        {"--rom-path"},
        {"--bios-path"},
        {"--bios"},
        {"--record"},
        {"--frames"},
        {"--input"},
        {"--dump-misses"},
        {"--scale"},
        {"--wav"},
        {"--screenshot"},
        {"--headless", "--wav"},
        {"--bogus", "--help"},
        {"-hx"},
        {"-H"},
        {"--HELP"},
        {"--rom-path=roms"},
        {"-"},
    };
    for (const auto& args : cases) {
        parsed p = parse(args);
        EXPECT_EQ(p.status, 2) << args[0];
        // The usage is 16 lines long, so printing it twice would give 32.
        EXPECT_EQ(count_lines(p.err), 16) << args[0];
        // Searching backwards from position 0 can match only at the very start of the text.
        EXPECT_EQ(p.err.rfind("usage: skelvane [options]\n", 0), 0u) << args[0];
    }
}

TEST(host_options, the_walk_stops_at_the_first_bad_argument)
{
    // The 5 read before the bad argument stays in the options, and the later 9 is never reached.
    parsed p = parse({"--frames", "5", "--bogus", "--frames", "9"});
    EXPECT_EQ(p.status, 2);
    EXPECT_EQ(p.options.frames, 5);
}

TEST(host_options, help_and_h_print_the_usage_and_exit_0)
{
    const std::vector<std::vector<std::string>> cases = {
        {"--help"}, {"-h"}, {"--help", "--bogus"}, {"--headless", "-h"}};
    for (const auto& args : cases)
        EXPECT_EXIT(parse(args, false), testing::ExitedWithCode(0), "usage: skelvane \\[options\\]")
            << args[0];
}

TEST(host_options, usage_text_has_the_program_name)
{
    testing::internal::CaptureStderr();
    print_usage("/opt/bin/prog");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(count_lines(err), 16);
    EXPECT_EQ(err.rfind("usage: /opt/bin/prog [options]\n", 0), 0u);
    // The newlines at both ends make this match a whole line, spacing included.
    EXPECT_NE(err.find("\n  --mute                no sound from the window\n"), std::string::npos);
}

}  // namespace
