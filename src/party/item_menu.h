// The ITEM screen of the party menu: the inventory list, and using an item on the members.
#pragma once

namespace halfstep {

class Game;

// Lists the inventory; a usable item chosen is used on the members picked beside the party
// column until S or until its slot is used up. S on the list returns to the party menu.
void ItemMenu(Game& g);

}  // namespace halfstep
