// A gamedata file that is missing or malformed.
#pragma once

#include <stdexcept>
#include <string>

namespace halfstep {

class DataError : public std::runtime_error {
 public:
  DataError(const std::string& file, const std::string& problem)
      : std::runtime_error(file + ": " + problem), file_(file) {}
  const std::string& File() const { return file_; }

 private:
  std::string file_;
};

}  // namespace halfstep
