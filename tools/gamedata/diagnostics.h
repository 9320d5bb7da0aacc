// Errors and warnings about sources, each naming the file and the line.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace halfstep {

class Diagnostics {
 public:
  // line 0 means the file as a whole.
  void Error(const std::string& file, int line, const std::string& message);
  void Warning(const std::string& file, int line, const std::string& message);

  bool HasErrors() const { return !errors_.empty(); }
  const std::vector<std::string>& Errors() const { return errors_; }
  const std::vector<std::string>& Warnings() const { return warnings_; }

 private:
  std::vector<std::string> errors_;
  std::vector<std::string> warnings_;
};

// "file:line: message", or "file: message" for the file as a whole.
std::string Located(const std::string& file, int line, const std::string& message);

// Sources that cannot be built: every error found, in order.
class BuildFailed : public std::runtime_error {
 public:
  explicit BuildFailed(std::vector<std::string> errors);
  const std::vector<std::string>& Errors() const { return errors_; }

 private:
  std::vector<std::string> errors_;
};

}  // namespace halfstep
