// halfstep-autoplay-plot: the pictures of docs/PLAYTHROUGH.md from autoplay reports: the
// party's level and its gold at every story point, one line per report.
// usage: halfstep-autoplay-plot LEVELS.png GOLD.png REPORT...
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "app/autoplay/plot.h"

namespace halfstep {
namespace {

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The run's name: "seed N" from the report's first lines.
std::string RunName(const std::string& report, const std::string& path) {
  auto at = report.find("seed\t");
  if (at == std::string::npos) return path;
  return "seed " + report.substr(at + 5, report.find('\n', at) - at - 5);
}

int Run(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: halfstep-autoplay-plot LEVELS.png GOLD.png REPORT...\n";
    return 2;
  }
  std::vector<PlotLine> levels, gold;
  for (int i = 3; i < argc; ++i) {
    std::string report = ReadText(argv[i]);
    ReportTable table = ReadReportTable(report);
    if (table.rows.empty()) {
      std::cerr << "halfstep-autoplay-plot: no story points in " << argv[i] << "\n";
      return 1;
    }
    std::string name = RunName(report, argv[i]);
    auto l1 = table.Column("level1"), l2 = table.Column("level2"), l3 = table.Column("level3");
    PlotLine level{name, {}};
    for (std::size_t k = 0; k < l1.size(); ++k) level.values.push_back((l1[k] + l2[k] + l3[k]) / 3);
    levels.push_back(level);
    gold.push_back({name, table.Column("gold")});
  }
  try {
    PlotLines(levels, {"Party level (mean of the three) at each story point",
                       "story points reached", "level"})
        .Write(argv[1]);
    PlotLines(gold, {"Gold carried at each story point", "story points reached", "gold"})
        .Write(argv[2]);
  } catch (const std::exception& error) {
    std::cerr << "halfstep-autoplay-plot: " << error.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace halfstep

int main(int argc, char** argv) { return halfstep::Run(argc, argv); }
