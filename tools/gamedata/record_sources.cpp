/*
 * Turns line-per-record text sources into the binary gamedata files and prints those files back as
 * text. On the way in, ForEachRecordLine hands each line's tokens to a lambda, which claims the
 * record number, reads the fields in order and stores the record; the finished list is then
 * encoded into the output set. On the way out, the files are decoded and written as rows with the
 * same fields in the same order, so a change to one direction needs the matching change in the
 * other. Faults in a source go to the diagnostics and the files are still written, so the caller
 * must look there before using them.
 */
#include "record_sources.h"

#include <algorithm>
#include <map>

#include "data/data_error.h"
#include "data/image_file.h"
#include "data/monster_records.h"
#include "data/store_records.h"
#include "data/text_records.h"
#include "gamedata_names.h"
#include "record_table.h"
#include "shell/records.h"
#include "source_text.h"

namespace halfstep {

namespace {

// Highest record numbers a source may use. The lists grow up to the largest number seen, so these
// limits also bound the memory and file size that one mistyped number can cause.
constexpr long kMaxStores = 999;
constexpr long kMaxMonsters = 4999;
constexpr long kMaxEncounterRecords = 4999;
constexpr long kMaxTextRecords = 32767;

// Calls `parse` with a reader for every line that holds tokens.
template <typename Parse>
void ForEachRecordLine(const std::string& file, std::string_view text, Diagnostics& diag,
                       Parse parse) {
  for (const SourceLine& line : SplitLines(text)) {
    std::string error;
    auto tokens = Tokenize(line.text, error);
    if (!tokens) {
      // A line that cannot be split is reported and passed over, so one run can report faults from
      // several lines.
      diag.Error(file, line.number, error);
      continue;
    }
    // Blank lines and lines with only a comment give an empty token list, which is not an error.
    if (tokens->empty()) continue;
    // Each line gets its own reader, so a failure in one line does not silence the messages of the
    // next.
    FieldReader fields(*tokens, file, line.number, diag);
    parse(fields, line.number);
  }
}

// Remembers which line defined each number, so a second definition names the first.
class Definitions {
 public:
  explicit Definitions(std::string what) : what_(std::move(what)) {}
  bool Claim(FieldReader& fields, long long id, int line) {
    // emplace leaves an existing entry alone, so a third definition is still reported against the
    // first line. The number is claimed before the other fields are read, so a line with a bad
    // field keeps its number all the same.
    auto [it, fresh] = lines_.emplace(id, line);
    if (!fresh) {
      fields.Fail(what_ + " " + std::to_string(id) + " is already defined on line " +
                  std::to_string(it->second));
    }
    return fresh;
  }

 private:
  std::string what_;
  std::map<long long, int> lines_;
};

// Turns a failed lookup into a DataError, so the Dump functions can use the result without a null
// check.
const Bytes& Need(const FileSet& gamedata, std::string_view name) {
  const Bytes* bytes = FindFile(gamedata, name);
  if (!bytes) throw DataError("gamedata/" + std::string(name), "is missing");
  return *bytes;
}

std::string SourceLabel(std::string_view name) { return "gamedata/" + std::string(name); }

// Quote escapes quotes, backslashes and codes outside printable ASCII, so Tokenize can read the
// cell back as one text.
template <std::size_t N>
std::string QuotedTrimmed(const FixedText<N>& text) {
  return Quote(text.Trimmed());
}

std::string Num(long long v) { return std::to_string(v); }

// A record list long enough for `id`, grown with default records.
template <typename Record>
Record& Slot(std::vector<Record>& records, std::size_t index) {
  // Growth fills the gaps: index 4 on an empty list creates records 0 to 3 with default values. A
  // later growth may move the records, so callers assign through the returned reference at once
  // and do not keep it.
  if (records.size() <= index) records.resize(index + 1);
  return records[index];
}

}  // namespace

// Works in two passes, first the widest cell of each column, then the padded lines. Widths count
// bytes, which match the printed columns as long as the cells are ASCII.
std::string AlignColumns(const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::size_t> widths;
  for (const auto& row : rows) {
    // Rows may differ in length, as with items that have no description, so the width list follows
    // the longest row seen.
    if (widths.size() < row.size()) widths.resize(row.size(), 0);
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
  }
  std::string out;
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
      line += row[i];
      // Pads to the column width plus two blanks: a 2-character cell in a column 5 wide gets 5 - 2
      // + 2 = 5 blanks. The last cell is not padded, and blanks left by empty cells at the end are
      // stripped afterwards.
      if (i + 1 < row.size()) line += std::string(widths[i] - row[i].size() + 2, ' ');
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + "\n";
  }
  return out;
}

// ---- items ----------------------------------------------------------------------------------

void BuildItems(const std::string& file, std::string_view text, Diagnostics& diag, FileSet& out) {
  // Every item exists from the start, so an id the source leaves out becomes a default record and
  // the file keeps its full length.
  std::vector<ItemDef> items(kItemCount);
  // The record number of the last item's second line serves as the list's length, because these
  // numbers start at 1.
  std::vector<DescriptionLine> lines(SecondDescriptionRecord(kItemCount - 1));
  Definitions defined("item");
  ForEachRecordLine(file, text, diag, [&](FieldReader& f, int line) {
    // The upper bound keeps the id a valid index into the item list, which does not grow here.
    auto id = f.Whole("item id", 0, kItemCount - 1);
    if (!id || !defined.Claim(f, *id, line)) return;
    ItemDef item;
    auto name = f.Fixed<16>("name");
    auto price = f.Int32("price");
    auto kind = f.Int16("kind");
    auto wear = f.Int16("wear");
    auto low = f.Int16("min");
    auto high = f.Int16("max");
    auto defence = f.Int16("def");
    std::optional<FixedText<32>> first, second;
    // The descriptions are optional, so the end of the line is tested before each read; reading
    // past it would count as a missing field. A second line can only follow a first.
    if (f.Ok() && !f.AtEnd()) first = f.Fixed<32>("description line 1");
    if (f.Ok() && !f.AtEnd()) second = f.Fixed<32>("description line 2");
    // Failing here also makes End return false, so no description index is worked out for item 0.
    if (*id == 0 && first) f.Fail("item 0 stands for no item and has no description lines");
    // End is true only if no read failed and no token is left over. The optionals may be
    // dereferenced only after this test.
    if (!f.End()) return;
    items[*id] = ItemDef{*name, *price, *kind, *wear, *low, *high, *defence};
    // Record numbers count from 1 and the vector from 0, hence the - 1.
    if (first) lines[FirstDescriptionRecord(static_cast<int>(*id)) - 1].Text = *first;
    if (second) lines[SecondDescriptionRecord(static_cast<int>(*id)) - 1].Text = *second;
  });
  // The item records are wrapped as an image file with a default header, while the description
  // records are written bare. DumpItems undoes the same wrapping for the first file only.
  out[std::string(kItemName)] = WriteImageFile(ImageFileHeader{}, EncodeRecords(items));
  out[std::string(kDescriptionName)] = EncodeRecords(lines);
}

std::string DumpItems(const FileSet& gamedata) {
  auto payload = ReadImageFilePayload(SourceLabel(kItemName), Need(gamedata, kItemName),
                                      kItemCount * ItemDef::kSize);
  const Bytes& described = Need(gamedata, kDescriptionName);
  auto items = DecodeRecords<ItemDef>(payload);
  auto lines = DecodeRecords<DescriptionLine>(described);
  std::size_t count = items.size();
  // The two files may disagree in length, so the longer one decides the row count. Five
  // description records give (5 + 1) / 2 = 3 rows. The cap below keeps to the ids that BuildItems
  // accepts.
  count = std::max(count, (lines.size() + 1) / 2);
  count = std::min<std::size_t>(count, kItemCount);
  // The heading row starts with '#', so it reads back as a comment while still taking part in the
  // alignment.
  std::vector<std::vector<std::string>> rows{{"# id", "\"name (16)\"", "price", "kind", "wear",
                                              "min", "max", "def", "\"description 1 (32)\"",
                                              "\"description 2 (32)\""}};
  for (std::size_t id = 0; id < count; ++id) {
    // An id beyond the item file is shown with default values, so that its descriptions still have
    // a row.
    ItemDef item = id < items.size() ? items[id] : ItemDef{};
    std::vector<std::string> row{"  " + Num(static_cast<long long>(id)),
                                 QuotedTrimmed(item.Name),
                                 Num(item.Price),
                                 Num(item.Kind),
                                 Num(item.WearClass),
                                 Num(item.PowerMin),
                                 Num(item.PowerMax),
                                 Num(item.Defence)};
    FixedText<32> blank;
    // Item 0 has no description records. Using the list's size as its index makes both lookups
    // below miss and give blank texts.
    std::size_t first = id == 0 ? lines.size() : FirstDescriptionRecord(static_cast<int>(id)) - 1;
    FixedText<32> one = first < lines.size() ? lines[first].Text : blank;
    FixedText<32> two = first + 1 < lines.size() ? lines[first + 1].Text : blank;
    // The fields are told apart by position only, so a blank first line is still written when the
    // second holds text. Without it the second would be read back as the first.
    if (!(one == blank && two == blank)) row.push_back(QuotedTrimmed(one));
    if (!(two == blank)) row.push_back(QuotedTrimmed(two));
    rows.push_back(std::move(row));
  }
  return "# Items: id, name, price, kind (1 usable, 2 weapon, 3 armour, 4 helmet, 5 shield),\n"
         "# wear class, power min and max, defence, and the two description lines.\n" +
         AlignColumns(rows);
}

// ---- spells ---------------------------------------------------------------------------------

void BuildSpells(const std::string& file, std::string_view text, Diagnostics& diag, FileSet& out) {
  // The list has its full size from the start and the spell number indexes it directly, so numbers
  // missing from the source give default spells.
  std::vector<SpellDef> spells(kSpellCount);
  Definitions defined("spell");
  ForEachRecordLine(file, text, diag, [&](FieldReader& f, int line) {
    auto id = f.Whole("spell number", 0, kSpellCount - 1);
    if (!id || !defined.Claim(f, *id, line)) return;
    auto name = f.Fixed<11>("name");
    auto cost = f.Int16("cost");
    auto side = f.Int16("side");
    auto low = f.Int16("min");
    auto high = f.Int16("max");
    auto scope = f.Int16("scope");
    // Nothing is stored for a line with a failed or surplus field; its spell keeps the default
    // record.
    if (!f.End()) return;
    spells[*id] = SpellDef{*name, *cost, *side, *low, *high, *scope};
  });
  out[std::string(kSpellName)] = WriteImageFile(ImageFileHeader{}, EncodeRecords(spells));
}

std::string DumpSpells(const FileSet& gamedata) {
  auto payload = ReadImageFilePayload(SourceLabel(kSpellName), Need(gamedata, kSpellName),
                                      kSpellCount * SpellDef::kSize);
  std::vector<std::vector<std::string>> rows{
      {"# id", "\"name (11)\"", "cost", "side", "min", "max", "scope"}};
  auto spells = DecodeRecords<SpellDef>(payload);
  for (std::size_t id = 0; id < spells.size(); ++id) {
    const SpellDef& s = spells[id];
    rows.push_back({"  " + Num(static_cast<long long>(id)), QuotedTrimmed(s.Name), Num(s.Cost),
                    Num(s.TargetSide), Num(s.PowerMin), Num(s.PowerMax), Num(s.Scope)});
  }
  return "# Spells: number, name, MP cost, side (0 the party, 1 the monsters), power min and\n"
         "# max, scope (1 one target, other values the whole side).\n" +
         AlignColumns(rows);
}

// ---- stores ---------------------------------------------------------------------------------

void BuildStores(const std::string& file, std::string_view text, Diagnostics& diag, FileSet& out) {
  // Two parallel lists, one for each output file. A store's entry sits at the same index in both,
  // and they grow together, so both files end with the same number of records.
  std::vector<StoreGreeting> greetings;
  std::vector<StoreStock> stocks;
  Definitions defined("store");
  ForEachRecordLine(file, text, diag, [&](FieldReader& f, int line) {
    auto id = f.Whole("store number", 1, kMaxStores);
    if (!id || !defined.Claim(f, *id, line)) return;
    StoreGreeting greeting;
    StoreStock stock;
    auto heading = f.Fixed<19>("heading");
    // Stops at the first failed greeting; the reads after the loop then return nothing and add no
    // further message.
    for (int i = 0; i < 3 && f.Ok(); ++i) {
      if (auto g = f.Fixed<18>("greeting " + std::to_string(i + 1))) greeting.Greeting[i] = *g;
    }
    auto title = f.Fixed<28>("title");
    auto base = f.Int16("frame base colour");
    auto step = f.Int16("frame colour step");
    // A true result also proves that the fields before the colon were read, since a reader that
    // has failed gives out no more tokens.
    if (!f.Colon("before the items")) return;
    int count = 0;
    // The Ok test is needed for the loop to end: a failed reader stops advancing, so AtEnd alone
    // could stay false for ever.
    while (f.Ok() && !f.AtEnd()) {
      // Tested before the next item is read, so the index used below stays inside the stock array.
      if (count == kStockSlots) {
        f.Fail("a store holds at most 7 items");
        return;
      }
      auto item = f.Int16("item " + std::to_string(count + 1));
      if (item) stock.Items[count++] = *item;
    }
    if (!f.Ok()) return;
    // The fields are copied and the lists grown only after the whole line has been read, so a
    // faulty line leaves no half-filled store behind.
    greeting.Heading = *heading;
    stock.Title = *title;
    stock.FrameColour = *base;
    stock.FrameStep = *step;
    stock.StockCount = static_cast<std::int16_t>(count);
    // Store numbers start at 1. Store 3 on an empty list goes to index 2 and leaves stores 1 and 2
    // as default records.
    Slot(greetings, *id - 1) = greeting;
    Slot(stocks, *id - 1) = stock;
  });
  out[std::string(kGreetingName)] = EncodeRecords(greetings);
  out[std::string(kStockName)] = EncodeRecords(stocks);
}

std::string DumpStores(const FileSet& gamedata) {
  auto greetings = DecodeRecords<StoreGreeting>(Need(gamedata, kGreetingName));
  auto stocks = DecodeRecords<StoreStock>(Need(gamedata, kStockName));
  // The files are decoded independently and may differ in length; a store found in only one of
  // them is shown with defaults for the other half.
  std::size_t count = std::max(greetings.size(), stocks.size());
  std::vector<std::vector<std::string>> rows{{"# id", "\"heading (19)\"", "\"greeting 1 (18)\"",
                                              "\"greeting 2 (18)\"", "\"greeting 3 (18)\"",
                                              "\"title (28)\"", "base", "step", ":", "items..."}};
  for (std::size_t i = 0; i < count; ++i) {
    StoreGreeting g = i < greetings.size() ? greetings[i] : StoreGreeting{};
    StoreStock s = i < stocks.size() ? stocks[i] : StoreStock{};
    std::vector<std::string> row{"  " + Num(static_cast<long long>(i + 1)),
                                 QuotedTrimmed(g.Heading)};
    for (const auto& line : g.Greeting) row.push_back(QuotedTrimmed(line));
    row.push_back(QuotedTrimmed(s.Title));
    row.push_back(Num(s.FrameColour));
    row.push_back(Num(s.FrameStep));
    row.push_back(":");
    std::string items;
    // The count comes from the file and may hold any 16-bit value, so it is clamped before it is
    // used to index the item slots.
    int shown = std::clamp<int>(s.StockCount, 0, kStockSlots);
    // The items are joined into one cell, so stores with different numbers of items still have the
    // same number of columns. With no items the cell is empty and the line ends at the colon.
    for (int k = 0; k < shown; ++k) {
      if (k) items += ' ';
      items += Num(s.Items[k]);
    }
    row.push_back(items);
    rows.push_back(std::move(row));
  }
  return "# Stores: number, heading, three greeting lines, title, frame base colour and colour\n"
         "# step, then after ':' the items on sale (1 to 7).\n" +
         AlignColumns(rows);
}

// ---- monsters -------------------------------------------------------------------------------

namespace {

// Ties a key in the source to the 16-bit member it sets, so that reading and dumping share one
// table.
struct NumberKey {
  const char* key;
  std::int16_t MonsterRecord::*field;
};

// SetMonsterNumber takes the first row that matches, so the keys must be unique and must not
// repeat one of the text keys, which are sorted out earlier. The order of the rows is the order in
// which DumpMonsters prints the pairs.
constexpr NumberKey kMonsterNumbers[] = {
    {"hp", &MonsterRecord::HP},
    {"maxhp", &MonsterRecord::MaxHP},
    {"gold", &MonsterRecord::Gold},
    {"exp", &MonsterRecord::EXP},
    {"drop", &MonsterRecord::DropItem},
    {"level", &MonsterRecord::Level},
    {"agi", &MonsterRecord::Agi},
    {"str", &MonsterRecord::Str},
    {"drop1", &MonsterRecord::DropChance1},
    {"drop2", &MonsterRecord::DropChance2},
    {"chance1", &MonsterRecord::Skill1Chance},
    {"chance2", &MonsterRecord::Skill2Chance},
    {"single1", &MonsterRecord::Skill1Single},
    {"single2", &MonsterRecord::Skill2Single},
    {"atkmin", &MonsterRecord::AttackMin},
    {"atkmax", &MonsterRecord::AttackMax},
    {"s1min", &MonsterRecord::Skill1Min},
    {"s1max", &MonsterRecord::Skill1Max},
    {"s2min", &MonsterRecord::Skill2Min},
    {"s2max", &MonsterRecord::Skill2Max},
    {"def", &MonsterRecord::Def},
    {"mpow", &MonsterRecord::Mpow},
    {"magic1", &MonsterRecord::Skill1Magic},
    {"magic2", &MonsterRecord::Skill2Magic},
    {"noescape", &MonsterRecord::NoEscape},
};

// Must list the same keys as SetMonsterText. A key found only here would be accepted and its text
// dropped; one found only there would be looked up as a number and refused.
bool IsTextKey(const std::string& key) {
  return key == "name" || key == "skill1" || key == "skill2";
}

// The text must already have passed the width check in ReadMonsterPair, which uses 10 characters
// for the name and 12 for the skills.
void SetMonsterText(MonsterRecord& m, const std::string& key, const std::string& text) {
  if (key == "name") m.Name.Set(text);
  if (key == "skill1") m.Skill1Name.Set(text);
  if (key == "skill2") m.Skill2Name.Set(text);
}

bool SetMonsterNumber(FieldReader& f, MonsterRecord& m, const std::string& key,
                      const std::string& value) {
  for (const NumberKey& k : kMonsterNumbers) {
    if (key != k.key) continue;
    auto whole = ParseWhole(value);
    // An empty value, as in "hp=", gives no number and is refused here too. The range test comes
    // before the cast, so 40000 is reported and not wrapped to a negative number.
    if (!whole || *whole < -32768 || *whole > 32767) {
      f.Fail(key + ": '" + value + "' is not a whole number from -32768 to 32767");
      return false;
    }
    m.*k.field = static_cast<std::int16_t>(*whole);
    return true;
  }
  f.Fail("unknown key '" + key + "'");
  return false;
}

// Reads one key=value pair into the monster: a number, or a quoted text for the three names.
bool ReadMonsterPair(FieldReader& f, MonsterRecord& m, std::map<std::string, bool>& seen) {
  const Token* token = f.Next("key=value pair");
  if (!token) return false;
  // Tokenize ends a word at a quote, so name="Bat" arrives as the word "name=" followed by a text
  // token, while hp=12 arrives as one word.
  auto equals = token->text.find('=');
  if (token->kind != Token::Kind::kWord || equals == std::string::npos || equals == 0) {
    f.Fail("'" + token->text + "' is not a key=value pair");
    return false;
  }
  std::string key = token->text.substr(0, equals);
  std::string value = token->text.substr(equals + 1);
  // Looking up a new key inserts it as false, so only a repeated key passes this test.
  if (seen[key]) {
    f.Fail("key '" + key + "' is given twice");
    return false;
  }
  seen[key] = true;
  if (!IsTextKey(key)) return SetMonsterNumber(f, m, key, value);
  // Only looks at the next token, and only when nothing follows the '='. Thus name=Bat without
  // quotes ends in the error below.
  const Token* text = value.empty() ? f.Peek() : nullptr;
  // The joined flag demands that the quote follows the '=' directly: name= "Bat" is refused.
  if (!text || text->kind != Token::Kind::kText || !text->joined) {
    f.Fail(key + ": a quoted text is needed, written " + key + "=\"...\"");
    return false;
  }
  // Takes the token that was only peeked at, so the next pair starts after it. The pointer stays
  // usable, since reading on moves only the reader's position.
  f.Next(key);
  std::string problem;
  if (!FitsField(text->text, key == "name" ? 10 : 12, key, problem)) {
    f.Fail(problem);
    return false;
  }
  SetMonsterText(m, key, text->text);
  return true;
}

}  // namespace

void BuildMonsters(const std::string& file, std::string_view text, Diagnostics& diag,
                   FileSet& out) {
  std::vector<MonsterRecord> monsters;
  Definitions defined("monster");
  ForEachRecordLine(file, text, diag, [&](FieldReader& f, int line) {
    auto id = f.Whole("monster number", 0, kMaxMonsters);
    if (!id || !defined.Claim(f, *id, line)) return;
    MonsterRecord m;
    // Kept for one line only, so the same key may appear again for another monster. The loop below
    // ignores ReadMonsterPair's result because a failure is also recorded in the reader, which it
    // tests.
    std::map<std::string, bool> seen;
    while (f.Ok() && !f.AtEnd()) ReadMonsterPair(f, m, seen);
    // A line with nothing but a number is valid: it stores a default monster and can lengthen the
    // file.
    if (f.Ok()) Slot(monsters, static_cast<std::size_t>(*id)) = m;
  });
  out[std::string(kMonsterName)] = EncodeRecords(monsters);
}

std::string DumpMonsters(const FileSet& gamedata) {
  auto monsters = DecodeRecords<MonsterRecord>(Need(gamedata, kMonsterName));
  std::string out = "# Monsters: number, then key=value pairs (keys not given are 0 or blank).\n";
  const MonsterRecord blank;
  for (std::size_t n = 0; n < monsters.size(); ++n) {
    const MonsterRecord& m = monsters[n];
    // Unlike encounters and texts, default monsters are printed too, each with its number and
    // name.
    std::string line = Num(static_cast<long long>(n)) + " name=" + QuotedTrimmed(m.Name);
    for (const NumberKey& k : kMonsterNumbers) {
      // Leaving out zeros gives the same record back only while a default MonsterRecord holds 0 in
      // each field of the table. A field with another default would have to be printed always.
      if (m.*k.field != 0) line += std::string(" ") + k.key + "=" + Num(m.*k.field);
    }
    // Written without a blank after the '=', as ReadMonsterPair requires.
    if (!(m.Skill1Name == blank.Skill1Name)) line += " skill1=" + QuotedTrimmed(m.Skill1Name);
    if (!(m.Skill2Name == blank.Skill2Name)) line += " skill2=" + QuotedTrimmed(m.Skill2Name);
    out += line + "\n";
  }
  return out;
}

// ---- encounters -----------------------------------------------------------------------------

void BuildEncounters(const std::string& file, std::string_view text, Diagnostics& diag,
                     FileSet& out) {
  std::vector<EncounterRecord> records;
  Definitions defined("encounter record");
  ForEachRecordLine(file, text, diag, [&](FieldReader& f, int line) {
    auto id = f.Whole("record number", 1, kMaxEncounterRecords);
    if (!id || !defined.Claim(f, *id, line)) return;
    EncounterRecord e;
    // The result can be ignored: after a failure the reads below return nothing, no second message
    // appears, and End rejects the line.
    f.Colon("before the monster numbers");
    for (int i = 0; i < kEncounterEntries; ++i) {
      if (auto v = f.Int16("monster number " + std::to_string(i + 1))) e.MonsterNumber[i] = *v;
    }
    f.Colon("before the chances");
    for (int i = 0; i < kEncounterEntries; ++i) {
      if (auto v = f.Int16("chance " + std::to_string(i + 1))) e.MonsterChance[i] = *v;
    }
    f.Colon("before one-below and two-span");
    auto one = f.Int16("one-below");
    auto two = f.Int16("two-span");
    if (!f.End()) return;
    e.OneBelow = *one;
    e.TwoSpan = *two;
    // Record numbers start at 1. Numbers the source skips become default records, which is what
    // lets DumpEncounters leave empty ones out.
    Slot(records, static_cast<std::size_t>(*id - 1)) = e;
  });
  out[std::string(kEncounterName)] = EncodeRecords(records);
}

std::string DumpEncounters(const FileSet& gamedata) {
  auto records = DecodeRecords<EncounterRecord>(Need(gamedata, kEncounterName));
  // One heading and four empty cells cover five numbers in each group, so the later headings stand
  // above their own columns. They must follow the number of entries in a record.
  std::vector<std::vector<std::string>> rows{{"# record", ":", "monsters", "", "", "", "", ":",
                                              "chances", "", "", "", "", ":", "one-below",
                                              "two-span"}};
  const EncounterRecord empty;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const EncounterRecord& e = records[i];
    // Empty records in the middle are left out, as the build fills such gaps again. The last one
    // is printed even when empty, because it fixes the length: of three records with only the
    // first in use, rows 1 and 3 appear.
    if (e == empty && i + 1 < records.size()) continue;
    std::vector<std::string> row{"  " + Num(static_cast<long long>(i + 1)), ":"};
    for (auto v : e.MonsterNumber) row.push_back(Num(v));
    row.push_back(":");
    for (auto v : e.MonsterChance) row.push_back(Num(v));
    row.push_back(":");
    row.push_back(Num(e.OneBelow));
    row.push_back(Num(e.TwoSpan));
    rows.push_back(std::move(row));
  }
  return "# Encounters: record a serves area a, record a + 200 area a on deep water.\n" +
         AlignColumns(rows);
}

// ---- conversation texts ---------------------------------------------------------------------

void BuildTexts(const std::string& file, std::string_view text, Diagnostics& diag, FileSet& out) {
  std::vector<SpeechLine> lines;
  Definitions defined("text record");
  ForEachRecordLine(file, text, diag, [&](FieldReader& f, int line) {
    auto id = f.Whole("record number", 1, kMaxTextRecords);
    if (!id || !defined.Claim(f, *id, line)) return;
    auto words = f.Fixed<16>("text");
    // A bad line is dropped before Slot runs, so it does not lengthen the file.
    if (!f.End()) return;
    Slot(lines, static_cast<std::size_t>(*id - 1)).Text = *words;
  });
  out[std::string(kTextName)] = EncodeRecords(lines);
}

std::string DumpTexts(const FileSet& gamedata) {
  auto lines = DecodeRecords<SpeechLine>(Need(gamedata, kTextName));
  std::string out = "# Conversation lines: record number and its text (16 characters at most).\n";
  const FixedText<16> blank;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Blank texts are skipped except the last, which keeps the number of records when the dump is
    // built again.
    if (lines[i].Text == blank && i + 1 < lines.size()) continue;
    out += Num(static_cast<long long>(i + 1)) + " " + QuotedTrimmed(lines[i].Text) + "\n";
  }
  return out;
}

}  // namespace halfstep
