/*
 * Draws line charts on a canvas of one byte per pixel and turns report text into columns of
 * numbers that can be plotted. PlotLines takes its scales from the longest line and the largest
 * value, then draws grid, axes and labels before the runs, so that the runs lie on top. Drawing
 * ends in Set, which drops pixels outside the picture, so lines and text may run over the edge.
 */
#include "app/autoplay/plot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "host/png_write.h"
#include "ui/font.h"

namespace halfstep {

namespace {

constexpr std::uint8_t kBackground = 0, kInk = 1, kGrid = 2, kFirstLine = 3;
constexpr int kGlyph = 8;
constexpr int kLeft = 64, kRight = 120, kTop = 28, kBottom = 40;

// Levels 0..63: white paper, black ink, a pale grid, then well-told-apart line colours.
constexpr std::array<std::array<std::uint8_t, 3>, 10> kColours{{{63, 63, 63},
                                                                {0, 0, 0},
                                                                {54, 54, 54},
                                                                {0, 24, 48},
                                                                {56, 32, 0},
                                                                {0, 40, 8},
                                                                {52, 4, 8},
                                                                {36, 16, 44},
                                                                {36, 22, 12},
                                                                {0, 42, 44}}};

// A step for the value axis that gives about six grid lines: 1, 2 or 5 times a power of ten.
double NiceStep(double range) {
  // A range of 1000 gives a rough step of 166.7 and a power of 100, so 200 is the first candidate
  // large enough. Raising the range to at least 1 keeps zero out of the logarithm.
  double rough = std::max(range, 1.0) / 6;
  double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (double f : {1.0, 2.0, 5.0, 10.0}) {
    if (f * power >= rough) return f * power;
  }
  return 10 * power;
}

std::string Number(double v) {
  std::ostringstream out;
  // Short forms fit the left margin: 12500 reads 12.5k and 2500000 reads 2.5M.
  if (std::abs(v) >= 1e6) {
    out << v / 1e6 << "M";
  } else if (std::abs(v) >= 1e4) {
    out << v / 1e3 << "k";
  } else {
    out << v;
  }
  return out.str();
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * height, kBackground) {
  for (std::size_t i = 0; i < kColours.size(); ++i) {
    for (int c = 0; c < 3; ++c) palette_[3 * i + static_cast<std::size_t>(c)] = kColours[i][c];
  }
}

void Canvas::Set(int x, int y, std::uint8_t colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = colour;
}

std::uint8_t Canvas::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kBackground;
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Canvas::Line(int x1, int y1, int x2, int y2, std::uint8_t colour) {
  int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  // Bresenham's method: dy is negative, and the error tells which axis is due for a step. From (0,
  // 0) to (3, 1) it starts at 2 and sets (0, 0), (1, 0), (2, 1) and (3, 1). The doubled error is
  // taken once per round, so both tests below see the value from before either step.
  int error = dx + dy;
  for (;;) {
    Set(x1, y1, colour);
    if (x1 == x2 && y1 == y2) return;
    int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x1 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y1 += sy;
    }
  }
}

void Canvas::Text(int x, int y, const std::string& text, std::uint8_t colour) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Without the cast, a character above 127 could be negative where char is signed and index
    // before the table.
    const Glyph& glyph = FontGlyphs()[static_cast<unsigned char>(text[i])];
    for (int row = 0; row < kGlyph; ++row) {
      for (int col = 0; col < kGlyph; ++col) {
        if (glyph[static_cast<std::size_t>(row)] & (0x80 >> col))
          Set(x + static_cast<int>(i) * kGlyph + col, y + row, colour);
      }
    }
  }
}

void Canvas::TextUp(int x, int y, const std::string& text, std::uint8_t colour) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Glyph& glyph = FontGlyphs()[static_cast<unsigned char>(text[i])];
    for (int row = 0; row < kGlyph; ++row) {
      for (int col = 0; col < kGlyph; ++col) {
        // Glyph rows run to the right and columns upwards, a quarter turn to the left, so (x, y)
        // is the bottom-left pixel of the first letter.
        if (glyph[static_cast<std::size_t>(row)] & (0x80 >> col))
          Set(x + row, y - static_cast<int>(i) * kGlyph - col, colour);
      }
    }
  }
}

void Canvas::Write(const std::filesystem::path& path) const {
  WritePng(path, width_, height_, pixels_.data(), palette_);
}

Canvas PlotLines(const std::vector<PlotLine>& lines, const PlotText& text) {
  Canvas canvas(640, 400);
  std::size_t points = 1;
  // Starting at 1 keeps the divisor in yOf above zero when there are no values or none above zero.
  double top = 1;
  for (const PlotLine& line : lines) {
    points = std::max(points, line.values.size());
    for (double v : line.values) top = std::max(top, v);
  }
  double step = NiceStep(top);
  // The axis ends on a grid line: a largest value of 870 has a step of 200 and a top of 1000.
  top = std::ceil(top / step) * step;
  int x0 = kLeft, x1 = canvas.Width() - kRight, y0 = canvas.Height() - kBottom, y1 = kTop;
  auto xOf = [&](std::size_t i) {
    // The points spread over the full width: with five of them, point 1 lies at 64 + 456 / 4 =
    // 178. A single point would make the divisor 0, hence the minimum of 1.
    return x0 + static_cast<int>(std::lround(static_cast<double>(i) * (x1 - x0) /
                                             std::max<std::size_t>(1, points - 1)));
  };
  auto yOf = [&](double v) { return y0 - static_cast<int>(std::lround(v / top * (y0 - y1))); };

  // Repeated adding can drift slightly past the top, so half a step of slack keeps the last grid
  // line.
  for (double v = 0; v <= top + step / 2; v += step) {
    int y = yOf(v);
    canvas.Line(x0, y, x1, y, kGrid);
    std::string label = Number(v);
    canvas.Text(x0 - 6 - kGlyph * static_cast<int>(label.size()), y - kGlyph / 2, label, kInk);
  }
  // With 25 points every second one is labelled; below 20 each one is.
  std::size_t every = std::max<std::size_t>(1, points / 10);
  for (std::size_t i = 0; i < points; i += every) {
    canvas.Line(xOf(i), y0, xOf(i), y0 + 4, kInk);
    std::string label = std::to_string(i);
    canvas.Text(xOf(i) - kGlyph * static_cast<int>(label.size()) / 2, y0 + 8, label, kInk);
  }
  canvas.Line(x0, y0, x1, y0, kInk);
  canvas.Line(x0, y0, x0, y1, kInk);
  canvas.Text(x0, 8, text.title, kInk);
  canvas.Text((x0 + x1) / 2 - kGlyph * static_cast<int>(text.xLabel.size()) / 2,
              canvas.Height() - 14, text.xLabel, kInk);
  canvas.TextUp(8, (y0 + y1) / 2 + kGlyph * static_cast<int>(text.yLabel.size()) / 2, text.yLabel,
                kInk);

  for (std::size_t n = 0; n < lines.size(); ++n) {
    // Seven line colours are available, so the eighth run takes the first one again.
    auto colour = static_cast<std::uint8_t>(kFirstLine + n % (kColours.size() - kFirstLine));
    const auto& values = lines[n].values;
    // Segments need two values, so a run with a single value appears in the key alone.
    for (std::size_t i = 1; i < values.size(); ++i) {
      // Two pixels thick, so that the lines stand out from the grid.
      for (int t = 0; t < 2; ++t)
        canvas.Line(xOf(i - 1), yOf(values[i - 1]) + t, xOf(i), yOf(values[i]) + t, colour);
    }
    int keyY = y1 + 16 * static_cast<int>(n);
    canvas.Line(x1 + 12, keyY + 4, x1 + 28, keyY + 4, colour);
    canvas.Line(x1 + 12, keyY + 5, x1 + 28, keyY + 5, colour);
    canvas.Text(x1 + 34, keyY, lines[n].name, kInk);
  }
  return canvas;
}

ReportTable ReadReportTable(const std::string& text) {
  ReportTable table;
  std::istringstream in(text);
  std::string line;
  auto split = [](const std::string& row) {
    std::vector<std::string> cells;
    std::istringstream cellsIn(row);
    std::string cell;
    while (std::getline(cellsIn, cell, '\t')) cells.push_back(cell);
    return cells;
  };
  while (std::getline(in, line)) {
    if (table.headings.empty()) {
      // Everything before the heading line is skipped; the first empty line after it ends the
      // table, so later report text is not read as rows.
      if (line.rfind("point\t", 0) == 0) table.headings = split(line);
      continue;
    }
    if (line.empty()) break;
    table.rows.push_back(split(line));
  }
  return table;
}

std::vector<double> ReportTable::Column(const std::string& heading) const {
  auto it = std::find(headings.begin(), headings.end(), heading);
  if (it == headings.end()) return {};
  auto column = static_cast<std::size_t>(it - headings.begin());
  std::vector<double> values;
  // Each row yields one value, which keeps the values in step with the story points. A row too
  // short for the column gives 0, as does a cell that does not start with a number.
  for (const auto& row : rows)
    values.push_back(column < row.size() ? std::strtod(row[column].c_str(), nullptr) : 0);
  return values;
}

}  // namespace halfstep
