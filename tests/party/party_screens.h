// The party's screens on the headless host: the test party standing on a small map, with the
// three member portraits and the item descriptions the screens read, and ways to read back what
// a screen shows.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "party_test_game.h"
#include "support/world_fixture.h"
#include "ui/image.h"

namespace halfstep {

inline constexpr int kPortraitColour = 90;
inline constexpr int kDescriptionWidth = 32;

// Item i's two description lines (records 2i and 2i + 1): "About item i" and "More on item i",
// padded to 32.
inline std::string DescriptionLine(int item, int line) {
  std::string text = (line == 1 ? "About item " : "More on item ") + std::to_string(item);
  return text + std::string(kDescriptionWidth - text.size(), ' ');
}

class PartyScreens {
 public:
  explicit PartyScreens(int area = 1) : area_(area) {
    std::vector<std::uint8_t> face(16 * 16, kPortraitColour);
    for (int n = 0; n < 3; ++n) world_.SetPortrait(n, MakeImageBlock(16, 16, face));
    world_.Area(area);
    std::string descriptions(kDescriptionWidth, ' ');  // record 1 is never read
    for (int item = 1; item < kItemCount; ++item) {
      descriptions += DescriptionLine(item, 1) + DescriptionLine(item, 2);
    }
    world_.SetTextFile("item.dsc", descriptions);
  }

  // A fresh game with the test party at (10, 10) of the area, the map on the screen, item 0
  // named "nothing", and the keys still to come.
  Game& Start(const std::string& keys = "") {
    session_ = world_.Start(keys);
    Game& g = session_->game;
    g.display.InitScreen();
    SetUpTestParty(g);
    g.items[0].Name.Set("nothing");
    PlaceWalker(g, area_, 10, 10);
    return g;
  }
  Game& game() { return session_->game; }

  // Runs a screen; false when it asked for a key after the script was used up.
  bool Run(const std::function<void(Game&)>& screen) {
    try {
      screen(game());
      return true;
    } catch (const ScriptEnded&) {
      return false;
    }
  }
  std::size_t KeysLeft() const { return session_->host.KeysLeft(); }

  // Row r (1..25) of the screen as text, and the 40 characters' text from column c on.
  std::string Row(int r) const {
    return ScreenText(session_->game.display.CurrentFrame()).substr((r - 1) * 41, 40);
  }
  std::string At(int r, int c, std::size_t length) const { return Row(r).substr(c - 1, length); }
  // The colour of the glyph in cell (r, c), 0 for an empty cell.
  int Colour(int r, int c) const {
    const Display& d = session_->game.display;
    for (int y = 8 * (r - 1); y < 8 * r; ++y) {
      for (int x = 8 * (c - 1); x < 8 * c; ++x) {
        if (d.GetPixel(x, y) != 0) return d.GetPixel(x, y);
      }
    }
    return 0;
  }
  const std::filesystem::path& Dir() const { return world_.Dir(); }

  void SetItem(int id, const std::string& name, int kind, int powerMin = 0, int powerMax = 0) {
    SetTestItem(game(), id, name, kind, powerMin, powerMax);
  }
  void Hold(int slot, int item, int quantity) { HoldItem(game(), slot, item, quantity); }

 private:
  int area_;
  WorldFixture world_;
  std::unique_ptr<WorldSession> session_;
};

}  // namespace halfstep
