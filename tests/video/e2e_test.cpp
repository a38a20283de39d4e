// Headless runs of build/skelvane on the demo ROM set with --screenshot and input scripts: the
// pictures against the reference PNGs in tests/video/ref (exact pixels), and scripted button
// presses showing on exactly the frames the script names.
//
// To rebuild a reference on purpose (say why in the commit): QX_UPDATE_VIDEO_REFS=1.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/video/png_read.h"
#include "tests/common/scratch.h"

namespace {

namespace fs = std::filesystem;

constexpr int width = 320, height = 224;

struct run_result {
    int status = -1;
    std::string errors;  // the standard error stream
};

class video_e2e : public testing::Test {
protected:
    fs::path dir;

    void SetUp() override
    {
        dir = temp_path("video_e2e_");
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        if (!HasFailure())
            fs::remove_all(dir);
    }

    run_result run(const std::string& arguments, const std::string& script = "")
    {
        std::string command =
            std::string(SKELVANE_PATH) + " --rom-path " ROMSET_DIR " --headless " + arguments;
        if (!script.empty()) {
            std::ofstream(dir / "script.txt") << script;
            command += " --input " + (dir / "script.txt").string();
        }
        fs::path errors = dir / "stderr.txt";
        run_result r;
        int raw = std::system((command + " 2>" + errors.string()).c_str());
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::stringstream text;
        text << std::ifstream(errors).rdbuf();
        r.errors = text.str();
        return r;
    }

    // Screenshots of `frames` in one run of frames 0 to the last of them.
    std::vector<std::vector<uint32_t>> pictures(const std::vector<int>& frames,
                                                const std::string& script = "",
                                                const std::string& name = "shot")
    {
        std::string arguments = "--frames " + std::to_string(frames.back() + 1);
        for (int f : frames)
            arguments += " --screenshot " + std::to_string(f) + ":" + shot(name, f).string();
        run_result r = run(arguments, script);
        EXPECT_EQ(r.status, 0) << r.errors;
        std::vector<std::vector<uint32_t>> result;
        for (int f : frames) {
            EXPECT_NE(r.errors.find("[skelvane] frame " + std::to_string(f) + " -> " +
                                    shot(name, f).string() + "\n"),
                      std::string::npos)
                << r.errors;
            result.push_back(load(shot(name, f)));
        }
        return result;
    }

    fs::path shot(const std::string& name, int frame) const
    {
        return dir / (name + "_" + std::to_string(frame) + ".png");
    }

    static std::vector<uint32_t> load(const fs::path& path)
    {
        decoded_png png = decode(read_file(path.string()));
        EXPECT_EQ(png.width, uint32_t{width}) << path;
        EXPECT_EQ(png.height, uint32_t{height}) << path;
        return png_pixels(png);
    }

    // The picture against tests/video/ref/<name>, pixel for pixel.
    void expect_reference(const std::vector<uint32_t>& picture, const fs::path& written,
                          const std::string& name)
    {
        fs::path reference = fs::path(REFERENCE_DIR) / name;
        if (std::getenv("QX_UPDATE_VIDEO_REFS")) {
            fs::copy_file(written, reference, fs::copy_options::overwrite_existing);
            return;
        }
        ASSERT_TRUE(fs::exists(reference)) << reference;
        std::vector<uint32_t> expected = load(reference);
        ASSERT_EQ(expected.size(), picture.size());
        size_t differ = 0, first = 0;
        for (size_t i = 0; i < picture.size(); i++)
            if (picture[i] != expected[i] && differ++ == 0)
                first = i;
        EXPECT_EQ(differ, 0u) << name << ": first difference at (" << first % width << ", " << first / width
                              << "); the picture is kept at " << written;
    }

    static bool rows_equal(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int first_row,
                           int last_row)
    {
        for (int y = first_row; y <= last_row; y++)
            for (int x = 0; x < width; x++)
                if (a[y * width + x] != b[y * width + x])
                    return false;
        return true;
    }
};

TEST_F(video_e2e, demo_pictures_match_the_references)
{
    // Frame 17: the first whole picture; frame 100: shrink, animation, balls past the wrap.
    std::vector<int> frames = {17, 100};
    auto shots = pictures(frames);
    expect_reference(shots[0], shot("shot", 17), "demo_frame_017.png");
    expect_reference(shots[1], shot("shot", 100), "demo_frame_100.png");
}

TEST_F(video_e2e, scripted_picture_matches_its_reference)
{
    // The ship steered right and down, flipped both ways; the input line shows R, D, A and B.
    auto shots = pictures({60}, "40-59 right\n50-60 down+a+b\n");
    expect_reference(shots[0], shot("shot", 60), "scripted_frame_060.png");
}

TEST_F(video_e2e, a_press_shows_on_the_frames_the_script_names)
{
    // "40 right" holds the button on frames 40 to 45; the game reads it after the vertical blank,
    // so it shows in the pictures of frames 41 to 46. The input line (fix row 4: picture rows
    // 16-23) lights R on exactly those; the ship has moved from frame 41 on.
    std::vector<int> frames = {39, 40, 41, 42, 45, 46, 47, 48};
    auto plain = pictures(frames, "", "plain");
    auto pressed = pictures(frames, "40 right\n", "pressed");
    for (size_t i = 0; i < frames.size(); i++) {
        int f = frames[i];
        bool held = f >= 41 && f <= 46;
        EXPECT_EQ(rows_equal(plain[i], pressed[i], 16, 23), !held) << "input line, frame " << f;
        EXPECT_EQ(plain[i] == pressed[i], f <= 40) << "whole picture, frame " << f;
    }
}

TEST_F(video_e2e, an_unwritable_screenshot_is_reported_and_the_run_goes_on)
{
    fs::path bad = dir / "missing" / "shot.png";
    run_result r =
        run("--frames 3 --screenshot 1:" + bad.string() + " --screenshot 2:" + shot("shot", 2).string());
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.errors.find("error: cannot write " + bad.string() + "\n"), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find("[skelvane] frame 2 -> " + shot("shot", 2).string() + "\n"), std::string::npos);
    EXPECT_EQ(fs::file_size(shot("shot", 2)), 215347u);
}

}  // namespace
