// Scripted input: text lines that press the machine's buttons on given frames.
//   N word          frames N to N + 5
//   FIRST-LAST word frames FIRST to LAST
// where word is button names joined by "+", and "#" starts a comment.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

struct input_state;

struct script_entry {
    int32_t first_frame;  // inclusive
    int32_t last_frame;   // inclusive
    uint8_t buttons[10];  // ORed into the ten bytes of input_state
};

extern std::vector<script_entry> script_entries;  // in file order

// Reads the whole script, replacing any earlier entries. Returns 0, or -1 after printing
// "error: cannot open PATH" or "PATH:LINE: unknown button 'NAME'" (bytes of NAME that are not
// printable ASCII as \xHH). A directory, a device other than /dev/null (which is an empty
// script) or a file whose reading fails cannot be opened.
int read_input_script(const char* input_path);

// As read_input_script, from a stream already open (left open); input_path names it in the
// messages.
int read_input_stream(FILE* file, const char* input_path);

// ORs every entry whose range holds frame_number into state.
void apply_script(int64_t frame_number, input_state* state);
