// The identifier rule every plug-in, tool, palette and menu command follows.
#include "foundation/suite_identity.h"

#include <gtest/gtest.h>

namespace {

TEST(SuiteIdentifier, JoinsPrefixGroupAndTwelveDigitItem) {
  const struct {
    std::string_view group;
    std::uint64_t item;
    const char* expected;
  } cases[] = {
      {suite::kBrevandGroup, suite::kPluginItem, "6F2C1A90-4B7E-4D3A-a001-000000000000"},
      {suite::kBrevandGroup, 7, "6F2C1A90-4B7E-4D3A-a001-000000000007"},
      {suite::kBrevandGroup, suite::kPaletteItem, "6F2C1A90-4B7E-4D3A-a001-100000000000"},
      {suite::kHubGroup, 300, "6F2C1A90-4B7E-4D3A-a111-000000000300"},
      {suite::kVendorGroup, suite::kPluginItem, "6F2C1A90-4B7E-4D3A-aaaa-000000000000"},
      // Too many digits would break the 8-4-4-4-12 shape: only the last twelve are kept.
      {suite::kOstranaGroup, 1234567890123ULL, "6F2C1A90-4B7E-4D3A-a002-234567890123"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(suite::SuiteIdentifier(c.group, c.item), c.expected);
  }
}

}  // namespace
