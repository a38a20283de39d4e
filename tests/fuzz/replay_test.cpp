// The saved cases of every fuzz target, replayed through its entry function: the inputs that
// once found a fault, and the seeds that reach each parser's paths.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_entries.h"

namespace {

namespace fs = std::filesystem;

TEST(fuzz_cases, every_saved_case_runs_clean)
{
    for (const fuzz_target& target : FUZZ_TARGET_TABLE) {
        const fs::path dir = fs::path(FUZZ_CORPUS_DIR) / target.name;
        ASSERT_TRUE(fs::is_directory(dir)) << dir;
        int cases = 0;
        for (const auto& entry : fs::directory_iterator(dir)) {
            std::ifstream in(entry.path(), std::ios::binary);
            const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
            SCOPED_TRACE(entry.path().string());
            EXPECT_EQ(target.entry(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
            cases++;
        }
        EXPECT_GT(cases, 0) << target.name << " has no saved case";
    }
}

}  // namespace
