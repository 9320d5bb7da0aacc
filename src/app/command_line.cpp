/*
 * Builds and prints the version and usage-error texts, returning the exit status so that a
 * caller's main can return it directly.
 */
#include "app/command_line.h"

#include <iostream>

namespace halfstep {

std::string VersionLine(std::string_view program) {
  return std::string(program) + " " + HALFSTEP_VERSION;
}

int PrintVersion(std::string_view program) {
  std::cout << VersionLine(program) << '\n';
  return 0;
}

int ReportUsageError(std::string_view program, std::string_view problem, std::string_view usage) {
  std::cerr << program << ": " << problem << '\n' << usage;
  return kExitUsage;
}

}  // namespace halfstep
