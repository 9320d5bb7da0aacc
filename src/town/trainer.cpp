/*
 * A visit draws the trainer, then judges members 1 to 3 in turn, each on two rows of their own.
 * The member's LearnLevel for slot 10 holds the level asked for, and each verdict may rewrite it,
 * so the visit changes the party even when nothing is taught.
 */
#include "town/trainer.h"

#include <array>

#include "party/limits.h"
#include "shell/game.h"
#include "ui/portraits.h"

namespace halfstep {

namespace {

constexpr int kTrainerPortrait = 22;
constexpr int kTrainerSecondPortrait = 23;
constexpr int kNameColour = 116;
constexpr int kTrainerSlot = 10;
constexpr std::array<int, 4> kTrainerSpells{0, 18, 5, 17};  // by member

// Member m's name on row 2m + 3 and the trainer's verdict below it.
void JudgeMember(Game& g, int m) {
  Display& d = g.display;
  PartyMember& member = g.party[m];
  d.SetTextColour(kNameColour);
  d.PrintAt(2 * m + 3, 11, member.Name.Full());
  d.SetTextColour(g.state.TextColour);
  d.MoveCursor(2 * m + 4, 11);
  std::int16_t& asked = member.LearnLevel[kTrainerSlot];
  // This test comes before the one for a known spell. A member of level 4 who is asked for 5 is
  // refused and then asked for 6, so reaching 5 is no longer enough.
  if (asked > member.Level) {
    d.PrintText("No good. Train more");
    asked = AddSaturated(asked, 1);
  } else if (member.TrainerSpell == 1) {
    d.PrintText("You know it. Leave");
  } else {
    d.PrintText("You learn gosu");
    member.SpellId[kTrainerSlot] = static_cast<std::int16_t>(TrainerSpellOf(m));
    asked = 1;  // known from then on
    member.TrainerSpell = 1;
  }
  d.EndLine();
}

}  // namespace

// Entry 0 of the table only lets members index it directly; a number outside 1 to 3 answers 0.
int TrainerSpellOf(int member) { return member >= 1 && member <= 3 ? kTrainerSpells[member] : 0; }

void Trainer(Game& g) {
  DrawSprite(g, 30, 30, kTrainerPortrait);
  DrawSprite(g, 30, 70, kTrainerSecondPortrait);
  KeeperBubble(g);
  g.display.SetTextColour(g.state.TextColour);
  g.display.PrintAt(3, 11, "You have come wise");
  for (int m = 1; m <= 3; ++m) JudgeMember(g, m);
  WaitForCommandKey(g);
}

}  // namespace halfstep
