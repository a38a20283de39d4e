// Memory that cannot be had ends the run with a line and status 1, never a silent abort.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <new>

[[noreturn]] inline void out_of_memory()
{
    std::fputs("error: out of memory\n", stderr);
    std::exit(1);
}

// Makes every failed C++ allocation end the run that way.
inline void install_out_of_memory_handler()
{
    std::set_new_handler(out_of_memory);
}
