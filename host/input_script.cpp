#include "host/input_script.h"

std::vector<script_entry> script_entries;

int read_input_script(const char* input_path)
{
    script_entries.clear();
    return 0;
}

void apply_script(int32_t frame_number, input_state* state)
{
}
