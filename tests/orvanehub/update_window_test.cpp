// The update window: its text, one centring, reuse, nibs that fail, and its two buttons.
#include "orvanehub/update/update_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/kit/button.h"
#include "tests/orvanehub/hub_fixture.h"
#include "tests/support/fresh_process.h"

namespace hubtest {
namespace {

const std::string kWindowFailed = "Could not load the update window.";

class UpdateWindowTest : public HubTest {
 protected:
  // Presses the button titled `title` of the key window, as the user does.
  static void press(const std::string& title) {
    kit::Window* window = kit::Window::keyWindow();
    ASSERT_NE(window, nullptr);
    kit::Button* found = nullptr;
    window->contentView()->forEachView([&](kit::View& view) {
      auto* button = dynamic_cast<kit::Button*>(&view);
      if (button != nullptr && button->title() == title) {
        found = button;
      }
    });
    ASSERT_NE(found, nullptr) << title;
    EXPECT_TRUE(found->userClick());
    settle();
  }

  // Shows the window of the hub's own nib for a newer version 2.0.0.
  void showUpdate() {
    MostraAggiornamento("1.0.0", "2.0.0");
    settle();
    ASSERT_EQ(windowDetails().size(), 1u);
  }
};

TEST_F(UpdateWindowTest, ShowsBothTrimmedVersionsCentredOnceThenReused) {
  HubBundle bundle({});
  useBundle(bundle);
  MostraAggiornamento(" 1.0.0\n", "\t1.1.0b2\r\n");
  settle();
  EXPECT_EQ(windowDetails(),
            std::vector<std::string>{"Installed version: 1.0.0\nAvailable version: 1.1.0b2"});
  kit::Window* window = kit::Window::keyWindow();
  ASSERT_NE(window, nullptr);
  const kit::Rect screen = kit::Window::screenFrame();
  EXPECT_EQ(window->frame().x, (screen.width - window->frame().width) / 2);
  EXPECT_EQ(window->frame().y, (screen.height - window->frame().height) / 2);

  // The user moves the window and leaves it open; the next newer version reuses it where it is.
  window->setFrame({5, 6, window->frame().width, window->frame().height});
  MostraAggiornamento("1.0.0", "1.2.0");
  settle();
  EXPECT_EQ(kit::Window::keyWindow(), window);
  EXPECT_EQ(window->frame().x, 5);
  EXPECT_EQ(window->frame().y, 6);
  EXPECT_EQ(windowDetails().back(), "Installed version: 1.0.0\nAvailable version: 1.2.0");

  // Closed, it comes back the same window.
  press("Later");
  EXPECT_FALSE(window->isVisible());
  MostraAggiornamento("1.0.0", "1.3.0");
  settle();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(kit::Window::keyWindow(), window);
  EXPECT_EQ(windowDetails().size(), 3u);
  EXPECT_TRUE(alertTexts().empty());
}

TEST_F(UpdateWindowTest, TheDetailsComeFromTheTableFilledInOrder) {
  HubBundle bundle({});
  bundle.writeTable("OVUpdateMessages",
                    {{"Installed version: %@\nAvailable version: %@", "Nuova %2$@ (hai %1$@)"}});
  useBundle(bundle);
  MostraAggiornamento("1.0.0", "2.0.0");
  settle();
  EXPECT_EQ(windowDetails(), std::vector<std::string>{"Nuova 2.0.0 (hai 1.0.0)"});
}

// Needs a process that has kept no window yet: one kept by an earlier test would be shown
// whatever the nib.
TEST_F(UpdateWindowTest, ANibThatGivesNoUsableWindowShowsTheFailureAndKeepsNothing) {
  pdtest::RunInFreshProcess([&] {
    for (const char* nib :
         {"Missing.nib", "Broken.nib", "NoWindow.nib", "NoDetails.nib", "WrongAction.nib"}) {
      SCOPED_TRACE(nib);
      alerts_.clear();
      HubBundle faulty({}, kFixtures / nib);
      useBundle(faulty);
      MostraAggiornamento("1.0.0", "2.0.0");
      settle();
      EXPECT_EQ(alertTexts(), std::vector<std::string>{kWindowFailed});
      EXPECT_TRUE(windows_.shown().empty());
    }
    // Nothing was kept, so a later newer version loads the window afresh.
    HubBundle good({});
    useBundle(good);
    showUpdate();
    EXPECT_EQ(alertTexts().size(), 1u);
  });
}

TEST_F(UpdateWindowTest, DownloadOpensTheInstallerAndClosesTheWindow) {
  HubBundle bundle({{"OVInstallerURL", "https://mirror.example/setup"}});
  useBundle(bundle);
  showUpdate();
  press("Download");
  EXPECT_EQ(opener_.openedURLs(), std::vector<std::string>{"https://mirror.example/setup"});
  EXPECT_EQ(windows_.closedTitles(), std::vector<std::string>{"Orvane Update"});
  EXPECT_TRUE(alertTexts().empty());
}

TEST_F(UpdateWindowTest, ADownloadThatCannotOpenShowsTheFailureAndTheWindowStays) {
  HubBundle bundle({});
  useBundle(bundle);
  opener_.setResult(false);
  showUpdate();
  press("Download");
  EXPECT_EQ(opener_.openedURLs(),
            std::vector<std::string>{"https://zentak.example/orvane/Orvane-installer"});
  EXPECT_EQ(alertTexts(), std::vector<std::string>{"Could not open the download link."});
  EXPECT_TRUE(windows_.closedTitles().empty());
  ASSERT_NE(kit::Window::keyWindow(), nullptr);
  EXPECT_TRUE(kit::Window::keyWindow()->isVisible());
}

TEST_F(UpdateWindowTest, AnInstallerAddressThatIsNotWebIsNeverOpened) {
  HubBundle bundle({{"OVInstallerURL", "file:///etc/passwd"}});
  useBundle(bundle);
  showUpdate();
  press("Download");
  EXPECT_TRUE(opener_.openedURLs().empty());
  EXPECT_EQ(alertTexts(), std::vector<std::string>{"Could not open the download link."});
}

TEST_F(UpdateWindowTest, LaterClosesTheWindow) {
  HubBundle bundle({});
  useBundle(bundle);
  showUpdate();
  press("Later");
  EXPECT_EQ(windows_.closedTitles(), std::vector<std::string>{"Orvane Update"});
  EXPECT_TRUE(opener_.openedURLs().empty());
}

}  // namespace
}  // namespace hubtest
