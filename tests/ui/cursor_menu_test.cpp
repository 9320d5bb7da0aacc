// The cursor menu: where the asterisk may stand, what each key does, scrolling limits, the
// description lines and what the menu leaves behind; and the frames around every menu.
#include "ui/cursor_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/foundation_fixture.h"
#include "ui/frames.h"
#include "ui/screen_text.h"

namespace halfstep {
namespace {

// The arguments a test hands to CursorMenu. With the cursor on row r of an unscrolled list the
// result is r - topRow + 1, so results count rows and not steps. rowSpan is the distance from the
// top row to the limit, so a step of 1 gives rowSpan + 1 rows.
struct MenuShape {
  int leftColumn, topRow, rowSpan, step, mode, colour;
};

// Rows 11 to 13, so the results are 1, 2 and 3.
constexpr MenuShape kTitleMenu{15, 11, 2, 1, kMenuPlain, 113};
// The cursor goes 6, 11, 16. The last row lies one below 6 + 9 = 15.
constexpr MenuShape kSlotMenu{9, 6, 9, 5, kMenuPlain, 113};
// The cursor goes 5, 7, 9, while top row plus span is only 8.
constexpr MenuShape kColourMenu{24, 5, 3, 2, kMenuPlain, 113};
// Sixteen rows, 5 to 20, stand for more slots than fit, so this menu scrolls.
constexpr MenuShape kInventoryMenu{18, 5, 15, 1, kMenuInventory, 113};
// Four rows, 17 to 20. How far the list scrolls depends on the spells the acting member knows.
constexpr MenuShape kBattleSpellMenu{10, 17, 3, 1, kMenuBattleSpell, 153};
constexpr MenuShape kBattleCommandMenu{7, 17, 3, 1, kMenuBattle, 151};

class CursorMenuTest : public ::testing::Test {
 protected:
  // A fresh game on the fixture's tables, a full inventory (slot s holds item s mod 76) and the
  // colours of a new game.
  std::unique_ptr<TableSession> Session(const std::string& script) {
    // The session comes back on the heap so a test can change its state before the menu runs and
    // read the screen afterwards.
    auto session = std::make_unique<TableSession>(fixture.Dir(), script);
    Game& g = session->game;
    for (int s = 1; s < kInventorySlots; ++s) {
      g.state.InvId[s] = static_cast<std::int16_t>(s % kItemCount);
      g.state.InvQty[s] = static_cast<std::int16_t>(s);
    }
    // 123 differs from the colours in the menu shapes, so a test can tell whether the menu's
    // colour or the game's text colour is in force.
    g.state.TextColour = 123;
    g.state.BorderColour = 26;
    g.state.BorderStep = -1;
    return session;
  }

  // The menu's result for a script, or -1 when it was still waiting when the script ran out.
  int Result(const MenuShape& m, const std::string& script) {
    auto session = Session(script);
    // The session ends with this call, so this helper suits tests that need only the number. Those
    // that look at the screen build a session and call RunMenu.
    return RunMenu(*session, m);
  }

  static int RunMenu(TableSession& session, const MenuShape& m) {
    try {
      // CursorMenu blocks until a key ends it, so a script without a closing a or s leaves it by
      // ScriptEnded. The exception stops here and the session stays usable, with the screen as it
      // was at the last wait.
      return CursorMenu(session.game, m.leftColumn, m.topRow, 0, m.rowSpan, m.step, m.mode,
                        m.colour);
    } catch (const ScriptEnded&) {
      return -1;
    }
  }

  static std::string Row(const TableSession& session, int r) {
    // The dump has 40 characters and a newline per row, hence the stride of 41. Rows count from 1
    // but offsets within the returned string from 0, so screen column c is at index c - 1.
    return ScreenText(session.game.display.CurrentFrame()).substr((r - 1) * 41, 40);
  }
  // The rows on which an asterisk stands in column c.
  static std::vector<int> AsteriskRows(const TableSession& session, int c) {
    std::vector<int> rows;
    for (int r = 1; r <= 25; ++r) {
      if (Row(session, r)[c - 1] == '*') rows.push_back(r);
    }
    return rows;
  }

  // Sessions are built on this fixture's directory. As a member it outlives the sessions held in a
  // test's body.
  FoundationFixture fixture;
};

TEST_F(CursorMenuTest, ThreeEntriesGiveOneTwoOrThreeAndSGivesZeroInEitherCase) {
  struct Case {
    const char* script;
    int result;
  };
  // Seven downs still give 3 and an up at the top still gives 1, so the cursor stops at both ends
  // without wrapping. In the last case the keys between down and a are ignored.
  for (const Case& c : std::vector<Case>{{"a", 1},
                                         {"A", 1},
                                         {"down a", 2},
                                         {"down down a", 3},
                                         {"down*7 a", 3},
                                         {"up a", 1},
                                         {"down down up A", 2},
                                         {"s", 0},
                                         {"down S", 0},
                                         {"down down s", 0},
                                         {"down x w 1 esc enter left right a", 2}}) {
    EXPECT_EQ(Result(kTitleMenu, c.script), c.result) << c.script;
  }
}

TEST_F(CursorMenuTest, TheSlotMenuStopsOnRowsSixElevenAndSixteen) {
  EXPECT_EQ(Result(kSlotMenu, "a"), 1);
  // Row 11 gives 11 - 6 + 1 = 6, not 2, because the result is measured in rows.
  EXPECT_EQ(Result(kSlotMenu, "down a"), 6);
  EXPECT_EQ(Result(kSlotMenu, "down down a"), 11);
  EXPECT_EQ(Result(kSlotMenu, "down*9 a"), 11);
  // None of these scripts ends the menu, so the screen shows where the cursor waits; with no key
  // at all it already stands on row 6. Surplus downs are not saved up: after five of them a single
  // up goes from 16 to 11.
  for (auto [script, row] : std::vector<std::pair<const char*, int>>{
           {"", 6}, {"down", 11}, {"down down", 16}, {"down*5", 16}, {"down*5 up", 11}}) {
    auto session = Session(script);
    EXPECT_EQ(RunMenu(*session, kSlotMenu), -1);
    EXPECT_EQ(AsteriskRows(*session, 9), std::vector<int>{row}) << script;
  }
}

TEST_F(CursorMenuTest, AStepThatOvershootsTheSpanReachesTheRowBelowIt) {
  // Row 7 is still above the limit 5 + 3 = 8, so one more step of 2 is taken and lands on row 9,
  // which gives 9 - 5 + 1 = 5. From there further downs do nothing.
  EXPECT_EQ(Result(kColourMenu, "down down a"), 5);
  EXPECT_EQ(Result(kColourMenu, "down*6 a"), 5);
  auto session = Session("down down");
  RunMenu(*session, kColourMenu);
  EXPECT_EQ(AsteriskRows(*session, 24), std::vector<int>{9});
}

TEST_F(CursorMenuTest, TheStartErasesOldAsterisksOnlyOnTheRowsItCanReach) {
  auto session = Session("");
  Display& d = session->game.display;
  // Asterisks go on rows the menu steps on, rows it skips and rows below its limit, so the outcome
  // shows which ones the start visits. The empty script stops the menu at its first wait.
  for (int r = 5; r <= 10; ++r) d.PrintAt(r, 24, "*");
  RunMenu(*session, kColourMenu);
  // Rows 5 and 7 are erased (5 gets the cursor), 6 and 8 are not on the menu's steps, and row
  // 9 lies below top row + span, which the erasing stops at.
  EXPECT_EQ(AsteriskRows(*session, 24), (std::vector<int>{5, 6, 8, 9, 10}));
}

TEST_F(CursorMenuTest, TheInventoryScrollsFiftySevenTimesAndEndsOnSlotSeventyThree) {
  // Fifteen downs reach the bottom row, 20, which is slot 16. From there each down scrolls by one
  // slot until 16 + 57 = 73.
  EXPECT_EQ(Result(kInventoryMenu, "down*15 a"), 16);
  EXPECT_EQ(Result(kInventoryMenu, "down*16 a"), 17);
  EXPECT_EQ(Result(kInventoryMenu, "down*72 a"), 73);
  EXPECT_EQ(Result(kInventoryMenu, "down*100 a"), 73);
  // Going back, the cursor first climbs the 15 rows to the top of the window, 73 - 15 = 58,
  // without scrolling.
  EXPECT_EQ(Result(kInventoryMenu, "down*100 up*15 a"), 58);
  // After those 15 rows, 57 more ups undo the scrolling and the remaining 28 have no effect.
  EXPECT_EQ(Result(kInventoryMenu, "down*100 up*100 a"), 1);
  EXPECT_EQ(Result(kInventoryMenu, "up up a"), 1);
}

TEST_F(CursorMenuTest, ScrollingRedrawsTheListAndKeepsTheCursorOnTheBottomRow) {
  // Fifteen presses bring the cursor to row 20 and the sixteenth scrolls the list by one.
  auto session = Session("down*16");
  RunMenu(*session, kInventoryMenu);
  EXPECT_EQ(AsteriskRows(*session, 18), std::vector<int>{20});
  // The list (rows 5 to 20 from column 19) now starts at slot 2.
  EXPECT_EQ(Row(*session, 5).substr(18, 22), " 2  Sixteen Letters!  ");
  EXPECT_EQ(Row(*session, 20).substr(18, 14), " 17 Item 17   ");
  // Columns 5 to 36 are compared in full, 13 letters and 19 blanks here, so leftovers of a longer
  // description would show up.
  EXPECT_EQ(Row(*session, 21).substr(4, 32), "About item 17" + std::string(19, ' '));
  EXPECT_EQ(Row(*session, 22).substr(4, 32), "More on item 17" + std::string(17, ' '));
}

TEST_F(CursorMenuTest, EachInventoryModeRedrawsItsOwnListWhenItScrolls) {
  struct Case {
    const char* what;
    MenuShape menu;
    int firstRow, lastRow, column;
    // Slot 2 and the list's last slot, from the list's column (in some menus the cursor's).
    std::string firstLine, lastLine;
    std::string description;  // row 22 from column 5 ("" for none)
  };
  // The expected first line is slot 2 because the list has scrolled once. Where the list starts in
  // the cursor's own column, the asterisk takes the place of the blank before the number, so the
  // last line reads *9 or *5.
  const std::vector<Case> cases{
      {"sell, with a third of the price",
       {4, 7, 7, 1, kMenuSell, 113},
       7,
       14,
       7,
       " 2  Sixteen Letters!    6     ",
       " 9  Item 9              30    ",
       "More on item 9"},
      {"equipment",
       {14, 10, 7, 1, kMenuEquip1, 113},
       10,
       17,
       14,
       " 2  Sixteen Letters!",
       "*9  Item 9        ",
       "More on item 9"},
      {"items in battle",
       {10, 17, 3, 1, kMenuBattleItem, 153},
       17,
       20,
       10,
       " 2  Sixteen Letters!",
       "*5  Item 5        ",
       ""},
  };
  for (const Case& c : cases) {
    // rowSpan presses reach the bottom row and one more scrolls. For the sell menu that is 8
    // presses, leaving slots 2 to 9 on rows 7 to 14.
    auto session = Session("down*" + std::to_string(c.menu.rowSpan + 1));
    EXPECT_EQ(RunMenu(*session, c.menu), -1);
    EXPECT_EQ(AsteriskRows(*session, c.menu.leftColumn), std::vector<int>{c.lastRow}) << c.what;
    auto at = [&](int r, std::size_t length) {
      return Row(*session, r).substr(c.column - 1, length);
    };
    EXPECT_EQ(at(c.firstRow, c.firstLine.size()), c.firstLine) << c.what;
    EXPECT_EQ(at(c.lastRow, c.lastLine.size()), c.lastLine) << c.what;
    // The rows next to the list must stay blank, which catches a redraw that starts a row early or
    // runs on too long.
    EXPECT_EQ(at(c.firstRow - 1, 18), std::string(18, ' ')) << c.what;
    if (c.lastRow < 20) {  // row 21 carries the battle screen's separator line
      EXPECT_EQ(at(c.lastRow + 1, 18), std::string(18, ' ')) << c.what;
    }
    std::string description = Row(*session, 22).substr(4, 32);
    EXPECT_EQ(description, c.description + std::string(32 - c.description.size(), ' ')) << c.what;
  }
}

TEST_F(CursorMenuTest, TheBattleSpellListScrollsOverLearntSlotsAndLeavesUnlearntRowsStanding) {
  // Slots 1 to 4 learnt (slot k holds spell k + 10), slot 5 not yet; the trainer's spell lets
  // the list scroll one slot further, onto the unlearnt one.
  auto session = Session("down*5");
  Game& g = session->game;
  g.BattleActor = 2;
  PartyMember& m = g.party[2];
  m.Level = 9;
  // At level 9 the entries 3, 5, 7 and 9 are reached and 11 is not, so four slots count. The
  // trainer's spell makes the fifth.
  m.LearnLevel = {0, 3, 5, 7, 9, 11, 13, 15, 17, 19, 0};
  for (int k = 0; k < kSpellSlots; ++k) m.SpellId[k] = static_cast<std::int16_t>(k + 10);
  m.TrainerSpell = 1;
  ASSERT_EQ(KnownSpellCount(g, 2), 5);
  EXPECT_EQ(RunMenu(*session, kBattleSpellMenu), -1);
  EXPECT_EQ(AsteriskRows(*session, 10), std::vector<int>{20});
  // Scrolled by two: rows 17 to 19 hold slots 2 to 4, row 20 keeps slot 4 from the scroll
  // before, since slot 5 prints nothing.
  EXPECT_EQ(Row(*session, 17).substr(10, 17), "Spell 12      12 ");
  EXPECT_EQ(Row(*session, 19).substr(10, 17), "Spell 14      14 ");
  EXPECT_EQ(Row(*session, 20).substr(10, 17), "Spell 14      14 ");
  EXPECT_EQ(Row(*session, 16).substr(10, 17), std::string(17, ' '));
}

TEST_F(CursorMenuTest, PressingUpOnTheUnscrolledTopRowChangesNothing) {
  auto before = Session("");
  RunMenu(*before, kInventoryMenu);
  auto after = Session("up up");
  RunMenu(*after, kInventoryMenu);
  // Whole frames are compared, so a stray redraw of the list, the description or the cursor would
  // fail as well.
  EXPECT_EQ(after->game.display.CurrentFrame().pixels, before->game.display.CurrentFrame().pixels);
}

TEST_F(CursorMenuTest, AnEmptySlotBlanksBothDescriptionRowsFromColumnFiveToThirtySix) {
  // The x is ignored, so the cursor stays on slot 1. Emptying slot 2 must not affect the
  // description shown for slot 1.
  auto session = Session("x");
  Game& g = session->game;
  g.state.InvId[2] = 0;
  g.state.InvQty[2] = 0;
  g.display.SetTextColour(9);
  for (int r : {21, 22}) g.display.PrintAt(r, 1, std::string(40, '#'));
  EXPECT_EQ(RunMenu(*session, kInventoryMenu), -1);
  EXPECT_EQ(Row(*session, 21).substr(4, 13), "About item 1 ");

  // Now the cursor moves onto the empty slot 2. The # signs in columns 1 to 4 and 37 to 40 must
  // survive, since only the 32 columns between them belong to the description.
  auto empty = Session("down x");
  Game& e = empty->game;
  e.state.InvId[2] = 0;
  e.display.SetTextColour(9);
  for (int r : {21, 22}) e.display.PrintAt(r, 1, std::string(40, '#'));
  RunMenu(*empty, kInventoryMenu);
  for (int r : {21, 22}) {
    EXPECT_EQ(Row(*empty, r), "####" + std::string(32, ' ') + "####") << r;
  }
}

TEST_F(CursorMenuTest, TheStockDescriptionClearsItsBoxAndShowsTheItemOnSale) {
  auto session = Session("down x");
  Game& g = session->game;
  // Stock entries count from 1: one down from row 8 is entry 2, which is item 12.
  g.StockItem = {0, 11, 12, 13, 0, 0, 0, 0};
  // The fill reaches beyond the description box on all sides, so the pixels checked below pin two
  // opposite corners: (32, 113) and (290, 150) are cleared, while their neighbours at x 31 and 291
  // keep 77.
  g.display.FillRect(0, 100, 319, 160, 77);
  RunMenu(*session, MenuShape{4, 8, 2, 1, kMenuStock, 113});
  EXPECT_EQ(Row(*session, 16).substr(4, 32), "About item 12" + std::string(19, ' '));
  EXPECT_EQ(Row(*session, 17).substr(4, 32), "More on item 12" + std::string(17, ' '));
  EXPECT_EQ(g.display.GetPixel(290, 150), 0);
  EXPECT_EQ(g.display.GetPixel(32, 113), 0);
  EXPECT_EQ(g.display.GetPixel(291, 150), 77);
  EXPECT_EQ(g.display.GetPixel(31, 113), 77);
  EXPECT_EQ(g.display.TextColour(), 113);  // still waiting: the menu's colour is in force
}

TEST_F(CursorMenuTest, BattleSpellsScrollOnlyAsFarAsTheKnownSpells) {
  struct Case {
    int level;
    int trainerSpell;
    int result;  // after pressing down ten times
  };
  // The fixture's member 1 learns slot k at level 2k + 1.
  for (const Case& c : std::vector<Case>{
           {1, 0, 4}, {5, 0, 4}, {7, 0, 4}, {9, 0, 5}, {13, 0, 7}, {19, 0, 10}, {19, 1, 11}}) {
    auto session = Session("down*10 a");
    Game& g = session->game;
    g.BattleActor = 1;
    g.party[1].Level = static_cast<std::int16_t>(c.level);
    g.party[1].TrainerSpell = static_cast<std::int16_t>(c.trainerSpell);
    g.party[1].LearnLevel[10] = 52;
    EXPECT_EQ(RunMenu(*session, kBattleSpellMenu), c.result)
        << "level " << c.level << ", known " << KnownSpellCount(g, 1);
  }
}

TEST(KnownSpellCount, StopsAtTheFirstUnknownSlotSlotTenOrALevelOfZero) {
  HeadlessHost host({});
  Game g(host, ".");
  PartyMember& m = g.party[2];
  m.Level = 10;
  // Entry 0 is a filler: counting starts at slot 1 and goes on while the slot's level is above 0
  // and not above the member's.
  m.LearnLevel = {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 52};
  EXPECT_EQ(KnownSpellCount(g, 2), 5);  // slot 6 needs level 12
  m.LearnLevel[3] = 0;
  EXPECT_EQ(KnownSpellCount(g, 2), 2);  // a level of 0 ends the count too
  m.LearnLevel = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 52};
  EXPECT_EQ(KnownSpellCount(g, 2), 9);  // slot 10 is never counted this way
  m.TrainerSpell = 1;
  EXPECT_EQ(KnownSpellCount(g, 2), 10);
  // Slot 1 now needs level 11 against the member's 10, so the count stops at once and only the
  // trainer's spell is left.
  m.LearnLevel[1] = 11;
  EXPECT_EQ(KnownSpellCount(g, 2), 1);  // the trainer's spell still counts
}

TEST_F(CursorMenuTest, EveryWaitResetsTheBattleOutcomeAndTheMenuEndsInTheTextColour) {
  auto session = Session("down a");
  Game& g = session->game;
  // Any value but 0 would do; it shows that the wait itself clears the outcome.
  g.BattleOutcome = 3;
  g.state.TextColour = 77;
  EXPECT_EQ(RunMenu(*session, kTitleMenu), 2);
  EXPECT_EQ(g.BattleOutcome, 0);
  EXPECT_EQ(g.display.TextColour(), 77);

  // Here the menu never returns, so the 0 must come from the wait and not from the way out.
  auto waiting = Session("");
  waiting->game.BattleOutcome = 2;
  EXPECT_EQ(RunMenu(*waiting, kTitleMenu), -1);
  EXPECT_EQ(waiting->game.BattleOutcome, 0);
}

TEST_F(CursorMenuTest, BattleMenusDrawTheSeparatorInTheThirdRingsColour) {
  auto session = Session("a");
  Game& g = session->game;
  g.state.BorderColour = 40;
  g.state.BorderStep = 3;
  EXPECT_EQ(RunMenu(*session, kBattleCommandMenu), 1);
  // Ring i of a frame has the colour start + i * step, so the third is 40 + 3 * 3 = 49. The line
  // runs from x 3 to 302 on y 160, the top pixel line of text row 21.
  for (int x : {3, 150, 302}) EXPECT_EQ(g.display.GetPixel(x, 160), 49) << x;
  EXPECT_EQ(g.display.GetPixel(2, 160), 0);
  EXPECT_EQ(g.display.GetPixel(303, 160), 0);
  EXPECT_EQ(g.display.TextColour(), 123);
}

TEST(Frames, RingsStepInwardsFromOnePixelInsideTheCorners) {
  HeadlessHost host({});
  Game g(host, ".");
  DrawFrame(g, 10, 8, 300, 192, 26, 9, -1);
  // Ring i lies i pixels inside the given corners in colour 26 - i: ring 1 starts at (11, 9) in
  // 25, ring 9 at (19, 17) in 17.
  for (int i = 1; i <= 9; ++i) {
    EXPECT_EQ(g.display.GetPixel(10 + i, 8 + i), 26 - i) << i;
    EXPECT_EQ(g.display.GetPixel(300 - i, 192 - i), 26 - i) << i;
    EXPECT_EQ(g.display.GetPixel(155, 8 + i), 26 - i) << i;
  }
  // The corner itself belongs to no ring, and (20, 18) is the first pixel inside the ninth, so
  // both stay 0.
  EXPECT_EQ(g.display.GetPixel(10, 8), 0);
  EXPECT_EQ(g.display.GetPixel(20, 18), 0);
  EXPECT_EQ(g.display.GetPixel(155, 100), 0);

  HeadlessHost other({});
  Game empty(other, ".");
  // A ring count of 0 draws nothing at all.
  DrawFrame(empty, 10, 8, 300, 192, 26, 0, -1);
  EXPECT_EQ(empty.display.CurrentFrame().pixels, Frame{}.pixels);
  // With a step of 0 the nine rings share the starting colour.
  DrawFrame(empty, 0, 0, 40, 40, 26, 9, 0);
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(empty.display.GetPixel(i, i), 26);
}

}  // namespace
}  // namespace halfstep
