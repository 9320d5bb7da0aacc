#include "world/conversations.h"

#include "data/lookup_records.h"
#include "shell/game.h"
#include "world/scenes.h"
#include "world/story.h"
#include "world/text_box.h"

namespace halfstep {

namespace {

// What the person is about to say.
struct Speech {
  int start, count;
};

// The lady and the witch move the story on: the lady's plea, the witch overheard, the boat.
// The tests run in this order, each on the speech as the ones before it left it, so once the
// boat is given the lady only ever says her three closing lines.
void FollowTheStory(Game& g, Speech& s) {
  auto& flag = g.state.StoryFlag;
  if (s.start == kLadyPleaText && flag[kFlagBoatGiven] == 1) {
    s = {kLadyLaterText, kLadyLaterLines};
  }
  if (s.start == kLadyPleaText && flag[kFlagWitchOverheard] == 0) flag[kFlagLadyPleaded] = 1;
  if (s.start == kLadyPleaText && flag[kFlagWitchOverheard] == 1) {
    s = {kLadyBoatText, kLadyBoatLines};
    flag[kFlagBoatGiven] = 1;
    g.pos.RideBArea = kBoatMooringArea;
    g.pos.RideBX = kBoatMooringX;
    g.pos.RideBY = kBoatMooringY;
  }
  if (s.start == kWitchGreetingText && flag[kFlagLadyPleaded] == 1) {
    s.start = kWitchOverheardText;  // as many lines as the witch's own
    flag[kFlagWitchOverheard] = 1;
  }
}

}  // namespace

void StartConversation(Game& g) {
  // Somebody no record speaks for says nothing.
  auto record = FindTalkRecord(g.data, g.pos.Area, g.pos.X, g.pos.Y);
  if (!record) return;
  Speech s{record->Start, record->Count};
  FollowTheStory(g, s);
  OpenTextBox(g);
  ShowTextLines(g, s.start, s.count);
  RedrawTilesUnderBox(g);
  if (s.start == kWitchOverheardText) FleeScene(g);
}

}  // namespace halfstep
