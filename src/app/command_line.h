// What every Halfstep program does on its command line: --help and --version answer on stdout
// with status 0; a wrong option is one line naming it and the usage on stderr, status 2.
#pragma once

#include <string>
#include <string_view>

namespace halfstep {

inline constexpr int kExitUsage = 2;

// "halfstep 1.2.3", the line --version prints.
std::string VersionLine(std::string_view program);
int PrintVersion(std::string_view program);
// Prints "program: problem" and the usage on stderr; answers kExitUsage.
int ReportUsageError(std::string_view program, std::string_view problem, std::string_view usage);

}  // namespace halfstep
