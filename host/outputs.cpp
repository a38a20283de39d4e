// Stand-in for the output side until the window and outputs land: every run is headless,
// nothing is recorded and the WAV file gets its header but no samples.
#include "host/outputs.h"

#include <cstdio>

namespace {

FILE* wav_file = nullptr;

// The canonical 44-byte RIFF header of 55,555 Hz 16-bit stereo PCM with data_bytes of data.
void write_wav_header(FILE* file, uint32_t data_bytes)
{
    auto put32 = [](uint8_t* p, uint32_t v) {
        for (int i = 0; i < 4; i++)
            p[i] = static_cast<uint8_t>(v >> (8 * i));
    };
    uint8_t header[44] = {'R', 'I', 'F', 'F', 0,  0, 0,   0,   'W', 'A', 'V', 'E', 'f', 'm', 't',
                          ' ', 16,  0,   0,   0,  1, 0,   2,   0,   0,   0,   0,   0,   0,   0,
                          0,   0,   4,   0,   16, 0, 'd', 'a', 't', 'a', 0,   0,   0,   0};
    put32(header + 4, 36 + data_bytes);
    put32(header + 24, 55555);
    put32(header + 28, 55555 * 4);
    put32(header + 40, data_bytes);
    std::fwrite(header, 1, sizeof header, file);
}

}  // namespace

int32_t output_open(const char* title, int32_t scale, int32_t headless, const char* record_path,
                    int32_t fullscreen)
{
    if (record_path) {
        std::fprintf(stderr, "error: cannot start ffmpeg for --record\n");
        return -1;
    }
    if (!headless)
        std::fprintf(stderr, "warning: no window in this build; running headless\n");
    return 0;
}

int32_t wav_open(const char* path)
{
    wav_file = std::fopen(path, "wb");
    if (!wav_file) {
        std::fprintf(stderr, "error: cannot write %s\n", path);
        return -1;
    }
    write_wav_header(wav_file, 0);
    return 0;
}

void audio_mute() {}

bool output_frame(const uint32_t* pixels, input_state* input)
{
    return true;
}

void output_audio(const audio_frame* frames, uint64_t count) {}

void output_close()
{
    if (wav_file) {
        std::fclose(wav_file);
        wav_file = nullptr;
    }
}
