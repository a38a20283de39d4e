// Scratch files and directories for tests, and the demo ROM set they run on.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

// A path in the test temporary directory named after the current test and the process, so
// that tests running in parallel, and the same tests run from other build directories at
// the same time, never share a file.
inline std::string temp_path(const std::string& prefix, const std::string& suffix = "")
{
    return testing::TempDir() + prefix + testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
           std::to_string(getpid()) + suffix;
}

// A new, empty directory named the same way (an older one of that name is removed first).
inline std::filesystem::path scratch_dir(const std::string& prefix)
{
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / (prefix + testing::UnitTest::GetInstance()->current_test_info()->name() +
                                     "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Writes a file of these bytes (an older one of that name is replaced).
inline void write_file(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Whether the demo ROM set was built into `romset`.
inline bool romset_present(const std::filesystem::path& romset)
{
    return std::filesystem::exists(romset / "kb-q7.kb1");
}

// Fills the new directory `to` with symbolic links to every file of the ROM set in `romset`,
// so that a test can replace single files by altered ones.
inline void link_romset(const std::filesystem::path& romset, const std::filesystem::path& to)
{
    namespace fs = std::filesystem;
    fs::create_directories(to);
    for (const auto& file : fs::directory_iterator(romset))
        fs::create_symlink(fs::absolute(file.path()), to / file.path().filename());
}

// A fixture whose test runs in a new scratch directory `dir` with `roms` in it, links to every
// file of the demo ROM set; skipped when the set was not built. The directory goes at the end.
class romset_scratch_test : public testing::Test {
protected:
    romset_scratch_test(std::string prefix, std::filesystem::path romset)
        : prefix_(std::move(prefix)), romset_(std::move(romset))
    {
    }
    void SetUp() override
    {
        if (!romset_present(romset_))
            GTEST_SKIP() << "no demo ROM set in " << romset_.string();
        dir = scratch_dir(prefix_);
        roms = dir / "roms";
        link_romset(romset_, roms);
    }
    void TearDown() override
    {
        if (!dir.empty())
            std::filesystem::remove_all(dir);
    }

    // The path of a file of the ROM set's copy.
    std::string rom(const char* name) const { return (roms / name).string(); }

    std::filesystem::path dir, roms;

private:
    std::string prefix_;
    std::filesystem::path romset_;
};

// The little-endian 32-bit field at `at` of a file's bytes (a WAV header's sizes).
inline uint32_t le32(const std::string& bytes, size_t at)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; i--)
        v = v << 8 | static_cast<uint8_t>(bytes[at + i]);
    return v;
}
