#include "data/lookup_records.h"

#include "data/gamedata_dir.h"
#include "data/number_list.h"
#include "data/rounding.h"

namespace halfstep {

namespace {

// Reads records of `count` numbers until the file ends; a partial record at the end is dropped.
template <typename Record, typename Fill>
std::vector<Record> ParseRecords(const std::string& label, const std::string& text, Fill fill) {
  NumberList numbers(label, text);
  std::vector<Record> records;
  for (;;) {
    std::array<double, Record::kNumbers> values{};
    for (int i = 0; i < Record::kNumbers; ++i) {
      auto value = numbers.TryNext();
      if (!value) return records;
      values[i] = *value;
    }
    Record record;
    record.where =
        LookupArea{RoundToInt16(values[0]), RoundToInt16(values[1]), RoundToInt16(values[2]),
                   RoundToInt16(values[3]), RoundToInt16(values[4])};
    fill(record, values);
    records.push_back(record);
  }
}

template <typename Record>
std::optional<Record> FirstHolding(const std::vector<Record>& records, int area, int x, int y) {
  for (const Record& record : records) {
    if (record.where.Holds(area, x, y)) return record;
  }
  return std::nullopt;
}

}  // namespace

std::vector<TownRecord> ParseTownRecords(const std::string& label, const std::string& text) {
  return ParseRecords<TownRecord>(label, text, [](TownRecord& r, const auto& v) {
    r.V1 = RoundToInt16(v[5]);
    r.V2 = RoundToInt16(v[6]);
    r.V3 = RoundToInt16(v[7]);
  });
}

std::vector<TalkRecord> ParseTalkRecords(const std::string& label, const std::string& text) {
  return ParseRecords<TalkRecord>(label, text, [](TalkRecord& r, const auto& v) {
    r.Start = RoundToInt16(v[5]);
    r.Count = RoundToInt16(v[6]);
  });
}

std::vector<ChestBoxRecord> ParseChestBoxRecords(const std::string& label,
                                                 const std::string& text) {
  return ParseRecords<ChestBoxRecord>(label, text,
                                      [](ChestBoxRecord& r, const auto& v) { r.Chest = v[5]; });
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

std::optional<TownRecord> FindTownRecord(const GamedataDir& data, int area, int x, int y) {
  return FirstHolding(ReadTownRecords(data), area, x, y);
}
std::optional<TalkRecord> FindTalkRecord(const GamedataDir& data, int area, int x, int y) {
  return FirstHolding(ReadTalkRecords(data), area, x, y);
}
std::optional<ChestBoxRecord> FindChestBoxRecord(const GamedataDir& data, int area, int x, int y) {
  return FirstHolding(ReadChestBoxRecords(data), area, x, y);
}

}  // namespace halfstep
