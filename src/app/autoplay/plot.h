// Line plots of play-throughs: one value at every story point, one line per run, drawn with
// the game's own 8 x 8 font and written as an indexed PNG.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace halfstep {

// One run's values in story order, with its name for the key.
struct PlotLine {
  std::string name;
  std::vector<double> values;
};

struct PlotText {
  std::string title, xLabel, yLabel;
};

// A picture of palette indices; colour 0 the background, 1 the axes and text, 2 the grid,
// 3 and up the lines.
class Canvas {
 public:
  Canvas(int width, int height);

  void Set(int x, int y, std::uint8_t colour);
  void Line(int x1, int y1, int x2, int y2, std::uint8_t colour);
  // Text in the game's font with its top-left pixel at (x, y).
  void Text(int x, int y, const std::string& text, std::uint8_t colour);
  void TextUp(int x, int y, const std::string& text, std::uint8_t colour);  // bottom to top
  int Width() const { return width_; }
  int Height() const { return height_; }
  std::uint8_t At(int x, int y) const;
  void Write(const std::filesystem::path& path) const;

 private:
  int width_, height_;
  std::vector<std::uint8_t> pixels_;
  std::array<std::uint8_t, 256 * 3> palette_{};
};

// The plot of the lines against the story points 0, 1, 2, ...
Canvas PlotLines(const std::vector<PlotLine>& lines, const PlotText& text);

// The story-point table of an autoplay report: one row per point, columns by their heading.
struct ReportTable {
  std::vector<std::string> headings;
  std::vector<std::vector<std::string>> rows;
  // The column's values as numbers (0 where a cell is not one); empty when it is missing.
  std::vector<double> Column(const std::string& heading) const;
};
ReportTable ReadReportTable(const std::string& text);

}  // namespace halfstep
