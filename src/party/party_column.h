// The pieces the party screens share: the column of names, HP and MP beside the item and magic
// screens, and the two pickers that choose a member.
#pragma once

namespace halfstep {

class Game;

// Name, HP and MP of members 1..3 on rows 11 to 21 from column 4.
void ShowPartyVitals(Game& g);
// The cursor beside the three names of the party menu's panel: member 1..3, or 0 for S.
int PickMember(Game& g);
// The cursor beside the party column: member 1..3, or 0 for S. The item screen runs it with a
// row span of 8, the magic screen with 6; both reach rows 11, 15 and 19 only.
int PickTarget(Game& g, int rowSpan);

}  // namespace halfstep
