#include "party/field_menu.h"

#include "shell/game.h"
#include "world/map_screen.h"

namespace halfstep {

// Placeholder until the party menu is built: it closes at once and redraws the map.
void FieldMenu(Game& g) { LoadMapScreen(g); }

}  // namespace halfstep
