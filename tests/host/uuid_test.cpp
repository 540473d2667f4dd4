// UUIDs: parsing either case, the one canonical printed form, null for invalid text, hashing.
#include "host/sdk/uuid.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unordered_set>

namespace {

constexpr const char* kCanonical = "6F2C1A90-4B7E-4D3A-A001-00000000000A";

TEST(Uuid, PrintsCanonicalUpperCaseWhateverTheInputCase) {
  for (const char* text : {kCanonical, "6f2c1a90-4b7e-4d3a-a001-00000000000a",
                           "6F2c1A90-4b7E-4D3a-a001-00000000000A"}) {
    SCOPED_TRACE(text);
    const PDUUID id(text);
    ASSERT_TRUE(id.Valid());
    EXPECT_EQ(id.UUIDString(), kCanonical);
    EXPECT_EQ(id, PDUUID(kCanonical));
    EXPECT_EQ(PDUUID(id.UUIDString()), id);
  }
}

TEST(Uuid, InvalidTextGivesNullThatMatchesNoValidId) {
  const char* cases[] = {
      "",
      "6F2C1A90-4B7E-4D3A-A001-00000000000",     // one digit short
      "6F2C1A90-4B7E-4D3A-A001-00000000000AB",   // one digit long
      "6F2C1A904B7E-4D3A-A001-00000000000AB",    // hyphen missing
      "6F2C1A90-4B7E-4D3A-A001-00000000000G",    // not hex
      "{6F2C1A90-4B7E-4D3A-A001-00000000000A}",  // braces
      " 6F2C1A90-4B7E-4D3A-A001-00000000000A",   // leading space
      "6F2C1A90_4B7E-4D3A-A001-00000000000A",    // wrong separator
  };
  const PDUUID zero("00000000-0000-0000-0000-000000000000");
  ASSERT_TRUE(zero.Valid());
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    const PDUUID id(text);
    EXPECT_TRUE(id.IsNull());
    EXPECT_EQ(id.UUIDString(), "");
    EXPECT_NE(id, zero);  // regression: an all-zero valid id must not equal the null one
    EXPECT_NE(id, PDUUID(kCanonical));
  }
  EXPECT_TRUE(PDUUID(static_cast<const char*>(nullptr)).IsNull());
}

TEST(Uuid, HashAgreesWithEqualityAndSeparatesItems) {
  std::unordered_set<PDToolID> ids;
  for (int item = 1; item <= 32; ++item) {
    char text[40];
    std::snprintf(text, sizeof text, "6F2C1A90-4B7E-4D3A-A001-%012d", item);
    ids.insert(PDToolID(text));
  }
  EXPECT_EQ(ids.size(), 32u);
  EXPECT_EQ(ids.count(PDToolID("6f2c1a90-4b7e-4d3a-a001-000000000017")), 1u);
  EXPECT_EQ(std::hash<PDUUID>{}(PDUUID("6f2c1a90-4b7e-4d3a-a001-000000000017")),
            std::hash<PDUUID>{}(PDUUID("6F2C1A90-4B7E-4D3A-A001-000000000017")));
}

}  // namespace
