// Reading the text grid back off the screen, for replays, tests and tools.
#pragma once

#include <string>

#include "host/host.h"

namespace halfstep {

// 25 lines of 40 characters, each ended by a line feed. A cell whose set pixels form exactly
// one glyph of the font in one colour over colour 0 shows that character (printable ASCII when
// several codes share the shape), an all-zero cell a blank, any other cell '~'.
std::string ScreenText(const Frame& frame);

}  // namespace halfstep
