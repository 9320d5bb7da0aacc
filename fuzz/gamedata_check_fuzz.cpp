// check on corrupted gamedata: whatever the files hold, it reports and never crashes.
#include "check.h"
#include "gamedata_corruption.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  halfstep::CheckGamedata(halfstep::fuzz::Corrupted(data, size));
  return 0;
}
