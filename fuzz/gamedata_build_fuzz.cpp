// build on corrupted sources: a bad source is a list of errors, never a crash.
#include <string>

#include "build.h"
#include "diagnostics.h"
#include "gamedata/fixture_world.h"

namespace {

// Byte 0 picks an entry modulo the 19 names, so byte 20 means items.txt.
const char* const kSources[] = {
    "palette.txt",     "items.txt",         "spells.txt",          "learn.txt",    "chests.txt",
    "maps/legend.txt", "maps/outdoor.txt",  "maps/places.txt",     "links.txt",    "talk.txt",
    "chest_boxes.txt", "text.txt",          "stores.txt",          "monsters.txt", "encounters.txt",
    "art/tiles.txt",   "art/portraits.txt", "art/monsters/03.png", "raw.txt"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built once per process; each input changes its own copy, so no run sees another's damage.
  static const halfstep::FileSet valid = halfstep::fixture::World().Sources();
  if (size < 1) return 0;
  halfstep::FileSet sources = valid;
  std::string name = kSources[data[0] % (sizeof(kSources) / sizeof(kSources[0]))];
  // An input of one byte leaves the source present but empty.
  sources[name] = halfstep::Bytes(data + 1, data + size);
  try {
    // An exception other than BuildFailed escapes and counts as a crash.
    halfstep::Build(sources);
  } catch (const halfstep::BuildFailed&) {
  }
  return 0;
}
