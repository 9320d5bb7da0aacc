// The invariants the game relies on, proved over a whole gamedata set.
#pragma once

#include "file_set.h"
#include "gamedata_view.h"
#include "reach.h"

namespace halfstep {

struct CheckResult {
  Violations violations;
  Reach reach;
};

// Reads the set, walks the world from a new game and checks every invariant; never throws on
// bad data: whatever is wrong is a violation.
CheckResult CheckGamedata(const FileSet& gamedata);

}  // namespace halfstep
