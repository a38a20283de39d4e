// The demo's pictures without the one readout that shows the 68000's clocks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The pixels of a 320 x 224 screenshot with the demo's readout of the line counter as the
// vertical blank read it ("VBL", three digits at text row 6, columns 27-29) blanked: a native
// run's clocks may differ from the interpreter's, and this readout shows them. Empty when the
// file is no such picture.
std::vector<uint32_t> picture_without_clock_readout(const std::string& path);
