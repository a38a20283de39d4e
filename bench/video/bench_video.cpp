// render_line over whole frames of a busy scene: all 381 sprites on every line (so every line
// reaches the 96-sprite limit), in chains of four with every horizontal shrink and a range of
// vertical shrinks, auto-animation and flips; the fix layer full of opaque-ish tiles. Prints
// frames per second, as a multiple of the machine's 59.185606, with the scene left alone and
// with every sprite moved before each frame, and the number of heap allocations while drawing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "video/palette.h"
#include "video/render.h"
#include "video/tiles.h"
#include "video/video_regs.h"

// Every heap allocation of the process is counted (glibc's own malloc does the work), except
// in sanitizer builds, whose allocator must see every block.
static long allocations;
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#define COUNT_ALLOCATIONS 1
extern "C" void* __libc_malloc(size_t);
extern "C" void* malloc(size_t size)
{
    allocations++;
    return __libc_malloc(size);
}
#endif

namespace {

void vram_write(uint32_t address, uint16_t value)
{
    video_reg_write(0x3C0000, static_cast<uint16_t>(address));
    video_reg_write(0x3C0002, value);
}

void build_scene()
{
    std::mt19937 rng(42);
    std::vector<uint8_t> sprite_rom(128 * 8192), fix_rom(32 * 1024), board_fix(131072), shrink(65536);
    for (uint8_t& b : sprite_rom)
        b = static_cast<uint8_t>(rng() | rng());  // mostly opaque pixels
    for (uint8_t& b : board_fix)
        b = static_cast<uint8_t>(rng() | rng());
    for (int v = 0; v < 256; v++)
        for (int i = 0; i < 256; i++)
            shrink[v * 256 + i] = static_cast<uint8_t>(i * 256 / (v + 1));
    video_init(sprite_rom.data(), sprite_rom.size(), fix_rom.data(), fix_rom.size(), board_fix.data(),
               shrink.data());
    video_reset();
    fix_select(1);
    for (uint32_t a = 0x400000; a < 0x402000; a += 2)
        palette_write(a, static_cast<uint16_t>(rng()));

    for (int n = 0; n < sprite_count; n++) {
        bool head = n % 4 == 0;
        int f = n % 16;
        int v = 128 + (n * 37) % 128;
        int height = 32 + n % 8;  // 32 and more cover every line; 33+ mirror
        vram_write(vram_shrink + n, static_cast<uint16_t>(f << 8 | v));
        vram_write(vram_position + n,
                   static_cast<uint16_t>((n * 13 % 512) << 7 | (head ? 0 : 0x40) | height));
        vram_write(vram_xpos + n, static_cast<uint16_t>((n * 53 % 512) << 7));
        for (int slot = 0; slot < 32; slot++) {
            uint16_t attr = static_cast<uint16_t>((rng() & 0xFF) << 8 | (n % 3 ? 0 : 0x8) | (rng() & 3));
            vram_write(64 * n + 2 * slot, static_cast<uint16_t>(rng() & 0x1FFF));
            vram_write(64 * n + 2 * slot + 1, attr);
        }
    }
    for (int i = 0; i < 32 * 40; i++)
        vram_write(vram_fix_map + i, static_cast<uint16_t>(rng() & 0xFFFF));
}

void draw_frame()
{
    for (int line = 0; line < screen_height; line++)
        render_line(line, frame_buffer + screen_width * line);
}

// The best of several runs: the machine's other load only ever slows a run down.
template <typename Step>
double measure_frame_rate(int frames, Step before_frame)
{
    double best = 0;
    for (int run = 0; run < 5; run++) {
        auto start = std::chrono::steady_clock::now();
        for (int f = 0; f < frames; f++) {
            before_frame(f);
            draw_frame();
        }
        std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        best = std::max(best, frames / elapsed.count());
    }
    return best;
}

}  // namespace

int main()
{
    build_scene();
    draw_frame();  // warm up

    constexpr int frames = 3000;
    long before = allocations;
    double still = measure_frame_rate(frames, [](int) {});
    double moving = measure_frame_rate(frames, [](int f) {
        // The game rewrites its sprite list every frame: every x word through the port.
        for (int n = 0; n < sprite_count; n++)
            vram_write(vram_xpos + n, static_cast<uint16_t>(((n * 53 + f) % 512) << 7));
        video_vblank();  // steps auto-animation
    });
    long during = allocations - before;

    std::printf(
        "bench_video: busy scene (381 sprites on every line, 96 drawn, chains of 4, "
        "all shrinks, fix layer full)\n");
    std::printf("  render_line, scene unchanged:      %9.0f frames/s (%6.1f x real time)\n", still,
                still / frames_per_second);
    std::printf("  render_line, sprites moved a frame: %8.0f frames/s (%6.1f x real time)\n", moving,
                moving / frames_per_second);
#ifdef COUNT_ALLOCATIONS
    std::printf("  target: 10,000 frames/s; heap allocations while drawing: %ld\n", during);
#else
    (void)during;
    std::printf("  target: 10,000 frames/s; heap allocations not counted in this build\n");
#endif
    video_free();
    return 0;
}
