#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "host/png_writer.h"
#include "tests/common/scratch.h"
#include "tests/video/png_read.h"

namespace {

class png_writer : public testing::Test {
protected:
    std::string path = temp_path("video_png_writer_test_", ".png");
    void TearDown() override { std::remove(path.c_str()); }
};

TEST_F(png_writer, screen_sized_picture_reads_back_exactly)
{
    std::vector<uint32_t> pixels(320 * 224);
    std::mt19937 rng(3);
    for (uint32_t& p : pixels)
        p = 0xFF000000u | (rng() & 0xFFFFFF);
    pixels[0] = 0x12345678;  // alpha is dropped whatever it is
    ASSERT_EQ(png_write(path.c_str(), pixels.data(), 320, 224), 0);
    std::vector<uint8_t> file = read_file(path);
    EXPECT_EQ(file.size(), 215347u);

    decoded_png png = decode(file);
    EXPECT_EQ(png.chunk_types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    EXPECT_EQ(png.width, 320u);
    EXPECT_EQ(png.height, 224u);
    EXPECT_EQ(std::vector<uint8_t>(png.ihdr.begin() + 8, png.ihdr.end()),
              (std::vector<uint8_t>{8, 2, 0, 0, 0}));
    EXPECT_EQ(png.idat.size(), 215290u);
    EXPECT_EQ(png.idat[0], 0x78);
    EXPECT_EQ(png.idat[1], 0x01);
    ASSERT_EQ(png.raw.size(), 215264u);
    for (uint32_t y = 0; y < 224; y++) {
        const uint8_t* r = &png.raw[y * 961];
        ASSERT_EQ(r[0], 0) << y;
        for (uint32_t x = 0; x < 320; x++) {
            uint32_t p = pixels[y * 320 + x];
            ASSERT_EQ(uint32_t{r[1 + 3 * x]} << 16 | r[2 + 3 * x] << 8 | r[3 + 3 * x], p & 0xFFFFFF)
                << x << "," << y;
        }
    }
    // Three full stored blocks and a final one of 18,659 bytes, then zlib's own Adler-32.
    const uint8_t* s = png.idat.data() + 2;
    for (uint32_t len : {65535u, 65535u, 65535u, 18659u}) {
        EXPECT_EQ(s[0], len == 18659u ? 1 : 0);
        EXPECT_EQ(s[1] | s[2] << 8, static_cast<int>(len));
        EXPECT_EQ(s[3] | s[4] << 8, static_cast<int>(~len & 0xFFFF));
        s += 5 + len;
    }
    EXPECT_EQ(be32(s), adler32(adler32(0, nullptr, 0), png.raw.data(), png.raw.size()));
    // The IEND chunk is always the same 12 bytes.
    const uint8_t iend[12] = {0, 0, 0, 0, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    EXPECT_EQ(std::memcmp(&file[file.size() - 12], iend, 12), 0);
}

TEST_F(png_writer, all_black_rows_are_zero_bytes)
{
    std::vector<uint32_t> pixels(320 * 224, 0xFF000000);
    ASSERT_EQ(png_write(path.c_str(), pixels.data(), 320, 224), 0);
    decoded_png png = decode(read_file(path));
    EXPECT_EQ(png.raw, std::vector<uint8_t>(215264, 0));
}

TEST_F(png_writer, stored_block_boundaries)
{
    // 1,456 x 15 is exactly 65,535 bytes of image data: one final block. 21,845 x 1 is one byte
    // more: a full block and a final one of 1 byte. 1 x 1 is a single tiny block.
    const struct {
        int32_t width, height;
        std::vector<uint32_t> blocks;
    } cases[] = {
        {1456, 15, {65535}},
        {21845, 1, {65535, 1}},
        {1, 1, {4}},
    };
    for (auto& c : cases) {
        std::vector<uint32_t> pixels(size_t(c.width) * c.height);
        for (size_t i = 0; i < pixels.size(); i++)
            pixels[i] = static_cast<uint32_t>(i * 2654435761u);
        ASSERT_EQ(png_write(path.c_str(), pixels.data(), c.width, c.height), 0);
        std::vector<uint8_t> file = read_file(path);
        decoded_png png = decode(file);
        size_t data = size_t(c.height) * (3 * c.width + 1);
        EXPECT_EQ(png.raw.size(), data);
        EXPECT_EQ(file.size(), data + 5 * c.blocks.size() + 63);
        const uint8_t* s = png.idat.data() + 2;
        for (size_t b = 0; b < c.blocks.size(); b++) {
            EXPECT_EQ(s[0], b + 1 == c.blocks.size() ? 1 : 0) << c.width;
            EXPECT_EQ(uint32_t(s[1] | s[2] << 8), c.blocks[b]) << c.width;
            s += 5 + c.blocks[b];
        }
        EXPECT_EQ(png.raw[1], static_cast<uint8_t>(pixels[0] >> 16));
    }
}

TEST_F(png_writer, chunk_layout)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    const uint8_t data[3] = {1, 2, 3};
    png_chunk(f, "tEXt", data, 3);
    png_chunk(f, "IEND", nullptr, 0);
    std::fclose(f);
    std::vector<uint8_t> file = read_file(path);
    ASSERT_EQ(file.size(), 15u + 12u);
    EXPECT_EQ(be32(&file[0]), 3u);
    EXPECT_EQ(std::string(file.begin() + 4, file.begin() + 8), "tEXt");
    EXPECT_EQ(be32(&file[11]), crc32(0, &file[4], 7));
    EXPECT_EQ(be32(&file[15 + 8]), 0xAE426082u);
}

TEST_F(png_writer, failures_return_minus_one_and_leave_no_file)
{
    uint32_t pixel = 0xFF000000;
    std::string missing = testing::TempDir() + "no_such_directory/shot.png";
    EXPECT_EQ(png_write(missing.c_str(), &pixel, 1, 1), -1);
    EXPECT_FALSE(std::ifstream(missing).good());
    // A device that refuses the data: the screenshot is not reported as written.
    if (std::FILE* full = std::fopen("/dev/full", "wb")) {
        std::fclose(full);
        std::vector<uint32_t> pixels(320 * 224);
        EXPECT_EQ(png_write("/dev/full", pixels.data(), 320, 224), -1);
    }
}

// A write that fails leaves the earlier screenshot as it was: the new picture goes to a file of
// its own that replaces the old one only once it is whole.
TEST_F(png_writer, a_failed_write_keeps_the_earlier_file)
{
    std::vector<uint32_t> first(320 * 224, 0xFF112233), second(320 * 224, 0xFF445566);
    ASSERT_EQ(png_write(path.c_str(), first.data(), 320, 224), 0);
    const std::vector<uint8_t> good = read_file(path);
    pid_t pid = fork();
    if (pid == 0) {
        // Room for half a picture only.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit = {100000, 100000};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(png_write(path.c_str(), second.data(), 320, 224) == -1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the failed write returns -1";
    EXPECT_EQ(read_file(path), good);
    const std::string dir = path.substr(0, path.rfind('/'));
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find(".skelvane-"), std::string::npos) << entry.path();
}

// A name near the longest a directory takes still gets its picture: the file that replaces the
// old one has a temporary name of its own length, not one longer than the name.
TEST_F(png_writer, a_long_name_is_written)
{
    uint32_t pixel = 0xFF000000;
    std::string name = "png_long_" + std::to_string(getpid()) + "_";
    name.resize(250, 'p');
    const std::string long_path = path.substr(0, path.rfind('/') + 1) + name;
    ASSERT_EQ(png_write(long_path.c_str(), &pixel, 1, 1), 0);
    ASSERT_EQ(png_write(long_path.c_str(), &pixel, 1, 1), 0);  // replacing the file as well
    EXPECT_EQ(read_file(long_path).size(), 72u);
    std::remove(long_path.c_str());
}

// A link is followed (the link stays, its target gets the picture, mode kept); what is not a
// regular file is refused without waiting for a reader.
TEST_F(png_writer, links_are_followed_and_fifos_refused)
{
    uint32_t pixel = 0xFF000000;
    const std::string target = path + ".target", link = path + ".link", fifo = path + ".fifo";
    std::ofstream(target) << "old";
    chmod(target.c_str(), 0640);
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    ASSERT_EQ(png_write(link.c_str(), &pixel, 1, 1), 0);
    struct stat info;
    ASSERT_EQ(lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(read_file(target).size(), 72u);  // a whole 1 x 1 PNG

    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(png_write(fifo.c_str(), &pixel, 1, 1), -1);
    for (const std::string& p : {target, link, fifo})
        std::remove(p.c_str());
}

}  // namespace
