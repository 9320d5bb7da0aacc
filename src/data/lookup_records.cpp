/*
 * Turns the text of the look-up files into typed records and searches them by position. Parsing
 * and searching share one template, which takes numbers from a NumberList, rounds the first five
 * into the rectangle and leaves the rest to a fill function for the record type. A search passes a
 * query as well, so that parsing ends at the match. The start-up check only counts numbers and
 * builds no records. No records are kept here between calls: each search asks for the text and
 * parses it again.
 */
#include "data/lookup_records.h"

#include <string>

#include "data/data_error.h"
#include "data/gamedata_dir.h"
#include "data/number_list.h"
#include "data/rounding.h"

namespace halfstep {

namespace {

// The position a search is for: reading stops at the first record that holds it, as the game
// reads, so nothing after that record is looked at.
struct Query {
  int area, x, y;
};

// Reads records until the file ends (a partial record at the end is dropped) or, for a search,
// until the first record that holds the query, which is then the last one returned.
template <typename Record, typename Fill>
std::vector<Record> ParseRecords(const std::string& label, const std::string& text, Fill fill,
                                 std::optional<Query> until = std::nullopt) {
  NumberList numbers(label, text);
  std::vector<Record> records;
  for (;;) {
    std::array<double, Record::kNumbers> values{};
    for (int i = 0; i < Record::kNumbers; ++i) {
      auto value = numbers.TryNext();
      // The end may fall inside a record; its numbers are still only in `values`, so no
      // half-filled record is returned.
      if (!value) return records;
      values[i] = *value;
    }
    Record record;
    // The corners are taken as written, not sorted: a record with X1 above X2 holds no position.
    record.where =
        LookupArea{RoundToInt16(values[0]), RoundToInt16(values[1]), RoundToInt16(values[2]),
                   RoundToInt16(values[3]), RoundToInt16(values[4])};
    // The fill function gets the unrounded numbers, so a record type can keep a fraction.
    fill(record, values);
    records.push_back(record);
    // Tested after the push, because FindFirst expects the match to be the last element.
    if (until && record.where.Holds(until->area, until->x, until->y)) return records;
  }
}

std::string RecordSize(int numbers) {
  return "a record is " + std::to_string(numbers) + " numbers";
}

// Only the last record needs testing: parsing stops at a match, so if the last one does not hold
// the query, none does. A malformed number before the match throws a DataError, while one after it
// goes unnoticed.
template <typename Record, typename Fill>
std::optional<Record> FindFirst(const GamedataDir& data, const char* file, Fill fill, Query query) {
  auto records = ParseRecords<Record>(file, data.ReadText(file), fill, query);
  if (records.empty() || !records.back().where.Holds(query.area, query.x, query.y)) {
    return std::nullopt;
  }
  return records.back();
}

// Every number of the file, which must make whole records.
void CheckWholeRecords(const GamedataDir& data, const char* file, int numbersPerRecord) {
  if (!data.Has(file)) return;  // reported by the search that needs it
  NumberList numbers(FileLabel(file), data.ReadText(file));
  // Run for its effects: TryNext counts each number and throws at the first token that is not one.
  while (numbers.TryNext()) {
  }
  std::size_t count = numbers.NumbersRead();
  // For example, 17 numbers in the town file, at 8 a record, are reported as 2 whole records and 1
  // number more.
  if (count % static_cast<std::size_t>(numbersPerRecord) == 0) return;
  throw DataError(FileLabel(file), "holds " + std::to_string(count / numbersPerRecord) +
                                       " whole records and " +
                                       std::to_string(count % numbersPerRecord) +
                                       " numbers more (" + RecordSize(numbersPerRecord) + ")");
}

// Indexes 0 to 4 went into the rectangle, so a record's own fields start at 5.
void FillTown(TownRecord& r, const std::array<double, TownRecord::kNumbers>& v) {
  r.V1 = RoundToInt16(v[5]);
  r.V2 = RoundToInt16(v[6]);
  r.V3 = RoundToInt16(v[7]);
}

void FillTalk(TalkRecord& r, const std::array<double, TalkRecord::kNumbers>& v) {
  r.Start = RoundToInt16(v[5]);
  r.Count = RoundToInt16(v[6]);
}

void FillChestBox(ChestBoxRecord& r, const std::array<double, ChestBoxRecord::kNumbers>& v) {
  r.Chest = v[5];
}

}  // namespace

std::vector<TownRecord> ParseTownRecords(const std::string& label, const std::string& text) {
  return ParseRecords<TownRecord>(label, text, FillTown);
}

std::vector<TalkRecord> ParseTalkRecords(const std::string& label, const std::string& text) {
  return ParseRecords<TalkRecord>(label, text, FillTalk);
}

std::vector<ChestBoxRecord> ParseChestBoxRecords(const std::string& label,
                                                 const std::string& text) {
  return ParseRecords<ChestBoxRecord>(label, text, FillChestBox);
}

std::vector<TownRecord> ReadTownRecords(const GamedataDir& data) {
  return ParseTownRecords(kTownFile, data.ReadText(kTownFile));
}
std::vector<TalkRecord> ReadTalkRecords(const GamedataDir& data) {
  return ParseTalkRecords(kTalkFile, data.ReadText(kTalkFile));
}
std::vector<ChestBoxRecord> ReadChestBoxRecords(const GamedataDir& data) {
  return ParseChestBoxRecords(kChestBoxFile, data.ReadText(kChestBoxFile));
}

// The first file at fault throws, which leaves the ones after it unchecked.
void CheckLookupFiles(const GamedataDir& data) {
  CheckWholeRecords(data, kTownFile, TownRecord::kNumbers);
  CheckWholeRecords(data, kTalkFile, TalkRecord::kNumbers);
  CheckWholeRecords(data, kChestBoxFile, ChestBoxRecord::kNumbers);
}

std::optional<TownRecord> FindTownRecord(const GamedataDir& data, int area, int x, int y) {
  return FindFirst<TownRecord>(data, kTownFile, FillTown, Query{area, x, y});
}
std::optional<TalkRecord> FindTalkRecord(const GamedataDir& data, int area, int x, int y) {
  return FindFirst<TalkRecord>(data, kTalkFile, FillTalk, Query{area, x, y});
}
std::optional<ChestBoxRecord> FindChestBoxRecord(const GamedataDir& data, int area, int x, int y) {
  return FindFirst<ChestBoxRecord>(data, kChestBoxFile, FillChestBox, Query{area, x, y});
}

}  // namespace halfstep
