// The game itself on corrupted gamedata: start-up, the title, a new game and a short walk.
#include "game_play_fuzz.h"
#include "gamedata_corruption.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace halfstep::fuzz;
  BrokenGamedata gamedata(data, size);
  PutSaveFile({});
  PlayScript(gamedata.Dir(), "x x down a down*3 right*3 up*3 left*3 esc");
  return 0;
}
