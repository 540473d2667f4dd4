// The host's menu: deterministic command ids, order of AddMenu, choosing by title.
#include "host/sdk/menu.h"
#include "host/sdk/host_side/menu_control.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

// The six ids share most of their text and differ in one hex group each, so distinct commands here
// show that small differences in the text still change the command.
TEST(MenuCommand, IdsAreDeterministicCaseBlindAndDistinct) {
  const char* ids[] = {
      "6F2C1A90-4B7E-4D3A-A111-000000000500", "6F2C1A90-4B7E-4D3A-A111-100000000000",
      "6F2C1A90-4B7E-4D3A-A111-000000000300", "6F2C1A90-4B7E-4D3A-A111-000000000400",
      "6F2C1A90-4B7E-4D3A-A111-000000000000", "6F2C1A90-4B7E-4D3A-A001-000000000500",
  };
  // The set keeps one entry per distinct command, so its size equals the number of ids only when
  // no two ids gave the same command.
  std::set<std::uint64_t> seen;
  for (const char* id : ids) {
    SCOPED_TRACE(id);
    const std::uint64_t command = UUIDStringToPDMenuCommand(id);
    // Zero is what invalid text gives, so every valid id must map to something else.
    EXPECT_NE(command, 0u);
    EXPECT_EQ(command, UUIDStringToPDMenuCommand(id));
    std::string lower = id;
    for (char& c : lower) {
      // The cast to unsigned char comes first because std::tolower on a negative char value is
      // undefined.
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    EXPECT_EQ(command, UUIDStringToPDMenuCommand(lower));
    seen.insert(command);
  }
  // Six ids giving six set entries means no two of them collided.
  EXPECT_EQ(seen.size(), std::size(ids));
  // Pinned value: the FNV-1a of the canonical text, the same in every run and build.
  EXPECT_EQ(UUIDStringToPDMenuCommand("00000000-0000-0000-0000-000000000000"),
            0x7c384c6218f299f1ULL);
}

TEST(MenuCommand, InvalidUuidGivesZero) {
  // Each text must give zero: empty text, a plain menu title, and an id whose last group has
  // eleven hex digits instead of twelve.
  for (const char* text : {"", "Check updates", "6F2C1A90-4B7E-4D3A-A111-00000000050"}) {
    EXPECT_EQ(UUIDStringToPDMenuCommand(text), 0u) << text;
  }
}

// The constructor calls AddMenu itself, so constructing a handler is what registers it, and the
// order of construction is the menu order. Each Enabled and Perform call is logged with the title,
// so tests can compare the exact sequence of calls.
class RecordingHandler : public PDMenuHandler {
 public:
  RecordingHandler(std::string title, bool enabled, std::vector<std::string>* calls)
      : PDMenuHandler(std::move(title), 7), enabled_(enabled), calls_(calls) {
    AddMenu();
  }
  // Returns the flag fixed at construction.
  bool Enabled(PDDB*) override {
    calls_->push_back("Enabled " + Title());
    return enabled_;
  }
  // Always reports success, so a choice's performed flag depends only on whether Perform was
  // reached.
  bool Perform(PDDB*) override {
    calls_->push_back("Perform " + Title());
    return true;
  }

 private:
  bool enabled_;
  // Not owned; it points at the fixture's calls, which outlives every handler made inside a test
  // body.
  std::vector<std::string>* calls_;
};

// The registry is cleared before and after each test so that items from another test never appear
// in these counts.
class Menu : public ::testing::Test {
 protected:
  void SetUp() override { PDClearMenu(); }
  void TearDown() override { PDClearMenu(); }
  std::vector<std::string> calls;
};

TEST_F(Menu, ConstructionOrderIsMenuOrderAndSpacersAreEmptyTitles) {
  RecordingHandler check("Check updates", true, &calls);
  // An empty title makes this item a spacer, which the test checks below.
  RecordingHandler spacer("", false, &calls);
  RecordingHandler docs("Documentation", true, &calls);
  check.AddMenu();  // a second AddMenu neither moves nor duplicates the item
  const std::vector<PDMenuHandler*> items = PDMenuItems();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0], &check);
  EXPECT_EQ(items[1], &spacer);
  EXPECT_EQ(items[2], &docs);
  EXPECT_TRUE(spacer.IsSpacer());
  EXPECT_FALSE(docs.IsSpacer());
}

TEST_F(Menu, ChoosingAsksEnabledFirstAndPerformsOnlyWhenEnabled) {
  RecordingHandler on("Check updates", true, &calls);
  RecordingHandler off("Greyed", false, &calls);
  // Asks Enabled, which returns true, so Perform runs and all three flags are set.
  const PDMenuChoice performed = PDChooseMenuItem("Check updates", nullptr);
  EXPECT_TRUE(performed.found && performed.enabled && performed.performed);
  // Enabled returns false, so the item is found but Perform is never called.
  const PDMenuChoice refused = PDChooseMenuItem("Greyed", nullptr);
  EXPECT_TRUE(refused.found);
  EXPECT_FALSE(refused.enabled || refused.performed);
  EXPECT_FALSE(PDChooseMenuItem("Missing", nullptr).found);
  // Exactly three entries: "Missing" matched no handler, so neither of its methods ran.
  EXPECT_EQ(calls, (std::vector<std::string>{"Enabled Check updates", "Perform Check updates",
                                             "Enabled Greyed"}));
}

TEST_F(Menu, DestroyedHandlerLeavesTheMenu) {
  RecordingHandler kept("Kept", true, &calls);
  {
    RecordingHandler gone("Gone", true, &calls);
    // Both handlers are registered while gone is alive.
    EXPECT_EQ(PDMenuItems().size(), 2u);
  }
  // regression: the registry kept a dangling pointer that choosing would call through
  EXPECT_EQ(PDMenuItems(), std::vector<PDMenuHandler*>{&kept});
  // Choosing the title of a destroyed handler finds nothing, so no call goes through the stale
  // handler.
  EXPECT_FALSE(PDChooseMenuItem("Gone", nullptr).found);
}

}  // namespace
