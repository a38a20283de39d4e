// bench_sound [SECONDS]: runs the sound side alone for SECONDS of machine time (default 60):
// the demo's game sound program given command 0x7F (every FM, SSG, noise, ADPCM-A and ADPCM-B
// sound at once, repeating) on the Z80, caught up and drained once a video frame as the frame
// loop does. Prints the speed as a multiple of real time.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/cpu_context.h"
#include "core/machine.h"
#include "sound/sound.h"

namespace {

std::vector<uint8_t> read_rom(const std::string& name)
{
    std::vector<uint8_t> data;
    FILE* f = std::fopen((std::string(ROMSET_DIR) + "/" + name).c_str(), "rb");
    if (!f)
        return data;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        data.push_back(static_cast<uint8_t>(c));
    std::fclose(f);
    return data;
}

audio_frame out[4096];

}  // namespace

int main(int argc, char** argv)
{
    double seconds = argc > 1 ? std::atof(argv[1]) : 60;
    std::vector<uint8_t> system = read_rom("kz1.kz1"), game = read_rom("731-m1.m1");
    std::vector<std::vector<uint8_t>> samples = {read_rom("731-v1.v1"), read_rom("731-v2.v2"),
                                                 read_rom("731-v3.v3")};
    if (system.empty() || game.empty() || samples[0].empty()) {
        std::fprintf(stderr, "bench_sound: no demo ROM set in %s\n", ROMSET_DIR);
        return 1;
    }
    const uint8_t* regions[3];
    uint64_t sizes[3];
    for (int i = 0; i < 3; i++) {
        regions[i] = samples[i].data();
        sizes[i] = samples[i].size();
    }
    const int64_t frame = clocks_per_frame;
    const int64_t frames = static_cast<int64_t>(seconds * frames_per_second);
    cpu_context.cycles = 0;
    sound_init(game.data(), game.size(), system.data(), regions, sizes, 3);
    sound_select_rom(0);
    cpu_context.cycles = frame;
    sound_write_command(0x7F);

    uint64_t made = 0;
    int64_t peak = 0;
    uint64_t checksum = 0;  // the same for every change that leaves the sound as it was
    auto start = std::chrono::steady_clock::now();
    for (int64_t f = 2; f < frames + 2; f++) {
        cpu_context.cycles = f * frame;
        sound_catch_up();
        uint64_t n = sound_drain_audio(out, 4096);
        made += n;
        for (uint64_t i = 0; i < n; i++) {
            peak = std::max<int64_t>(peak, std::abs(out[i].left));
            checksum = checksum * 31 + uint64_t(out[i].left * 3 + out[i].right);
        }
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    double machine = static_cast<double>(frames) / frames_per_second;
    std::printf(
        "bench_sound: %.1f s of sound (%llu audio frames, peak %lld) in %.3f s: %.0fx real time "
        "(target 100x; checksum %llu)\n",
        machine, static_cast<unsigned long long>(made), static_cast<long long>(peak), wall, machine / wall,
        static_cast<unsigned long long>(checksum));
    return 0;
}
