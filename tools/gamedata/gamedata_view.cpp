/*
 * Decodes a set of files into a GameView, turning each missing or malformed file into a violation
 * and carrying on with the next. ReadGameView is the entry: it picks a small reader by the format
 * of each file, and all of them add to one Violations list, so problems come out in reading order.
 * Each reader starts with Need and returns an empty optional when it cannot use the file. The view
 * holds decoded copies, not pointers into the set.
 */
#include "gamedata_view.h"

#include "data/data_error.h"
#include "data/image_file.h"
#include "data/number_list.h"
#include "data/picture_files.h"
#include "data/rounding.h"
#include "data/text_records.h"
#include "gamedata_names.h"
#include "record_table.h"

namespace halfstep {

namespace {

std::string Label(std::string_view name) { return std::string(name); }

// The file's bytes, or nothing (and a violation) when it is missing.
const Bytes* Need(const FileSet& gamedata, std::string_view name, Violations& violations) {
  // The pointer leads into gamedata, so it lasts only as long as the set does. A name that differs
  // just in letter case counts as present.
  const Bytes* bytes = FindFile(gamedata, name);
  if (!bytes) violations.Add(Label(name), "is missing");
  return bytes;
}

std::optional<std::vector<double>> Numbers(const FileSet& gamedata, std::string_view name,
                                           Violations& violations) {
  const Bytes* bytes = Need(gamedata, name, violations);
  if (!bytes) return std::nullopt;
  NumberList list(Label(name), AsText(*bytes));
  // A bad number partway drops the ones read before it too: the caller gets the whole list or
  // none.
  std::vector<double> numbers;
  try {
    while (auto n = list.TryNext()) numbers.push_back(*n);
  } catch (const DataError& e) {
    // Text() puts the file in front again, so the label and the two characters after it are cut
    // from the message. The label given to NumberList must therefore be this same name.
    violations.Add(Label(name), std::string(e.what()).substr(name.size() + 2));
    return std::nullopt;
  }
  return numbers;
}

std::optional<Bytes> Payload(const FileSet& gamedata, std::string_view name, std::size_t table,
                             Violations& violations) {
  const Bytes* bytes = Need(gamedata, name, violations);
  if (!bytes) return std::nullopt;
  try {
    return ReadImageFilePayload(Label(name), *bytes, table);
  } catch (const DataError& e) {
    violations.Add(Label(name), std::string(e.what()).substr(name.size() + 2));
    return std::nullopt;
  }
}

// Records of a fixed-record file; a partial last record is reported and left out.
template <typename Record>
std::optional<std::vector<Record>> Records(const FileSet& gamedata, std::string_view name,
                                           Violations& violations) {
  const Bytes* bytes = Need(gamedata, name, violations);
  if (!bytes) return std::nullopt;
  // With records of 100 bytes, a file of 250 has two whole ones: the violation names record 3 and
  // only the first 200 bytes are decoded. An empty file gives an empty list and no violation.
  std::size_t whole = bytes->size() / Record::kSize;
  if (bytes->size() % Record::kSize) {
    violations.Add(Violation{Label(name), static_cast<int>(whole + 1), 0, "",
                             "the file ends inside this record (" + std::to_string(bytes->size()) +
                                 " bytes; records are " + std::to_string(Record::kSize) + ")"});
  }
  auto records =
      DecodeRecords<Record>(std::span<const std::uint8_t>(*bytes).first(whole * Record::kSize));
  return records;
}

// perRecord must be the number of values parse takes for one record. The result type is whatever
// parse returns, made optional.
template <typename Parse>
auto Lookups(const FileSet& gamedata, std::string_view name, std::size_t perRecord, Parse parse,
             Violations& violations) -> std::optional<decltype(parse("", ""))> {
  const Bytes* bytes = Need(gamedata, name, violations);
  if (!bytes) return std::nullopt;
  try {
    auto records = parse(Label(name), AsText(*bytes));
    // A second pass over the same text counts the numbers to find a cut-off last record. With 10
    // per record, 23 numbers leave 3 over, reported against the record after the last parsed one;
    // the parsed records are still returned.
    NumberList list(Label(name), AsText(*bytes));
    std::size_t count = 0;
    while (list.TryNext()) ++count;
    if (count % perRecord) {
      violations.Add(Violation{Label(name), static_cast<int>(records.size() + 1), 0, "",
                               "the file ends inside this record (" +
                                   std::to_string(count % perRecord) + " of its " +
                                   std::to_string(perRecord) + " numbers)"});
    }
    return records;
  } catch (const DataError& e) {
    violations.Add(Label(name), std::string(e.what()).substr(name.size() + 2));
    return std::nullopt;
  }
}

std::optional<Bytes> Raw(const FileSet& gamedata, std::string_view name, Violations& violations) {
  const Bytes* bytes = Need(gamedata, name, violations);
  if (!bytes) return std::nullopt;
  return *bytes;
}

}  // namespace

// Record 5, area 5 and where "cell (3, 4)" in zmap.map give "zmap.map record 5: area 5, cell (3,
// 4): " and then the message. Parts that are 0 or empty drop out along with their separators.
std::string Violation::Text() const {
  std::string text = file;
  if (record > 0) text += " record " + std::to_string(record);
  if (area > 0 || !where.empty()) {
    text += ": ";
    if (area > 0) text += "area " + std::to_string(area);
    if (!where.empty()) text += (area > 0 ? ", " : "") + where;
  }
  return text + ": " + message;
}

// Violations with the same text count as one, and the first keeps its place in the list. The text
// is built before v is moved from.
void Violations::Add(Violation v) {
  std::string text = v.Text();
  if (seen_.insert(text).second) list_.push_back(std::move(v));
}

// The list keeps the numbers as doubles, so rounding happens here at each lookup. chest counts
// from 0: a list of 25 answers for 0 to 24.
int GameView::ChestItem(int chest) const {
  if (!chests || chest < 0 || static_cast<std::size_t>(chest) >= chests->size()) return 0;
  return RoundToInt16((*chests)[static_cast<std::size_t>(chest)]);
}

GameView ReadGameView(const FileSet& gamedata, Violations& violations) {
  GameView view;
  view.palette = Numbers(gamedata, kPalName, violations);
  view.learn = Numbers(gamedata, kLearnName, violations);
  view.chests = Numbers(gamedata, kChestItemName, violations);
  if (auto payload = Payload(gamedata, kItemName, kItemCount * ItemDef::kSize, violations)) {
    // The true length is taken before resize hides it: a short payload is padded with fresh
    // records and a long one is cut.
    view.itemPayload = payload->size();
    auto items = DecodeRecords<ItemDef>(*payload);
    items.resize(kItemCount);
    view.items = items;
  }
  if (auto payload = Payload(gamedata, kSpellName, kSpellCount * SpellDef::kSize, violations)) {
    auto spells = DecodeRecords<SpellDef>(*payload);
    spells.resize(kSpellCount);
    view.spells = spells;
  }
  view.tiles = Payload(gamedata, kTileName, kTileImages * kTileSlot, violations);
  view.maps = Records<MapRecord>(gamedata, kMapName, violations);
  view.town = Lookups(gamedata, kTownName, TownRecord::kNumbers, ParseTownRecords, violations);
  view.talk = Lookups(gamedata, kTalkName, TalkRecord::kNumbers, ParseTalkRecords, violations);
  view.boxes =
      Lookups(gamedata, kChestBoxName, ChestBoxRecord::kNumbers, ParseChestBoxRecords, violations);
  view.greetings = Records<StoreGreeting>(gamedata, kGreetingName, violations);
  view.stocks = Records<StoreStock>(gamedata, kStockName, violations);
  view.monsters = Records<MonsterRecord>(gamedata, kMonsterName, violations);
  view.encounters = Records<EncounterRecord>(gamedata, kEncounterName, violations);
  // Only whole records count: 100 bytes make 3 records of 32. A missing file leaves the count at
  // 0, as an empty one does, but is also reported.
  if (const Bytes* d = Need(gamedata, kDescriptionName, violations))
    view.descriptionRecords = d->size() / 32;
  if (const Bytes* t = Need(gamedata, kTextName, violations)) view.textRecords = t->size() / 16;
  view.portraits = Raw(gamedata, kPortraitName, violations);
  view.monsterPictures = Raw(gamedata, kMonsterPictureName, violations);
  view.backgrounds = Raw(gamedata, kBackgroundName, violations);
  view.pictures = Raw(gamedata, kPictureName, violations);
  return view;
}

}  // namespace halfstep
