// ROM files: whole-file reads, the program and sprite regions, the byte swap and the layout.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/rom_loader.h"

namespace {

// Runs the ROM loader against real files and compares both the bytes it returns and the exact text
// it prints to stderr. The fixture makes a new temporary directory for each test and deletes it
// afterwards; write() and counting() fill it with files of known content. Tests then call the
// single-file readers by name, or the region loaders with small_layout() or a changed copy of it.
// A null result means refusal, and any other buffer belongs to the test, which releases it with
// std::free.
class rom_files_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X characters, so this must be a writable array,
        // and dir can be set only after the call.
        char pattern[] = "/tmp/core_roms_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override
    {
        // Removes the tree recursively because tests leave subdirectories, a FIFO and a symbolic
        // link behind. rm deletes the link itself, not its target.
        std::string command = "rm -rf '" + dir + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    // A non-empty in replaces the fixture directory. An existing file is cut to the new content,
    // which lets a test reuse a name with another size. A failed ASSERT returns from this helper
    // only, and the calling test goes on.
    void write(const std::string& name, const std::vector<uint8_t>& bytes, const std::string& in = "")
    {
        const std::string path = (in.empty() ? dir : in) + "/" + name;
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr) << path;
        // An empty vector may have a null data(), which fwrite must not be given; fopen alone has
        // already made the empty file.
        if (!bytes.empty()) {
            ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
        }
        std::fclose(f);
    }
    // Byte i is start + i modulo 256, so a byte that is shifted or swapped shows up as a wrong
    // value.
    static std::vector<uint8_t> counting(size_t size, uint8_t start = 0)
    {
        std::vector<uint8_t> v(size);
        for (size_t i = 0; i < size; i++)
            v[i] = static_cast<uint8_t>(start + i);
        return v;
    }
    std::string dir;
};

struct game_layout small_layout()
{
    struct game_layout layout {};
    layout.set_name = "test";
    layout.title = "Test";
    layout.program_size = 0x20;
    // The fields are file name, offset in the file, offset in the region, byte count and swap
    // flag. p1 fills 0x00-0x0F swapped, p2 fills 0x10-0x17 as it is, and 0x18-0x1F belongs to no
    // entry.
    layout.program[0] = {"p1", 0, 0x00, 0x10, 1};
    layout.program[1] = {"p2", 4, 0x10, 0x08, 0};
    layout.sprite_size = 0x20;
    layout.sprite_pairs[0] = {"c1", "c2"};
    layout.sprite_pairs[1] = {"c3", "c4"};
    return layout;
}

TEST_F(rom_files_test, reads_whole_file_and_empty_file)
{
    write("a.bin", counting(1000));
    write("empty.bin", {});
    uint64_t size = 1;
    uint8_t* data = rom_read_file(dir.c_str(), "a.bin", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, 1000u);
    EXPECT_EQ(data[999], static_cast<uint8_t>(999));
    std::free(data);

    // size still holds 1000 here, so the 0 below shows that an empty read stores its size too. The
    // pointer must not be null, since null means failure.
    data = rom_read_file(dir.c_str(), "empty.bin", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, 0u);
    std::free(data);
}

TEST_F(rom_files_test, missing_file_names_the_joined_path)
{
    uint64_t size = 0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(rom_read_file(dir.c_str(), "none.bin", &size), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: cannot open " + dir + "/none.bin\n");
    testing::internal::CaptureStderr();
    // POSIX lets a directory be opened for reading, so a successful open is not enough and the
    // loader has to look at the file type.
    EXPECT_EQ(rom_read_file(dir.c_str(), ".", &size), nullptr) << "a directory is not a ROM file";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: cannot open " + dir + "/.\n");
}

TEST_F(rom_files_test, paths_longer_than1023_characters_are_used_whole)
{
    std::string deep = dir;
    // mkdir makes only the last component, so the path grows one directory at a time. The 21
    // characters of dir plus eleven steps of 101 give 1132.
    while (deep.size() < 1100) {
        deep += "/" + std::string(100, 'd');
        ASSERT_EQ(mkdir(deep.c_str(), 0755), 0);
    }
    write("rom.bin", counting(4), deep);
    uint64_t size = 0;
    uint8_t* data = rom_read_file(deep.c_str(), "rom.bin", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, 4u);
    std::free(data);

    // The error line has to carry the long path uncut as well.
    testing::internal::CaptureStderr();
    EXPECT_EQ(rom_read_file(deep.c_str(), "other.bin", &size), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: cannot open " + deep + "/other.bin\n");
}

TEST_F(rom_files_test, padded_read_zero_fills_to_the_minimum)
{
    write("short.bin", std::vector<uint8_t>(10, 0xAA));
    uint64_t size = 0;
    uint8_t* data = rom_read_file_padded(dir.c_str(), "short.bin", 64, &size);
    ASSERT_NE(data, nullptr);
    // The size is the file's own length, not the buffer's: 10 here and 100 below, while 64 bytes
    // are usable both times. It must not serve as a bound for reading the buffer.
    EXPECT_EQ(size, 10u);
    EXPECT_EQ(data[9], 0xAA);
    for (int i = 10; i < 64; i++)
        EXPECT_EQ(data[i], 0) << i;
    std::free(data);

    // A longer file gives its first 64 bytes (ASan sees any use beyond them).
    write("long.bin", counting(100));
    data = rom_read_file_padded(dir.c_str(), "long.bin", 64, &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, 100u);
    EXPECT_EQ(std::vector<uint8_t>(data, data + 64), counting(64));
    std::free(data);
}

TEST(swap16, swaps_complete_words_only)
{
    struct swap_case {
        std::vector<uint8_t> in, out;
    };
    const swap_case cases[] = {
        {{}, {}},
        {{1}, {1}},
        {{1, 2}, {2, 1}},
        {{1, 2, 3}, {2, 1, 3}},
        {{1, 2, 3, 4, 5, 6}, {2, 1, 4, 3, 6, 5}},
    };
    // Copied by value because swap16 works in place and the table is const.
    for (swap_case c : cases) {
        swap16(c.in.data(), c.in.size());
        EXPECT_EQ(c.in, c.out);
    }
}

TEST_F(rom_files_test, program_region_copies_swaps_and_zero_fills)
{
    write("p1", counting(0x12));  // longer than needed: extra bytes ignored
    // Exactly the 4 skipped bytes plus the 8 used ones, the shortest p2 the layout accepts.
    write("p2", counting(0x0C, 0x80));
    const struct game_layout layout = small_layout();
    uint8_t* region = rom_load_program(dir.c_str(), &layout);
    ASSERT_NE(region, nullptr);
    const std::vector<uint8_t> got(region, region + 0x20);
    std::vector<uint8_t> want(0x20, 0);
    // Swapping the bytes of each word means that region byte i comes from file byte i ^ 1: 0 and 1
    // trade places, then 2 and 3.
    for (int i = 0; i < 0x10; i++)
        want[i] = static_cast<uint8_t>(i ^ 1);
    // Skipping 4 bytes of a file that counts from 0x80 makes 0x84 the first byte copied, and this
    // entry is not swapped.
    for (int i = 0; i < 8; i++)
        want[0x10 + i] = static_cast<uint8_t>(0x84 + i);
    EXPECT_EQ(got, want);
    std::free(region);
}

TEST_F(rom_files_test, program_region_refuses_short_files_and_missing_files)
{
    write("p1", counting(0x10));
    write("p2", counting(0x0B));  // needs 4 + 8 = 12
    const struct game_layout layout = small_layout();
    testing::internal::CaptureStderr();
    // p1 alone would load, but one bad entry refuses the whole region. This message gives the bare
    // file name, while the "cannot open" line gives the joined path.
    EXPECT_EQ(rom_load_program(dir.c_str(), &layout), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: p2 is smaller than the layout expects\n");

    // p2 is still too short, but entries are taken in order and the first failure ends the load,
    // so only p1 is reported.
    std::remove((dir + "/p1").c_str());
    testing::internal::CaptureStderr();
    EXPECT_EQ(rom_load_program(dir.c_str(), &layout), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: cannot open " + dir + "/p1\n");
}

TEST_F(rom_files_test, program_entry_beyond_region_or_wrapping_offsets_is_refused)
{
    // Far more than the 0x10 bytes asked for, so the first refusal below comes from the region's
    // end, although the message speaks of the file.
    write("p1", counting(0x40));
    struct game_layout layout = small_layout();
    // A null name marks an unused entry. p2 does not exist in this test and would otherwise be
    // reported missing.
    layout.program[1] = {nullptr, 0, 0, 0, 0};
    layout.program[0] = {"p1", 0, 0x18, 0x10, 0};  // ends past the 0x20 region
    testing::internal::CaptureStderr();
    EXPECT_EQ(rom_load_program(dir.c_str(), &layout), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: p1 is smaller than the layout expects\n");

    // Offsets whose 32-bit sums would wrap around to small values.
    layout.program[0] = {"p1", 0xFFFFFFF8u, 0, 0x10, 0};
    // In 32 bits 0xFFFFFFF8 + 0x10 is 8, which would seem to fit the 0x40-byte file.
    testing::internal::CaptureStderr();
    EXPECT_EQ(rom_load_program(dir.c_str(), &layout), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: p1 is smaller than the layout expects\n");
    // The same sum on the region side: a wrapped end of 8 would seem to lie inside the 0x20 bytes.
    layout.program[0] = {"p1", 0, 0xFFFFFFF8u, 0x10, 0};
    testing::internal::CaptureStderr();
    EXPECT_EQ(rom_load_program(dir.c_str(), &layout), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: p1 is smaller than the layout expects\n");
}

TEST_F(rom_files_test, sprite_pairs_interleave_and_leave_the_rest_zero)
{
    write("c1", {1, 2, 3, 4});
    write("c2", {5, 6, 7, 8});
    write("c3", {9});
    write("c4", {10});
    const struct game_layout layout = small_layout();
    uint8_t* region = rom_load_sprites(dir.c_str(), &layout);
    ASSERT_NE(region, nullptr);
    std::vector<uint8_t> want(0x20, 0);
    // The first file of a pair supplies the even bytes and the second the odd ones. The second
    // pair follows right after the first, at offset 8, not at a fixed half of the region.
    const uint8_t filled[] = {1, 5, 2, 6, 3, 7, 4, 8, 9, 10};
    std::memcpy(want.data(), filled, sizeof filled);
    EXPECT_EQ(std::vector<uint8_t>(region, region + 0x20), want);
    std::free(region);
}

TEST_F(rom_files_test, sprite_pair_failures)
{
    const struct game_layout layout = small_layout();
    // Unequal sizes within a pair: no message of its own.
    write("c1", {1, 2});
    write("c2", {1});
    write("c3", {1});
    write("c4", {1});
    testing::internal::CaptureStderr();
    EXPECT_EQ(rom_load_sprites(dir.c_str(), &layout), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    // Together larger than the region: the first pair would fill it and leave the second no
    // room. It is the one too large, and each of its files is named with its share: half the
    // region between the two pairs.
    write("c1", std::vector<uint8_t>(0x10));
    write("c2", std::vector<uint8_t>(0x10));
    // c3 and c4 are still the 1-byte files from above. The limit in the message is 0x20 bytes / 2
    // pairs / 2 files = 8.
    testing::internal::CaptureStderr();
    EXPECT_EQ(rom_load_sprites(dir.c_str(), &layout), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "error: " + dir + "/c1 is too large: 16 bytes, at most 8 can be used\nerror: " + dir +
                  "/c2 is too large: 16 bytes, at most 8 can be used\n");

    // The last pair may take all the room the earlier ones left: here 0x20 - 2 x 4 bytes.
    write("c1", std::vector<uint8_t>(4));
    write("c2", std::vector<uint8_t>(4));
    // The first pair takes 8 of the 32 bytes and leaves 24, so 12 for each file; 13 is the
    // smallest size that fails.
    write("c3", std::vector<uint8_t>(13));
    write("c4", std::vector<uint8_t>(13));
    testing::internal::CaptureStderr();
    EXPECT_EQ(rom_load_sprites(dir.c_str(), &layout), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "error: " + dir + "/c3 is too large: 13 bytes, at most 12 can be used\nerror: " + dir +
                  "/c4 is too large: 13 bytes, at most 12 can be used\n");
    // 8 + 24 bytes fill the region exactly, which is allowed even though 12 is more than the even
    // share of 8.
    write("c3", std::vector<uint8_t>(12));
    write("c4", std::vector<uint8_t>(12));
    uint8_t* full = rom_load_sprites(dir.c_str(), &layout);
    EXPECT_NE(full, nullptr);
    std::free(full);

    // Both files of a pair missing: both are reported.
    std::remove((dir + "/c1").c_str());
    std::remove((dir + "/c2").c_str());
    testing::internal::CaptureStderr();
    EXPECT_EQ(rom_load_sprites(dir.c_str(), &layout), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "error: cannot open " + dir + "/c1\nerror: cannot open " + dir + "/c2\n");
}

// Every reader refuses what is not a regular file with the "cannot open" line, and opens it
// without blocking: a FIFO with no writer would otherwise hang the start-up in open().
TEST_F(rom_files_test, non_regular_files_are_refused_without_blocking)
{
    ASSERT_EQ(mkfifo((dir + "/fifo").c_str(), 0644), 0);
    ASSERT_EQ(mkdir((dir + "/sub").c_str(), 0755), 0);
    // The link is followed, so its target decides: a character device that never reaches an end of
    // file.
    ASSERT_EQ(symlink("/dev/zero", (dir + "/zero").c_str()), 0);
    // Gives the four loaders one shape, a name in and a buffer or null out, so that a single loop
    // can try each of them on each kind of file.
    struct reader {
        const char* what;
        std::function<uint8_t*(const char* name)> read;
    };
    uint64_t size = 0;
    const reader readers[] = {
        {"rom_read_file", [&](const char* name) { return rom_read_file(dir.c_str(), name, &size); }},
        {"rom_read_file_padded",
         [&](const char* name) { return rom_read_file_padded(dir.c_str(), name, 64, &size); }},
        {"rom_load_program",
         [&](const char* name) {
             struct game_layout layout = small_layout();
             // p2 does not exist here either, but the refused first entry ends the load before it
             // is reached, so one line is expected.
             layout.program[0].file = name;
             return rom_load_program(dir.c_str(), &layout);
         }},
        {"rom_load_sprites",
         [&](const char* name) {
             struct game_layout layout = small_layout();
             // Both halves of the pair get the same name, and each is reported, hence the doubled
             // line expected below.
             layout.sprite_pairs[0] = {name, name};
             return rom_load_sprites(dir.c_str(), &layout);
         }},
    };
    for (const reader& r : readers)
        for (const char* name : {"fifo", "sub", "zero"}) {
            testing::internal::CaptureStderr();
            EXPECT_EQ(r.read(name), nullptr) << r.what << " " << name;
            const std::string line = "error: cannot open " + dir + "/" + name + "\n";
            const std::string twice = std::string(r.what) == "rom_load_sprites" ? line + line : line;
            EXPECT_EQ(testing::internal::GetCapturedStderr(), twice) << r.what << " " << name;
        }
}

// Sizes are judged before anything is read: sparse files of 4 GiB cost nothing to make and
// would take a minute and gigabytes to read.
TEST_F(rom_files_test, huge_files_are_judged_before_they_are_read)
{
    // The 64-bit type is needed because 4 << 30 does not fit in a 32-bit int. The low 32 bits of
    // the result are all zero, so a size cut to 32 bits would look like an empty file.
    const uint64_t huge = uint64_t{4} << 30;
    for (const char* name : {"huge", "c1", "c2", "p1"}) {
        const int fd = open((dir + "/" + name).c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        // Extends the file without writing data. The hole reads as zeros, which is what the
        // 64-byte prefix is compared with below.
        ASSERT_EQ(ftruncate(fd, static_cast<off_t>(huge)), 0);
        close(fd);
    }
    // A whole-file read refuses it with its size and the limit.
    uint64_t size = 0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(rom_read_file(dir.c_str(), "huge", &size), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: " + dir +
                                                          "/huge is too large: 4294967296 bytes, at most " +
                                                          std::to_string(rom_file_limit) + " can be used\n");

    // A fixed-size read takes its prefix only.
    uint8_t* data = rom_read_file_padded(dir.c_str(), "huge", 64, &size);
    ASSERT_NE(data, nullptr);
    // The full length is reported although only 64 bytes were read.
    EXPECT_EQ(size, huge);
    EXPECT_EQ(std::vector<uint8_t>(data, data + 64), std::vector<uint8_t>(64, 0));
    std::free(data);

    // A program ROM file longer than its entry needs is accepted: only the entry's bytes are read.
    write("p2", counting(0x0C));
    struct game_layout layout = small_layout();
    uint8_t* region = rom_load_program(dir.c_str(), &layout);
    ASSERT_NE(region, nullptr);
    std::free(region);

    // A sprite pair too large for the region: both files are named, neither is read.
    testing::internal::CaptureStderr();
    // c3 and c4 do not exist in this test, yet no line names them: the first pair's failure ends
    // the load.
    EXPECT_EQ(rom_load_sprites(dir.c_str(), &layout), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "error: " + dir + "/c1 is too large: 4294967296 bytes, at most 8 can be used\nerror: " + dir +
                  "/c2 is too large: 4294967296 bytes, at most 8 can be used\n");
}

// The limit is what rom_read_file takes: a file of exactly that size is read.
TEST_F(rom_files_test, a_file_of_the_limit_is_read)
{
    write("limit.bin", counting(rom_file_limit));
    uint64_t size = 0;
    uint8_t* data = rom_read_file(dir.c_str(), "limit.bin", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, rom_file_limit);
    // Checks the last byte, which would be wrong if the read stopped short of the limit. The cast
    // matches the modulo 256 pattern of counting().
    EXPECT_EQ(data[rom_file_limit - 1], static_cast<uint8_t>(rom_file_limit - 1));
    std::free(data);
}

}  // namespace
