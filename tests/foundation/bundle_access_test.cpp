// The plug-in's bundle as the host reports it, and string lookups through it.
#include "foundation/bundle_access.h"

#include <gtest/gtest.h>

#include "host/sdk/external.h"
#include "tests/foundation/test_bundle.h"

namespace {

// Every test starts and ends with the host handle unset, as a freshly loaded plug-in.
class BundleAccessTest : public testing::Test {
 protected:
  // gExternal is process-wide, while each test's PDExternal is a local that dies with the test, so
  // the handle is cleared on both sides to keep a later test from reading through a pointer to a
  // destroyed object.
  BundleAccessTest() { gExternal = nullptr; }
  ~BundleAccessTest() override { gExternal = nullptr; }

  // Each bundle gets the same two string tables. The TestBundle is kept in bundles_ for the
  // fixture's lifetime, so the loaded bundle it returns stays backed by its files until the test
  // ends.
  kit::Bundle* makeBundle(const std::string& identifier) {
    bundles_.push_back(std::make_unique<pdtest::TestBundle>(identifier));
    bundles_.back()->writeTable("Localizable", {{"B&V Point", "Point"}});
    bundles_.back()->writeTable("Menus", {{"Check", "Check for updates"}});
    return bundles_.back()->load();
  }

  std::vector<std::unique_ptr<pdtest::TestBundle>> bundles_;
};

TEST_F(BundleAccessTest, XTNLBundleFollowsTheHostsLatestReply) {
  kit::Bundle* first = makeBundle("com.zentak.test.First");
  kit::Bundle* second = makeBundle("com.zentak.test.Second");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);

  EXPECT_EQ(XTNLBundle(), nullptr);  // before initialisation

  PDExternal external(first);
  gExternal = &external;
  EXPECT_EQ(XTNLBundle(), first);

  external.setBundle(second);  // asked anew on every call
  EXPECT_EQ(XTNLBundle(), second);

  external.setBundle(nullptr);  // an empty reply empties the cache too
  EXPECT_EQ(XTNLBundle(), nullptr);
  // With no bundle, the lookup gives an empty string, not the key; a missing key in a loaded
  // bundle gives the key back.
  EXPECT_EQ(ZTKLocalizeString("B&V Point"), "");
}

TEST_F(BundleAccessTest, LooksUpKeysAndGivesMissingKeysBack) {
  kit::Bundle* bundle = makeBundle("com.zentak.test.Strings");
  PDExternal external(bundle);
  EXPECT_EQ(ZTKLocalizeString("B&V Point"), "");  // no bundle yet: nothing

  gExternal = &external;
  // An empty table picks the one-argument overload, which finds "B&V Point" in Localizable. A key
  // in the other table, or a table that does not exist, gives the key itself back.
  const struct {
    std::string key;
    std::string table;
    std::string expected;
  } cases[] = {
      {"B&V Point", "", "Point"},
      {"B&V Ellips by Diameter", "", "B&V Ellips by Diameter"},
      {"Check", "Menus", "Check for updates"},
      {"B&V Point", "Menus", "B&V Point"},
      {"Check", "NoSuchTable", "Check"},
  };
  for (const auto& c : cases) {
    const std::string text =
        c.table.empty() ? ZTKLocalizeString(c.key) : ZTKLocalizeString(c.key, c.table);
    EXPECT_EQ(text, c.expected) << c.key << " in " << c.table;
  }
}

// gExternal is null here from the fixture, so this lookup goes through the bundle argument alone.
// A null bundle gives an empty string, as a missing host bundle does above.
TEST_F(BundleAccessTest, GetLocalizedStrZTKLooksInTheBundleGivenIgnoringTheSecondString) {
  kit::Bundle* bundle = makeBundle("com.zentak.test.Given");
  EXPECT_EQ(GetLocalizedStrZTK("B&V Point", "ignored", bundle), "Point");
  EXPECT_EQ(GetLocalizedStrZTK("Missing", "ignored", bundle), "Missing");
  EXPECT_EQ(GetLocalizedStrZTK("B&V Point", "", nullptr), "");
}

}  // namespace
