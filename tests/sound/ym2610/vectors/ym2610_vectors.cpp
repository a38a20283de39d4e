// ym2610_vectors [-v N] DIR... [NAME...]: plays every scenario listed in each DIR/index.txt (the
// directed set and the random one alike; or only the named scenarios or groups) through the
// chip, on a host that keeps the timers, the busy time and the sample ROM as the vectors' README
// describes, and compares every read and every output with the recorded ones. Prints the first
// difference of each failing scenario, then "N passed, N failed". Exit status 1 when a failure
// is not in the table of allowances, or an allowance is no longer needed; 2 when a directory
// cannot be read. -v N lists up to N differing outputs (with the outputs before the first) of
// each failing scenario.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "sound/ym2610/ym2610.h"
#include "tests/sound/ym2610/vectors/vector_allowances.h"

namespace {

constexpr int64_t clocks_per_output = 144;
constexpr int64_t never = INT64_MAX;

struct vector_host : ymfm_interface {
    std::vector<uint8_t> rom;
    int64_t clock = 0;
    int64_t timer_at[2] = {never, never};
    int64_t busy_until = 0;

    void ymfm_set_timer(uint32_t tnum, int32_t duration) override
    {
        timer_at[tnum & 1] = duration < 0 ? never : clock + duration;
    }
    void ymfm_set_busy_end(uint32_t clocks) override { busy_until = clock + clocks; }
    bool ymfm_is_busy() override { return clock < busy_until; }
    uint8_t ymfm_external_read(access_class type, uint32_t address) override
    {
        if (type != access_adpcm_a && type != access_adpcm_b)
            return 0;
        return address < rom.size() ? rom[address] : 0;
    }

    void restart()
    {
        clock = 0;
        timer_at[0] = timer_at[1] = never;
        busy_until = 0;
    }
    // The timer due first at or before `now` (A first on a tie), or -1.
    int due(int64_t now) const
    {
        int t = timer_at[0] <= timer_at[1] ? 0 : 1;
        return timer_at[t] <= now ? t : -1;
    }
};

struct event {
    char kind;
    uint32_t index, port, value;
};

struct scenario {
    std::string name, group;
    uint32_t outputs = 0;
    std::vector<event> events;
    std::vector<int32_t> expected;  // three a record
};

bool read_file(const std::string& path, std::string& text)
{
    std::ifstream f(path, std::ios::binary);
    if (!f)
        return false;
    std::ostringstream s;
    s << f.rdbuf();
    text = s.str();
    return true;
}

bool load(const std::string& dir, scenario& s)
{
    std::string text, out;
    if (!read_file(dir + "/" + s.name + ".txt", text) || !read_file(dir + "/" + s.name + ".out", out))
        return false;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        event e{};
        if (std::sscanf(line.c_str(), "outputs %u", &s.outputs) == 1)
            continue;
        if (std::sscanf(line.c_str(), "%c %u %u %x", &e.kind, &e.index, &e.port, &e.value) == 4)
            s.events.push_back(e);
    }
    if (out.size() != size_t(s.outputs) * 12)
        return false;
    s.expected.resize(size_t(s.outputs) * 3);
    for (size_t i = 0; i < s.expected.size(); i++) {
        const auto* b = reinterpret_cast<const uint8_t*>(out.data()) + 4 * i;
        s.expected[i] =
            int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
    }
    return true;
}

struct result {
    uint64_t outputs_matched = 0, reads = 0, reads_matched = 0;
    std::string first_difference;
    bool passed() const { return first_difference.empty(); }
};

uint32_t verbose = 0;

result play(vector_host& host, ym2610& chip, const scenario& s)
{
    uint32_t listed = 0;
    result r;
    host.restart();
    chip.reset();
    char text[200];
    size_t k = 0;
    for (uint32_t i = 0; i < s.outputs; i++) {
        int64_t now = clocks_per_output * int64_t(i);
        for (int t; (t = host.due(now)) >= 0;) {
            host.clock = host.timer_at[t];
            host.timer_at[t] = never;
            host.engine->engine_timer_expired(uint32_t(t));
        }
        host.clock = now;
        for (; k < s.events.size() && s.events[k].index == i; k++) {
            const event& e = s.events[k];
            if (e.kind == 'w') {
                chip.write(e.port, uint8_t(e.value));
                continue;
            }
            uint8_t got = chip.read(e.port);
            r.reads++;
            if (got == e.value) {
                r.reads_matched++;
            } else if (r.passed()) {
                std::snprintf(text, sizeof text, "read of port %u before output %u: got %02X, expected %02X",
                              e.port, i, got, e.value);
                r.first_difference = text;
            }
        }
        ym2610::output_data o;
        chip.generate(&o, 1);
        const int32_t* x = &s.expected[3 * size_t(i)];
        bool same = o.data[0] == x[0] && o.data[1] == x[1] && o.data[2] == x[2];
        if (verbose && listed < verbose && (!same || (r.passed() && i + 3 >= s.outputs) || listed)) {
            std::printf("  %s %6u: got %6d %6d %6d  expected %6d %6d %6d\n", same ? "  " : "!=", i, o.data[0],
                        o.data[1], o.data[2], x[0], x[1], x[2]);
            listed += !same;
        }
        if (same) {
            r.outputs_matched++;
        } else if (r.passed()) {
            std::snprintf(text, sizeof text, "output %u: got %d %d %d, expected %d %d %d", i, o.data[0],
                          o.data[1], o.data[2], x[0], x[1], x[2]);
            r.first_difference = text;
        }
    }
    return r;
}

}  // namespace

namespace {

struct totals {
    uint32_t passed = 0, failed = 0, unexpected = 0;
    uint64_t outputs = 0, outputs_matched = 0, reads = 0, reads_matched = 0;
};

bool is_vector_dir(const std::string& path)
{
    return std::ifstream(path + "/index.txt").good();
}

// Plays the scenarios of one directory (those named in `only`, or all); false when it cannot be read.
bool play_dir(const std::string& dir, const std::set<std::string>& only, vector_host& host, ym2610& chip,
              const std::map<std::string, size_t>& allowed, std::vector<bool>& used,
              std::set<std::string>& seen, totals& t)
{
    std::string rom;
    if (!read_file(dir + "/rom.bin", rom)) {
        std::fprintf(stderr, "ym2610_vectors: cannot read %s/rom.bin\n", dir.c_str());
        return false;
    }
    host.rom.assign(rom.begin(), rom.end());
    std::string index;
    if (!read_file(dir + "/index.txt", index)) {
        std::fprintf(stderr, "ym2610_vectors: cannot read %s/index.txt\n", dir.c_str());
        return false;
    }

    std::map<std::string, std::pair<int, int>> groups;  // passed, total
    std::vector<std::string> group_order;
    std::istringstream lines(index);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        scenario s;
        std::istringstream fields(line);
        fields >> s.name >> s.group;
        if (!only.empty() && !only.count(s.name) && !only.count(s.group))
            continue;
        if (!load(dir, s)) {
            std::fprintf(stderr, "ym2610_vectors: cannot read scenario %s\n", s.name.c_str());
            return false;
        }
        seen.insert(s.name);
        seen.insert(s.group);
        result r = play(host, chip, s);
        t.outputs += s.outputs;
        t.outputs_matched += r.outputs_matched;
        t.reads += r.reads;
        t.reads_matched += r.reads_matched;
        if (!groups.count(s.group))
            group_order.push_back(s.group);
        auto& g = groups[s.group];
        g.second++;
        auto a = allowed.find(s.name);
        if (a == allowed.end())
            a = allowed.find(s.group);
        if (r.passed()) {
            t.passed++;
            g.first++;
        } else {
            t.failed++;
            if (a == allowed.end()) {
                t.unexpected++;
                std::printf("FAIL %s: %s\n", s.name.c_str(), r.first_difference.c_str());
            } else {
                used[a->second] = true;
                std::printf("fail %s (allowed: %s): %s\n", s.name.c_str(),
                            ym2610_vector_allowances[a->second].reason, r.first_difference.c_str());
            }
        }
    }
    for (const auto& name : group_order)
        std::printf("%s: group %-18s %3d of %3d\n", dir.c_str(), name.c_str(), groups[name].first,
                    groups[name].second);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && std::strcmp(argv[1], "-v") == 0) {
        verbose = uint32_t(std::atoi(argv[2]));
        argv += 2;
        argc -= 2;
    }
    std::vector<std::string> dirs;
    std::set<std::string> only;
    for (int i = 1; i < argc; i++) {
        if (is_vector_dir(argv[i]))
            dirs.emplace_back(argv[i]);
        else
            only.insert(argv[i]);
    }
    if (dirs.empty()) {
        std::fprintf(stderr, "usage: ym2610_vectors [-v N] DIR... [NAME...]\n");
        return 2;
    }

    vector_host host;
    ym2610 chip(host, 0x36);
    chip.set_fidelity(ym2610::fidelity_med);

    // An allowance names a scenario or a whole group; it is needed while one of its scenarios fails.
    std::map<std::string, size_t> allowed;
    std::vector<bool> used(ym2610_vector_allowance_count);
    for (size_t a = 0; a < ym2610_vector_allowance_count; a++)
        allowed[ym2610_vector_allowances[a].name] = a;

    totals t;
    std::set<std::string> seen;
    for (const auto& dir : dirs)
        if (!play_dir(dir, only, host, chip, allowed, used, seen, t))
            return 2;
    // A name that no scenario or group has is a mistyped name or a directory without index.txt.
    for (const auto& name : only) {
        if (!seen.count(name)) {
            std::fprintf(stderr, "ym2610_vectors: %s is no vector directory, scenario or group\n",
                         name.c_str());
            return 2;
        }
    }

    // An allowance for scenarios that were all played and all passed is no longer needed.
    uint32_t stale = 0;
    for (size_t a = 0; only.empty() && a < used.size(); a++) {
        if (!used[a] && seen.count(ym2610_vector_allowances[a].name)) {
            std::printf("allowance %s is no longer needed: remove it\n", ym2610_vector_allowances[a].name);
            stale++;
        }
    }
    std::printf("outputs matched: %" PRIu64 " of %" PRIu64 ", reads matched: %" PRIu64 " of %" PRIu64 "\n",
                t.outputs_matched, t.outputs, t.reads_matched, t.reads);
    if (t.unexpected || stale)
        std::printf("%u failures without an allowance, %u allowances no longer needed\n", t.unexpected,
                    stale);
    std::printf("%u passed, %u failed\n", t.passed, t.failed);
    return t.unexpected || stale ? 1 : 0;
}
