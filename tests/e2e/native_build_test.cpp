// The `make native` loop (tools/recompiler/native_build.sh) with a stand-in for cmake whose
// "build" is build/skelvane: a failing configuration, build or run ends the loop with its own
// error lines and a non-zero status; only a run that succeeds can converge.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/common/scratch.h"
#include "tests/host/child_process.h"

namespace {

namespace fs = std::filesystem;

// Runs the loop script once for each row of a table of cases, inside a scratch directory whose ROM
// set is made of links. A shell script named cmake, placed first on the search path, plays the
// build tool and fails at the step that an environment variable selects. Each row then checks the
// exit status, the lines on the error stream and whether convergence was announced.
class native_build : public romset_scratch_test {
protected:
    native_build() : romset_scratch_test("skelvane_native_", ROMSET_DIR) {}
};

TEST_F(native_build, a_failing_step_ends_the_loop_with_its_lines_and_status)
{
    const fs::path bin = dir / "bin";
    fs::create_directories(bin);
    // The two kinds of call are told apart by the first argument: --build makes the link to the
    // program, and other calls count as the configuration.
    std::ofstream(bin / "cmake")
        << "#!/bin/sh\n"
           "if [ \"$1\" = --build ]; then\n"
           "  [ -z \"$BUILD_FAILS\" ] || { echo 'routines_000.cpp:1: error: x' >&2; exit 2; }\n"
           "  ln -sf \"$SKELVANE\" build/native/skelvane\n"
           "else\n"
           "  [ -z \"$CONFIGURE_FAILS\" ] || { echo 'CMake Error: no compiler'; exit 1; }\n"
           "fi\n";
    fs::permissions(bin / "cmake", fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    const std::string search = "PATH=" + bin.string() + ":" + (path ? path : "/usr/bin:/bin");

    const struct {
        const char* what;
        std::vector<std::string> env;
        const char* missing_rom;
        int status;
        std::vector<std::string> lines;  // in the standard error stream
    } cases[] = {
        {"a run that succeeds", {}, nullptr, 0, {}},
        {"a ROM file missing",
         {},
         "731-c3.c3",
         1,
         {"error: cannot open " + rom("731-c3.c3") + "\n",
          "error: missing ROM files; see docs/running.md for the expected set\n",
          "make native: the run of round 1 failed (status 1"}},
        {"the configuration fails", {"CONFIGURE_FAILS=1"}, nullptr, 1, {"CMake Error: no compiler\n"}},
        {"the build fails", {"BUILD_FAILS=1"}, nullptr, 2, {"routines_000.cpp:1: error: x\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the link made by an earlier case could stand in for a build that fails.
        fs::remove_all(dir / "build");
        if (c.missing_rom)
            fs::remove(roms / c.missing_rom);
        // The cmake script reads SKELVANE to know which program to link as the result of the
        // build.
        std::vector<std::string> env = {search, std::string("SKELVANE=") + SKELVANE_PATH};
        env.insert(env.end(), c.env.begin(), c.env.end());
        const test_support::run_result r = test_support::run_program(
            {"/bin/sh", NATIVE_BUILD_SCRIPT, roms.string(), "", "2", "2"}, env, (dir / "stderr.txt").string(),
            120, dir.string(), (dir / "stdout.txt").string());
        EXPECT_EQ(r.status, c.status) << r.out << r.err;
        for (const std::string& line : c.lines)
            EXPECT_NE(r.err.find(line), std::string::npos) << line << " in:\n" << r.err;
        // The check works both ways: success must announce convergence, and a failure must not.
        EXPECT_EQ(r.out.find("converged") != std::string::npos, c.status == 0) << r.out;
        if (c.missing_rom)
            fs::create_symlink(fs::path(ROMSET_DIR) / c.missing_rom, roms / c.missing_rom);
    }
}

}  // namespace
