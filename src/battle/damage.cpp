/*
 * Works out and applies the damage of a battle, for members and monsters alike. An attack value
 * and a defence value are rolled or weighed, multiplied by any PowerFactor and subtracted; the
 * result is taken from the target's hit points and announced in the message area. PhysicalDamage
 * serves a member's weapon, ScaledDamage both spells and monsters' attacks. Members are numbered 1
 * to 3 and slots 1 to 3, but where either may be meant a slot is passed as slot + 3. The panel is
 * not redrawn here; the turn loop does that afterwards.
 */
#include "battle/damage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "battle/battle_setup.h"
#include "party/limits.h"
#include "shell/game.h"
#include "shell/tables.h"
#include "ui/frames.h"
#include "ui/portraits.h"

namespace halfstep {

namespace {

// The largest 16-bit value, which lets DamageOf narrow its result without loss.
constexpr int kMaxDamage = 32767;
constexpr int kLastLevel = 99;
constexpr int kGoldWeapon = 30, kExperienceWeapon = 31, kBloodWeapon = 32;

// A made-whole attack or defence value. Only levels of 100 and more, which the data never hold,
// can make the real infinite or undefined; they saturate instead, low enough that a
// PowerFactor's multiple still fits.
std::int64_t Saturated(double whole) {
  // Needs its own test: clamp would hand a NaN back unchanged, and converting that to an integer
  // is undefined.
  if (std::isnan(whole)) return 0;
  return static_cast<std::int64_t>(std::clamp(whole, -1e12, 1e12));
}

// The weighing both rules share: value x (bonus + level + 100) / (100 - level).
double Weighed(double value, int bonus, int level) {
  // The decimal constants keep the division real. Value 20 with bonus 10 at level 10 is 20 * 120 /
  // 90, about 26.67, which PhysicalDamage cuts to 26 and ScaledDamage rounds to 27.
  return value * (bonus + level + 100.0) / (100.0 - level);
}

std::int16_t DamageOf(std::int64_t attack, std::int64_t defence) {
  // A defence stronger than the attack gives 0, so a hit never heals its target.
  return static_cast<std::int16_t>(std::clamp<std::int64_t>(attack - defence, 0, kMaxDamage));
}

std::int64_t PowerFactorOf(const Game& g, int combatant) {
  // Monsters have no PowerFactor, so they count as 1 and leave the product unchanged.
  return combatant < kFirstMonsterCombatant ? g.party[combatant].PowerFactor : 1;
}

MonsterRecord& Slot(Game& g, int slot) { return g.MonsterSlots[slot]; }
PartyMember& Member(Game& g, int m) { return g.party[m]; }

void PrintTakes(Game& g, int row, int slot, int damage) {
  Display& d = g.display;
  d.MoveCursor(row, 9);
  d.PrintText(Slot(g, slot).Name.Trimmed() + " takes");
  d.PrintNumber(static_cast<std::int32_t>(damage));
  d.PrintText("damage");
  d.EndLine();
}

// A hit lowers the slot's hit points, which may go below 0; a monster below 1 is erased.
void WoundMonster(Game& g, int slot, int damage) {
  MonsterRecord& m = Slot(g, slot);
  m.HP = AddSaturated(m.HP, -damage);
  DrawHpBar(g, slot, m.HP, m.MaxHP);
  if (m.HP < 1) EraseMonster(g, slot);
}

std::int16_t SpellDamage(Game& g, int member, int spell, int slot) {
  const SpellDef& s = Spell(g, spell);
  const PartyMember& m = Member(g, member);
  const MonsterRecord& target = Slot(g, slot);
  // Magic power strengthens both sides here, the caster's attack and the target's defence; agility
  // plays no part.
  return ScaledDamage(g, s.PowerMin, s.PowerMax, m.Mpow, m.Level, target.Def, target.Mpow,
                      target.Level, member, slot + 3);
}

void PrintCasts(Game& g, int member, int spell) {
  g.display.PrintAt(17, 9,
                    Member(g, member).Name.Trimmed() + " casts " + Spell(g, spell).Name.Full());
}

void WeaponEffect(Game& g, int member, int damage) {
  PartyMember& m = Member(g, member);
  switch (m.Weapon) {
    case kBloodWeapon:
      // The gain is the damage rolled, not the hit points the monster still had: 50 damage to a
      // monster with 10 left restores 50.
      m.HP = AddSaturated(m.HP, damage);
      break;
    case kExperienceWeapon:
      // Leaves without ClampStats, as nothing has changed.
      if (m.Level >= kLastLevel) return;
      // Added in 64 bits and then capped, since the sum could overflow the 32-bit field. A level
      // gained this way has to wait for the victory screen, where EXPNext is checked.
      m.EXP = static_cast<std::int32_t>(std::min<std::int64_t>(
          static_cast<std::int64_t>(m.EXP) + damage, std::numeric_limits<std::int32_t>::max()));
      break;
    case kGoldWeapon:
      g.state.Gold += static_cast<float>(damage);
      break;
    default:
      return;
  }
  ClampStats(g);
}

bool AnyMemberStanding(const Game& g) {
  for (int m = 1; m <= 3; ++m) {
    if (g.party[m].HP > 0) return true;
  }
  return false;
}

int RandomLivingMember(Game& g) {
  int j = 0;
  // Draws again until a standing member comes up, so each of them is equally likely. At least one
  // must be standing or the loop would not end; MonsterTurn checks this before any attack.
  do j = g.chance.Whole(1, 3);
  while (g.party[j].HP <= 0);
  return j;
}

// The low and high ends of a monster's attack, and whether it is weighed by magic.
struct Attack {
  int low, high;
  bool magical;
};

void HitMember(Game& g, int slot, int member, int row, const Attack& attack) {
  const MonsterRecord& monster = Slot(g, slot);
  PartyMember& m = Member(g, member);
  // A magical attack sets magic power against magic power; any other sets the monster's strength
  // against the member's agility.
  int bonus = attack.magical ? monster.Mpow : monster.Str;
  int defenceBonus = attack.magical ? m.Mpow : m.Agi;
  std::int16_t damage = ScaledDamage(g, attack.low, attack.high, bonus, monster.Level, m.Def,
                                     defenceBonus, m.Level, slot + 3, member);
  Display& d = g.display;
  d.MoveCursor(row, 9);
  d.PrintText(m.Name.Trimmed() + " takes ");
  d.PrintNumber(static_cast<std::int32_t>(damage));
  d.PrintText(" damage");
  d.EndLine();
  // Members stop at 0, unlike monsters, whose hit points may go below it.
  m.HP = static_cast<std::int16_t>(std::max(m.HP - damage, 0));
}

void SpecialAttack(Game& g, int slot, int which) {
  const MonsterRecord& monster = Slot(g, slot);
  bool first = which == 1;
  const FixedText<12>& name = first ? monster.Skill1Name : monster.Skill2Name;
  Attack attack{first ? monster.Skill1Min : monster.Skill2Min,
                first ? monster.Skill1Max : monster.Skill2Max,
                (first ? monster.Skill1Magic : monster.Skill2Magic) != 0};
  g.display.PrintAt(17, 9, monster.Name.Trimmed() + " does " + name.Full());
  if ((first ? monster.Skill1Single : monster.Skill2Single) == 0) {
    for (int j = 1; j <= 3; ++j) {
      // Each member has a fixed row, 18 to 20, so a fallen one leaves a gap, and each standing one
      // gets a damage roll of their own.
      if (g.party[j].HP > 0) HitMember(g, slot, j, 17 + j, attack);
    }
  } else {
    HitMember(g, slot, RandomLivingMember(g), 18, attack);
  }
}

void PlainAttack(Game& g, int slot) {
  const MonsterRecord& monster = Slot(g, slot);
  g.display.PrintAt(17, 9, monster.Name.Trimmed() + " attacks ");
  HitMember(g, slot, RandomLivingMember(g), 18, {monster.AttackMin, monster.AttackMax, false});
}

}  // namespace

std::int16_t PhysicalDamage(Game& g, int member, int slot) {
  const PartyMember& m = Member(g, member);
  const MonsterRecord& target = Slot(g, slot);
  // The attack depends on the member's OffMin and OffMax alone; level weighs only on the defence.
  std::int64_t attack =
      Saturated(std::floor(static_cast<double>(g.chance.Random()) * (m.OffMax - m.OffMin))) +
      m.OffMin;
  std::int64_t defence = Saturated(std::floor(Weighed(target.Def, target.Agi, target.Level)));
  // The factor multiplies the attack before the defence comes off. Attack 15 with PowerFactor 2
  // against defence 26 does 4, where the plain attack would do nothing.
  return DamageOf(attack * m.PowerFactor, defence);
}

std::int16_t ScaledDamage(Game& g, int low, int high, int bonus, int level, int defence,
                          int defenceBonus, int defenceLevel, int attacker, int defender) {
  // Base 15 with bonus 10 at level 10 makes attack 20; defence 8 with bonus 0 at level 20 makes
  // guard 12, so 8 damage. A defender with PowerFactor 2 has guard 24 and takes none.
  double base = low + std::nearbyint(static_cast<double>(g.chance.Random()) * (high - low));
  std::int64_t attack = Saturated(std::nearbyint(Weighed(base, bonus, level)));
  std::int64_t guard = Saturated(std::nearbyint(Weighed(defence, defenceBonus, defenceLevel)));
  return DamageOf(attack * PowerFactorOf(g, attacker), guard * PowerFactorOf(g, defender));
}

void ShowAttackMessage(Game& g, int slot, int member, int damage) {
  const MonsterRecord& monster = Slot(g, slot);
  g.display.PrintAt(17, 9, Member(g, member).Name.Trimmed() + " attacks " + monster.Name.Full());
  PrintTakes(g, 18, slot, damage);
}

void ShowCorpseKick(Game& g, int slot, int member) {
  g.display.PrintAt(17, 9, Member(g, member).Name.Trimmed() + " is rude and kicks");
  g.display.PrintAt(18, 9, Slot(g, slot).Name.Trimmed() + "'s corpse");
}

void FightMonster(Game& g, int member, int slot) {
  std::int16_t damage = PhysicalDamage(g, member, slot);
  WoundMonster(g, slot, damage);
  ShowAttackMessage(g, slot, member, damage);
  // Uses the same damage figure as the wound and the message; a second roll would make them
  // disagree.
  WeaponEffect(g, member, damage);
}

void CastAtMonster(Game& g, int member, int spell, int slot) {
  PrintCasts(g, member, spell);
  std::int16_t damage = SpellDamage(g, member, spell, slot);
  PrintTakes(g, 18, slot, damage);
  WoundMonster(g, slot, damage);
}

void CastAtAllMonsters(Game& g, int member, int spell) {
  PrintCasts(g, member, spell);
  for (int slot = 1; slot <= kMonsterSlotCount; ++slot) {
    // Passes over dead monsters and unused slots alike, since both have no hit points.
    if (Slot(g, slot).HP <= 0) continue;
    std::int16_t damage = SpellDamage(g, member, spell, slot);
    PrintTakes(g, 17 + slot, slot, damage);
    WoundMonster(g, slot, damage);
  }
}

void MonsterTurn(Game& g, int slot) {
  const MonsterRecord& monster = Slot(g, slot);
  // Dead monsters and unused slots keep their place in the turn order; their turns pass without a
  // message or a key press.
  if (monster.HP <= 0) return;
  // Only a party that entered the battle already fallen has no one to hit; its defeat follows at
  // the end of this turn.
  if (!AnyMemberStanding(g)) return;
  int roll = g.chance.Whole(1, 100);
  // Skill2Chance is a limit on the same roll, not a chance added to the first. With 30 and 50,
  // rolls 1 to 29 use the first skill and 31 to 49 the second; 30 itself and 50 to 100 are plain
  // attacks.
  if (monster.Skill1Chance > roll) {
    SpecialAttack(g, slot, 1);
  } else if (monster.Skill2Chance > roll && monster.Skill1Chance < roll) {
    SpecialAttack(g, slot, 2);
  } else {
    PlainAttack(g, slot);
  }
  DrawSeparatorLine(g);
  // Holds the messages until a key is pressed, because EndOfTurn clears the message area straight
  // after.
  WaitForCommandKey(g);
}

}  // namespace halfstep
