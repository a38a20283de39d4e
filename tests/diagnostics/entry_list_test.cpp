// The entry list that the miss-dump merge and the translator's --entries share: which lines are
// addresses, the messages for the others, and which files are read at all.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "diagnostics/entry_list.h"
#include "tests/common/scratch.h"

namespace {

namespace fs = std::filesystem;

// Eight hex digits are the limit, with or without a 0x prefix in either case. Blanks and a
// trailing CR are ignored at the ends, but a sign, an inner blank or a trailing letter refuses the
// whole line.
TEST(entry_list, lines_that_are_addresses)
{
    struct row {
        const char* line;
        bool address;
        uint32_t value;
    };
    const row rows[] = {
        {"000400", true, 0x400},
        {"0x000400", true, 0x400},
        {"0X2007f4", true, 0x2007F4},
        {"  C00A10 \r", true, 0xC00A10},
        {"\t10", true, 0x10},
        {"ABCDEF12", true, 0xABCDEF12},
        {"0", true, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"0x", false, 0},
        {"123456789", false, 0},
        {"-400", false, 0},
        {"+400", false, 0},
        {"400 500", false, 0},
        {"400h", false, 0},
        {"# a comment", false, 0},
        {"xyz", false, 0},
    };
    for (const row& r : rows) {
        // A value that no row expects, so accepting "0" without storing a result would fail the
        // comparison below.
        uint32_t value = 0xDEAD;
        EXPECT_EQ(parse_entry_line(r.line, &value), r.address) << "'" << r.line << "'";
        // What a refused line leaves in the value is deliberately not checked.
        if (r.address) {
            EXPECT_EQ(value, r.value) << r.line;
        }
    }
}

// Reading goes on past a bad line: both are reported, and the good entries still reach the list
// although the call returns false.
TEST(entry_list, a_file_with_lines_that_are_not_addresses_is_refused_with_each_named)
{
    const std::string path = temp_path("entries_", ".txt");
    {
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before it is read.
        std::ofstream(path) << "000400\n\n0xC00A10\n2007F4  \nxyz\n" << std::string(100, '7') << "\n";
    }
    std::vector<uint32_t> got;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(read_entry_file(path.c_str(), got));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), path + ":5: not an address: 'xyz'\n" + path +
                                                          ":6: not an address: '" + std::string(64, '7') +
                                                          "...'\n");
    EXPECT_EQ(got, (std::vector<uint32_t>{0x400, 0xC00A10, 0x2007F4}));
    {
        std::ofstream(path) << "000400\r\n  C00A10\n";
    }
    // Emptied so that entries of the refused file cannot mix with the second result.
    got.clear();
    EXPECT_TRUE(read_entry_file(path.c_str(), got));
    EXPECT_EQ(got, (std::vector<uint32_t>{0x400, 0xC00A10}));
    fs::remove(path);
}

// A directory or a device other than /dev/null is refused at once (a directory used to read as
// an empty list, /dev/zero as one endless line).
TEST(entry_list, only_regular_files_and_dev_null_are_read)
{
    const fs::path dir = scratch_dir("entry_list_");
    const std::string fifo = (dir / "fifo").string();
    // Nothing opens this pipe for writing, so a plain blocking open for reading would hang the
    // test.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct row {
        std::string path;
        bool read;
        std::string message;
    };
    const row rows[] = {
        {"/dev/null", true, ""},
        {dir.string(), false, "error: " + dir.string() + " is not a regular file\n"},
        {"/dev/zero", false, "error: /dev/zero is not a regular file\n"},
        {fifo, false, "error: " + fifo + " is not a regular file\n"},
        {(dir / "missing").string(), false, "error: cannot open " + (dir / "missing").string() + "\n"},
    };
    for (const row& r : rows) {
        std::vector<uint32_t> got;
        testing::internal::CaptureStderr();
        EXPECT_EQ(read_entry_file(r.path.c_str(), got), r.read) << r.path;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), r.message);
        // An empty list goes with success for /dev/null too; only the return value and the message
        // tell it from a refusal.
        EXPECT_TRUE(got.empty());
    }
    fs::remove_all(dir);
}

}  // namespace
