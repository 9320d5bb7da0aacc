// Corrupted gamedata for the fuzz targets: the small fixture world built once, then one of its
// files replaced, overwritten in part, cut short or taken away as the fuzzer's input says.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "build.h"
#include "data/gamedata_dir.h"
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
// given by bytes 2..4, cut at that offset, or taken away), and the rest is the new content.
// Answers the name of the file broken, or nothing for an input too short to say.
inline std::optional<std::string> Break(FileSet& gamedata, const std::uint8_t* data,
                                        std::size_t size) {
  if (size < 5) return std::nullopt;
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
  return name;
}

inline FileSet Corrupted(const std::uint8_t* data, std::size_t size) {
  FileSet gamedata = ValidGamedata();
  Break(gamedata, data, size);
  return gamedata;
}

// The fixture world held in memory for the game itself, with one file broken while this lives
// and mended afterwards: no copy of the whole set per input, and nothing on disk.
class BrokenGamedata {
 public:
  BrokenGamedata(const std::uint8_t* data, std::size_t size)
      : broken_(Break(Shared(), data, size)) {}
  ~BrokenGamedata() {
    if (!broken_) return;
    Shared().erase(*broken_);
    Shared().emplace(*broken_, ValidGamedata().at(*broken_));
  }
  BrokenGamedata(const BrokenGamedata&) = delete;
  BrokenGamedata& operator=(const BrokenGamedata&) = delete;

  GamedataDir Dir() const { return GamedataDir(SharedPointer()); }

 private:
  static const std::shared_ptr<FileSet>& SharedPointer() {
    static const std::shared_ptr<FileSet> files = std::make_shared<FileSet>(ValidGamedata());
    return files;
  }
  static FileSet& Shared() { return *SharedPointer(); }

  std::optional<std::string> broken_;
};

}  // namespace halfstep::fuzz
