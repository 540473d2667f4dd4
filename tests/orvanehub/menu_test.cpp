// The hub's menu: order, titles and identifiers of its items, and what choosing each does.
#include "orvanehub/menu/hub_menu.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "host/sdk/host_side/menu_control.h"
#include "orvanehub/entry.h"
#include "tests/orvanehub/hub_fixture.h"

namespace hubtest {
namespace {

class HubMenuTest : public HubTest {
 protected:
  // Empties the host menu after every test, so each test starts with no items.
  ~HubMenuTest() override { PDClearMenu(); }

  // Initialises the hub as the host does, with `bundle` as its bundle.
  void initialise(const HubBundle& bundle) {
    useBundle(bundle);
    // The menu is built by this call, which answers 0.
    EXPECT_EQ(XTNLInitializeParam(&external_), 0);
  }
};

struct ItemCase {
  const char* title;
  const char* identifier;
  bool enabled;
};

TEST_F(HubMenuTest, BuildsTheFiveItemsInOrderTitledByTheStringTable) {
  // An empty info dictionary: the bundle holds only the identifier and name.
  HubBundle bundle({});
  // Only two titles are translated; "Open download webpage" has no entry, so its key is shown as
  // the title.
  bundle.writeTable("Localizable",
                    {{"Check updates", "Cerca aggiornamenti"}, {"Documentation", "Manuale"}});
  initialise(bundle);
  // Both spacers carry the same identifier, an empty title and are disabled.
  const std::vector<ItemCase> expected = {
      {"Cerca aggiornamenti", "6F2C1A90-4B7E-4D3A-a111-000000000500", true},
      {"", "6F2C1A90-4B7E-4D3A-a111-100000000000", false},
      {"Open download webpage", "6F2C1A90-4B7E-4D3A-a111-000000000300", true},
      {"", "6F2C1A90-4B7E-4D3A-a111-100000000000", false},
      {"Manuale", "6F2C1A90-4B7E-4D3A-a111-000000000400", true},
  };
  const std::vector<PDMenuHandler*> items = PDMenuItems();
  ASSERT_EQ(items.size(), expected.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(items[i]->Title(), expected[i].title);
    EXPECT_EQ(items[i]->Command(), UUIDStringToPDMenuCommand(expected[i].identifier));
    EXPECT_EQ(items[i]->Enabled(nullptr), expected[i].enabled);
    // An item is a spacer exactly when it is disabled.
    EXPECT_EQ(items[i]->IsSpacer(), !expected[i].enabled);
  }
  // The same handlers are kept in globals in menu order; the two spacers are distinct objects
  // despite their shared identifier.
  const std::vector<PDMenuHandler*> globals = {CheckUpdatesMH, spacerMH1, DownlaodPageMH, spacerMH2,
                                               ManualMH};
  EXPECT_EQ(globals, items);
  EXPECT_NE(spacerMH1, spacerMH2);
}

TEST_F(HubMenuTest, ASecondInitialisationAddsNoSecondMenu) {
  HubBundle bundle({});
  initialise(bundle);
  initialise(bundle);
  // Initialising twice with the same bundle still leaves five items.
  EXPECT_EQ(PDMenuItems().size(), 5u);
}

// Pins: once the host had emptied its menu, the kept items stopped a later initialisation from
// adding the menu again, so the hub showed no menu at all.
TEST_F(HubMenuTest, AfterTheHostEmptiedItsMenuTheNextInitialisationBuildsItAfresh) {
  HubBundle bundle({});
  initialise(bundle);
  PDClearMenu();
  // A bundle with a new title shows the menu was rebuilt from the new string table, not put back
  // from the old items.
  HubBundle retitled({});
  retitled.writeTable("Localizable", {{"Documentation", "Manuale"}});
  initialise(retitled);
  const std::vector<PDMenuHandler*> items = PDMenuItems();
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items.front(), CheckUpdatesMH);
  EXPECT_EQ(items.back()->Title(), "Manuale");
  EXPECT_TRUE(PDChooseMenuItem("Manuale", nullptr).performed);
}

TEST_F(HubMenuTest, ASpacerDoesNothing) {
  HubBundle bundle({});
  initialise(bundle);
  // Perform answers false for a spacer, and after settling nothing was opened, requested or
  // alerted.
  EXPECT_FALSE(spacerMH1->Perform(nullptr));
  EXPECT_FALSE(spacerMH2->Perform(nullptr));
  settle();
  EXPECT_TRUE(opener_.openedURLs().empty());
  EXPECT_EQ(network_->count(), 0u);
  EXPECT_TRUE(alertTexts().empty());
}

TEST_F(HubMenuTest, ThePageCommandsOpenTheirAddressesWhateverTheWorkspaceAnswers) {
  // Info.plist sets the documentation address; the download page has no key here, so its default
  // is used.
  HubBundle bundle({{"OVDocumentationURL", "https://docs.example/orvane"}});
  initialise(bundle);
  // Even with the opener failing, choosing a page still counts as performed.
  opener_.setResult(false);
  EXPECT_TRUE(PDChooseMenuItem("Open download webpage", nullptr).performed);
  EXPECT_TRUE(PDChooseMenuItem("Documentation", nullptr).performed);
  ::setenv("ORVANE_DOWNLOAD_URL", "https://127.0.0.1:9/download", 1);
  ::setenv("ORVANE_DOCS_URL", "https://127.0.0.1:9/docs", 1);
  // Once set, the environment variables take the place of both the default and the Info.plist
  // address.
  EXPECT_TRUE(PDChooseMenuItem("Open download webpage", nullptr).performed);
  EXPECT_TRUE(PDChooseMenuItem("Documentation", nullptr).performed);
  ::unsetenv("ORVANE_DOWNLOAD_URL");
  ::unsetenv("ORVANE_DOCS_URL");
  // All four addresses reach the opener, in order of choosing.
  EXPECT_EQ(opener_.openedURLs(),
            (std::vector<std::string>{"https://zentak.example/orvane/download",
                                      "https://docs.example/orvane", "https://127.0.0.1:9/download",
                                      "https://127.0.0.1:9/docs"}));
  settle();
  EXPECT_TRUE(alertTexts().empty());  // a page that cannot be opened shows nothing
}

TEST_F(HubMenuTest, CheckUpdatesStartsAManualCheck) {
  // A readable installed version, so the check goes on to request the file.
  HubBundle bundle(VersionInfo("1.0.0"));
  initialise(bundle);
  EXPECT_TRUE(PDChooseMenuItem("Check updates", nullptr).performed);
  EXPECT_EQ(network_->count(), 0u);  // only queued
  settle();
  EXPECT_EQ(network_->count(), 1u);
  // The fixture's default 404 answer gives the read failure, shown as an alert because the check
  // is manual.
  EXPECT_EQ(alertTexts(), std::vector<std::string>{"Could not read the online version file."});
}

}  // namespace
}  // namespace hubtest
