/*
 * Converts the game's pictures between editable art sources and the binary files the game loads.
 * BuildArt parses each kind of art and writes one file for it, filling gaps with placeholders or
 * zeros and reporting them through the shared Diagnostics. DumpArt goes the other way and throws
 * DataError when a file is missing. Tiles and portraits have their own code because their images
 * carry a header, while monsters, backgrounds and pictures are bare pixels and share BuildRaw and
 * DumpRaw. Image numbers set the place in a file, so both directions must agree on the slot sizes.
 */
#include "art_sources.h"

#include <algorithm>

#include "data/data_error.h"
#include "data/image_file.h"
#include "data/monster_records.h"
#include "data/number_list.h"
#include "data/picture_files.h"
#include "data/rounding.h"
#include "gamedata_names.h"
#include "number_sources.h"
#include "pixel_art.h"
#include "ui/image.h"

namespace halfstep {

namespace {

constexpr int kMaskOf28 = 53;
// Masks 54 to 77 belong to figures 29 to 52, each 25 lower. IsMask, FigureOfMask and TileNote all
// depend on these numbers matching the order of the images in the tile file.
constexpr int kFirstWalkerMask = 54;
constexpr int kLastWalkerMask = 77;
constexpr int kMaskOffset = 25;
constexpr int kUnusedTiles = 78;
// 40 by 40 is 1600 pixels, which stays under the portrait limit of 1724.
constexpr int kPlaceholderPortrait = 40;
// These portraits are wanted whatever the caller's needs say, which also keeps the wanted set in
// BuildPortraits from ever being empty.
constexpr int kNamedPortraits[] = {0, 1, 2, 3, 22, 23, 24, 25};
constexpr int kPicturesUsed = 13;

// One flat colour per placeholder picture, never 0 (transparent in a figure).
std::uint8_t PlaceholderColour(int n) { return static_cast<std::uint8_t>(1 + n % 15); }

IndexedImage Flat(int width, int height, std::uint8_t colour) {
  return IndexedImage{width, height,
                      std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height, colour)};
}

// Joins runs of neighbouring numbers, so 1, 2, 3, 7 becomes "1..3, 7". The list must be in
// ascending order for runs to be found; the callers here collect their numbers that way.
std::string Numbers(const std::vector<int>& numbers) {
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    std::size_t j = i;
    while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
    text += (text.empty() ? "" : ", ") + std::to_string(numbers[i]);
    if (j > i) text += ".." + std::to_string(numbers[j]);
    i = j;
  }
  return text;
}

// Meaningful only for a k that IsMask accepts: 53 gives 28, 54 gives 29 and 77 gives 52.
int FigureOfMask(int k) { return k == kMaskOf28 ? 28 : k - kMaskOffset; }

bool IsMask(int k) { return k == kMaskOf28 || (k >= kFirstWalkerMask && k <= kLastWalkerMask); }

// ---- tiles ----

void BuildTiles(const ArtSet& art, Diagnostics& diag, FileSet& out) {
  const ArtKind& kind = TileArt();
  std::vector<IndexedImage> images(kTileImages);
  std::vector<int> missing;
  // Art from the sources comes first, even for a mask or an unused image. Unused images without
  // art become colour 0 and are not reported. Masks without art are left empty here and are not
  // reported either, as the next loop makes them.
  for (int k = 0; k < kTileImages; ++k) {
    if (auto it = art.images.find(k); it != art.images.end()) {
      images[k] = it->second.image;
    } else if (k >= kUnusedTiles) {
      images[k] = Flat(kTilePixels, kTilePixels, 0);
    } else if (!IsMask(k)) {
      images[k] = Flat(kTilePixels, kTilePixels, PlaceholderColour(k));
      missing.push_back(k);
    }
  }
  // This needs a second pass because a mask is derived from its figure's final image, which may
  // itself be a placeholder.
  for (int k = 0; k < kTileImages; ++k) {
    if (IsMask(k) && !art.images.count(k)) images[k] = DerivedMask(images[FigureOfMask(k)]);
  }
  if (!missing.empty()) {
    diag.Warning(kind.gridFile, 0,
                 "no art for tile images " + Numbers(missing) +
                     "; they are placeholders of one flat colour");
  }
  // The payload always has room for every tile image, and image k starts at k * kTileSlot. Bytes
  // of a slot that its block does not fill stay 0.
  Bytes payload(kTileImages * kTileSlot, 0);
  for (int k = 0; k < kTileImages; ++k) {
    auto block = MakeImageBlock(kTilePixels, kTilePixels, images[k].pixels);
    std::copy(block.begin(), block.end(),
              payload.begin() + static_cast<std::ptrdiff_t>(k * kTileSlot));
  }
  out[std::string(kTileName)] = WriteImageFile(ImageFileHeader{}, payload);
}

// ---- portraits ----

void BuildPortraits(const ArtSet& art, const ArtNeeds& needs, Diagnostics& diag, FileSet& out) {
  const ArtKind& kind = PortraitArt();
  std::map<int, IndexedImage> images;
  std::set<int> wanted(needs.portraits);
  wanted.insert(std::begin(kNamedPortraits), std::end(kNamedPortraits));
  if (!art.anySource) {
    int last = *wanted.rbegin();
    // Placeholders cover every number up to the last one wanted, not only the wanted ones, so the
    // later check for missing portraits finds nothing and gives no second warning.
    for (int n = 0; n <= last; ++n)
      images[n] = Flat(kPlaceholderPortrait, kPlaceholderPortrait, PlaceholderColour(n));
    diag.Warning(kind.folder, 0,
                 "no portraits; portraits 0.." + std::to_string(last) +
                     " are placeholders of one flat colour");
  }
  for (const auto& [n, piece] : art.images) {
    // The limit is on the area and not on either side: 43 by 40 is 1720 and fits, 42 by 42 is 1764
    // and does not. The loop goes on after an error, so one run reports every portrait that is too
    // large.
    if (static_cast<std::size_t>(piece.image.width) * piece.image.height > kPortraitMaxPixels) {
      diag.Error(piece.file, piece.line,
                 "portrait " + std::to_string(n) + " has " +
                     std::to_string(piece.image.width * piece.image.height) +
                     " pixels; a portrait holds at most 1724");
    }
    images[n] = piece.image;
  }
  std::vector<int> missing;
  for (int n : wanted) {
    if (!images.count(n)) missing.push_back(n);
  }
  if (!missing.empty()) diag.Warning(kind.folder, 0, "no art for portraits " + Numbers(missing));
  // The file reaches to the highest numbered portrait, so numbers 0 to 3 and 25 give 26 slots. The
  // gaps stay zero, and DumpPortraits skips them because their width reads as 0.
  std::size_t count = images.empty() ? 0 : static_cast<std::size_t>(images.rbegin()->first) + 1;
  Bytes file(count * kPortraitSlot, 0);
  for (const auto& [n, image] : images) {
    auto block = MakeImageBlock(image.width, image.height, image.pixels);
    // A portrait already reported as too large still gets here. Without the cut its block would
    // run into the next slot, or past the end of the file for the last one.
    block.resize(std::min(block.size(), kPortraitSlot));
    std::copy(block.begin(), block.end(),
              file.begin() + static_cast<std::ptrdiff_t>(n * kPortraitSlot));
  }
  out[std::string(kPortraitName)] = file;
}

// ---- raw picture files: monsters, backgrounds, pictures ----

struct RawFamily {
  // The stride is the distance between the starts of two pictures in the file, and the size is how
  // many bytes DumpRaw reads for each. The kind is held by reference, so it must outlive the
  // family.
  const ArtKind& kind;
  std::string_view name;
  std::size_t stride;
  std::size_t size;
};

void BuildRaw(const RawFamily& family, const ArtSet& art, int needed, Diagnostics& diag,
              FileSet& out) {
  std::map<int, IndexedImage> images;
  for (const auto& [n, piece] : art.images) images[n] = piece.image;
  // Placeholders are made only when there is no art source at all. If some art exists, the gaps
  // are reported below and left as colour 0.
  if (!art.anySource && needed > 0) {
    for (int n = 0; n < needed; ++n) {
      images[n] = Flat(family.kind.width, family.kind.height, PlaceholderColour(n));
    }
    diag.Warning(family.kind.folder, 0,
                 "no art; " + family.kind.what + "s 0.." + std::to_string(needed - 1) +
                     " are placeholders of one flat colour");
  }
  std::vector<int> missing;
  for (int n = 0; n < needed; ++n) {
    if (!images.count(n)) missing.push_back(n);
  }
  if (!missing.empty()) {
    diag.Warning(
        family.kind.folder, 0,
        "no art for " + family.kind.what + "s " + Numbers(missing) + "; they are left as colour 0");
  }
  // Art beyond the needed number is kept: with 13 needed and a picture 20 supplied, the file holds
  // 21. With nothing needed and nothing supplied it is empty.
  int count = std::max(needed, images.empty() ? 0 : images.rbegin()->first + 1);
  Bytes file(count == 0 ? 0 : (count - 1) * family.stride + family.stride, 0);
  for (const auto& [n, image] : images) {
    std::copy(image.pixels.begin(), image.pixels.end(),
              file.begin() + static_cast<std::ptrdiff_t>(n * family.stride));
  }
  out[std::string(family.name)] = file;
}

RawFamily Monsters() {
  return {MonsterArt(), kMonsterPictureName, kMonsterPictureSize, kMonsterPictureSize};
}
RawFamily Backgrounds() {
  return {BackgroundArt(), kBackgroundName, kBackgroundSize, kBackgroundSize};
}
// Stride and size are separate constants here, so a dump takes only the picture's own bytes from
// each stride.
RawFamily Pictures() { return {PictureArt(), kPictureName, kPictureStride, kPictureSize}; }

// ---- dump ----

std::string TileNote(int k) {
  if (k <= 27) return "tile " + std::to_string(k + 1);
  if (k == 28) return "the flyer";
  if (k <= 52) {
    // The 24 walker images are three looks of four facings with two frames each. For k = 42, i is
    // 13: look 2, facing left (5 / 2 = 2), frame 1.
    int i = k - 29;
    static const char* kFacings[] = {"down", "up", "left", "right"};
    return "walker, look " + std::to_string(i / 8 + 1) + ", facing " + kFacings[(i % 8) / 2] +
           ", frame " + std::to_string(i % 2);
  }
  if (k <= kLastWalkerMask) return "mask of image " + std::to_string(FigureOfMask(k));
  return "unused";
}

void WritePngs(const std::string& folder, const std::map<int, IndexedImage>& images,
               const PaletteLevels& palette, FileSet& sources) {
  for (const auto& [n, image] : images) {
    sources[folder + ArtFileName(n, ".png")] = WriteIndexedPng(image, palette);
  }
}

void DumpTiles(const FileSet& gamedata, const PaletteLevels& palette, FileSet& sources) {
  const Bytes* file = FindFile(gamedata, kTileName);
  if (!file) throw DataError("gamedata/ztiles.bsv", "is missing");
  auto payload = ReadImageFilePayload("gamedata/ztiles.bsv", *file, kTileImages * kTileSlot);
  // Rounds up, so a last slot that is cut short still counts as an image; TileSlotImage leaves its
  // absent pixels at 0.
  int count = static_cast<int>((payload.size() + kTileSlot - 1) / kTileSlot);
  std::map<int, IndexedImage> images;
  std::map<int, int> derived;
  std::map<int, std::string> notes;
  for (int k = 0; k < count; ++k) {
    images[k] = TileSlotImage(payload, k);
    notes[k] = TileNote(k);
    // A mask that equals the one computed from its figure is recorded as derived. The figure's
    // number is always lower than the mask's, so its image has already been read by this point.
    if (IsMask(k) && images[k] == DerivedMask(images[FigureOfMask(k)]))
      derived[k] = FigureOfMask(k);
  }
  auto grid =
      WriteGridArt("# The tile images, 17 x 17 pixels each: images 0..27 are tiles 1..28.\n",
                   images, derived, false, notes);
  // When no grid text comes back, the tiles are written as PNG files instead, and those include
  // the derived masks.
  if (grid) {
    sources[TileArt().gridFile] = AsBytes(*grid);
  } else {
    WritePngs(TileArt().folder, images, palette, sources);
  }
}

void DumpPortraits(const FileSet& gamedata, const PaletteLevels& palette, FileSet& sources) {
  const Bytes* file = FindFile(gamedata, kPortraitName);
  if (!file) throw DataError("gamedata/sprites.dat", "is missing");
  std::map<int, IndexedImage> images;
  std::size_t count = (file->size() + kPortraitSlot - 1) / kPortraitSlot;
  for (std::size_t n = 0; n < count && n < kPortraitLimit; ++n) {
    // The slot starts as zeros and takes only what the file still holds, so a file of two and a
    // half slots gives a third one whose second half is 0.
    Bytes slot(kPortraitSlot, 0);
    std::copy_n(file->begin() + static_cast<std::ptrdiff_t>(n * kPortraitSlot),
                std::min(kPortraitSlot, file->size() - n * kPortraitSlot), slot.begin());
    int width = ImageWidth(slot);
    int height = ImageHeight(slot);
    // Skips slots that hold no portrait, and those whose stated size is over the pixel limit,
    // before that size is used to copy pixels from behind the 4-byte header.
    if (width == 0 || height == 0 || static_cast<std::size_t>(width) * height > kPortraitMaxPixels)
      continue;
    IndexedImage image{width, height, Bytes(slot.begin() + 4, slot.begin() + 4 + width * height)};
    images[static_cast<int>(n)] = std::move(image);
  }
  WritePngs(PortraitArt().folder, images, palette, sources);
}

void DumpRaw(const RawFamily& family, const FileSet& gamedata, const PaletteLevels& palette,
             FileSet& sources) {
  const Bytes* file = FindFile(gamedata, family.name);
  if (!file) throw DataError("gamedata/" + std::string(family.name), "is missing");
  std::size_t count = (file->size() + family.stride - 1) / family.stride;
  std::map<int, IndexedImage> images;
  for (std::size_t n = 0; n < count && n < static_cast<std::size_t>(family.kind.limit); ++n) {
    IndexedImage image = Flat(family.kind.width, family.kind.height, 0);
    std::size_t start = n * family.stride;
    // The count was rounded up, so start is always inside the file and this subtraction cannot
    // wrap. Pixels beyond the end keep colour 0.
    std::size_t have = std::min(family.size, file->size() - start);
    std::copy_n(file->begin() + static_cast<std::ptrdiff_t>(start), have, image.pixels.begin());
    bool blank =
        std::all_of(image.pixels.begin(), image.pixels.end(), [](auto p) { return p == 0; });
    // Blank pictures are left out, but the last in the file is kept even when blank, because
    // BuildRaw works out the file's length from the highest number it is given.
    if (!blank || n + 1 == count) images[static_cast<int>(n)] = std::move(image);
  }
  WritePngs(family.kind.folder, images, palette, sources);
}

}  // namespace

IndexedImage TileSlotImage(std::span<const std::uint8_t> payload, int k) {
  IndexedImage image = Flat(kTilePixels, kTilePixels, 0);
  std::size_t start = static_cast<std::size_t>(k) * kTileSlot + kImageHeaderSize;
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    if (start + i < payload.size()) image.pixels[i] = payload[start + i];
  }
  return image;
}

PaletteLevels LoadedPalette(const FileSet& gamedata) {
  PaletteLevels levels{};
  const Bytes* file = FindFile(gamedata, kPalName);
  if (!file) return levels;
  NumberList numbers("gamedata/mypal.pal", AsText(*file));
  // Three numbers make one entry, so k = 7 is the second level of entry 2. Entries wrap at 256, so
  // k = 768 would write to entry 0 again and replace its earlier level.
  for (int k = 0; k < kPaletteNumbers; ++k) {
    std::optional<double> value;
    try {
      value = numbers.TryNext();
    } catch (const DataError&) {
      // A number that cannot be read ends the palette just as the end of the file does. The levels
      // read so far are kept and the rest stay 0.
      break;
    }
    if (!value) break;
    int entry = (k / 3) % 256;
    levels[entry * 3 + k % 3] =
        static_cast<std::uint8_t>(std::clamp<int>(RoundToInt16(*value), 0, kMaxLevel));
  }
  return levels;
}

// Only the portraits and the number of monster pictures depend on the caller's needs; the
// background and picture counts are fixed. Each kind is parsed just before it is built, and all of
// them report to the same diagnostics.
void BuildArt(const FileSet& sources, const ArtNeeds& needs, Diagnostics& diag, FileSet& out) {
  BuildTiles(ParseArt(sources, TileArt(), diag), diag, out);
  BuildPortraits(ParseArt(sources, PortraitArt(), diag), needs, diag, out);
  BuildRaw(Monsters(), ParseArt(sources, MonsterArt(), diag), needs.monsterPictures, diag, out);
  BuildRaw(Backgrounds(), ParseArt(sources, BackgroundArt(), diag), kBackgroundCount, diag, out);
  BuildRaw(Pictures(), ParseArt(sources, PictureArt(), diag), kPicturesUsed, diag, out);
}

// The palette is used only for writing PNG files. A missing file throws, so the kinds after it are
// not dumped, while those already done remain in sources.
void DumpArt(const FileSet& gamedata, const PaletteLevels& palette, FileSet& sources) {
  DumpTiles(gamedata, palette, sources);
  DumpPortraits(gamedata, palette, sources);
  DumpRaw(Monsters(), gamedata, palette, sources);
  DumpRaw(Backgrounds(), gamedata, palette, sources);
  DumpRaw(Pictures(), gamedata, palette, sources);
}

}  // namespace halfstep
