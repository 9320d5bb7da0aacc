/*
 * Five closing pictures are shown in turn, each waiting for a key, before an exception ends the
 * game.
 */
#include "world/ending.h"

#include "shell/game.h"

namespace halfstep {

namespace {

constexpr int kFirstPicture = 9;
constexpr int kLaterPictures[] = {0, 1, 2, 10};
constexpr int kEndingTextColour = 158;

}  // namespace

void PlayEnding(Game& g) {
  Display& d = g.display;
  d.ClearScreen();
  d.ShowBackdrop(g.data, kFirstPicture);
  d.SetTextColour(kEndingTextColour);
  d.WaitAnyKey();
  for (int picture : kLaterPictures) {
    d.ShowBackdrop(g.data, picture);
    d.WaitAnyKey();
  }
  // Leaving by exception keeps OpenChest and its callers from resuming.
  throw ProgramEnded();
}

}  // namespace halfstep
