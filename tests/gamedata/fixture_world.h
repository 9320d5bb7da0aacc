// A small world written as sources, in code: every outdoor screen grass, the lake of area 46
// with the boat's mooring and an island, the start town 134 with an inn, a store, the Lady,
// the witch and three chests (the coin, the shard, the crown), the barrow 65 with its scene,
// the toll town 136 and the trainer's island hermitage 143. It checks clean; tests change
// one thing at a time.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "file_set.h"

namespace halfstep::fixture {

using Grid = std::vector<std::string>;

// An area of 11 rows of 18 cells, walled round with '#' and floored with `floor`.
inline Grid WalledArea(char floor) {
  // The parentheses choose the count-and-value constructor: 11 copies of a row made of one '#', 16
  // floor cells and one '#', 18 in all.
  Grid rows(11, "#" + std::string(16, floor) + "#");
  rows.front() = rows.back() = std::string(18, '#');
  return rows;
}

// Takes column before row, the reverse of how the grid is indexed. Nothing checks the range, so
// callers must stay within columns 0..17 and rows 0..10.
inline void Put(Grid& grid, int col, int row, char c) {
  grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = c;
}

// Holds the sources in editable form. The constructor fills in the clean world, tests then change
// fields, and Sources() turns whatever is there at that moment into files, so changes must come
// before that call.
struct World {
  // Eight rows of eight screens, stored row by row. Area n is at index n - 1.
  std::array<Grid, 64> outdoor;
  std::map<int, Grid> areas;
  // Order matters: an entry's place in links, talk or boxes gives its record number, and its place
  // in chests is the chest number.
  std::vector<std::string> links, talk, boxes, chests;
  std::map<int, std::string> texts;
  // The key only sets the order of the lines. The id is written again inside the text, so a
  // replaced item must repeat it.
  std::map<int, std::string> items;
  std::vector<std::string> stores, monsters, encounters;
  std::string numbersBlock;  // an area written as numbers, far from the walk

  World() {
    for (auto& screen : outdoor) screen.assign(11, std::string(18, '.'));
    // The gate at cell (6, 6) is position (12, 12), inside the link box X 11..13, Y 9..13 of area
    // 46. Row 6 is where the ring of '%' gives way to water, which reaches out to column 2.
    Grid lake = {"..................", "..................", "..................",
                 "...%%%%%%%%%%.....", "...%~~~~~~~~%.....", "...%~::::::~%.....",
                 "..~~~:G::::~%.....", "...%~::::::~%.....", "...%~~~~~~~~%.....",
                 "...%%%%%%%%%%.....", ".................."};
    outdoor[45] = lake;
    Put(outdoor[0], 5, 5, 'C');  // the barrow
    Put(outdoor[0], 9, 5, 'G');  // the toll town

    // Each thing placed here needs a record below whose box holds its doubled cell: the Lady at
    // cell (12, 2) is position (24, 4), inside the talk box X 23..25, Y 3..5.
    Grid start = WalledArea('.');
    Put(start, 1, 5, 'G');
    Put(start, 4, 2, 'D');   // the inn
    Put(start, 8, 2, 'D');   // store 1
    Put(start, 12, 2, 'w');  // the Lady
    Put(start, 12, 8, 'w');  // the witch
    Put(start, 15, 4, '$');  // chest 0: the coin
    Put(start, 15, 6, '$');  // chest 1: the shard
    Put(start, 15, 8, '$');  // chest 2: the crown
    areas[134] = start;
    Grid barrow = WalledArea('-');
    Put(barrow, 1, 5, '<');
    areas[65] = barrow;
    Grid toll = WalledArea(',');
    Put(toll, 1, 5, 'G');
    Put(toll, 15, 6, 'D');
    areas[136] = toll;
    Grid hermitage = WalledArea(',');
    Put(hermitage, 1, 5, 'G');
    Put(hermitage, 9, 3, 'D');
    areas[143] = hermitage;

    // Each link is an area, a box as left, top, right, bottom, then a target area and two numbers.
    // "1 9 9 11 11 65 4 10" sends the party from area 1 to area 65 at position (4, 10). A target
    // of 0 marks a door, and the last two numbers are then a store and a portrait.
    links = {"134 1 9 3 11 1 20 10",  "134 7 3 9 5 0 0 0",     "134 15 3 17 5 0 1 4",
             "1 9 9 11 11 65 4 10",   "1 17 9 19 11 136 4 10", "65 1 9 3 11 1 12 12",
             "136 29 11 31 13 0 1 3", "136 1 9 3 11 1 20 14",  "46 11 9 13 13 143 4 10",
             "143 17 5 19 7 0 1 22",  "143 1 9 3 11 46 2 2"};
    // After the box come the first text record and the number of lines: 163 6 shows records
    // 163..168.
    talk = {"134 23 3 25 5 163 6", "134 23 15 25 17 188 4"};
    boxes = {"134 29 7 31 9 0", "134 29 11 31 13 1", "134 29 15 31 17 2"};
    chests = {"71", "72", "73"};
    // Pads the list with item 0 to the 25 numbers the game reads. The first three entries are
    // kept.
    chests.resize(25, "0");
    // The numbers have gaps, yet the highest, 195, is what the checker reports as the end of
    // text.dat.
    for (int n : {160, 161, 162, 163, 164, 165, 166, 167, 168, 173, 174,
                  175, 176, 177, 188, 189, 190, 191, 192, 193, 194, 195}) {
      texts[n] = "Lady: line " + std::to_string(n);
    }
    for (int id = 0; id < 76; ++id) {
      // Ids 1..13 get kind 1, 14..35 kind 2, and 71 and up kind 0. The rest, 0 and 36..70, get
      // kind 3. The checker ties kinds to ids, so moving these limits makes the clean world fail.
      int kind = id >= 1 && id <= 13 ? 1 : (id >= 14 && id <= 35 ? 2 : (id >= 71 ? 0 : 3));
      items[id] = std::to_string(id) + " \"Item " + std::to_string(id) + "\" 10 " +
                  std::to_string(kind) + " 1 1 5 0" + (id ? " \"A thing.\" \"Second line.\"" : "");
    }
    stores = {"1 \"The Shop\" \"Hello\" \"there\" \"friend\" \"   THE SHOP\" 141 2 : 1 2 14"};
    // Runs to monster 56 because chest 2 names that monster as its guard.
    for (int n = 0; n < 57; ++n) {
      monsters.push_back(std::to_string(n) + " name=\"Beast " + std::to_string(n) +
                         "\" hp=10 maxhp=10 level=1 agi=5 str=5 atkmin=1 atkmax=3 drop=1 drop1=10");
    }
    // Record 246 goes in first, so below it the index in the vector equals the record number:
    // encounters[3] is record 3.
    for (int record : {246})
      encounters.push_back(std::to_string(record) + " : 2 3 0 0 0 : 50 50 0 0 0 : 60 30");
    for (int record = 1; record <= 65; ++record) {
      encounters.push_back(std::to_string(record) + " : 1 2 3 0 0 : 40 30 30 0 0 : 50 30");
    }
    numbersBlock = "area 100 numbers\n";
    for (int row = 0; row < 12; ++row) {
      // The cycle of six starts at 3 in the top left cell, so the block's first row begins "3 4
      // 23". A test finds that cell by searching for a line that starts with 3.
      static constexpr int kPlain[] = {3, 4, 23, 25, 27, 28};
      for (int col = 0; col < 19; ++col) {
        if (col) numbersBlock += ' ';
        numbersBlock += std::to_string(kPlain[(col + row) % 6]);
      }
      numbersBlock += "\n";
    }
  }

  static std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
  }

  // Writes the world as 88 lines of 144 characters: each line takes one row from eight
  // neighbouring screens, so the text reads like a map.
  std::string OutdoorText() const {
    std::string text = "# the outdoor world\n";
    for (int screenRow = 0; screenRow < 8; ++screenRow) {
      for (int row = 0; row < 11; ++row) {
        for (int screenCol = 0; screenCol < 8; ++screenCol)
          text += outdoor[screenRow * 8 + screenCol][row];
        text += "\n";
      }
    }
    return text;
  }

  // The map gives areas in ascending order, and the block of numbers follows after the last grid.
  std::string AreaText() const {
    std::string text;
    for (const auto& [area, grid] : areas)
      text += "area " + std::to_string(area) + "\n" + Lines(grid) + "\n";
    return text + numbersBlock;
  }

  FileSet Sources() const {
    FileSet files;
    std::string palette;
    // Runs to 256 inclusive for 257 triples, 771 numbers. The remainders and the division keep
    // every level within 0..63: k = 255 gives 63 63 31, and k = 256 gives 0 0 0.
    for (int k = 0; k <= 256; ++k) {
      palette += std::to_string(k % 64) + " " + std::to_string((k / 4) % 64) + " " +
                 std::to_string(k % 256 / 8) + "\n";
    }
    files["palette.txt"] = AsBytes(palette);
    std::string itemText = "# id name price kind wear min max def descriptions\n";
    for (const auto& [id, line] : items) itemText += line + "\n";
    files["items.txt"] = AsBytes(itemText);
    files["spells.txt"] = AsBytes("1 \"Mend\" 3 0 10 20 1\n2 \"Fire\" 4 1 8 12 2\n");
    std::string learn;
    // Three members with 20 numbers each. Numbers go in pairs by slot counted from 0, so the third
    // one, 2, is the spell of slot 1.
    for (int m = 0; m < 3; ++m) learn += "1 1 2 3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n";
    files["learn.txt"] = AsBytes(learn);
    files["chests.txt"] = AsBytes(Lines(chests));
    files["maps/legend.txt"] = AsBytes(
        "~ 1\n% 2\n^ 3\nT 4\n# 5  # stone wall\nH 6\n$ 7\nX 8\n& 9\n= 10\nm 11\nw 12\ng 13\nD 14\n"
        "G 15\nC 16\n> 17\nB 18\n< 19\nI 20\nO 21\n: 22\ns 23\n_ 24\n. 25\n* 26\n, 27\n- 28\n");
    files["maps/outdoor.txt"] = AsBytes(OutdoorText());
    files["maps/places.txt"] = AsBytes(AreaText());
    files["links.txt"] = AsBytes(Lines(links));
    files["talk.txt"] = AsBytes(Lines(talk));
    files["chest_boxes.txt"] = AsBytes(Lines(boxes));
    std::string textText;
    for (const auto& [n, line] : texts) textText += std::to_string(n) + " \"" + line + "\"\n";
    files["text.txt"] = AsBytes(textText);
    files["stores.txt"] = AsBytes(Lines(stores));
    files["monsters.txt"] = AsBytes(Lines(monsters));
    files["encounters.txt"] = AsBytes(Lines(encounters));
    return files;
  }
};

}  // namespace halfstep::fixture
