// Continue from a save file holding anything at all: the slot summary, the slot choice and,
// for a slot that is let through, a short walk.
#include "game_play_fuzz.h"
#include "gamedata_corruption.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace halfstep::fuzz;
  halfstep::FileSet files = ValidGamedata();
  files["savefile.dat"] = halfstep::Bytes(data, data + size);
  ReplaceFolder(files);
  for (const char* slot : {"", "down ", "down down "}) {
    PlayScript(std::string("x x a ") + slot + "a down right up left c w esc");
  }
  return 0;
}
