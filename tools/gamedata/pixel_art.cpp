/*
 * Reads numbered images of one ArtKind from character grids and PNG files into an ArtSet, and
 * writes such grids. ParseArt sends each source to ParseGridArt or AddPng, which enter images
 * under their number, first come first kept. Masks are only noted while reading and are computed
 * by ResolveMasks after the last source, so a mask may precede its figure or be in another file.
 * Errors are gathered in Diagnostics, and reading goes on.
 */
#include "pixel_art.h"

#include <set>

#include "data/data_error.h"
#include "source_text.h"

namespace halfstep {

namespace {

// WriteGridArt hands these out in order, starting with '.' for palette index 0. Neither the blank
// nor '#' is among them, so pixels cannot be confused with the comment after a row.
constexpr std::string_view kColourCharacters =
    ".abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-*/=<>?!@$%&()[]{}^~_|;:,'`";

// One legend serves a whole grid file: further legend blocks add characters to it but cannot
// change one already given.
struct Legend {
  std::array<std::optional<std::uint8_t>, 256> colourOf{};
  std::map<char, int> lineOf;
};

// A legend entry: a character, a blank and a palette index; anything else starting with '#'
// is a comment.
void ReadLegendLine(const std::string& file, const SourceLine& line, Legend& legend,
                    Diagnostics& diag) {
  std::size_t first = line.text.find_first_not_of(' ');
  if (first == std::string_view::npos) return;
  std::string_view rest = line.text.substr(first + 1);
  std::string error;
  auto tokens = Tokenize(rest, error);
  // The entry test comes before the comment test, so `# 5` gives '#' the index 5. Exactly one
  // token is required, which makes `# 5 walls` a comment.
  bool entry = !rest.empty() && rest.front() == ' ' && tokens && tokens->size() == 1 &&
               ParseWhole((*tokens)[0].text);
  if (!entry) {
    if (line.text[first] != '#')
      diag.Error(file, line.number, "a line 'CHARACTER INDEX' is needed");
    return;
  }
  char c = line.text[first];
  auto index = ParseWhole((*tokens)[0].text);
  // Has to come before the narrowing to eight bits, where 256 would turn into 0.
  if (*index < 0 || *index > 255) {
    diag.Error(file, line.number, "palette index " + (*tokens)[0].text + " is outside 0..255");
    return;
  }
  if (auto [it, fresh] = legend.lineOf.emplace(c, line.number); !fresh) {
    diag.Error(file, line.number,
               std::string("'") + c + "' is already given on line " + std::to_string(it->second));
    return;
  }
  legend.colourOf[static_cast<unsigned char>(c)] = static_cast<std::uint8_t>(*index);
}

// Accepts sides from 1 to 4096, as in `17x17`. The outputs are written only on success.
bool ParseSize(std::string_view text, int& width, int& height) {
  auto x = text.find('x');
  if (x == std::string_view::npos) return false;
  auto w = ParseWhole(text.substr(0, x));
  auto h = ParseWhole(text.substr(x + 1));
  if (!w || !h || *w < 1 || *h < 1 || *w > 4096 || *h > 4096) return false;
  width = static_cast<int>(*w);
  height = static_cast<int>(*h);
  return true;
}

// Enters an image under its number unless that is taken, in which case the earlier piece stays. A
// line of 0 means a PNG, which has no lines to name in the message.
bool Claim(const std::string& file, int line, int n, const ArtKind& kind, Diagnostics& diag,
           ArtSet& art, IndexedImage image) {
  auto [it, fresh] = art.images.emplace(n, ArtPiece{std::move(image), file, line});
  if (!fresh) {
    diag.Error(file, line,
               kind.what + " " + std::to_string(n) + " is already given in " + it->second.file +
                   (it->second.line ? " line " + std::to_string(it->second.line) : ""));
  }
  return fresh;
}

// Reads the entries of a legend block from line `i` up to its `end`.
void ReadLegendBlock(const std::string& file, const std::vector<SourceLine>& lines, std::size_t& i,
                     Legend& legend, Diagnostics& diag) {
  // Without an `end` line, the block runs to the end of the file and each line there is read as an
  // entry.
  for (; i < lines.size(); ++i) {
    std::string_view t = lines[i].text;
    std::size_t first = t.find_first_not_of(' ');
    if (first != std::string_view::npos && t.substr(first).starts_with("end") &&
        RestIsComment(t.substr(first + 3))) {
      ++i;
      return;
    }
    ReadLegendLine(file, lines[i], legend, diag);
  }
}

// Reads the rows of an image block; `i` is the first row and ends after the last.
bool ReadImageRows(const std::string& file, const std::vector<SourceLine>& lines, std::size_t& i,
                   const Legend& legend, IndexedImage& image, Diagnostics& diag) {
  auto width = static_cast<std::size_t>(image.width);
  image.pixels.assign(width * image.height, 0);
  for (int row = 0; row < image.height; ++row, ++i) {
    if (i >= lines.size()) {
      diag.Error(file, lines.empty() ? 0 : lines.back().number,
                 "the image ends after " + std::to_string(row) + " of its " +
                     std::to_string(image.height) + " rows");
      return false;
    }
    std::string_view text = lines[i].text;
    // The run may go past the width if the rest counts as a comment. The size test comes first, so
    // that substr and the pixel loop stay inside the line.
    if (text.size() < width || LeadingRun(text) < width || !RestIsComment(text.substr(width))) {
      diag.Error(file, lines[i].number,
                 "a row of " + std::to_string(width) + " pixels is needed; this line starts with " +
                     std::to_string(LeadingRun(text)));
      return false;
    }
    for (std::size_t x = 0; x < width; ++x) {
      auto colour = legend.colourOf[static_cast<unsigned char>(text[x])];
      if (!colour) {
        diag.Error(file, lines[i].number,
                   "column " + std::to_string(x + 1) + ": '" + std::string(1, text[x]) +
                       "' is not in the legend");
        return false;
      }
      // Pixels are stored row by row: with width 17, row 2 and x 3 are at 2 * 17 + 3 = 37.
      image.pixels[row * width + x] = *colour;
    }
  }
  return true;
}

// `image N [WxH]`: the number and the size of the block that follows.
bool ReadImageHeader(const std::string& file, int line, const std::vector<Token>& tokens,
                     const ArtKind& kind, Diagnostics& diag, int& n, IndexedImage& image) {
  auto number = tokens.size() >= 2 ? ParseWhole(tokens[1].text) : std::nullopt;
  if (!number || *number < 0 || *number >= kind.limit) {
    diag.Error(
        file, line,
        "'image N' needs a " + kind.what + " number from 0 to " + std::to_string(kind.limit - 1));
    return false;
  }
  n = static_cast<int>(*number);
  // The kind's size is the default. A kind without a fixed size has 0 here, and the header must
  // then give one, which the check for width 0 enforces.
  image.width = kind.width;
  image.height = kind.height;
  if (tokens.size() >= 3 && !ParseSize(tokens[2].text, image.width, image.height)) {
    diag.Error(file, line, "'" + tokens[2].text + "' is not a size WIDTHxHEIGHT");
    return false;
  }
  if (tokens.size() > 3) {
    diag.Error(file, line, "unexpected '" + tokens[3].text + "'");
    return false;
  }
  if (image.width == 0) {
    diag.Error(file, line, "a " + kind.what + " needs its size: image N WIDTHxHEIGHT");
    return false;
  }
  // A fixed-size kind may repeat its size in the header but not change it.
  if (kind.width && (image.width != kind.width || image.height != kind.height)) {
    diag.Error(
        file, line,
        "a " + kind.what + " is " + std::to_string(kind.width) + "x" + std::to_string(kind.height));
    return false;
  }
  return true;
}

// `mask M of F`.
void ReadMaskLine(const std::string& file, int line, const std::vector<Token>& tokens,
                  const ArtKind& kind, Diagnostics& diag, ArtSet& art) {
  // -1 stands for "not a number" (also keeps g++ from seeing an unset optional).
  long long mask = tokens.size() == 4 ? ParseWhole(tokens[1].text).value_or(-1) : -1;
  long long figure = tokens.size() == 4 ? ParseWhole(tokens[3].text).value_or(-1) : -1;
  if (!kind.masks) {
    diag.Error(file, line, "masks belong to the tile images only");
  } else if (tokens.size() != 4 || tokens[2].text != "of" ||
             tokens[1].text.find_first_not_of("0123456789") != std::string::npos ||
             tokens[3].text.find_first_not_of("0123456789") != std::string::npos) {
    diag.Error(file, line, "'mask M of F' is needed");
  } else if (mask < 0 || mask >= kind.limit || figure < 0 || figure >= kind.limit) {
    diag.Error(file, line, "image numbers run from 0 to " + std::to_string(kind.limit - 1));
  } else if (art.images.count(static_cast<int>(mask)) || art.masks.count(static_cast<int>(mask))) {
    diag.Error(file, line, "image " + tokens[1].text + " is already given");
  } else {
    art.masks[static_cast<int>(mask)] = static_cast<int>(figure);
    // The empty image reserves the number, so that a later `image` with the same number is
    // reported by Claim. ResolveMasks fills it in.
    art.images.emplace(static_cast<int>(mask), ArtPiece{IndexedImage{}, file, line});
  }
}

void AddPng(const std::string& file, const Bytes& bytes, const ArtKind& kind, Diagnostics& diag,
            ArtSet& art) {
  // Cuts the folder and the four characters of `.png` off the path, so `art/tiles/07.png` leaves
  // `07`, number 7. ParseArt calls this only for names that have both.
  std::string stem = file.substr(kind.folder.size(), file.size() - kind.folder.size() - 4);
  auto n = ParseWhole(stem);
  // The digits-only test also refuses a sign, so the number is not negative from here on.
  if (!n || stem.find_first_not_of("0123456789") != std::string::npos || *n >= kind.limit) {
    diag.Warning(file, 0,
                 "is not named by a " + kind.what + " number (0 to " +
                     std::to_string(kind.limit - 1) + "); left out");
    return;
  }
  try {
    IndexedImage image = ReadIndexedPng(file, bytes);
    if (kind.width && (image.width != kind.width || image.height != kind.height)) {
      diag.Error(file, 0,
                 "is " + std::to_string(image.width) + "x" + std::to_string(image.height) + "; a " +
                     kind.what + " is " + std::to_string(kind.width) + "x" +
                     std::to_string(kind.height));
      return;
    }
    Claim(file, 0, static_cast<int>(*n), kind, diag, art, std::move(image));
  } catch (const DataError& e) {
    // Turns the exception into a diagnostic so that the other files are still read. The file name
    // and the two characters after it are cut from the message, because `diag` is given the name
    // separately.
    diag.Error(file, 0, std::string(e.what()).substr(file.size() + 2));
  }
}

void ResolveMasks(const ArtKind& kind, Diagnostics& diag, ArtSet& art) {
  for (const auto& [mask, figure] : art.masks) {
    ArtPiece& piece = art.images[mask];
    auto source = art.images.find(figure);
    // A mask of a mask is refused: its figure may itself still be an empty placeholder at this
    // point.
    if (source == art.images.end() || art.masks.count(figure)) {
      diag.Error(piece.file, piece.line,
                 "mask " + std::to_string(mask) + " is derived from " + kind.what + " " +
                     std::to_string(figure) + ", which is not drawn");
      continue;
    }
    piece.image = DerivedMask(source->second.image);
  }
}

}  // namespace

// Numbers run from 0 to 79, as the limit is exclusive. This is the only kind that accepts `mask`
// lines.
const ArtKind& TileArt() {
  static const ArtKind kind{"tile image", "art/tiles.txt", "art/tiles/", 80, 17, 17, true};
  return kind;
}
// The size 0 by 0 means that portraits have no common size, so each `image` line has to give its
// own.
const ArtKind& PortraitArt() {
  static const ArtKind kind{"portrait", "art/portraits.txt", "art/portraits/", 76, 0, 0, false};
  return kind;
}
const ArtKind& MonsterArt() {
  static const ArtKind kind{
      "monster picture", "art/monsters.txt", "art/monsters/", 5000, 90, 100, false};
  return kind;
}
const ArtKind& BackgroundArt() {
  static const ArtKind kind{
      "battle background", "art/backgrounds.txt", "art/backgrounds/", 100, 307, 131, false};
  return kind;
}
const ArtKind& PictureArt() {
  static const ArtKind kind{"picture", "art/pictures.txt", "art/pictures/", 100, 320, 166, false};
  return kind;
}

// Swaps background for figure: index 0 becomes 255 and every other index becomes 0, so a row 0,
// 12, 0 turns into 255, 0, 255.
IndexedImage DerivedMask(const IndexedImage& figure) {
  IndexedImage mask = figure;
  for (auto& p : mask.pixels) p = p == 0 ? 255 : 0;
  return mask;
}

void ParseGridArt(const std::string& file, std::string_view text, const ArtKind& kind,
                  Diagnostics& diag, ArtSet& art) {
  auto lines = SplitLines(text);
  Legend legend;
  std::size_t i = 0;
  while (i < lines.size()) {
    // `i` already points past this line when a block reader gets it, and the reader leaves it
    // behind what it has read.
    const SourceLine& line = lines[i++];
    if (IsBlankOrComment(line.text)) continue;
    std::string error;
    auto tokens = Tokenize(line.text, error);
    if (!tokens) {
      diag.Error(file, line.number, error);
      continue;
    }
    const std::string& word = (*tokens)[0].text;
    if (word == "legend" && tokens->size() == 1) {
      // Characters are looked up as rows are read, so a legend has to stand before the images that
      // use it.
      ReadLegendBlock(file, lines, i, legend, diag);
    } else if (word == "image") {
      int n = 0;
      IndexedImage image;
      if (!ReadImageHeader(file, line.number, *tokens, kind, diag, n, image)) continue;
      if (ReadImageRows(file, lines, i, legend, image, diag)) {
        Claim(file, line.number, n, kind, diag, art, std::move(image));
      }
    } else if (word == "mask") {
      ReadMaskLine(file, line.number, *tokens, kind, diag, art);
    } else {
      diag.Error(file, line.number,
                 "'legend', 'image N' or 'mask M of F' is needed, not '" + word + "'");
    }
  }
}

ArtSet ParseArt(const FileSet& sources, const ArtKind& kind, Diagnostics& diag) {
  ArtSet art;
  for (const auto& [name, bytes] : sources) {
    bool inFolder = name.starts_with(kind.folder);
    if (name != kind.gridFile && !inFolder) continue;
    // Set as soon as a file belongs to this kind, even if it is then left out or has errors.
    art.anySource = true;
    if (name.ends_with(".png") && inFolder) {
      AddPng(name, bytes, kind, diag, art);
    } else if (name.ends_with(".txt")) {
      ParseGridArt(name, AsText(bytes), kind, diag, art);
    } else {
      diag.Warning(name, 0, "is neither a grid file (.txt) nor a PNG; left out");
    }
  }
  ResolveMasks(kind, diag, art);
  return art;
}

std::optional<std::string> WriteGridArt(const std::string& heading,
                                        const std::map<int, IndexedImage>& images,
                                        const std::map<int, int>& derivedFrom, bool giveSize,
                                        const std::map<int, std::string>& names) {
  // Index 0 is always included, and being the lowest it always gets '.'.
  std::set<std::uint8_t> used{0};
  for (const auto& [n, image] : images) {
    // Derived images are written as a `mask` line without pixels, so their colours need no
    // characters.
    if (!derivedFrom.count(n)) used.insert(image.pixels.begin(), image.pixels.end());
  }
  // An empty result means that there are more colours than characters, and the caller needs
  // another form for these images.
  if (used.size() > kColourCharacters.size()) return std::nullopt;
  std::array<char, 256> charOf{};
  std::string out = heading + "legend\n";
  std::size_t next = 0;
  for (std::uint8_t colour : used) {
    // Colours come in ascending order: 0, 3 and 9 get '.', 'a' and 'b'.
    charOf[colour] = kColourCharacters[next++];
    out += "  " + std::string(1, charOf[colour]) + "  " + std::to_string(colour) + "\n";
  }
  out += "end\n";
  for (const auto& [n, image] : images) {
    auto name = names.find(n);
    std::string note = name == names.end() ? "" : "   # " + name->second;
    if (auto figure = derivedFrom.find(n); figure != derivedFrom.end()) {
      out += "mask " + std::to_string(n) + " of " + std::to_string(figure->second) + note + "\n";
      continue;
    }
    out += "image " + std::to_string(n);
    // Must be set for a kind without a fixed size, or ReadImageHeader will refuse the image.
    if (giveSize) {
      out += ' ';
      out += std::to_string(image.width);
      out += 'x';
      out += std::to_string(image.height);
    }
    out += note + "\n";
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) out += charOf[image.At(x, y)];
      out += "\n";
    }
  }
  return out;
}

std::string ArtFileName(int n, const char* extension) {
  std::string digits = std::to_string(n);
  // Pads to two digits, so 7 gives `07` and 123 stays as it is; AddPng reads both back as the same
  // number.
  if (digits.size() < 2) digits = "0" + digits;
  return digits + extension;
}

}  // namespace halfstep
