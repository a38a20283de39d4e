#include "host/wav_file.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/output_file.h"
#include "host/quit_signal.h"
#include "sound/sound.h"

// The file is written through its descriptor, a block per call, so that the count of bytes
// written is what the system took, not what a stream buffered.
namespace {

struct wav_state {
    int fd;  // -1: no file
    std::string path;
    uint32_t data_bytes;
    bool stopped;         // a write failed or the size limit was reached: the file grows no more
    std::string created;  // the file wav_open made, links followed; empty for none
};

wav_state wav = {-1, {}, 0, false, {}};

constexpr uint32_t sample_rate = 55555;
constexpr uint32_t bytes_per_frame = 4;

void put16(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

void put32(uint8_t* p, uint32_t v)
{
    put16(p, v);
    put16(p + 2, v >> 16);
}

bool write_header(uint32_t data_bytes)
{
    uint8_t header[44] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    put32(header + 4, 36 + data_bytes);
    put32(header + 16, 16);
    put16(header + 20, 1);
    put16(header + 22, 2);
    put32(header + 24, sample_rate);
    put32(header + 28, sample_rate * bytes_per_frame);
    put16(header + 32, bytes_per_frame);
    put16(header + 34, 16);
    header[36] = 'd';
    header[37] = 'a';
    header[38] = 't';
    header[39] = 'a';
    put32(header + 40, data_bytes);
    return write_until_quit(wav.fd, header, sizeof header) == sizeof header;
}

void stop(const char* why)
{
    wav.stopped = true;
    std::fprintf(stderr, "warning: %s %s; no more audio is written to it\n", why, wav.path.c_str());
}

}  // namespace

int32_t wav_open(const char* path)
{
    // Non-blocking: a pipe without a reader fails at once instead of waiting for one.
    constexpr int flags = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    bool created = true;
    wav.fd = open(path, flags | O_CREAT | O_EXCL, 0666);
    if (wav.fd < 0 && errno == EEXIST) {
        created = false;
        wav.fd = open(path, flags);
        if (wav.fd < 0 && errno == ENOENT) {  // a dangling link: its target is made
            created = true;
            wav.fd = open(path, flags | O_CREAT, 0666);
        }
    }
    struct stat info;
    if (wav.fd >= 0 && (fstat(wav.fd, &info) != 0 || !(S_ISREG(info.st_mode) || S_ISFIFO(info.st_mode)) ||
                        fcntl(wav.fd, F_SETFL, fcntl(wav.fd, F_GETFL) & ~O_NONBLOCK) != 0)) {
        close(wav.fd);
        wav.fd = -1;
    }
    if (wav.fd < 0) {
        std::fprintf(stderr, "error: cannot write %s\n", path);
        return -1;
    }
    wav.path = path;
    wav.created = created ? resolve_links(path) : std::string();
    wav.data_bytes = 0;
    wav.stopped = false;
    return 0;
}

void wav_start()
{
    if (wav.fd < 0)
        return;
    struct stat info;
    if (fstat(wav.fd, &info) == 0 && S_ISREG(info.st_mode) && ftruncate(wav.fd, 0) != 0) {
        stop("cannot write");
        return;
    }
    if (!write_header(0))
        stop("cannot write");
}

void wav_abandon()
{
    if (wav.fd < 0)
        return;
    close(wav.fd);
    wav.fd = -1;
    if (!wav.created.empty())
        unlink(wav.created.c_str());
}

void wav_write(const audio_frame* frames, uint64_t count)
{
    if (wav.fd < 0 || wav.stopped || count == 0)
        return;
    uint64_t room = (wav_max_data_bytes - wav.data_bytes) / bytes_per_frame;
    bool full = count > room;
    if (full)
        count = room;
    uint8_t block[1024 * bytes_per_frame];
    for (uint64_t done = 0; done < count;) {
        uint64_t n = std::min<uint64_t>(count - done, sizeof block / bytes_per_frame);
        for (uint64_t i = 0; i < n; i++) {
            put16(block + 4 * i, static_cast<uint16_t>(frames[done + i].left));
            put16(block + 4 * i + 2, static_cast<uint16_t>(frames[done + i].right));
        }
        size_t written = write_until_quit(wav.fd, block, n * bytes_per_frame);
        // Whole frames only: a torn frame at the end is cut off at the close.
        wav.data_bytes += static_cast<uint32_t>(written - written % bytes_per_frame);
        if (written != n * bytes_per_frame) {
            stop("cannot write");
            return;
        }
        done += n;
    }
    if (full)
        stop("4 GiB of audio in");
}

void wav_close()
{
    if (wav.fd < 0)
        return;
    struct stat info;
    bool regular = fstat(wav.fd, &info) == 0 && S_ISREG(info.st_mode);
    // A pipe or a device cannot take the header again; a file gets the sizes of what is in it.
    if (regular) {
        off_t end = static_cast<off_t>(44 + uint64_t{wav.data_bytes});
        bool ok = (info.st_size <= end || ftruncate(wav.fd, end) == 0) && lseek(wav.fd, 0, SEEK_SET) == 0 &&
                  write_header(wav.data_bytes);
        if (!ok && !wav.stopped)
            std::fprintf(stderr, "warning: cannot write %s\n", wav.path.c_str());
    }
    close(wav.fd);
    wav.fd = -1;
}

uint32_t wav_data_bytes()
{
    return wav.data_bytes;
}

void wav_set_data_bytes(uint32_t bytes)
{
    wav.data_bytes = bytes;
}
