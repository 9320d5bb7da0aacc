// The map file zmap.map: record n (counting from 1) is area n, the 19 x 12 tile numbers of one
// screen, cell (col, row) at byte offset 2 x (19 x row + col).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace halfstep {

inline constexpr const char* kMapFile = "gamedata/zmap.map";

struct MapRecord {
  static constexpr int kColumns = 19;  // 0..17 on screen, 18 stored only
  static constexpr int kRows = 12;     // 0..10 on screen, 11 stored only
  static constexpr int kVisibleColumns = 18;
  static constexpr int kVisibleRows = 11;
  static constexpr std::size_t kSize = 2 * kColumns * kRows;  // 456 bytes

  std::array<std::int16_t, kColumns * kRows> cells{};  // in file order: row by row

  std::int16_t& Cell(int col, int row) { return cells[row * kColumns + col]; }
  std::int16_t Cell(int col, int row) const { return cells[row * kColumns + col]; }

  void Encode(std::span<std::uint8_t, kSize> out) const;
  static MapRecord Decode(std::span<const std::uint8_t, kSize> in);
  bool operator==(const MapRecord&) const = default;
};

}  // namespace halfstep
