#include "app/program_dir.h"

#include <system_error>

namespace halfstep {

std::filesystem::path ProgramDirectory(const char* argv0) {
  std::error_code error;
  // Linux names the running executable here; elsewhere fall back on how we were started.
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || self.empty()) self = std::filesystem::absolute(argv0 ? argv0 : ".", error);
  return self.parent_path();
}

}  // namespace halfstep

#include <chrono>
#include <cmath>
#include <ctime>

namespace halfstep {

double LocalTimeOfDaySeconds() {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  double fraction = std::chrono::duration<double>(now.time_since_epoch()).count();
  fraction -= std::floor(fraction);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

}  // namespace halfstep
