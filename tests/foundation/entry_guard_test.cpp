// The guard entry functions run in: an exception becomes a logged failure value, never a throw.
#include "foundation/entry_guard.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "host/kit/log.h"

namespace {

TEST(GuardedEntry, ReturnsTheBodysResultWhenNothingThrows) {
  kit::LogCapture log;
  EXPECT_EQ(suite::GuardedEntry("XTNLVersion", 0L, [] { return 1L; }), 1L);
  EXPECT_TRUE(log.lines().empty());
}

// Pins an exception thrown during initialisation escaping the extern "C" entry into the host.
TEST(GuardedEntry, AThrowBecomesTheFailureValueAndALogLine) {
  kit::LogCapture log;
  const long fromStd = suite::GuardedEntry(
      "XTNLInitializeParam", -1L, []() -> long { throw std::runtime_error("no palette"); });
  const long fromOther =
      suite::GuardedEntry("XTNLDidFinishLaunchingNotification", -1L, []() -> long { throw 7; });
  EXPECT_EQ(fromStd, -1L);
  EXPECT_EQ(fromOther, -1L);
  EXPECT_EQ(log.count("XTNLInitializeParam failed: no palette"), 1);
  EXPECT_EQ(log.count("XTNLDidFinishLaunchingNotification failed: unknown exception"), 1);
}

TEST(GuardedEntry, IsNoexcept) {
  EXPECT_TRUE(noexcept(suite::GuardedEntry("XTNLName", static_cast<const char*>(nullptr),
                                           []() -> const char* { throw 1; })));
}

}  // namespace
