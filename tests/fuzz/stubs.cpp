// The run's miss list, which dump_misses reads; the fuzz targets link miss_dump.cpp without
// the rest of the statistics.
#include "diagnostics/exec_stats.h"

uint64_t miss_count = 0;
uint32_t misses[miss_capacity];
