// The example plan session played by pdhost: its pictures are written and its drawing lists as
// the fixture says.
#include <gtest/gtest.h>

#include "tests/e2e/pdhost_runner.h"

namespace pdtest {
namespace {

const std::string kPlanSession = std::string(PD_SOURCE_DIR) + "/examples/plan.session";
const std::string kExpectedListing =
    std::string(PD_SOURCE_DIR) + "/tests/e2e/fixtures/plan.listing";

TEST(PlanSessionTest, WritesItsPicturesAndListsAsTheFixture) {
  TempDir dir;
  // A second session shares the host's state: it dumps the drawing the plan session made.
  const auto dump = dir.write("dump.session", "dump\nsave plan.txt\n");
  const PdhostRun run =
      runPdhost(dir, {"--bundle", std::string(PD_TEST_BUNDLES_DIR) + "/ProbeA.bundle", "--out",
                      (dir.path() / "out").string(), kPlanSession, dump.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string expected = fileText(kExpectedListing);
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(run.out, expected);
  EXPECT_EQ(fileText(dir.path() / "out" / "plan.txt"), expected);
  EXPECT_EQ(fileText(dir.path() / "out" / "plan.png").substr(0, 4), "\x89PNG");
  EXPECT_NE(fileText(dir.path() / "out" / "plan.svg").find("<svg"), std::string::npos);
}

}  // namespace
}  // namespace pdtest
