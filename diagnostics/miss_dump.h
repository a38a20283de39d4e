// The miss-dump file behind dump_misses: reading an old list, formatting the merged one and
// putting it in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Sorts the values and formats each once as a "%06X" line; stores the number of lines.
std::string format_miss_list(std::vector<uint32_t>& values, size_t* lines);

// Merges the values into the file at path and writes the sorted list; the lines written, or
// -1. Symbolic links, dangling ones too, are followed to the file they name. A regular file
// gets its old list merged (read as an entry list, diagnostics/entry_list.h) and is replaced by
// a new file beside it (keeping its mode and owner), or rewritten in place where no new file
// can take its place; a device or a pipe is only written, with this run's values, never read.
// What the user may not write, or a pipe without a reader, is left alone. A regular file with a line that is not an address is no
// miss dump: its lines are reported, then "error: PATH holds lines that are not entry points;
// it is left as it was", and it stays as it was.
int64_t merge_miss_file(const char* path, const uint32_t* values, size_t count);
