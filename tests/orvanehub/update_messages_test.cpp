// Filling the messages' places as plain text, and looking messages up in the bundle's table.
#include "orvanehub/update/update_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/orvanehub/hub_fixture.h"

namespace hubtest {
namespace {

struct FillCase {
  const char* format;
  std::vector<std::string> values;
  const char* filled;
};

// Passes the row's values as the braced list that FillPlaceholders takes, chosen by count. Past
// two values, only the first two are passed, so every row here has at most two.
std::string Fill(const FillCase& row) {
  switch (row.values.size()) {
    case 0:
      return FillPlaceholders(row.format, {});
    case 1:
      return FillPlaceholders(row.format, {row.values[0]});
    default:
      return FillPlaceholders(row.format, {row.values[0], row.values[1]});
  }
}

// Pins the downloaded text reaching a format: values are copied, never read as formats.
TEST(FillPlaceholdersTest, FillsPlacesWithTextOnly) {
  // Each row is format, values and expected text. Values holding %@, %n or %s come out literally.
  // A place with no value stays as written, such as the third %@ with two values, or %5$@. %%
  // becomes one %, and other specifiers and a lone trailing % are left alone.
  const std::vector<FillCase> cases = {
      {"Your version %@ is newer than %@.",
       {"1.0.0", "0.9.0"},
       "Your version 1.0.0 is newer than 0.9.0."},
      {"%2$@ before %1$@", {"a", "b"}, "b before a"},
      {"%@ and %@", {"%@ %n %s", "x"}, "%@ %n %s and x"},
      {"%@ %@ %@", {"a", "b"}, "a b %@"},
      {"%1$@ %5$@", {"a", "b"}, "a %5$@"},
      {"100%% sure, %d %s %n %", {}, "100% sure, %d %s %n %"},
      {"no places", {"ignored"}, "no places"},
      {"", {"a"}, ""},
  };
  for (const FillCase& row : cases) {
    EXPECT_EQ(Fill(row), row.filled) << row.format;
  }
}

class MessagesTest : public HubTest {};

TEST_F(MessagesTest, LooksKeysUpInTheUpdateTableAndShowsMissingKeysAsThemselves) {
  HubBundle bundle({});
  // The alert's title and its button both come from this table: the keys "Orvane Update" and "OK"
  // are what the shown alert is checked against below.
  bundle.writeTable("OVUpdateMessages", {{"Orvane Update", "Aggiornamento Orvane"},
                                         {"OK", "Va bene"},
                                         {"Could not read the online version file.", "Niente."}});
  useBundle(bundle);
  EXPECT_EQ(Localizza("Could not read the online version file."), "Niente.");
  EXPECT_EQ(Localizza("No such key %@"), "No such key %@");

  MostraEsito("Could not read the online version file.");
  // This is not a key in the table, so its text is shown unchanged as the informative text.
  MostraEsito("Orvane 1.2.3 filled in");
  EXPECT_TRUE(alerts_.alerts().empty());  // queued, not shown before the loop runs
  settle();
  const std::vector<kit::ShownAlert> shown = alerts_.alerts();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], (kit::ShownAlert{"Aggiornamento Orvane", "Niente.", {"Va bene"}}));
  EXPECT_EQ(shown[1].informativeText, "Orvane 1.2.3 filled in");
}

TEST_F(MessagesTest, WithoutABundleTheKeysAreTheTexts) {
  EXPECT_EQ(Localizza("Could not load the update window."), "Could not load the update window.");
}

}  // namespace
}  // namespace hubtest
