// bench_m68k: the interpreter alone on a CPU-bound 68000 program (integer loops, a sort, a
// sieve, a CRC and word multiplies and divides) on the image bus; prints emulated
// 68000 clocks per host second and that as a multiple of the real machine's 12 MHz.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "m68k/image_bus.h"
#include "m68k/m68k.h"

extern const unsigned char bench_program[];
extern const std::size_t bench_program_size;
// The same program compiled for the host: the result the 68000 must reach.
extern "C" std::uint32_t benchmark(void);

namespace {

using u32 = std::uint32_t;

constexpr u32 load_address = 0x1000;
constexpr u32 result_address = 0xFFFF00;  // the program stores its result here when done
constexpr u32 exception_handler = 0x800;  // every vector points here: STOP
constexpr double real_clock = 12e6;

bool done;
u32 result;

using image_bus::memory;
using image_bus::word;

void set_word(u32 a, u32 v)
{
    image_bus::put_word(a, static_cast<std::uint16_t>(v));
}

// The program's store of its result ends the run after that instruction.
void note_write(const image_bus::transfer& t)
{
    if ((t.address & 0xFFFFFC) == result_address) {
        done = true;
        m68k_end_timeslice();
    }
}

// One run of the program from a fresh image; returns the clocks it took, or -1 when it
// ended in an exception handler.
long long run_once()
{
    std::memset(memory, 0, 0x100000);  // the program's whole world lies below 1 MB
    for (u32 v = 0; v < 256; ++v) {
        set_word(v * 4, exception_handler >> 16);
        set_word(v * 4 + 2, exception_handler & 0xFFFF);
    }
    set_word(exception_handler, 0x4E72);  // STOP #$2700
    set_word(exception_handler + 2, 0x2700);
    std::memcpy(memory + load_address, bench_program, bench_program_size);

    m68k_set_reg(M68K_REG_SR, 0x2700);
    m68k_set_reg(M68K_REG_A7, 0x80000);
    m68k_set_reg(M68K_REG_PC, load_address);
    m68k_clear_stopped();
    m68k_set_irq(0);
    done = false;
    long long clocks = 0;
    while (!done && !m68k_is_stopped())
        clocks += m68k_execute(100000);
    result = u32(word(result_address)) << 16 | word(result_address + 2);
    return done ? clocks : -1;
}

}  // namespace

int main()
{
    m68k_init();
    m68k_set_cpu_type(M68K_CPU_TYPE_68000);
    image_bus::writable = true;
    image_bus::on_write = note_write;

    const u32 expected = benchmark();
    long long first = run_once();  // also the warm-up
    if (first >= 0 && result != expected) {
        std::fprintf(stderr, "bench_m68k: error: the 68000 program computed $%08X, the host $%08X\n",
                     unsigned(result), unsigned(expected));
        return 1;
    }
    if (first < 0) {
        u32 sp = m68k_get_reg(nullptr, M68K_REG_A7);
        std::fprintf(stderr, "bench_m68k: error: the program took an exception, returning to $%06X\n",
                     (word(sp + 2) << 16 | word(sp + 4)) & 0xFFFFFF);
        return 1;
    }

    using clock = std::chrono::steady_clock;
    long long clocks = 0;
    int runs = 0;
    auto start = clock::now();
    double seconds = 0;
    while (runs < 3 || seconds < 2.0) {
        long long c = run_once();
        if (c < 0 || result != expected) {
            std::fprintf(stderr, "bench_m68k: error: run %d did not reach the host's result\n", runs);
            return 1;
        }
        clocks += c;
        ++runs;
        seconds = std::chrono::duration<double>(clock::now() - start).count();
    }
    double per_second = double(clocks) / seconds;
    std::printf("bench_m68k: %d runs of %lld clocks (result $%08X) in %.2f s\n", runs, first,
                unsigned(expected), seconds);
    std::printf("  %.1f million 68000 clocks per second, %.1f x real time (12 MHz); target 120 x\n",
                per_second / 1e6, per_second / real_clock);
    return 0;
}
