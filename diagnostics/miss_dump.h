// The miss-dump file behind dump_misses: reading an old list, formatting the merged one and
// putting it in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// One line of the file as strtoul reads it in base 16 on a 32-bit unsigned long: leading
// blanks, a sign and a 0x prefix accepted; beyond 32 bits it saturates. False when no digit
// was read.
bool parse_miss_line(const char* line, uint32_t* value);

// Whether a line of an old miss dump is an entry: up to eight hexadecimal digits between
// optional blanks, or no digit at all (a blank line). The merge also takes a line of more
// than 62 characters, or one with a NUL byte, for no entry.
bool is_entry_line(const char* line);

// Appends every value the stream lists, read in pieces of at most 63 bytes (a longer line
// comes in several pieces, each parsed alone).
void read_miss_list(FILE* file, std::vector<uint32_t>& values);

// Sorts the values and formats each once as a "%06X" line; stores the number of lines.
std::string format_miss_list(std::vector<uint32_t>& values, size_t* lines);

// Merges the values into the file at path and writes the sorted list; the lines written, or
// -1. Symbolic links, dangling ones too, are followed to the file they name. A regular file
// holding a line that is not an entry is left as it was, with an error line. A regular file
// gets its old list merged and is replaced by a new file beside it (keeping its mode and
// owner), or rewritten in place where no new file can take its place; a device or a pipe is
// only written, with this run's values, never read. What the user may not write, or a pipe
// without a reader, is left alone.
int64_t merge_miss_file(const char* path, const uint32_t* values, size_t count);
