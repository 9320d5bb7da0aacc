// Corrupted gamedata for the fuzz targets: the small fixture world built once, then one of its
// files replaced, overwritten in part or cut short as the fuzzer's input says.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "build.h"
#include "file_set.h"
#include "gamedata/fixture_world.h"
#include "gamedata_names.h"

namespace halfstep::fuzz {

// The fixture world with every outdoor screen but 1 and 46 made of shoal, so that one walk of
// it is quick and the fuzzer spends its time on the files.
inline const FileSet& ValidGamedata() {
  static const FileSet gamedata = [] {
    fixture::World world;
    for (std::size_t screen = 0; screen < world.outdoor.size(); ++screen) {
      if (screen != 0 && screen != 45) world.outdoor[screen].assign(11, std::string(18, '%'));
    }
    return Build(world.Sources()).gamedata;
  }();
  return gamedata;
}

// Input: byte 0 picks the file, byte 1 how it is broken (replaced, overwritten from an offset
// given by bytes 2..4, or cut at that offset), and the rest is the new content.
inline FileSet Corrupted(const std::uint8_t* data, std::size_t size) {
  FileSet gamedata = ValidGamedata();
  if (size < 5) return gamedata;
  std::string name(kGamedataFiles[data[0] % kGamedataFiles.size()]);
  Bytes& file = gamedata[name];
  std::size_t offset = data[2] | (data[3] << 8) | (data[4] << 16);
  Bytes rest(data + 5, data + size);
  switch (data[1] % 4) {
    case 0:
      file = rest;
      break;
    case 1:
      if (offset > file.size()) offset = file.size();
      if (file.size() < offset + rest.size()) file.resize(offset + rest.size());
      std::copy(rest.begin(), rest.end(), file.begin() + static_cast<std::ptrdiff_t>(offset));
      break;
    case 2:
      if (offset < file.size()) file.resize(offset);
      break;
    default:
      gamedata.erase(name);
      break;
  }
  return gamedata;
}

}  // namespace halfstep::fuzz
