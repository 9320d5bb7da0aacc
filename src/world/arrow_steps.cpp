/*
 * The key is looked up in a table of four arrows, and the matching row's step and facing are
 * applied to the position.
 */
#include "world/arrow_steps.h"

#include <array>

#include "host/host.h"
#include "shell/records.h"

namespace halfstep {

namespace {

struct Arrow {
  const std::string& key;
  int dx, dy;
  std::int16_t facing;
};

const std::array<Arrow, 4> kArrows{{{kKeyUp, 0, -1, kFacingUp},
                                    {kKeyDown, 0, 1, kFacingDown},
                                    {kKeyLeft, -1, 0, kFacingLeft},
                                    {kKeyRight, 1, 0, kFacingRight}}};

}  // namespace

// The result is not held to the grid: left from X 0 gives -1, which RideLoop takes as crossing the
// screen's edge.
bool TakeArrowStep(PositionBlock& p, const std::string& key) {
  for (const Arrow& arrow : kArrows) {
    if (key != arrow.key) continue;
    p.X = static_cast<std::int16_t>(p.X + arrow.dx);
    p.Y = static_cast<std::int16_t>(p.Y + arrow.dy);
    p.Facing = arrow.facing;
    return true;
  }
  return false;
}

}  // namespace halfstep
