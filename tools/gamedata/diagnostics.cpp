/*
 * Turns each error or warning into one finished line of text as it is reported, and packs a list
 * of errors into an exception.
 */
#include "diagnostics.h"

namespace halfstep {

std::string Located(const std::string& file, int line, const std::string& message) {
  if (line <= 0) return file + ": " + message;
  return file + ":" + std::to_string(line) + ": " + message;
}

void Diagnostics::Error(const std::string& file, int line, const std::string& message) {
  errors_.push_back(Located(file, line, message));
}

void Diagnostics::Warning(const std::string& file, int line, const std::string& message) {
  warnings_.push_back(Located(file, line, message));
}

// The base is initialised before errors_, so front() is copied before the list is moved from.
BuildFailed::BuildFailed(std::vector<std::string> errors)
    : std::runtime_error(errors.empty() ? "the sources cannot be built" : errors.front()),
      errors_(std::move(errors)) {}

}  // namespace halfstep
