// Continue from a save file holding anything at all: the slot summary, the slot choice and,
// for a slot that is let through, a short walk. Byte 0 of the input chooses between a save file
// made of the rest of the input and a saved new game in every slot with the rest of the input
// written over it from the offset bytes 1 and 2 give, so that slots which load and play are
// found as often as files that are nonsense.
#include <algorithm>

#include "data/save_file.h"
#include "game_play_fuzz.h"
#include "gamedata_corruption.h"
#include "shell/new_game.h"
#include "shell/tables.h"

namespace halfstep::fuzz {
namespace {

const GamedataDir& Gamedata() {
  static const GamedataDir gamedata(std::make_shared<const FileSet>(ValidGamedata()));
  return gamedata;
}

const std::vector<std::uint8_t>& NewGameInEverySlot() {
  static const std::vector<std::uint8_t> file = [] {
    HeadlessHost host({});
    Game g(host, Gamedata(), SaveFolder());
    LoadItemTable(g);
    LoadSpellTables(g);
    StartNewGame(g);
    auto slot = SlotImage(SlotRecords{g.state, g.pos, g.party});
    std::vector<std::uint8_t> bytes;
    for (int s = 0; s < kSlotCount; ++s) bytes.insert(bytes.end(), slot.begin(), slot.end());
    return bytes;
  }();
  return file;
}

std::vector<std::uint8_t> SaveFileFrom(const std::uint8_t* data, std::size_t size) {
  if (size < 3 || data[0] % 2 == 0) return std::vector<std::uint8_t>(data, data + size);
  std::vector<std::uint8_t> file = NewGameInEverySlot();
  std::size_t offset = (data[1] | (data[2] << 8)) % file.size();
  std::size_t length = size - 3;
  if (file.size() < offset + length) file.resize(offset + length);
  std::copy(data + 3, data + size, file.begin() + static_cast<std::ptrdiff_t>(offset));
  return file;
}

}  // namespace
}  // namespace halfstep::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace halfstep::fuzz;
  const std::vector<std::uint8_t> file = SaveFileFrom(data, size);
  for (const char* slot : {"", "down ", "down down "}) {
    PutSaveFile(file);
    PlayScript(Gamedata(), std::string("x x a ") + slot + "a down right up left c w esc");
  }
  return 0;
}
