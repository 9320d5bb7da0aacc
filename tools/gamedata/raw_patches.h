// raw.txt: the bytes of binary gamedata files that the other sources do not describe (slack in
// a slot, a field the game never reads, a file longer or shorter than the records it holds).
// Dump writes it for data that needs it; the shipped content has none.
#pragma once

#include <string>
#include <string_view>

#include "diagnostics.h"
#include "file_set.h"

namespace halfstep {

inline constexpr const char* kRawFile = "raw.txt";

// Lines `FILE size N` (the file is cut or extended with zeros to N bytes) and
// `FILE at OFFSET HEX` (the bytes from OFFSET are replaced), applied in order.
void ApplyRawPatches(const std::string& file, std::string_view text, Diagnostics& diag,
                     FileSet& gamedata);

// The raw.txt that turns `built` into `wanted`, file by file (number-list files are left out:
// only their numbers count). Empty when nothing differs.
std::string RawPatches(const FileSet& built, const FileSet& wanted);

}  // namespace halfstep
