// The --wav file: its header before and after the close, the samples' byte order, the error
// line of a file that cannot be created, and the safe forms of a failing or full file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "host/wav_file.h"
#include "sound/sound.h"

namespace {

std::string temp_path(const char* name)
{
    return testing::TempDir() + "wav_" + name + "_" + std::to_string(getpid()) + ".wav";
}

std::vector<uint8_t> read_file(const std::string& path)
{
    std::vector<uint8_t> data;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return data;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        data.push_back(static_cast<uint8_t>(c));
    std::fclose(f);
    return data;
}

uint32_t get32(const std::vector<uint8_t>& d, size_t at)
{
    return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | static_cast<uint32_t>(d[at + 3]) << 24;
}

int count_lines(const std::string& text)
{
    int n = 0;
    for (char c : text)
        n += c == '\n';
    return n;
}

std::vector<audio_frame> ramp(size_t count)
{
    std::vector<audio_frame> frames(count);
    for (size_t i = 0; i < count; i++)
        frames[i] = {static_cast<int16_t>(i * 7 - 30000), static_cast<int16_t>(-static_cast<int>(i))};
    return frames;
}

TEST(wav_file, header_while_open_holds_placeholders)
{
    std::string path = temp_path("open");
    ASSERT_EQ(wav_open(path.c_str()), 0);
    wav_start();
    std::vector<audio_frame> frames = ramp(100);
    wav_write(frames.data(), frames.size());
    std::vector<uint8_t> d = read_file(path);  // flushed by the write
    ASSERT_EQ(d.size(), 44u + 400u);
    EXPECT_EQ(get32(d, 4), 36u);
    EXPECT_EQ(get32(d, 40), 0u);
    wav_close();
    std::remove(path.c_str());
}

TEST(wav_file, close_writes_the_sizes_of_the_data)
{
    const struct {
        size_t frames;
        uint32_t riff_size;
        uint32_t data_size;
    } cases[] = {{0, 36, 0}, {1, 40, 4}, {4097, 36 + 4097 * 4, 4097 * 4}, {55555, 222256, 222220}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frames);
        std::string path = temp_path("sizes");
        ASSERT_EQ(wav_open(path.c_str()), 0);
        wav_start();
        std::vector<audio_frame> frames = ramp(c.frames);
        for (size_t at = 0; at < frames.size(); at += 4096)
            wav_write(frames.data() + at, std::min<size_t>(4096, frames.size() - at));
        wav_close();
        std::vector<uint8_t> d = read_file(path);
        ASSERT_EQ(d.size(), 44 + c.data_size);
        const uint8_t fixed[44] = {'R', 'I', 'F', 'F', 0,  0, 0,   0,   'W', 'A',  'V',  'E', 'f', 'm',  't',
                                   ' ', 16,  0,   0,   0,  1, 0,   2,   0,   0x03, 0xD9, 0,   0,   0x0C, 0x64,
                                   3,   0,   4,   0,   16, 0, 'd', 'a', 't', 'a',  0,    0,   0,   0};
        for (size_t i = 0; i < 40; i++) {
            if (i < 4 || i >= 8) {
                EXPECT_EQ(d[i], fixed[i]) << "header byte " << i;
            }
        }
        EXPECT_EQ(get32(d, 4), c.riff_size);
        EXPECT_EQ(get32(d, 40), c.data_size);
        for (size_t i = 0; i < c.frames; i += 1000) {
            EXPECT_EQ(static_cast<int16_t>(d[44 + 4 * i] | d[45 + 4 * i] << 8), frames[i].left);
            EXPECT_EQ(static_cast<int16_t>(d[46 + 4 * i] | d[47 + 4 * i] << 8), frames[i].right);
        }
        std::remove(path.c_str());
    }
}

TEST(wav_file, uncreatable_file_is_an_error)
{
    std::string path = testing::TempDir() + "no-such-dir/x.wav";
    testing::internal::CaptureStderr();
    EXPECT_EQ(wav_open(path.c_str()), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: cannot write " + path + "\n");
    wav_write(ramp(4).data(), 4);  // no file: nothing happens
    wav_close();
}

// A file that may not grow beyond 44 + 10,001 bytes (as a full disk): the writes beyond fail,
// one warning names the file, and the header describes the whole frames that are there.
TEST(wav_file, failed_writes_are_not_counted)
{
    std::string path = temp_path("full");
    std::string err_path = path + ".err";
    pid_t pid = fork();
    if (pid == 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit = {44 + 10001, 44 + 10001};
        setrlimit(RLIMIT_FSIZE, &limit);
        if (!std::freopen(err_path.c_str(), "w", stderr) || wav_open(path.c_str()) != 0)
            _exit(1);
        wav_start();
        std::vector<audio_frame> frames = ramp(4096);
        for (int i = 0; i < 5; i++)
            wav_write(frames.data(), frames.size());
        wav_close();
        std::fflush(stderr);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::vector<uint8_t> d = read_file(path);
    ASSERT_GE(d.size(), 44u);
    EXPECT_EQ(get32(d, 40), d.size() - 44);
    EXPECT_EQ(get32(d, 4), d.size() - 8);
    EXPECT_EQ(get32(d, 40) % 4, 0u);
    EXPECT_LE(get32(d, 40), 10000u);
    std::vector<uint8_t> err = read_file(err_path);
    std::string text(err.begin(), err.end());
    EXPECT_EQ(count_lines(text), 1) << text;
    EXPECT_NE(text.find("warning: "), std::string::npos);
    EXPECT_NE(text.find(path), std::string::npos);
    std::remove(path.c_str());
    std::remove(err_path.c_str());
}

// What cannot hold the header again, or would wait for a reader, is refused at the open:
// a device, a directory and a FIFO without a reader.
TEST(wav_file, devices_directories_and_pipes_without_a_reader_are_refused)
{
    const std::string fifo = temp_path("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {std::string("/dev/full"), testing::TempDir(), fifo}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(wav_open(path.c_str()), -1) << path;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: cannot write " + path + "\n");
    }
    std::remove(fifo.c_str());
}

// The open changes nothing: an old file keeps its content until wav_start, and a start-up
// that fails after the open leaves it so (or removes the file the open created).
TEST(wav_file, the_file_changes_only_at_the_start)
{
    const std::string path = temp_path("keep");
    std::ofstream(path) << "old content";
    ASSERT_EQ(wav_open(path.c_str()), 0);
    wav_abandon();
    EXPECT_EQ(read_file(path).size(), 11u);

    ASSERT_EQ(wav_open(path.c_str()), 0);
    EXPECT_EQ(read_file(path).size(), 11u);
    wav_start();
    EXPECT_EQ(read_file(path).size(), 44u);
    wav_close();
    std::remove(path.c_str());

    ASSERT_EQ(wav_open(path.c_str()), 0);
    wav_abandon();
    EXPECT_FALSE(std::ifstream(path).good());

    // Through a dangling link the open makes the link's target: that file goes, the link stays.
    const std::string link = temp_path("link");
    ASSERT_EQ(symlink(path.c_str(), link.c_str()), 0);
    ASSERT_EQ(wav_open(link.c_str()), 0);
    EXPECT_TRUE(std::ifstream(path).good());
    wav_abandon();
    EXPECT_FALSE(std::ifstream(path).good());
    struct stat info;
    EXPECT_EQ(lstat(link.c_str(), &info), 0);
    std::remove(link.c_str());
}

TEST(wav_file, stops_growing_at_four_gibibytes)
{
    std::string path = temp_path("limit");
    ASSERT_EQ(wav_open(path.c_str()), 0);
    wav_start();
    wav_set_data_bytes(wav_max_data_bytes - 8);
    std::vector<audio_frame> frames = ramp(4);
    testing::internal::CaptureStderr();
    wav_write(frames.data(), 4);
    wav_write(frames.data(), 4);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(wav_data_bytes(), wav_max_data_bytes);
    EXPECT_EQ(read_file(path).size(), 44u + 8u);
    EXPECT_EQ(count_lines(err), 1) << err;
    EXPECT_NE(err.find(path), std::string::npos);
    EXPECT_LE(36ull + wav_max_data_bytes, 0xFFFFFFFFull);
    wav_close();
    std::remove(path.c_str());
}

}  // namespace
