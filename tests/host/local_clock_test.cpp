/*
 * Checks SecondsSinceLocalMidnight against fixed moments, so the results do not depend on when the
 * tests run. The local time zone decides the answer, so each test first builds a TimeZone, which
 * sets TZ and restores it when its scope ends.
 */
#include "host/sdl/local_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace halfstep {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
using std::chrono::system_clock;

// Runs the test in a given time zone and puts the old one back afterwards.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    // Copied, because setenv may invalidate the pointer. Without a value, the destructor knows
    // that TZ was unset.
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TimeZone() {
    if (old_) {
      setenv("TZ", old_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

// 2021-03-04 05:06:07.250 UTC
const system_clock::time_point kMoment =
    system_clock::time_point(seconds(1614834367)) + milliseconds(250);

TEST(SecondsSinceLocalMidnight, CountsFromMidnightWithTheFraction) {
  const TimeZone utc("UTC0");
  EXPECT_DOUBLE_EQ(SecondsSinceLocalMidnight(kMoment), 5 * 3600 + 6 * 60 + 7.25);
}

TEST(SecondsSinceLocalMidnight, FollowsTheLocalTimeZone) {
  {
    // POSIX gives the offset to add to reach UTC, so minus means east.
    const TimeZone east("XST-9");  // nine hours ahead of UTC: 14:06:07
    EXPECT_DOUBLE_EQ(SecondsSinceLocalMidnight(kMoment), 14 * 3600 + 6 * 60 + 7.25);
  }
  {
    const TimeZone west("YST8");  // eight hours behind: 21:06:07 the day before
    EXPECT_DOUBLE_EQ(SecondsSinceLocalMidnight(kMoment), 21 * 3600 + 6 * 60 + 7.25);
  }
}

TEST(SecondsSinceLocalMidnight, StartsAgainAtMidnight) {
  const TimeZone utc("UTC0");
  const system_clock::time_point midnight(seconds(1614816000));  // 2021-03-04 00:00:00
  EXPECT_DOUBLE_EQ(SecondsSinceLocalMidnight(midnight), 0.0);
  // One millisecond earlier is still the day before: 86400 - 0.001, not a negative count.
  EXPECT_NEAR(SecondsSinceLocalMidnight(midnight - milliseconds(1)), 86399.999, 1e-6);
}

}  // namespace
}  // namespace halfstep
