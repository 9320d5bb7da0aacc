// A battle: the turn loop from the monsters' appearance to the party's escape, win or fall, and
// the party's commands Fight, Magic, Item and Run.
#pragma once

#include <array>
#include <cstdint>

namespace halfstep {

class Game;

// The values of BattleOutcome when a battle ends.
inline constexpr std::int16_t kBattleEscaped = 1, kBattleWon = 2, kBattleFallen = 3;

// fixedMonster 0 is a random encounter from the area's table; k >= 1 is a fight against monster
// record k alone. Sets BattleOutcome: 1 escaped, 2 won, 3 the whole party fell.
void RunBattle(Game& g, int fixedMonster);

// The six combatants (1..3 members, 4..6 monster slots) from the highest agility to the lowest;
// equal agilities keep their numbering order.
std::array<std::int16_t, 6> SortTurnOrder(std::array<std::int16_t, 6> agilities);

// The four command words and the line beside them, left in the title colour.
void ShowCommandWords(Game& g);
// "<name>'s turn to attack" for member m.
void ShowTurnBanner(Game& g, int member);
// Side 0 lists monster slots 1..count, any other side the three members. Answers the target
// 1..count, or 0 when the player backs out.
int ChooseTarget(Game& g, int count, int side);

}  // namespace halfstep
