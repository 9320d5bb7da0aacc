// The start of a battle: choosing the monsters and drawing the battle screen, and the drawing
// operations the rest of the battle reuses (monster pictures, hit-point bars, the party panel).
#pragma once

namespace halfstep {

class Game;

// Combatant numbers: 1..3 are the members, 4..6 monster slots 1..3.
inline constexpr int kFirstMonsterCombatant = 4;
inline constexpr int kMonsterSlotCount = 3;

// fixedMonster 0 picks one to three monsters from the area's encounter record; k >= 1 puts
// monster number k - 1 alone in slot 1. Fills the slots and draws the battle screen.
void SetUpBattle(Game& g, int fixedMonster);
// The background chosen by the tile under the party and the area, built up in ten sweeps of
// every ninth row, each sweep shown as it is drawn.
void DrawBattleBackground(Game& g);
// Monster picture n in a slot's place; its zero bytes are transparent.
void DrawMonster(Game& g, int monsterNumber, int slot);
// Colour 0 over every drawn pixel of the slot monster's picture.
void EraseMonster(Game& g, int slot);
// A slot's hit-point bar: 91 pixels when full, empty at 0 or fewer hit points.
void DrawHpBar(Game& g, int slot, int hp, int maxHp);
// Names, hit points and magic points of the three members on rows 21 to 24.
void DrawBattleStatus(Game& g);
// Blanks the message area, text rows 17 to 20 from column 9.
void ClearMessageArea(Game& g);

}  // namespace halfstep
