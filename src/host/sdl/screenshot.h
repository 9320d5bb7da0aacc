// Where F12 screenshots go.
#pragma once

#include <filesystem>

namespace halfstep {

// The first of halfstep-000.png .. halfstep-999.png not yet in the folder, so a
// screenshot never overwrites an earlier one; empty when all are taken.
std::filesystem::path NextScreenshotPath(const std::filesystem::path& folder);

}  // namespace halfstep
