// The shipped content builds: every source parses and fits its fields.
#include <gtest/gtest.h>

#include "build.h"
#include "diagnostics.h"

namespace halfstep {
namespace {

TEST(ShippedContent, Builds) {
  try {
    BuildResult built = Build(ReadTree(HALFSTEP_CONTENT_DIR));
    EXPECT_EQ(built.gamedata.size(), 20u);
  } catch (const BuildFailed& failed) {
    std::string errors;
    for (const auto& e : failed.Errors()) errors += e + "\n";
    ADD_FAILURE() << errors;
  }
}

}  // namespace
}  // namespace halfstep
