/*
 * Checks how the next screenshot name is chosen, using temporary folders filled with one-byte
 * files: first with a gap in the numbers, then with every number from 000 to 999 taken.
 */
#include "host/sdl/screenshot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "host_test_dir.h"

namespace halfstep {
namespace {

void Touch(const std::filesystem::path& path) { std::ofstream(path).put('x'); }

TEST(NextScreenshotPath, TakesTheFirstFreeNumber) {
  const TempDir dir;
  EXPECT_EQ(NextScreenshotPath(dir.path()), dir.path() / "halfstep-000.png");
  Touch(dir.path() / "halfstep-000.png");
  Touch(dir.path() / "halfstep-002.png");
  // With 000 and 002 present the answer is the gap at 001, not one past the highest.
  EXPECT_EQ(NextScreenshotPath(dir.path()), dir.path() / "halfstep-001.png");
}

TEST(NextScreenshotPath, IsEmptyWhenEveryNameIsTaken) {
  const TempDir dir;
  for (int n = 0; n < 1000; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "halfstep-%03d.png", n);
    Touch(dir.path() / name);
  }
  EXPECT_TRUE(NextScreenshotPath(dir.path()).empty());
}

}  // namespace
}  // namespace halfstep
