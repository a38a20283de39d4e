// A program that installs the crash report and then faults on purpose, in the way its one
// argument names. Before the fault it prints "fault line N" with the source line of the
// faulting statement. Built without sanitizers, which would catch the faults first.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/crash_report.h"

#define ANNOUNCE() (std::printf("fault line %d\n", __LINE__ + 1), std::fflush(stdout))

namespace probe {

volatile int sink;

__attribute__((noinline)) void write_through(int* pointer)
{
    ANNOUNCE();
    *pointer = 1;
}

__attribute__((noinline)) int divide(int by)
{
    ANNOUNCE();
    return 1000 / by;
}

__attribute__((noinline)) void illegal()
{
    ANNOUNCE();
    __builtin_trap();
}

// Reads a mapped page that lies beyond the end of its (empty) file.
__attribute__((noinline)) void read_past_file_end(const volatile char* page)
{
    ANNOUNCE();
    sink = page[0];
}

// Recurses depth times, then writes through a null pointer.
__attribute__((noinline)) int descend(int depth)
{
    if (depth == 0) {
        write_through(nullptr);
        return 0;
    }
    return descend(depth - 1) + 1;
}

// Recurses until the stack runs out, long before the limit.
volatile int depth_limit = 1 << 30;

__attribute__((noinline)) int overflow(int depth)
{
    volatile char frame[512];
    frame[0] = static_cast<char>(depth);
    if (depth == depth_limit)
        return 0;
    return overflow(depth + 1) + frame[0];
}

// Calls machine code that no symbol covers; it writes to address 0.
void run_anonymous_code()
{
    static const unsigned char code[] = {0xC7, 0x04, 0x25, 0, 0, 0, 0, 1, 0, 0, 0,  // mov dword [0], 1
                                         0xC3};                                     // ret
    void* page = mmap(nullptr, 4096, PROT_READ | PROT_WRITE | PROT_EXEC, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED)
        std::exit(3);
    std::memcpy(page, code, sizeof code);
    reinterpret_cast<void (*)()>(page)();
}

}  // namespace probe

int main(int argc, char** argv)
{
    install_crash_handler();
    std::string mode = argc > 1 ? argv[1] : "";
    volatile int zero = 0;
    int* volatile null = nullptr;
    if (mode == "access")
        probe::write_through(null);
    else if (mode == "divide")
        probe::sink = probe::divide(zero);
    else if (mode == "illegal")
        probe::illegal();
    else if (mode == "bus") {
        char name[] = "/tmp/crash_probe_XXXXXX";
        int fd = mkstemp(name);
        unlink(name);
        void* page = mmap(nullptr, 4096, PROT_READ, MAP_SHARED, fd, 0);
        if (page == MAP_FAILED)
            return 3;
        probe::read_past_file_end(static_cast<const char*>(page));
    } else if (mode == "deep")
        probe::descend(40);
    else if (mode == "overflow")
        probe::sink = probe::overflow(0);
    else if (mode == "anonymous")
        probe::run_anonymous_code();
    return 2;
}
