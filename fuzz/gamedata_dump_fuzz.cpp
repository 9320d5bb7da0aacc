// dump on corrupted gamedata: a malformed file is a DataError, never a crash; a dump that
// succeeds builds back to the same binary files and the same numbers.
#include <cstdlib>

#include "build.h"
#include "data/data_error.h"
#include "data/number_list.h"
#include "gamedata_corruption.h"
#include "render.h"

namespace {

std::vector<double> Numbers(const halfstep::Bytes& file) {
  halfstep::NumberList list("fuzz", halfstep::AsText(file));
  std::vector<double> numbers;
  while (auto n = list.TryNext()) numbers.push_back(*n);
  return numbers;
}

void ExpectSameGamedata(const halfstep::FileSet& wanted, const halfstep::FileSet& built) {
  for (const auto& [name, bytes] : wanted) {
    const halfstep::Bytes& got = built.at(name);
    bool same = halfstep::IsNumberListFile(name) ? Numbers(bytes) == Numbers(got) : bytes == got;
    if (!same) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  halfstep::FileSet gamedata = halfstep::fuzz::Corrupted(data, size);
  try {
    halfstep::RenderArea(gamedata, 134);
  } catch (const halfstep::DataError&) {
  }
  halfstep::FileSet sources;
  try {
    sources = halfstep::Dump(gamedata);
  } catch (const halfstep::DataError&) {
    return 0;
  }
  ExpectSameGamedata(gamedata, halfstep::Build(sources).gamedata);
  return 0;
}
