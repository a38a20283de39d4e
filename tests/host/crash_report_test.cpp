// The crash report as a developer reads it: the probe program faults on purpose and the
// report on its standard error stream is taken apart line by line.
#include <gtest/gtest.h>

#include <csignal>
#include <sstream>

#include "tests/host/child_process.h"

namespace {

// One crash report taken apart. The four per-frame vectors grow together, one element each per
// frame line, so the same index means the same frame in all of them, with 0 being the innermost.
// Code that adds a frame must push to all four, with "" or 0 for the form that does not apply.
struct report {
    int status;
    std::string code;                       // the exception line's code, "" when the line is missing
    std::vector<std::string> names, files;  // per frame; files[i] "" for the offset form
    std::vector<int> lines;
    std::vector<std::string> offsets;  // "0x..." of the offset form, "" for the line form
    int fault_line;                    // the probe's own word on the faulting line
    std::string text;
};

// An empty text fails too, so a number whose digits are missing is not taken for a valid one.
bool only(const std::string& text, const char* allowed)
{
    return !text.empty() && text.find_first_not_of(allowed) == std::string::npos;
}

// Runs the probe in one mode, at most 60 seconds, and parses its standard error stream. Malformed
// frame lines are reported as failures here, while a bad exception line only leaves code empty for
// the caller's comparison.
report run_probe(const std::string& mode)
{
    // Mode and process id in the name keep test processes running side by side out of each other's
    // files.
    std::string base = testing::TempDir() + "crash_probe_" + mode + "_" + std::to_string(getpid());
    test_support::run_result run =
        test_support::run_program({CRASH_PROBE_PATH, mode}, {}, base + ".err", 60, "", base + ".out");
    std::remove((base + ".err").c_str());
    std::remove((base + ".out").c_str());
    // fault_line stays 0 when the probe announces nothing, as in the "anonymous" mode.
    report r{run.status, "", {}, {}, {}, {}, 0, run.err};
    std::sscanf(run.out.c_str(), "fault line %d", &r.fault_line);

    std::istringstream lines(run.err);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "") << "the report begins with an empty line:\n" << run.err;
    std::getline(lines, line);
    const std::string exception = "*** crash: exception ";
    // Eight upper-case digits and the six characters " at 0x" make the 14, and at least one
    // address digit must follow. "*** crash: exception C0000005 at 0x0" gives "C0000005". The
    // length test comes first because substr throws when it starts beyond the end.
    if (line.compare(0, exception.size(), exception) == 0 && line.size() > exception.size() + 14 &&
        only(line.substr(exception.size(), 8), "0123456789ABCDEF") &&
        line.compare(exception.size() + 8, 6, " at 0x") == 0 &&
        only(line.substr(exception.size() + 14), "0123456789abcdef"))
        r.code = line.substr(exception.size(), 8);
    while (std::getline(lines, line)) {
        // "  name  file:line" or "  name+0xoffset"; a name may hold single blanks.
        size_t gap = line.rfind("  "), colon = line.rfind(':'), plus = line.rfind("+0x");
        bool framed = line.size() > 2 && line.compare(0, 2, "  ") == 0 && line[2] != ' ';
        // A gap of 0 is just the indentation. npos would pass gap > 2, hence its own test.
        if (framed && gap > 2 && gap != std::string::npos && colon > gap && colon + 1 < line.size() &&
            only(line.substr(colon + 1), "0123456789")) {
            r.names.push_back(line.substr(2, gap - 2));
            r.files.push_back(line.substr(gap + 2, colon - gap - 2));
            r.lines.push_back(std::stoi(line.substr(colon + 1)));
            r.offsets.push_back("");
        } else if (framed && plus != std::string::npos && plus + 3 < line.size() &&
                   only(line.substr(plus + 3), "0123456789abcdef")) {
            r.names.push_back(line.substr(2, plus - 2));
            r.files.push_back("");
            r.lines.push_back(0);
            r.offsets.push_back(line.substr(plus + 1));
        } else {
            ADD_FAILURE() << "not a frame line: \"" << line << "\"\n" << run.err;
        }
    }
    return r;
}

// The suffix is 16 characters long. The size test keeps the subtraction from wrapping on short
// names and asks for something before the slash.
bool from_probe(const std::string& file)
{
    return file.size() > 16 && file.substr(file.size() - 16) == "/crash_probe.cpp";
}

TEST(crash_report, a_fault_names_its_code_and_the_faulting_function_with_its_source_line)
{
    struct fault_case {
        const char* mode;
        const char* code;
        int signal;
        const char* function;
    };
    const fault_case cases[] = {
        {"access", "C0000005", SIGSEGV, "probe::write_through(int*)"},
        {"divide", "C0000094", SIGFPE, "probe::divide(int)"},
        {"illegal", "C000001D", SIGILL, "probe::illegal()"},
        {"bus", "C0000006", SIGBUS, "probe::read_past_file_end(char const volatile*)"},
    };
    // The line comparison works because the probe prints the number of the line right below its
    // ANNOUNCE(), so the faulting statement has to stay there.
    for (const fault_case& c : cases) {
        report r = run_probe(c.mode);
        // The process still ends on the fault itself.
        EXPECT_EQ(r.status, 128 + c.signal) << c.mode;
        EXPECT_EQ(r.code, c.code) << c.mode << "\n" << r.text;
        ASSERT_GE(r.names.size(), 2u) << c.mode << "\n" << r.text;
        EXPECT_EQ(r.names[0], c.function) << c.mode;
        EXPECT_TRUE(from_probe(r.files[0])) << r.files[0];
        EXPECT_EQ(r.lines[0], r.fault_line) << c.mode << "\n" << r.text;
        // The caller's frame shows the line of the call.
        EXPECT_EQ(r.names[1], "main") << c.mode << "\n" << r.text;
        EXPECT_TRUE(from_probe(r.files[1])) << r.files[1];
    }
}

// descend(40) puts 41 frames of itself on the stack, between main and write_through. The 32 kept
// are therefore write_through and 31 times descend, and main is cut off.
TEST(crash_report, a_deep_stack_is_cut_after32_frames)
{
    report r = run_probe("deep");
    EXPECT_EQ(r.code, "C0000005");
    ASSERT_EQ(r.names.size(), 32u) << r.text;
    EXPECT_EQ(r.names[0], "probe::write_through(int*)");
    for (size_t i = 1; i < r.names.size(); i++) {
        EXPECT_EQ(r.names[i], "probe::descend(int)") << i;
        EXPECT_TRUE(from_probe(r.files[i])) << i;
    }
    // Frame 1 is descend(0) at its call to write_through, and frame 2 is at the recursive call
    // three lines further down in the probe. Changing the lines between those two calls breaks
    // this.
    EXPECT_EQ(r.lines[1] + 3, r.lines[2]) << "the call to write_through, then the recursive call";
}

TEST(crash_report, a_stack_overflow_is_reported_from_the_alternate_stack)
{
    report r = run_probe("overflow");
    EXPECT_EQ(r.status, 128 + SIGSEGV);
    // Both this and a plain bad access end in SIGSEGV, so the code is what tells them apart:
    // C00000FD here, C0000005 there.
    EXPECT_EQ(r.code, "C00000FD") << r.text;
    ASSERT_EQ(r.names.size(), 32u) << r.text;
    for (size_t i = 0; i < r.names.size(); i++)
        EXPECT_EQ(r.names[i], "probe::overflow(int)") << i;
}

TEST(crash_report, code_that_no_symbol_covers_shows_a_question_mark_and_offset0)
{
    report r = run_probe("anonymous");
    EXPECT_EQ(r.code, "C0000005") << r.text;
    ASSERT_GE(r.names.size(), 1u) << r.text;
    EXPECT_EQ(r.names[0], "?");
    // The code faults in its very first instruction, at the start of its page.
    EXPECT_EQ(r.offsets[0], "0x0");
}

}  // namespace
