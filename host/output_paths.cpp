/*
 * Lists the files a run will read and write, each with a role for the messages, and reports an
 * output that would land on an input or on another output. input_files and output_files build the
 * lists from the options, and check_output_paths compares file identities rather than path text.
 * parse_options has to fill the options first, because bios_path is joined into file names and
 * must not be null.
 */
#include "host/output_paths.h"

#include <cstdio>

#include "core/output_file.h"
#include "core/rom_loader.h"
#include "host/options.h"

namespace {

named_file rom(const char* dir, const char* name)
{
    return {"the ROM file", std::string(dir) + "/" + name};
}

}  // namespace

std::vector<named_file> input_files(const run_options& options, const struct game_layout* layout)
{
    const char* game = options.rom_path;
    const char* system = options.bios_path;
    std::vector<named_file> files;
    for (const program_rom_entry& entry : listed_program_entries(layout))
        files.push_back(rom(game, entry.file));
    // bios_file is joined to the system directory like the fixed names: "--bios x.bin" with
    // "--bios-path b" gives "b/x.bin".
    for (const char* name : {options.bios_file, board_fix_file, system_sound_file, shrink_table_file})
        files.push_back(rom(system, name));
    for (const sprite_rom_pair& pair : listed_sprite_pairs(layout)) {
        files.push_back(rom(game, pair.first));
        if (pair.second)  // a pair without it is refused by the loader
            files.push_back(rom(game, pair.second));
    }
    for (const char* name : {layout->fix_rom, layout->sound_rom})
        files.push_back(rom(game, name));
    for (const char* name : listed_sample_roms(layout))
        files.push_back(rom(game, name));
    if (options.input_path)
        files.push_back({"the input script", options.input_path});
    return files;
}

std::vector<named_file> output_files(const run_options& options)
{
    std::vector<named_file> files;
    if (options.wav_path)
        files.push_back({"the WAV file", options.wav_path});
    if (options.record_path)
        files.push_back({"the recording", options.record_path});
    if (options.dump_misses_path)
        files.push_back({"the miss dump", options.dump_misses_path});
    // The frame number goes into the role so that a message tells one screenshot from another. The
    // last member marks the entry as a screenshot for check_output_paths.
    for (int i = 0; i < options.screenshot_count; i++)
        files.push_back({"the screenshot of frame " + std::to_string(options.screenshots[i].frame),
                         options.screenshots[i].path, true});
    return files;
}

int check_output_paths(const std::vector<named_file>& inputs, const std::vector<named_file>& outputs)
{
    // An input that cannot be found is no file an output could replace.
    std::vector<file_identity> input_ids(inputs.size()), output_ids(outputs.size());
    std::vector<bool> input_found(inputs.size()), output_found(outputs.size());
    for (size_t i = 0; i < inputs.size(); i++)
        input_found[i] = identify_path(inputs[i].path.c_str(), &input_ids[i]) && input_ids[i].name.empty();
    // Unlike an input, an output counts even when its identity carries a name.
    for (size_t i = 0; i < outputs.size(); i++)
        output_found[i] = identify_path(outputs[i].path.c_str(), &output_ids[i]);
    const auto clash = [](const named_file& output, const named_file& other) {
        std::fprintf(stderr, "error: %s %s is also %s %s\n", output.role.c_str(), output.path.c_str(),
                     other.role.c_str(), other.path.c_str());
        return -1;
    };
    for (size_t o = 0; o < outputs.size(); o++) {
        if (!output_found[o])
            continue;
        for (size_t i = 0; i < inputs.size(); i++)
            if (input_found[i] && same_file(output_ids[o], input_ids[i]))
                return clash(outputs[o], inputs[i]);
        // p stays below o, so each pair is met once and the earlier output is named first: with a
        // WAV file and a recording on one path, o is 1, p is 0 and the message starts with the WAV
        // file. Two screenshots may share a path.
        for (size_t p = 0; p < o; p++)
            if (output_found[p] && !(outputs[o].screenshot && outputs[p].screenshot) &&
                same_file(output_ids[o], output_ids[p]))
                return clash(outputs[p], outputs[o]);
    }
    return 0;
}
