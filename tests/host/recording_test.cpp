// --record as a translation developer uses it: headless runs of the demo ROM set recorded
// through the real ffmpeg, the video read back with ffprobe and ffmpeg.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "tests/common/scratch.h"
#include "tests/host/child_process.h"
#include "tests/video/png_read.h"

namespace {

namespace fs = std::filesystem;

class recording_test : public testing::Test {
protected:
    void SetUp() override
    {
        if (!romset_present(ROMSET_DIR))
            GTEST_SKIP() << "no demo ROM set in " ROMSET_DIR;
        scratch = scratch_dir("skelvane_record_");
    }
    void TearDown() override
    {
        if (!scratch.empty())
            fs::remove_all(scratch);
    }

    test_support::run_result record(int frames, const std::string& path,
                                    const std::vector<std::string>& env = {})
    {
        return test_support::run_program({SKELVANE_PATH, "--rom-path", ROMSET_DIR, "--headless", "--frames",
                                          std::to_string(frames), "--record", path},
                                         env, (scratch / "stderr.txt").string(), 120, scratch.string());
    }

    // ffprobe's view of the video stream: "codec width height pictures".
    std::string probe(const fs::path& video)
    {
        test_support::run_result run = test_support::run_program(
            {"ffprobe", "-v", "error", "-select_streams", "v:0", "-count_frames", "-show_entries",
             "stream=codec_name,width,height,nb_read_frames", "-of", "csv=p=0:s=x", video.string()},
            {}, (scratch / "ffprobe.err").string(), 60, "", (scratch / "ffprobe.out").string());
        EXPECT_EQ(run.status, 0) << run.err;
        std::string out = run.out;
        while (!out.empty() && (out.back() == '\n' || out.back() == 'x'))
            out.pop_back();
        return out;
    }

    // Picture index of the video as 640 x 448 RGB bytes.
    std::vector<uint8_t> picture(const fs::path& video, int index)
    {
        fs::path raw = scratch / "picture.rgb";
        test_support::run_result run =
            test_support::run_program({"ffmpeg", "-v", "error", "-i", video.string(), "-vf",
                                       "select=eq(n\\," + std::to_string(index) + ")", "-frames:v", "1", "-f",
                                       "rawvideo", "-pix_fmt", "rgb24", raw.string()},
                                      {}, (scratch / "ffmpeg.err").string(), 60);
        EXPECT_EQ(run.status, 0) << run.err;
        std::vector<uint8_t> bytes = read_file(raw.string());
        fs::remove(raw);
        return bytes;
    }

    fs::path scratch;
};

// The share of pixels in picture rows first..last where a video picture (each pixel doubled)
// and a screenshot differ by more than the encoding's loss: over 64 in a colour channel.
double wrong_pixels(const std::vector<uint8_t>& video, const std::vector<uint32_t>& shot, int first, int last)
{
    int wrong = 0;
    for (int y = first; y <= last; y++)
        for (int x = 0; x < 320; x++) {
            const uint8_t* v = &video[(static_cast<size_t>(2 * y) * 640 + 2 * x) * 3];
            uint32_t p = shot[static_cast<size_t>(y) * 320 + x];
            wrong += std::abs(v[0] - int(p >> 16 & 0xFF)) > 64 || std::abs(v[1] - int(p >> 8 & 0xFF)) > 64 ||
                     std::abs(v[2] - int(p & 0xFF)) > 64;
        }
    return wrong / double((last - first + 1) * 320);
}

TEST_F(recording_test, a_headless_run_of_n_frames_records_n_pictures_of640_by448_h264)
{
    // The first frame has no picture yet; the final one comes after the loop. A run of no
    // frames still records the blank picture once.
    const std::pair<int, int> cases[] = {{30, 30}, {1, 1}, {0, 1}};
    for (auto [frames, pictures] : cases) {
        fs::path video = scratch / ("run" + std::to_string(frames) + ".mp4");
        test_support::run_result run = record(frames, video.string());
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err.find("error"), std::string::npos) << run.err;
        EXPECT_EQ(probe(video), "h264x640x448x" + std::to_string(pictures)) << frames << " frames";
    }
}

TEST_F(recording_test, a_path_with_quotes_blanks_and_command_text_is_written_as_named)
{
    const std::string name = "clip \"one\" 'two' $(touch pwned) `touch also`; touch third.mp4";
    test_support::run_result run = record(3, name);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(probe(scratch / name), "h264x640x448x3");
    for (const char* made : {"pwned", "also", "third.mp4", "clip "})
        EXPECT_FALSE(fs::exists(scratch / made)) << made;
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch), fs::directory_iterator()), 4)
        << "the video, stderr.txt and ffprobe's two files, nothing else";
}

TEST_F(recording_test, a_missing_encoder_gives_the_error_line_and_status1)
{
    test_support::run_result run = record(3, (scratch / "none.mp4").string(), {"PATH=" + scratch.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "error: cannot start ffmpeg for --record\n");
    EXPECT_FALSE(fs::exists(scratch / "none.mp4"));
}

TEST_F(recording_test, an_encoder_that_dies_does_not_end_the_run)
{
    // An "ffmpeg" that leaves at once: every picture written after that goes to a pipe
    // without a reader.
    fs::path bin = scratch / "bin";
    fs::create_directories(bin);
    std::ofstream(bin / "ffmpeg") << "#!/bin/sh\nexit 0\n";
    fs::permissions(bin / "ffmpeg", fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    test_support::run_result run =
        record(20, "dead.mp4", {"PATH=" + bin.string() + ":" + (path ? path : "/usr/bin:/bin")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("[exec] "), std::string::npos) << "the run reached its exit report:\n" << run.err;
}

TEST_F(recording_test, a_wav_pipe_whose_reader_leaves_early_does_not_end_the_run)
{
    // The reader takes the header and a little audio, then goes; the later writes fail.
    fs::path fifo = scratch / "audio.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    test_support::child_process reader;
    ASSERT_TRUE(reader.start({"head", "-c", "1000", fifo.string()}, {}, (scratch / "head.txt").string()));
    test_support::run_result run = test_support::run_program(
        {SKELVANE_PATH, "--rom-path", ROMSET_DIR, "--headless", "--frames", "60", "--wav", fifo.string()}, {},
        (scratch / "stderr.txt").string(), 120);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("[exec] "), std::string::npos) << "the run reached its exit report:\n" << run.err;
    EXPECT_EQ(reader.wait(10), 0);
}

TEST_F(recording_test, each_picture_of_the_video_is_its_frame_in_the_right_colours)
{
    // Picture n of the video is frame n's (the first frame hands over none, frame 0's picture
    // follows at the top of frame 1). Frame 40's and frame 41's differ in the game's frame
    // counter (row 0-7) and in what moves.
    fs::path video = scratch / "frames.mp4";
    std::string shot40 = (scratch / "40.png").string(), shot41 = (scratch / "41.png").string();
    test_support::run_result run = test_support::run_program(
        {SKELVANE_PATH, "--rom-path", ROMSET_DIR, "--headless", "--frames", "50", "--record", video.string(),
         "--screenshot", "40:" + shot40, "--screenshot", "41:" + shot41},
        {}, (scratch / "stderr.txt").string(), 120);
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<uint32_t> frame40 = png_pixels(decode(read_file(shot40)));
    std::vector<uint32_t> frame41 = png_pixels(decode(read_file(shot41)));
    std::vector<uint8_t> picture40 = picture(video, 40);
    ASSERT_EQ(frame40.size(), 320u * 224u);
    ASSERT_EQ(frame41.size(), 320u * 224u);
    ASSERT_EQ(picture40.size(), 640u * 448u * 3u);
    // H.264 at quality 18 loses little; red and blue swapped would be wrong almost everywhere.
    EXPECT_LT(wrong_pixels(picture40, frame40, 0, 223), 0.01);
    double counter = wrong_pixels(picture40, frame40, 0, 7),
           next_counter = wrong_pixels(picture40, frame41, 0, 7);
    EXPECT_LT(counter * 5, next_counter) << counter << " against " << next_counter;
}

}  // namespace
