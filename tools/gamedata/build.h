// Building a gamedata directory from its sources, and dumping one back into sources.
#pragma once

#include <string>
#include <vector>

#include "file_set.h"

namespace halfstep {

struct BuildResult {
  FileSet gamedata;  // every gamedata file, by name
  std::vector<std::string> warnings;
};

// Builds every gamedata file from a source tree. A source that is absent builds its files'
// defaults (placeholders for art) with a warning; any error in a source throws BuildFailed
// with every error found.
BuildResult Build(const FileSet& sources);

// Turns a gamedata set into sources that build to the same files: the same bytes for binary
// files, the same numbers in the same order for number lists. A missing or malformed file is
// a DataError.
FileSet Dump(const FileSet& gamedata);

}  // namespace halfstep
