/*
 * Turns key lists into script text and back, and checks how repeats are written and which keys are
 * refused.
 */
#include "app/autoplay/key_file.h"

#include <gtest/gtest.h>

#include "host/headless/headless_host.h"

namespace halfstep {
namespace {

TEST(KeyFile, TheScriptReadsBackAsTheSameKeys) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"a"},
      {kKeyUp, kKeyUp, kKeyUp, "a", "", "", kKeyDown, "s", "S", "w"},
      {kKeyLeft, kKeyRight, kKeyEscape, kKeyEnter, " ", kKeyBackspace, kKeyTab, "*", "7"},
  };
  for (const auto& keys : cases) EXPECT_EQ(ParseKeyScript(KeyScript(keys)), keys);
}

TEST(KeyFile, RunsAreWrittenOnce) {
  // Forty equal keys become one token with a count; the empty key is written as idle.
  std::vector<std::string> keys(40, kKeyRight);
  keys.push_back("");
  EXPECT_EQ(KeyScript(keys), "right*40 idle\n");
}

TEST(KeyFile, AKeyNoTokenStandsForIsRefused) {
  EXPECT_THROW(KeyToken(std::string(1, '\x01')), std::invalid_argument);
}

}  // namespace
}  // namespace halfstep
