// loop_rom LENGTH OUT: writes the loop of loop_code.h as a flat 68000 binary.
#include <cstdio>
#include <cstdlib>

#include "tests/recompiler/loop_code.h"

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const std::vector<uint8_t> code = loop_program(std::atoi(argv[1]));
    std::FILE* f = std::fopen(argv[2], "wb");
    if (!f)
        return 1;
    const bool ok = std::fwrite(code.data(), 1, code.size(), f) == code.size();
    return std::fclose(f) == 0 && ok ? 0 : 1;
}
