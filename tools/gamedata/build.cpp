/*
 * Turns a set of source files into the gamedata files and back again. Build passes one Diagnostics
 * and one output set through the number, record, map and art builders in turn, then lays raw
 * patches over the finished files and throws if errors were gathered on the way. Dump goes the
 * other way, then builds its own result as a trial and keeps whatever still differs from the input
 * as raw patches. Both directions are driven by constant tables that pair a source name with a
 * gamedata name or a function.
 */
#include "build.h"

#include <algorithm>

#include "art_sources.h"
#include "data/data_error.h"
#include "data/monster_records.h"
#include "data/number_list.h"
#include "data/picture_files.h"
#include "data/rounding.h"
#include "diagnostics.h"
#include "gamedata_names.h"
#include "map_sources.h"
#include "number_sources.h"
#include "raw_patches.h"
#include "record_sources.h"

namespace halfstep {

namespace {

constexpr int kDoorPortraitField = 7;  // the 8th number of a town record

// One row for each plain number list. perRecord sets the grouping of the written numbers in every
// case, but is checked against the source lines only where recordLines is true.
struct NumberFile {
  const char* source;
  std::string_view gamedata;
  int perRecord;     // numbers a record
  bool recordLines;  // each source line is one record
};

constexpr NumberFile kNumberFiles[] = {
    {"palette.txt", kPalName, 3, false},      {"learn.txt", kLearnName, 20, false},
    {"chests.txt", kChestItemName, 1, false}, {"links.txt", kTownName, 8, true},
    {"talk.txt", kTalkName, 7, true},         {"chest_boxes.txt", kChestBoxName, 6, true},
};

// What an absent number-list source builds: a grey ramp for the palette, zeros for the
// learn table and the chests, nothing for the look-up files.
std::vector<std::string> DefaultNumbers(std::string_view gamedata) {
  // Stays empty for a name that has no branch below, which BuildNumberFiles reports as "no
  // records".
  std::vector<std::string> numbers;
  if (gamedata == kPalName) {
    // Dividing by 4 brings 0..255 down to levels 0..63: k = 255 gives 63, and k = 256 wraps round
    // to 0, the same as entry 0. In all 257 triples are written, 771 numbers.
    for (int k = 0; k <= 256; ++k) {
      for (int c = 0; c < 3; ++c) numbers.push_back(std::to_string((k % 256) / 4));
    }
  } else if (gamedata == kLearnName) {
    // Three members with ten pairs of spell and level make 60 numbers.
    numbers.assign(60, "0");
  } else if (gamedata == kChestItemName) {
    numbers.assign(25, "0");
  }
  return numbers;
}

using BuildRecords = void (*)(const std::string&, std::string_view, Diagnostics&, FileSet&);

struct RecordFile {
  const char* source;
  BuildRecords build;
};

constexpr RecordFile kRecordFiles[] = {
    {"items.txt", BuildItems},           {"spells.txt", BuildSpells},
    {"stores.txt", BuildStores},         {"monsters.txt", BuildMonsters},
    {"encounters.txt", BuildEncounters}, {"text.txt", BuildTexts},
};

void BuildNumberFiles(const FileSet& sources, Diagnostics& diag, FileSet& out,
                      std::vector<std::string>& links) {
  for (const NumberFile& f : kNumberFiles) {
    std::vector<std::string> numbers;
    if (auto it = sources.find(f.source); it != sources.end()) {
      NumberSource source = ParseNumberSource(f.source, AsText(it->second), diag);
      if (f.recordLines) RequireRecordLines(source, f.perRecord, diag);
      numbers = source.All();
    } else {
      numbers = DefaultNumbers(f.gamedata);
      diag.Warning(f.source, 0,
                   "is missing; " + std::string(f.gamedata) + " gets " +
                       (numbers.empty() ? "no records" : "a placeholder"));
    }
    // The town numbers are handed back as well as written, since Build takes the door portraits
    // from them. Without links.txt they are empty and no door names a portrait.
    if (f.gamedata == kTownName) links = numbers;
    out[std::string(f.gamedata)] =
        AsBytes(WriteNumberList(numbers, static_cast<std::size_t>(f.perRecord)));
  }
}

void BuildRecordFiles(const FileSet& sources, Diagnostics& diag, FileSet& out) {
  for (const RecordFile& f : kRecordFiles) {
    auto it = sources.find(f.source);
    if (it == sources.end()) diag.Warning(f.source, 0, "is missing; its files get no records");
    // An absent source is passed on as empty text, so the builder runs either way.
    f.build(f.source, it == sources.end() ? std::string() : AsText(it->second), diag, out);
  }
}

// The portraits the doors may name: the 8th number of every town record.
std::set<int> DoorPortraits(const std::vector<std::string>& links) {
  std::set<int> portraits;
  // Visits indexes 7, 15, 23 and so on; a last record cut short before its 8th number adds
  // nothing.
  for (std::size_t i = kDoorPortraitField; i < links.size(); i += 8) {
    // A number that cannot be parsed counts as 0, which the range test below then drops.
    int n = RoundToInt16(ParseNumber(links[i]).value_or(0));
    if (n > 0 && n < kPortraitLimit) portraits.insert(n);
  }
  return portraits;
}

// Only a .txt name without a slash can be unknown. Files in subdirectories and files with other
// endings pass without a warning.
bool IsKnownSource(const std::string& name) {
  for (const auto& f : kNumberFiles) {
    if (name == f.source) return true;
  }
  for (const auto& f : kRecordFiles) {
    if (name == f.source) return true;
  }
  return name == kRawFile || name == "CMakeLists.txt" || name.find('/') != std::string::npos ||
         !name.ends_with(".txt");
}

}  // namespace

// The order of the steps matters: the art needs the links from the number files and the size of
// the monster file from the record files, so BuildArt has to come after both.
BuildResult Build(const FileSet& sources) {
  Diagnostics diag;
  FileSet out;
  std::vector<std::string> links;
  BuildNumberFiles(sources, diag, out, links);
  BuildRecordFiles(sources, diag, out);
  BuildMaps(sources, diag, out);
  ArtNeeds needs;
  needs.portraits = DoorPortraits(links);
  // Whole records only: the division drops a remainder, and an empty file gives 0 pictures.
  needs.monsterPictures =
      static_cast<int>(out[std::string(kMonsterName)].size() / MonsterRecord::kSize);
  BuildArt(sources, needs, diag, out);
  for (const auto& [name, bytes] : sources) {
    if (!IsKnownSource(name))
      diag.Warning(name, 0, "is not a source of any gamedata file; left out");
  }
  // Patches apply to finished files, so they come after every builder, yet before the error test,
  // so that errors they add to diag stop the build too.
  if (auto it = sources.find(kRawFile); it != sources.end()) {
    ApplyRawPatches(kRawFile, AsText(it->second), diag, out);
  }
  if (diag.HasErrors()) throw BuildFailed(diag.Errors());
  return BuildResult{std::move(out), diag.Warnings()};
}

namespace {

std::string PaletteComment(std::size_t k) {
  return k == 256 ? "entry 0 again: the game reads 257 triples" : "entry " + std::to_string(k);
}

std::string LearnComment(std::size_t k) { return "member " + std::to_string(k + 1); }

std::string ChestComment(std::size_t k) { return "chest " + std::to_string(k); }

// The heading goes above the numbers. comment turns a record's index, counted from 0, into its
// label, and is null for the lists whose records get none.
struct NumberDump {
  std::string_view gamedata;
  const char* source;
  std::size_t perRecord;
  const char* heading;
  std::string (*comment)(std::size_t);
};

const NumberDump kNumberDumps[] = {
    {kPalName, "palette.txt", 3, "# The palette: 257 triples of red, green, blue levels 0..63.\n",
     PaletteComment},
    {kLearnName, "learn.txt", 20,
     "# The learn table: for members 1, 2, 3, ten pairs \"spell level\" for slots 0..9.\n",
     LearnComment},
    {kChestItemName, "chests.txt", 1, "# The item in each chest at the start of a new game.\n",
     ChestComment},
    {kTownName, "links.txt", 8, "# Town links and doors: area x1 y1 x2 y2 v1 v2 v3\n", nullptr},
    {kTalkName, "talk.txt", 7, "# People: area x1 y1 x2 y2 start count\n", nullptr},
    {kChestBoxName, "chest_boxes.txt", 6, "# Chest boxes: area x1 y1 x2 y2 chest\n", nullptr},
};

struct RecordDump {
  const char* source;
  std::string (*dump)(const FileSet&);
};

const RecordDump kRecordDumps[] = {
    {"items.txt", DumpItems},       {"spells.txt", DumpSpells},         {"stores.txt", DumpStores},
    {"monsters.txt", DumpMonsters}, {"encounters.txt", DumpEncounters}, {"text.txt", DumpTexts},
};

}  // namespace

FileSet Dump(const FileSet& gamedata) {
  // Checks the whole list before anything is dumped, so that a missing file is reported by name.
  for (std::string_view name : kGamedataFiles) {
    if (!FindFile(gamedata, name)) throw DataError("gamedata/" + std::string(name), "is missing");
  }
  FileSet sources;
  for (const NumberDump& d : kNumberDumps) {
    std::string label = "gamedata/" + std::string(d.gamedata);
    auto numbers = ReadNumberTokens(label, AsText(*FindFile(gamedata, d.gamedata)));
    sources[d.source] = AsBytes(WriteNumberSource(d.heading, numbers, d.perRecord, d.comment));
  }
  for (const RecordDump& d : kRecordDumps) sources[d.source] = AsBytes(d.dump(gamedata));
  DumpMaps(gamedata, sources);
  DumpArt(gamedata, LoadedPalette(gamedata), sources);
  // The trial build runs before any raw file is among the sources, so its output shows exactly
  // what the readable sources fail to reproduce.
  BuildResult built;
  try {
    built = Build(sources);
  } catch (const BuildFailed& failed) {
    throw DataError("dump", "the sources written do not build: " + failed.Errors().front());
  }
  // Compares the trial build with the input. The raw file is added only when there is a difference
  // to record.
  std::string raw = RawPatches(built.gamedata, gamedata);
  if (!raw.empty()) sources[kRawFile] = AsBytes(raw);
  return sources;
}

}  // namespace halfstep
