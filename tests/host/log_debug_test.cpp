// Debug lines of the system log: recorded only while turned on.
#include <gtest/gtest.h>

#include "host/kit/log.h"

namespace {

TEST(LogDebugTest, DebugLinesAreSkippedUnlessTurnedOn) {
  kit::LogCapture log;
  ASSERT_FALSE(kit::debugLogEnabled());
  kit::logDebug("POLY i=%d X1=%f", 1, 2.5);
  EXPECT_TRUE(log.lines().empty());
  {
    kit::DebugLogScope on;
    kit::logDebug("POLY i=%d X1=%f", 1, 2.5);
    kit::logDebug("elaboro linee");
  }
  kit::logDebug("after");
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"POLY i=1 X1=2.500000", "elaboro linee"}));
  EXPECT_FALSE(kit::debugLogEnabled());
}

}  // namespace
