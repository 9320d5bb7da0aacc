/*
 * Picks one battle command for the member whose turn it is, trying in a fixed order care for the
 * fallen or endangered, running, a strengthening spell, and last the better of the best blow and
 * the best attack spell. All of these weigh expected damage, worked out from the averages of the
 * power ranges, and Danger turns the same sums round to tell how hard the monsters can hit back.
 * Nothing is kept between calls: each choice is computed afresh from the game and the monster
 * slots.
 */
#include "app/autoplay/battle_policy.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "app/autoplay/party_policy.h"
#include "shell/game.h"
#include "shell/tables.h"

namespace halfstep {

namespace {

constexpr int kValorSpell = 19;
// A member is healed when one hit could fell it (with this margin), or when it is below this
// share of its hit points; a heal must restore at least this share of that hit to be worth
// a turn that could strike instead.
constexpr double kRiskMargin = 1.15;
constexpr double kHealBelow = 0.2;
constexpr double kWorthyHeal = 0.6;
// A spell must beat a blow by this much to be worth its magic.
constexpr double kSpellWorth = 1.25;

// Bonus and level add percent, and level also shrinks the divisor: 50 with bonus 20 at level 10
// gives 50 * 130 / 90, about 72. The level must stay below 100, where the divisor reaches zero.
double Scaled(double value, int bonus, int level) {
  return value * (bonus + level + 100) / (100 - level);
}

// Magic a member keeps for healing: two casts of its cheapest heal.
int HealReserve(const Game& g, int member) {
  const PartyMember& m = g.party[member];
  // Zero stands for no heal found yet, so a member without a healing spell reserves nothing.
  int cheapest = 0;
  for (int slot = 0; slot <= 10; ++slot) {
    if (m.LearnLevel[slot] > m.Level) continue;
    int spell = m.SpellId[slot];
    if (!HealsParty(g, spell) || IsRevive(spell)) continue;
    int cost = Spell(g, spell).Cost;
    if (cheapest == 0 || cost < cheapest) cheapest = cost;
  }
  return 2 * cheapest;
}

// How much a blow or spell does against the monster, counting no more than it has left.
double Worth(double damage, const MonsterRecord& monster) {
  // The inner max keeps a monster already below zero from giving a negative worth.
  return std::min<double>(damage, std::max<int>(0, monster.HP));
}

// The living monster to strike: one the blow kills (the strongest such), else the weakest.
int PickMonster(const BattleMonsters& monsters, const std::function<double(int)>& damage) {
  // Stays 0 when no monster lives; callers must handle that.
  int best = 0;
  double bestScore = -1e9;
  for (int slot = 1; slot <= monsters.count; ++slot) {
    if (!monsters.Alive(slot)) continue;
    const MonsterRecord& m = monsters.slots[slot];
    double d = damage(slot);
    // A kill outranks everything else through the 1e6; otherwise the score is minus the hit points
    // left. A blow of 30 scores -20 against 50 HP and -5 against 35 HP, so the second is struck.
    // Ties keep the lower slot.
    double score = d >= m.HP ? 1e6 + m.Level * 100 + m.Str : -m.HP + d;
    if (score > bestScore) {
      bestScore = score;
      best = slot;
    }
  }
  return best;
}

double MonsterHitPoints(const BattleMonsters& monsters) {
  double hp = 0;
  for (int slot = 1; slot <= monsters.count; ++slot) {
    if (monsters.Alive(slot)) hp += monsters.slots[slot].HP;
  }
  return hp;
}

struct Attack {
  BattleChoice choice;
  double worth = 0;
};

Attack BestBlow(const Game& g, int member, const BattleMonsters& monsters) {
  const PartyMember& m = g.party[member];
  auto damage = [&](int slot) { return ExpectedFightDamage(m, monsters.slots[slot]); };
  int target = PickMonster(monsters, damage);
  // With nothing alive the choice still names a monster slot, with a worth of 0.
  if (target == 0) target = 1;
  double worth = monsters.Alive(target) ? Worth(damage(target), monsters.slots[target]) : 0;
  return Attack{{BattleChoice::Fight, 0, target}, worth};
}

// When no spell qualifies, the answer is a default Attack of worth 0, whose target 0 is no
// monster. The strict comparison in ChooseBattleAction keeps it from being chosen.
Attack BestSpell(const Game& g, int member, const BattleMonsters& monsters) {
  const PartyMember& m = g.party[member];
  Attack best;
  int reserve = HealReserve(g, member);
  for (const KnownSpell& known : CastableSpells(g, member, true)) {
    const SpellDef& s = Spell(g, known.spell);
    if (s.TargetSide != 1) continue;
    // Member 3 may spend down to the last point; the others stop at their healing reserve. With a
    // reserve of 6, a spell costing 4 is allowed at 10 MP but not at 9.
    if (m.MP - s.Cost < reserve && member != 3) continue;
    auto damage = [&](int slot) {
      return ExpectedSpellDamage(g, m, known.spell, monsters.slots[slot]);
    };
    if (s.Scope == 1) {
      int target = PickMonster(monsters, damage);
      if (target == 0) continue;
      double worth = Worth(damage(target), monsters.slots[target]);
      if (worth > best.worth) best = Attack{{BattleChoice::Magic, known.slot, target}, worth};
    } else {
      // A spell on the whole group is worth the sum of its capped damage, so it competes directly
      // with the best single target.
      double worth = 0;
      for (int slot = 1; slot <= monsters.count; ++slot) {
        if (monsters.Alive(slot)) worth += Worth(damage(slot), monsters.slots[slot]);
      }
      if (worth > best.worth) best = Attack{{BattleChoice::Magic, known.slot, 1}, worth};
    }
  }
  return best;
}

// Valor on the strongest fighter who lacks it, when the monsters will take many blows.
std::optional<BattleChoice> Strengthen(const Game& g, int member, const BattleMonsters& monsters) {
  std::optional<int> valorSlot;
  for (const KnownSpell& known : CastableSpells(g, member, true)) {
    if (known.spell == kValorSpell) valorSlot = known.slot;
  }
  if (!valorSlot) return std::nullopt;
  int fighter = 0;
  double strongest = 0;
  for (int t = 1; t <= kMembers; ++t) {
    const PartyMember& p = g.party[t];
    // A power factor other than 1 means the member's strength is already altered, so the spell is
    // not spent there again.
    if (p.HP <= 0 || p.PowerFactor != 1) continue;
    double blow = 0;
    for (int slot = 1; slot <= monsters.count; ++slot) {
      if (monsters.Alive(slot)) blow = std::max(blow, ExpectedFightDamage(p, monsters.slots[slot]));
    }
    if (blow > strongest) {
      strongest = blow;
      fighter = t;
    }
  }
  // If the strongest blow does 20, the monsters together need at least 120 hit points. When nobody
  // can do damage, fighter stays 0 and the turn goes to something else.
  if (fighter == 0 || MonsterHitPoints(monsters) < 6 * strongest) return std::nullopt;
  return BattleChoice{BattleChoice::Magic, *valorSlot, fighter};
}

BattleChoice CareChoice(const Care& care) {
  return care.spell ? BattleChoice{BattleChoice::Magic, care.slot, care.target}
                    : BattleChoice{BattleChoice::Item, care.slot, care.target};
}

// With a danger of 40, a member at 46 HP or less is at risk; so is one below 20 of 100 HP, however
// weak the monsters are. The fallen are not counted, as they need raising and not healing.
bool AtRisk(const PartyMember& p, const BattleMonsters& monsters) {
  if (p.HP <= 0) return false;
  return p.HP <= kRiskMargin * Danger(monsters, p) || p.HP < kHealBelow * p.MaxHP;
}

// The fallen raised, then the member nearest to falling healed, by this member's spells or,
// failing them, by the party's items; nothing while nobody is in danger.
std::optional<BattleChoice> BattleCare(const Game& g, int member, const BattleMonsters& monsters) {
  // A fallen member whom neither a spell nor an item can help is passed over, and the search goes
  // on to healing the living.
  for (int t = 1; t <= kMembers; ++t) {
    if (g.party[t].HP > 0) continue;
    for (const KnownSpell& known : CastableSpells(g, member, true)) {
      if (IsRevive(known.spell) && Spell(g, known.spell).Scope == 1)
        return BattleChoice{BattleChoice::Magic, known.slot, t};
    }
    if (auto care = WantedCare(g, 0, true, member, true); care && !care->spell)
      return CareChoice(*care);
  }
  int target = 0, atRisk = 0;
  double worst = 1e9;
  for (int t = 1; t <= kMembers; ++t) {
    const PartyMember& p = g.party[t];
    if (!AtRisk(p, monsters)) continue;
    ++atRisk;
    // The lowest ratio of hit points to danger is nearest to falling. The floor of 1 avoids
    // dividing by zero for a member at risk merely through low hit points.
    double share = p.HP / std::max(1.0, Danger(monsters, p));
    if (share < worst) {
      worst = share;
      target = t;
    }
  }
  if (target == 0) return std::nullopt;
  const PartyMember& hurt = g.party[target];
  // The heal that puts the member just past the risk margin: danger 40 and 30 HP give 46 - 30 + 1
  // = 17. It can be negative when only the low share of hit points raised the alarm; then the
  // cheapest heal wins.
  double need = kRiskMargin * Danger(monsters, hurt) - hurt.HP + 1;
  std::optional<BattleChoice> best;
  double bestScore = -1e9;
  for (const KnownSpell& known : CastableSpells(g, member, true)) {
    if (!HealsParty(g, known.spell) || IsRevive(known.spell)) continue;
    const SpellDef& s = Spell(g, known.spell);
    // A heal for the whole party is considered only when at least two members are at risk.
    if (s.Scope != 1 && atRisk < 2) continue;
    double heal = ExpectedHeal(g, member, known.spell);
    // For a need of 17 against a danger of 40, a heal below 10.2 is not worth the turn.
    if (heal < kWorthyHeal * std::min(need, Danger(monsters, hurt))) continue;
    // Enough to lift the member out of danger, as cheaply as may be; else the biggest heal.
    double score = heal >= need ? 1e6 - s.Cost : heal;
    if (score > bestScore) {
      bestScore = score;
      best = BattleChoice{BattleChoice::Magic, known.slot, s.Scope == 1 ? target : 1};
    }
  }
  if (best) return best;
  if (auto care = WantedCare(g, 2.0, true, member, true); care && !care->spell) {
    // The item goes to the member found nearest to falling, whatever target came with the
    // suggestion.
    care->target = target;
    return CareChoice(*care);
  }
  return std::nullopt;
}

}  // namespace

// OffMax itself is left out of the average: 10 to 15 gives 12. Equal or reversed bounds fall back
// to OffMin. The guard is cut to a whole number here, unlike in the other estimates.
double ExpectedFightDamage(const PartyMember& m, const MonsterRecord& monster) {
  double blow = m.OffMax > m.OffMin ? (m.OffMin + m.OffMax - 1) / 2.0 : m.OffMin;
  blow *= m.PowerFactor;
  double guard = static_cast<int>(Scaled(monster.Def, monster.Agi, monster.Level));
  return std::max(0.0, blow - guard);
}

// Magic power takes the place of agility in the monster's guard, and the caster's power factor
// multiplies the attack after scaling.
double ExpectedSpellDamage(const Game& g, const PartyMember& m, int spell,
                           const MonsterRecord& monster) {
  const SpellDef& s = Spell(g, spell);
  double attack = Scaled((s.PowerMin + s.PowerMax) / 2.0, m.Mpow, m.Level) * m.PowerFactor;
  double guard = Scaled(monster.Def, monster.Mpow, monster.Level);
  return std::max(0.0, attack - guard);
}

// The target's power factor multiplies its guard, so a strengthened member also counts as harder
// to hurt.
double ExpectedMonsterBlow(const MonsterRecord& monster, const PartyMember& target) {
  double attack = Scaled((monster.AttackMin + monster.AttackMax) / 2.0, monster.Str, monster.Level);
  double guard = Scaled(target.Def, target.Agi, target.Level) * target.PowerFactor;
  return std::max(0.0, attack - guard);
}

namespace {

// The magic flag switches both sides at once: magic power against magic power, or strength against
// agility.
double SkillHit(const MonsterRecord& m, const PartyMember& t, int low, int high, bool magic) {
  double attack = Scaled((low + high) / 2.0, magic ? m.Mpow : m.Str, m.Level);
  double guard = Scaled(t.Def, magic ? t.Mpow : t.Agi, t.Level) * t.PowerFactor;
  return std::max(0.0, attack - guard);
}

}  // namespace

double WorstMonsterHit(const MonsterRecord& m, const PartyMember& target) {
  double worst = ExpectedMonsterBlow(m, target);
  if (m.Skill1Chance > 1)
    worst = std::max(worst, SkillHit(m, target, m.Skill1Min, m.Skill1Max, m.Skill1Magic != 0));
  // The second chance is read as a bound above the first: 20 and 22 let the skill count, 20 and 21
  // do not.
  if (m.Skill2Chance > m.Skill1Chance + 1)
    worst = std::max(worst, SkillHit(m, target, m.Skill2Min, m.Skill2Max, m.Skill2Magic != 0));
  return worst;
}

// The largest single hit, not the sum of a round: three monsters hitting for 30 give 30, and no
// living monster gives 0.
double Danger(const BattleMonsters& monsters, const PartyMember& target) {
  double danger = 0;
  for (int slot = 1; slot <= monsters.count; ++slot) {
    if (monsters.Alive(slot))
      danger = std::max(danger, WorstMonsterHit(monsters.slots[slot], target));
  }
  return danger;
}

BattleChoice ChooseBattleAction(const Game& g, int member, const BattleMonsters& monsters,
                                bool retreating) {
  // The fallen first, then whoever is close to falling.
  if (auto care = BattleCare(g, member, monsters)) return *care;
  // Running comes after care, so a member who can help an endangered comrade does so even on a
  // retreat.
  if (!monsters.noEscape && (retreating || PartyHealth(g) < 0.25))
    return BattleChoice{BattleChoice::Run, 0, 0};
  if (auto valor = Strengthen(g, member, monsters)) return *valor;
  Attack blow = BestBlow(g, member, monsters);
  Attack spell = BestSpell(g, member, monsters);
  // Against a blow worth 40, a spell worth 50 still loses and one worth 51 wins.
  if (spell.worth > kSpellWorth * blow.worth) return spell.choice;
  return blow.choice;
}

}  // namespace halfstep
