/*
 * Parses hexadecimal addresses line by line onto the end of the caller's vector, stopping at the
 * first bad line and reporting its number.
 */
#include "tools/recompiler/entry_list.h"

#include <cctype>
#include <cstdio>
#include <fstream>

namespace recompiler {

bool read_entry_list(const std::string& path, std::vector<u32>& out)
{
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "error: cannot open %s\n", path.c_str());
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        number++;
        // Takes off trailing white space, including the CR of a CRLF file; leading space stays and
        // fails the digit test.
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())))
            line.pop_back();
        if (line.empty())
            continue;
        u32 value = 0;
        // Eight digits fill a u32; a ninth would push the first one out of the top.
        bool ok = line.size() <= 8;
        for (char ch : line) {
            const int digit = std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0'
                              : ch >= 'A' && ch <= 'F'                     ? ch - 'A' + 10
                              : ch >= 'a' && ch <= 'f'                     ? ch - 'a' + 10
                                                                           : -1;
            if (digit < 0)
                ok = false;
            value = value << 4 | u32(digit & 15);
        }
        if (!ok) {
            std::fprintf(stderr, "%s:%d: not an address: '%s'\n", path.c_str(), number, line.c_str());
            return false;
        }
        // Addresses read before a bad line stay in `out` even when the result is false.
        out.push_back(value);
    }
    return true;
}

}  // namespace recompiler
