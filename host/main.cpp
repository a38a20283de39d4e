// skelvane: runs Duskwarden II - Tidebound Oath on the Quorvex machine.
#include "core/rom_loader.h"
#include "host/runtime.h"
#include "recompiled/recompiled_entries.h"

int main(int argc, char** argv)
{
    return runtime_main(argc, argv, &game_layout, recompiled_entries, recompiled_entry_count,
                        recompiled_sources, recompiled_source_count);
}
