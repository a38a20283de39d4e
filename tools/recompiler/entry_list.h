// The entry list: one 68000 address a line as six or more hexadecimal digits, the format of
// the --dump-misses file.
#pragma once

#include <string>
#include <vector>

#include "tools/recompiler/rom_image.h"

namespace recompiler {

// Appends the file's addresses to `out`. A missing file, or a line that is not an address,
// prints an error line and returns false. Blank lines are skipped.
bool read_entry_list(const std::string& path, std::vector<u32>& out);

}  // namespace recompiler
