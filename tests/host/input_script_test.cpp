/*
 * Checks how an input script file is parsed and which buttons it presses on a given frame. A test
 * writes its text to a scratch file, read_input_script turns that into the global script_entries,
 * and apply_script merges the entries covering a frame into an input_state. The tests compare the
 * entries, the captured error text or the first ten bytes of that state. Because script_entries
 * outlives a test, the fixture clears it afterwards.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "core/io_ports.h"
#include "host/input_script.h"
#include "tests/common/scratch.h"

namespace {

class input_script : public testing::Test {
protected:
    std::string path = temp_path("video_input_script_test_", ".txt");
    // What the latest load() wrote to the standard error stream.
    std::string error;

    void TearDown() override
    {
        std::remove(path.c_str());
        script_entries.clear();
    }
    int load(const std::string& text)
    {
        // The temporary stream is closed at the end of this statement, so the whole text is in the
        // file before the reader opens it.
        std::ofstream(path, std::ios::binary) << text;
        testing::internal::CaptureStderr();
        int result = read_input_script(path.c_str());
        error = testing::internal::GetCapturedStderr();
        return result;
    }
    // Starts from an all-zero state, so any byte set in the result comes from the script. The copy
    // relies on the ten input bytes lying at the start of input_state, in the order of
    // script_entry's buttons.
    static std::array<uint8_t, 10> inputs_on(int64_t frame)
    {
        input_state state{};
        apply_script(frame, &state);
        std::array<uint8_t, 10> bytes;
        std::memcpy(bytes.data(), &state, 10);
        return bytes;
    }
};

// Both frames are inclusive, and button bytes left out of the initializer are 0.
struct single_line_case {
    const char* line;
    int32_t first, last;
    std::array<uint8_t, 10> buttons;
};

TEST_F(input_script, accepted_lines)
{
    // A single frame number holds its buttons for six frames, so 100 gives 100 to 105, but the end
    // stops at 2147483647 instead of overflowing. A reversed range is kept as written. Player
    // one's buttons share byte 0: a+b+right is 0x10 | 0x20 | 0x08 = 0x38. Empty names between plus
    // signs are ignored, as are words after the button word.
    const single_line_case cases[] = {
        {"100 start\n", 100, 105, {0, 0, 1}},
        {"100-100 coin\n", 100, 100, {0, 0, 0, 0, 0, 0, 1}},
        {"200-100 a\n", 200, 100, {0x10}},
        {"10- 20 start\n", 10, 20, {0, 0, 1}},
        {"-3 start\n", -3, 2, {0, 0, 1}},
        {"5 a+b+right\n", 5, 10, {0x38}},
        {"5 a++b\n", 5, 10, {0x30}},
        {"5 +a+\n", 5, 10, {0x10}},
        {"5 start # comment\n", 5, 10, {0, 0, 1}},
        {"5 +\n", 5, 10, {}},
        {"5start\n", 5, 10, {0, 0, 1}},
        {"  +7\tp2up+p2d extra words\r\n", 7, 12, {0, 0x81}},
        {"1-2 start2+select+coin2+service+test+d+c\n", 1, 2, {0xC0, 0, 0, 1, 1, 0, 0, 1, 1, 1}},
        {"0 up+down+left+right+p2down+p2left+p2right+p2a+p2b+p2c", 0, 5, {0x0F, 0x7E}},
        {"2147483647 a\n", 2147483647, 2147483647, {0x10}},
    };
    for (auto& c : cases) {
        ASSERT_EQ(load(c.line), 0) << c.line;
        EXPECT_EQ(error, "");
        ASSERT_EQ(script_entries.size(), 1u) << c.line;
        const script_entry& e = script_entries[0];
        EXPECT_EQ(e.first_frame, c.first) << c.line;
        EXPECT_EQ(e.last_frame, c.last) << c.line;
        EXPECT_EQ(std::memcmp(e.buttons, c.buttons.data(), 10), 0) << c.line;
    }
}

// A line without a leading frame number, or with nothing after it, is passed over silently and is
// no error.
TEST_F(input_script, skipped_lines)
{
    for (const char* text :
         {"", "\n", "# only a comment\n", "5#start\n", "start\n", "12\n", "   \n", "-\n", "x 5 start\n"}) {
        ASSERT_EQ(load(text), 0) << text;
        EXPECT_TRUE(script_entries.empty()) << text;
        EXPECT_EQ(error, "");
    }
}

TEST_F(input_script, unknown_buttons_end_the_script)
{
    const struct {
        const char* text;
        const char* message_tail;
    } cases[] = {
        {"10 -20 start\n", ":1: unknown button '-20'\n"},
        {"100-200\n", ":1: unknown button '-200'\n"},
        {"5 A\n", ":1: unknown button 'A'\n"},
        {"1 start\n\n# x\n4 a+jump+b\n9 nonsense\n", ":4: unknown button 'jump'\n"},
        {"1 start\r\n2 coin\r\n3 Start\r\n", ":3: unknown button 'Start'\n"},
        // Bytes the terminal would act on are shown escaped.
        {"1 a+\x1b[2Jx\n", ":1: unknown button '\\x1B[2Jx'\n"},
        {"1 \x07\x7f\xc3\xa9\x01\n", ":1: unknown button '\\x07\\x7F\\xC3\\xA9\\x01'\n"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(load(c.text), -1) << c.text;
        EXPECT_EQ(error, path + c.message_tail);
    }
}

TEST_F(input_script, long_lines_are_read_in_pieces_of_255)
{
    // 300 characters: the second piece is a line of its own and its own entry.
    std::string line = "1 start" + std::string(255 - 7, ' ') + "9 coin" + std::string(39, ' ');
    ASSERT_EQ(line.size(), 300u);
    ASSERT_EQ(load(line + "\n3 bogus\n"), -1);
    EXPECT_EQ(error, path + ":3: unknown button 'bogus'\n");

    ASSERT_EQ(load(line + "\n"), 0);
    ASSERT_EQ(script_entries.size(), 2u);
    EXPECT_EQ(script_entries[1].first_frame, 9);
    EXPECT_EQ(script_entries[1].buttons[6], 1);

    // A word is cut after 199 characters.
    std::string word = "a";
    // One "a" and 99 times "+a" make exactly 199 characters. Were the b's after it read, the byte
    // would be 0x30.
    while (word.size() < 199)
        word += "+a";
    ASSERT_EQ(load("1 " + word + "+b+b+b\n"), 0);  // characters 200 on are dropped
    EXPECT_EQ(script_entries[0].buttons[0], 0x10);
}

// A directory opens for reading on Linux but is no script; a device may never end.
TEST_F(input_script, cannot_open)
{
    // Leaves an entry behind, so that the first failed open has something to clear.
    ASSERT_EQ(load("1 start\n"), 0);
    for (const std::string& bad :
         {testing::TempDir() + "no_such_dir/script.txt", testing::TempDir(), std::string("/dev/zero")}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(read_input_script(bad.c_str()), -1) << bad;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: cannot open " + bad + "\n");
        EXPECT_TRUE(script_entries.empty()) << bad;
    }
}

// /dev/null is the empty script.
TEST_F(input_script, dev_null_is_an_empty_script)
{
    ASSERT_EQ(load("1 start\n"), 0);
    EXPECT_EQ(read_input_script("/dev/null"), 0);
    EXPECT_TRUE(script_entries.empty());
}

// Frame numbers run on past 32 bits: a long run does not meet the script's first frames again.
TEST_F(input_script, frames_beyond_32_bits_are_not_early_frames)
{
    // Cut to 32 bits, (1 << 32) + 5 would be 5 and press start again.
    ASSERT_EQ(load("5 start\n2147483647 coin\n"), 0);
    for (int64_t frame :
         {int64_t{1} << 32, (int64_t{1} << 32) + 5, (int64_t{1} << 33) + 5, int64_t{-1} << 32})
        EXPECT_EQ(inputs_on(frame), (std::array<uint8_t, 10>{})) << frame;
    EXPECT_EQ(inputs_on(5), (std::array<uint8_t, 10>{0, 0, 1}));
    EXPECT_EQ(inputs_on(int64_t{1} << 31), (std::array<uint8_t, 10>{})) << "past the coin's last frame";
}

TEST_F(input_script, entries_or_into_the_frame_inputs)
{
    // Start covers 10 to 15, right 13 to 18 and coin -3 to 2, while 14-10 covers no frame. On
    // frame 13 three entries overlap: a and right give 0x18, p2b gives 0x20, and start is still
    // held.
    ASSERT_EQ(load("10 start\n12-13 a+p2b\n13 right\n-3 coin\n14-10 test\n"), 0);
    EXPECT_EQ(inputs_on(9), (std::array<uint8_t, 10>{}));
    EXPECT_EQ(inputs_on(12), (std::array<uint8_t, 10>{0x10, 0x20, 1}));
    EXPECT_EQ(inputs_on(13), (std::array<uint8_t, 10>{0x18, 0x20, 1}));
    EXPECT_EQ(inputs_on(15), (std::array<uint8_t, 10>{0x08, 0, 1}));
    EXPECT_EQ(inputs_on(18), (std::array<uint8_t, 10>{0x08}));
    EXPECT_EQ(inputs_on(19), (std::array<uint8_t, 10>{}));
    EXPECT_EQ(inputs_on(0), (std::array<uint8_t, 10>{0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(inputs_on(3), (std::array<uint8_t, 10>{}));

    // What the host already holds stays; p2_select is never touched.
    input_state state{};
    state.p1_buttons = 0x01;
    state.p2_select = 1;
    apply_script(12, &state);
    // The host's 0x01 combined with the script's a, 0x10.
    EXPECT_EQ(state.p1_buttons, 0x11);
    EXPECT_EQ(state.p2_select, 1);
}

TEST_F(input_script, a_new_script_replaces_the_old_entries)
{
    ASSERT_EQ(load("1 start\n2 coin\n"), 0);
    // If loading appended, there would be three entries now.
    ASSERT_EQ(load("1 a\n"), 0);
    EXPECT_EQ(script_entries.size(), 1u);
}

}  // namespace
