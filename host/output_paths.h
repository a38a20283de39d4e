// The start-up check that no output replaces an input or another output: every output path
// is compared, by device and inode, with every input file and with the other outputs.
#pragma once

#include <string>
#include <vector>

struct run_options;
struct game_layout;

// A file the run reads or writes, with the words that name its role in a message
// ("the input script", "the WAV file").
struct named_file {
    std::string role;
    std::string path;
    bool screenshot = false;  // two screenshots may share a path: the later one wins
};

// The files the run reads: every ROM file of the set and the input script.
std::vector<named_file> input_files(const run_options& options, const struct game_layout* layout);

// The files the run writes: the WAV file, the recording, the miss dump, each screenshot.
std::vector<named_file> output_files(const run_options& options);

// 0, or -1 after one line "error: ROLE PATH is also ROLE PATH" for the first clash.
int check_output_paths(const std::vector<named_file>& inputs, const std::vector<named_file>& outputs);
