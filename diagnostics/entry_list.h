// The entry list: one 68000 address a line, written "%06X". The --dump-misses file is one, and
// the translator reads it back with --entries; both read it here, with the same messages.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// One line without its line end: blanks around it, an optional 0x or 0X, then 1 to 8
// hexadecimal digits. False when it is not an address (a blank line is not one either).
bool parse_entry_line(const std::string& line, uint32_t* value);

// Appends the addresses of the open stream; blank lines are skipped. Each line that is not an
// address prints "NAME:N: not an address: 'TEXT'\n" and is skipped; returns how many there were.
size_t read_entry_lines(FILE* file, const char* name, std::vector<uint32_t>& values);

// True when the file fstat described is the device /dev/null names: an empty list, or an
// empty script.
bool is_null_device(const struct stat& info);

// What read_regular_entry_file found at a path.
enum class entry_file { read, cannot_open, null_device, not_regular, read_error };

// Appends the addresses of the regular file at path, its lines named `name` in the messages of
// read_entry_lines; *bad gets how many were not addresses. The open waits for no pipe's writer
// and takes no terminal; it prints nothing else. read_error when a read failed part-way.
entry_file read_regular_entry_file(const char* path, const char* name, std::vector<uint32_t>& values,
                                   size_t* bad);

// Reads the list in the file at path: a regular file, or /dev/null as an empty list. Prints
// "error: cannot open PATH\n", or "error: PATH is not a regular file\n" for a directory, a
// device or a pipe, and returns false; false too when a line is not an address (reported as
// above).
bool read_entry_file(const char* path, std::vector<uint32_t>& values);
