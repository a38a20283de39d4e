// Interpreted entry points, the profile, the exit report and the miss-dump merge.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/cpu_context.h"
#include "core/memory_map.h"
#include "diagnostics/exec_stats.h"
#include "diagnostics/verify.h"

namespace {

namespace fs = std::filesystem;

// A fresh statistics state for every test (the real one is never reset).
class exec_stats : public testing::Test {
protected:
    void SetUp() override
    {
        attach_exec_stats();  // an empty miss bitset
        miss_count = 0;
        native_blocks = interpreted_instructions = verify_blocks = verify_mismatches = 0;
        cpu_context.native_instructions = 0;
        set_verify_mode(0);
        p2_bank_offset = 0;
        std::memset(profile_table, 0, sizeof profile_table);
        unsetenv("QX_PROFILE");
        dir = fs::temp_directory_path() / ("host_exec_stats_" + std::to_string(getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::vector<uint32_t> listed() const { return {misses, misses + miss_count}; }

    std::string report()
    {
        testing::internal::CaptureStderr();
        print_exec_report();
        return testing::internal::GetCapturedStderr();
    }

    static std::string read_file(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static void write_file(const fs::path& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }

    fs::path dir;
};

bool bit_set(uint32_t n)
{
    return miss_bitset[n / 8] & (1u << (n % 8));
}

TEST_F(exec_stats, note_miss_regions_and_bits)
{
    note_miss(0x000101);  // odd
    p2_bank_offset = 0x200000;
    note_miss(0x200100);  // banked window under bank 2
    note_miss(0x100000);  // work RAM
    note_miss(0xD00000);  // backup RAM
    EXPECT_EQ(miss_count, 0u);
    p2_bank_offset = 0;
    note_miss(0x200100);
    note_miss(0xC21234);
    note_miss(0xC01234);  // a mirror of the same system ROM word
    note_miss(0x0FFFFE);
    note_miss(0x0FFFFE);
    EXPECT_EQ(listed(), (std::vector<uint32_t>{0x200100, 0xC21234, 0x0FFFFE}));
    EXPECT_TRUE(bit_set(0x80080));
    EXPECT_TRUE(bit_set(0x10091A));
    EXPECT_TRUE(bit_set(0x7FFFF));
}

TEST_F(exec_stats, note_miss_ignores_address_bits_above_24)
{
    note_miss(0xFF000010);
    EXPECT_EQ(listed(), (std::vector<uint32_t>{0x000010}));
}

TEST_F(exec_stats, a_full_list_still_marks_new_addresses)
{
    for (uint32_t i = 0; i < miss_capacity; i++)
        note_miss(2 * i);
    EXPECT_EQ(miss_count, miss_capacity);
    note_miss(0xC00000);
    EXPECT_EQ(miss_count, miss_capacity);
    EXPECT_TRUE(bit_set(0x100000));
}

TEST_F(exec_stats, report_without_work_has_no_coverage_line)
{
    EXPECT_EQ(report(), "[exec] native blocks 0, interpreted instructions 0, 0 uncovered entry points\n");
}

TEST_F(exec_stats, report_lines_in_order)
{
    set_verify_mode(1);
    verify_blocks = 7;
    verify_mismatches = 2;
    native_blocks = 5;
    cpu_context.native_instructions = 3;
    interpreted_instructions = 1;
    note_miss(0x400);
    setenv("QX_PROFILE", "", 1);
    profile_add(0x900000, 9);
    std::string text = report();
    std::istringstream lines(text);
    std::string line;
    std::vector<std::string> got;
    while (std::getline(lines, line))
        got.push_back(line);
    ASSERT_EQ(got.size(), 4u) << text;
    EXPECT_EQ(got[0], "[verify] 7 blocks checked, 2 mismatches");
    EXPECT_EQ(got[1].rfind("[profile]          9 interpreted from $900000  ", 0), 0u) << got[1];
    EXPECT_EQ(got[2], "[exec] native blocks 5, interpreted instructions 1, 1 uncovered entry points");
    EXPECT_EQ(got[3], "[coverage] native instructions 3, interpreted 1, 75.000% native");
}

// The listed pcs of the [profile] lines.
std::vector<uint32_t> profile_pcs(const std::string& text)
{
    std::vector<uint32_t> pcs;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        unsigned long long count;
        unsigned pc;
        if (std::sscanf(line.c_str(), "[profile] %llu interpreted from $%6X", &count, &pc) == 2)
            pcs.push_back(pc);
    }
    return pcs;
}

TEST_F(exec_stats, profile_lists_the_largest_twenty_and_ties_in_slot_order)
{
    setenv("QX_PROFILE", "1", 1);
    EXPECT_TRUE(profile_pcs(report()).empty());
    // Entry n lands in slot n * 2481 % 4096: 0x900002 in slot 866, 0x900000 in slot 0.
    profile_add(0x900002, 50);
    profile_add(0x900000, 50);
    for (uint32_t i = 0; i < 30; i++)
        profile_add(0x910000 + 2 * i, i + 1);
    profile_add(0x910000 + 2 * 29, 100);  // the same entry again adds up
    profile_add(0x920000, 0);             // a sample of 0 leaves the slot empty
    std::vector<uint32_t> pcs = profile_pcs(report());
    ASSERT_EQ(pcs.size(), 20u);
    EXPECT_EQ(pcs[0], 0x910000u + 58);
    EXPECT_EQ(pcs[1], 0x900000u);  // tie at 50: the lower slot first
    EXPECT_EQ(pcs[2], 0x900002u);
    EXPECT_EQ(pcs[3], 0x910000u + 56);
    // The listed slots are emptied: a second report lists what is left.
    EXPECT_EQ(profile_pcs(report()).size(), 12u);
}

TEST_F(exec_stats, profile_lines_show_the_instruction_at_their_pc)
{
    static std::vector<uint8_t> program(0x100000), system(0x20000);
    const uint8_t code[] = {0x4E, 0x71, 0x4E, 0x75};  // nop; rts at 0xC00400
    std::copy(std::begin(code), std::end(code), system.begin() + 0x400);
    memory_map_config config = {program.data(), program.size(), system.data(), 1};
    memory_map_init(&config);
    profile_add(0xC00402, 7);
    profile_add(0xC00400, 3);
    setenv("QX_PROFILE", "1", 1);
    EXPECT_EQ(report(),
              "[profile]          7 interpreted from $C00402  rts\n"
              "[profile]          3 interpreted from $C00400  nop\n"
              "[exec] native blocks 0, interpreted instructions 0, 0 uncovered entry points\n");
}

TEST_F(exec_stats, a_full_profile_table_drops_new_entries)
{
    for (uint32_t i = 0; i < profile_slot_count; i++)
        profile_add(2 * i, 1);
    profile_add(0x900000, 1000);
    setenv("QX_PROFILE", "1", 1);
    std::vector<uint32_t> pcs = profile_pcs(report());
    ASSERT_FALSE(pcs.empty());
    EXPECT_NE(pcs[0], 0x900000u);
}

TEST_F(exec_stats, dump_merges_into_the_old_file)
{
    // Entries in any case, with blanks around them or a 0x, blank lines and CR LF ends; a
    // value of more than six digits survives with all its digits.
    fs::path path = dir / "misses.txt";
    write_file(path, "C00010\nc00010\n  10\t\n12345678\r\n\n   \n0x20");
    note_miss(0x000010);
    note_miss(0x000400);
    testing::internal::CaptureStderr();
    EXPECT_EQ(dump_misses(path.c_str()), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(read_file(path), "000010\n000020\n000400\nC00010\n12345678\n");
    EXPECT_EQ(err, "[exec] 2 new entry points; " + path.string() + " now lists 5\n");
    // Only the file remains in the directory: no temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// A file with a line that is not an address is something else than a miss dump (a ROM file,
// a script, notes): it is left as it was. Its lines that are not addresses are named, as the
// translator names them, and an error line follows.
TEST_F(exec_stats, a_file_with_a_line_that_is_not_an_entry_is_not_replaced)
{
    const std::string cases[] = {
        "C00010\n# comment\n",
        "-1\n",
        "1FFFFFFFF\n",
        "10 20\n",
        "zz\n",
        std::string(62, ' ') + "12AB\n",
        std::string("10\0\n", 4),
        "\x60\xfe\x4e\x71\x00\x10",
    };
    note_miss(0x000400);
    for (const std::string& text : cases) {
        fs::path path = dir / "not_misses.bin";
        write_file(path, text);
        testing::internal::CaptureStderr();
        EXPECT_EQ(dump_misses(path.c_str()), -1) << text;
        const std::string err = testing::internal::GetCapturedStderr();
        const std::string last =
            "error: " + path.string() + " holds lines that are not entry points; it is left as it was\n";
        EXPECT_NE(err.find(": not an address: '"), std::string::npos) << err;
        ASSERT_GE(err.size(), last.size());
        EXPECT_EQ(err.substr(err.size() - last.size()), last);
        EXPECT_EQ(read_file(path), text);
    }
}

TEST_F(exec_stats, dump_to_a_missing_file_writes_this_runs_list)
{
    fs::path path = dir / "new.txt";
    note_miss(0xC00100);
    note_miss(0x0000FE);
    testing::internal::CaptureStderr();
    EXPECT_EQ(dump_misses(path.c_str()), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(read_file(path), "0000FE\nC00100\n");
}

TEST_F(exec_stats, dump_of_an_empty_run_to_a_missing_file_writes_an_empty_file)
{
    fs::path path = dir / "empty.txt";
    testing::internal::CaptureStderr();
    EXPECT_EQ(dump_misses(path.c_str()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[exec] 0 new entry points; " + path.string() + " now lists 0\n");
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(read_file(path), "");
}

TEST_F(exec_stats, dump_keeps_the_file_mode_and_follows_links)
{
    fs::path real = dir / "real.txt";
    fs::path link = dir / "link.txt";
    write_file(real, "100\n");
    chmod(real.c_str(), 0640);
    fs::create_symlink(real, link);
    note_miss(0x200);
    testing::internal::CaptureStderr();
    EXPECT_EQ(dump_misses(link.c_str()), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(read_file(real), "000100\n000200\n");
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// What cannot be replaced by renaming a new file over it is written in place: a device
// stays a device.
TEST_F(exec_stats, a_device_is_written_to_not_replaced)
{
    fs::path node = dir / "null";
    if (mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "cannot make a device node here";
    note_miss(0x200);
    testing::internal::CaptureStderr();
    EXPECT_EQ(dump_misses(node.c_str()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[exec] 1 new entry points; " + node.string() + " now lists 1\n");
    EXPECT_TRUE(fs::is_character_file(node));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// ... and so is a writable file in a directory where no new file can be made.
TEST_F(exec_stats, a_file_in_a_closed_directory_is_rewritten_in_place)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "directory permissions do not bind root";
    fs::path sub = dir / "closed";
    fs::create_directories(sub);
    write_file(sub / "misses.txt", "100\n");
    chmod(sub.c_str(), 0555);
    note_miss(0x200);
    testing::internal::CaptureStderr();
    int32_t result = dump_misses((sub / "misses.txt").c_str());
    testing::internal::GetCapturedStderr();
    chmod(sub.c_str(), 0755);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(read_file(sub / "misses.txt"), "000100\n000200\n");
}

TEST_F(exec_stats, a_dump_that_cannot_be_written_is_silent_and_leaves_no_trace)
{
    note_miss(0x200);
    fs::path sub = dir / "sub";
    fs::create_directories(sub);  // a directory cannot be replaced by the list
    const fs::path paths[] = {sub, dir / "no" / "such" / "dir.txt"};
    for (const fs::path& path : paths) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(dump_misses(path.c_str()), -1) << path;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << path;
    }
    EXPECT_TRUE(fs::is_directory(sub));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// A symbolic link is followed to the file it names, whether that file exists yet or not: the
// link stays and its target gets the list.
TEST_F(exec_stats, links_get_their_target_written_dangling_or_not)
{
    note_miss(0x200);
    for (bool dangling : {false, true}) {
        const fs::path target = dir / (dangling ? "later.txt" : "now.txt");
        const fs::path link = dir / (dangling ? "dangling.txt" : "working.txt");
        if (!dangling)
            write_file(target, "100\n");
        fs::create_symlink(target.filename(), link);  // relative to the link's directory
        testing::internal::CaptureStderr();
        EXPECT_EQ(dump_misses(link.c_str()), 0) << link;
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(fs::is_symlink(link)) << link;
        EXPECT_EQ(read_file(target), dangling ? "000200\n" : "000100\n000200\n") << link;
    }
}

// A device or a pipe may never end when read: it only gets this run's list, and a pipe
// without a reader is not waited for.
TEST_F(exec_stats, devices_and_pipes_are_written_never_read)
{
    note_miss(0x200);
    struct device_case {
        const char* path;
        int32_t result;
    };
    const device_case cases[] = {{"/dev/zero", 0}, {"/dev/urandom", 0}, {"/dev/full", -1}};
    for (const device_case& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(dump_misses(c.path), c.result) << c.path;
        testing::internal::GetCapturedStderr();
    }

    const fs::path fifo = dir / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(dump_misses(fifo.c_str()), -1) << "no reader";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(dump_misses(fifo.c_str()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[exec] 1 new entry points; " + fifo.string() + " now lists 1\n");
    char text[64] = {};
    EXPECT_EQ(read(reader, text, sizeof text - 1), 7);
    EXPECT_STREQ(text, "000200\n");
    close(reader);
    EXPECT_TRUE(fs::is_fifo(fifo));
}

// Whether the user may write the file is the system's answer to opening it for writing;
// root may write a read-only file, so this part is shown only for another user.
TEST_F(exec_stats, a_file_the_user_may_not_write_is_left_as_it_was)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write a file of mode 0444";
    const fs::path path = dir / "locked.txt";
    write_file(path, "100\n");
    chmod(path.c_str(), 0444);
    note_miss(0x200);
    testing::internal::CaptureStderr();
    EXPECT_EQ(dump_misses(path.c_str()), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(read_file(path), "100\n");
}

// A replaced file keeps its owner and mode; only root can make a file of another owner.
TEST_F(exec_stats, a_replaced_file_keeps_its_owner_and_mode)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give the file another owner";
    const fs::path path = dir / "theirs.txt";
    write_file(path, "100\n");
    ASSERT_EQ(chown(path.c_str(), 4321, 4322), 0);
    ASSERT_EQ(chmod(path.c_str(), 0604), 0);
    note_miss(0x200);
    testing::internal::CaptureStderr();
    EXPECT_EQ(dump_misses(path.c_str()), 0);
    testing::internal::GetCapturedStderr();
    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 4322u);
    EXPECT_EQ(info.st_mode & 07777, 0604u);
    EXPECT_EQ(read_file(path), "000100\n000200\n");
}

}  // namespace
