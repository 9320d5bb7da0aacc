// A small world for the story's tests: numbered lines of text, people and chests placed by a
// test, pictures that tell which one is on the screen, and a host that remembers what the player
// saw each time a key was pressed.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "shell/game.h"
#include "support/foundation_fixture.h"
#include "support/world_fixture.h"
#include "ui/screen_text.h"
#include "world/fight.h"
#include "world/map_screen.h"

namespace halfstep::story {

inline constexpr int kArea = 70;  // an inner area: steps count, nothing is safe
inline constexpr int kTitleColour = 113;
inline constexpr int kTextColour = 123;
inline constexpr int kTextRecords = 199;

// Record n of the test's text.dat.
inline std::string LineText(int n) { return "Line " + std::to_string(n); }

// A headless host that keeps the screen the player was looking at when each key was pressed
// (the last frame shown before it), and gives up when virtual time runs past a limit instead
// of letting a wait that never ends hang the test.
class WatchingHost : public HeadlessHost {
 public:
  explicit WatchingHost(const std::string& script, double startTimeOfDay = 12 * 3600.0)
      : HeadlessHost(ParseKeyScript(script), startTimeOfDay) {}

  std::string PollKey() override {
    std::string key = HeadlessHost::PollKey();
    if (!key.empty()) seenAtKeys.push_back(ScreenText(LastPresented()));
    return key;
  }
  void Present(const Frame& frame) override {
    HeadlessHost::Present(frame);
    if (onPresent) onPresent(frame);
  }
  double MonotonicSeconds() override {
    double now = HeadlessHost::MonotonicSeconds();
    if (now > limit_) throw std::runtime_error("a wait did not end");
    return now;
  }
  // Moves the clock on to `seconds` at once, as if the program had run that long.
  void JumpTo(double seconds) {
    WaitUntil(seconds);
    limit_ = seconds + kTimeLimit;
  }

  std::vector<std::string> seenAtKeys;
  std::function<void(const Frame&)> onPresent;

 private:
  static constexpr double kTimeLimit = 600.0;
  double limit_ = kTimeLimit;
};

// Row r (1..25) of a text dump, without its line feed.
inline std::string RowOf(const std::string& screen, int r) {
  return screen.substr(static_cast<std::size_t>(r - 1) * 41, 40);
}
inline std::string ScreenRow(const Game& g, int r) {
  return RowOf(ScreenText(g.display.CurrentFrame()), r);
}
// The text of the box's line rows 4 to 8, columns 12 to 27, trailing blanks dropped.
inline std::vector<std::string> BoxLines(const std::string& screen) {
  std::vector<std::string> lines;
  for (int r = 4; r <= 8; ++r) {
    std::string line = RowOf(screen, r).substr(11, 16);
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
  }
  return lines;
}

// The colours that a text cell's set pixels have (0 left out).
inline std::vector<int> CellColours(const Game& g, int row, int column) {
  std::vector<int> colours;
  for (int y = 8 * (row - 1); y < 8 * row; ++y) {
    for (int x = 8 * (column - 1); x < 8 * column; ++x) {
      int c = g.display.GetPixel(x, y);
      if (c != 0 && std::find(colours.begin(), colours.end(), c) == colours.end()) {
        colours.push_back(c);
      }
    }
  }
  return colours;
}

class StoryWorld {
 public:
  StoryWorld() {
    world.Area(kArea);
    std::vector<std::uint8_t> text;
    for (int n = 1; n <= kTextRecords; ++n) {
      std::string line = LineText(n);
      line.resize(16, ' ');
      text.insert(text.end(), line.begin(), line.end());
    }
    world.SetFile("text.dat", text);
    world.SetFile("backend.dat", FixturePictureFile(kFixturePictures));
  }

  void Talk(int x, int y, int start, int count, int area = kArea) {
    talk_ += Record({area, x, y, x, y, start, count}) + "\n";
    world.SetTextFile("talk.dat", talk_);
  }
  void Chest(int x, int y, const std::string& chest, int area = kArea) {
    boxes_ += Record({area, x, y, x, y}) + ", " + chest + "\n";
    world.SetTextFile("tbox.dat", boxes_);
  }

  // Writes the files and makes a game on `host` with the tiles loaded, the colours of a new
  // game, and the walker at (x, y) of the area, drawn.
  std::unique_ptr<Game> Start(WatchingHost& host, int x = 10, int y = 10, int area = kArea) {
    world.Start();
    auto g = std::make_unique<Game>(host, world.Dir());
    LoadTileImages(*g);
    g->state.TitleColour = kTitleColour;
    g->state.TextColour = kTextColour;
    g->state.BorderColour = 26;
    g->state.BorderStep = -1;
    PlaceWalker(*g, area, x, y);
    return g;
  }

  WorldFixture world;

 private:
  static std::string Record(std::initializer_list<int> values) {
    std::string text;
    for (int v : values) text += (text.empty() ? "" : ", ") + std::to_string(v);
    return text;
  }
  std::string talk_, boxes_;
};

// A stand-in for the battle that notes each fight and ends it as the test arranges; like the real
// battle it leaves the screen covered and, unless the party fell, draws the map again.
struct ArrangedBattle {
  int outcome = 2;
  std::vector<int> fought;          // the fixed monster of each fight, 0 for a random one
  std::vector<int> outcomeAtStart;  // BattleOutcome as each fight began
  std::vector<std::array<std::int16_t, kStoryFlags>> flagsAtFight;

  Fight AsFight() {
    return [this](Game& g, int monster) {
      fought.push_back(monster);
      outcomeAtStart.push_back(g.BattleOutcome);
      flagsAtFight.push_back(g.state.StoryFlag);
      g.display.FillRect(0, 0, 319, 199, 9);
      g.BattleOutcome = static_cast<std::int16_t>(outcome);
      if (outcome < 3) LoadMapScreen(g);
    };
  }
};

// Runs `play`, taking the script's end as the end of the run: true when `play` returned by
// itself, false when it was still waiting for a key.
inline bool Finishes(Game& g, const std::function<void(Game&)>& play) {
  try {
    play(g);
    return true;
  } catch (const ScriptEnded&) {
    return false;
  }
}

}  // namespace halfstep::story
