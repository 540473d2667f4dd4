// View and window controllers: lazy loading, the callbacks in the platform's order, and shown
// windows reaching the presenter.
#include "host/kit/view_controller.h"

#include <gtest/gtest.h>

#include "host/kit/log.h"
#include "host/kit/window.h"
#include "tests/host/fixtures/test_controllers.h"

namespace {

using pdtest::TestPanelController;
using pdtest::TestWindowController;

// view() loads the nib on first request, so outlets such as zHeight stay null until then.
// awakeFromNib already sees the view set and runs before viewDidLoad.
TEST(ViewController, LoadsOnFirstRequestThenCallsBackInOrder) {
  TestPanelController panel;
  EXPECT_FALSE(panel.loaded());
  EXPECT_EQ(panel.zHeight, nullptr);

  ASSERT_NE(panel.view(), nullptr);
  EXPECT_TRUE(panel.loaded());
  ASSERT_TRUE(panel.show());
  // Each show calls viewWillAppear again, even when the view is already shown.
  ASSERT_TRUE(panel.show());
  panel.hide();
  panel.hide();  // not shown: nothing

  EXPECT_EQ(panel.calls,
            (std::vector<std::string>{"awakeFromNib view=set", "viewDidLoad", "viewWillAppear",
                                      "viewWillAppear", "viewWillDisappear"}));
}

// show() loads the view itself when no one has asked for it yet.
TEST(ViewController, ShowLoadsAViewNotYetAskedFor) {
  TestPanelController panel;
  ASSERT_TRUE(panel.show());
  EXPECT_EQ(panel.calls,
            (std::vector<std::string>{"awakeFromNib view=set", "viewDidLoad", "viewWillAppear"}));
  EXPECT_TRUE(panel.isShown());
}

TEST(ViewController, AnEndOfEditingObserverAddedInAwakeFromNibHearsItsField) {
  TestPanelController panel;
  ASSERT_NE(panel.view(), nullptr);
  // Clears the load-time callbacks so that only the typing callbacks are compared.
  panel.calls.clear();
  // For zHeight, the end-of-editing observer added in awakeFromNib is recorded before the field's
  // own action. diametro records only its action.
  panel.zHeight->userType("12");
  panel.diametro->userType("12");  // not observed
  EXPECT_EQ(panel.calls,
            (std::vector<std::string>{"quotaDidEndEditing:", "zHeightChange: from sender",
                                      "diamtroChange: from sender"}));
}

// Covers both a missing nib and one that fails to load.
TEST(ViewController, ANibThatFailsLeavesNoViewAndCallsNothing) {
  for (const char* nib : {"NoSuchView", "BrokenView"}) {
    TestPanelController panel(nib);
    // The capture starts before view() so that it records the failed load.
    kit::LogCapture log;
    EXPECT_EQ(panel.view(), nullptr) << nib;
    EXPECT_FALSE(panel.loaded());
    EXPECT_FALSE(panel.show());
    EXPECT_TRUE(panel.calls.empty()) << nib;
    EXPECT_FALSE(log.lines().empty());
  }
}

// The panel cannot become key responder until a window hosts its view. Once hosted, the first
// responder is zHeight.
TEST(ViewController, BecomeKeyResponderNeedsAWindowToHostTheView) {
  TestPanelController panel;
  ASSERT_NE(panel.view(), nullptr);
  EXPECT_FALSE(panel.becomeKeyResponder());
  kit::Window settingsArea;
  settingsArea.hostView(panel.view());
  EXPECT_TRUE(panel.becomeKeyResponder());
  EXPECT_EQ(settingsArea.firstResponder(), panel.zHeight);
}

// Pins a dangling first responder: a hosted panel that dies must leave its window clean.
TEST(ViewController, AHostedPanelThatDiesLeavesTheWindow) {
  // The window outlives the panel, which is destroyed at the end of the inner block.
  kit::Window settingsArea;
  {
    TestPanelController panel;
    settingsArea.hostView(panel.view());
    ASSERT_TRUE(panel.becomeKeyResponder());
  }
  EXPECT_EQ(settingsArea.firstResponder(), nullptr);
}

// Each test installs a recording presenter and restores the previous one afterwards, so shown and
// closed windows never leak into other tests.
class WindowControllerTest : public testing::Test {
 protected:
  void SetUp() override { previous_ = kit::setWindowPresenter(&presenter_); }
  void TearDown() override { kit::setWindowPresenter(previous_); }

  kit::RecordingWindowPresenter presenter_;
  kit::WindowPresenter* previous_ = nullptr;
};

// window() loads the nib lazily. The field text is set before showWindow, so the presenter
// receives it together with the title.
TEST_F(WindowControllerTest, ShowWindowPresentsTitleAndTexts) {
  TestWindowController controller("TestUpdateWindow", pdtest::kitUIBundle());
  EXPECT_FALSE(controller.isWindowLoaded());
  kit::Window* window = controller.window();
  ASSERT_NE(window, nullptr);
  window->center();
  controller.detailsField->setStringValue("Installed version: 1.0.0\nAvailable version: 1.1.0");
  controller.showWindow();

  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->isKeyWindow());
  // center() puts x at half the screen width less 400, which matches a window 400 wide.
  EXPECT_EQ(window->frame().x, (kit::Window::screenFrame().width - 400) / 2);
  ASSERT_EQ(presenter_.shown().size(), 1u);
  EXPECT_EQ(presenter_.shown()[0].title, "Test Update");
  EXPECT_EQ(presenter_.shown()[0].texts,
            (std::vector<std::string>{"Installed version: 1.0.0\nAvailable version: 1.1.0"}));
}

// Finds the "Later" button by walking the window's content view.
TEST_F(WindowControllerTest, AButtonActionClosesTheWindow) {
  TestWindowController controller("TestUpdateWindow", pdtest::kitUIBundle());
  controller.showWindow();
  kit::Button* later = nullptr;
  controller.window()->contentView()->forEachView([&later](kit::View& v) {
    auto* b = dynamic_cast<kit::Button*>(&v);
    if (b != nullptr && b->title() == "Later") {
      later = b;
    }
  });
  ASSERT_NE(later, nullptr);
  later->userClick();
  // The click runs the controller's dismissUpdate: action, then the window closes and the
  // presenter records its title.
  EXPECT_EQ(controller.calls, (std::vector<std::string>{"dismissUpdate:"}));
  EXPECT_FALSE(controller.window()->isVisible());
  EXPECT_FALSE(controller.window()->isKeyWindow());
  EXPECT_EQ(presenter_.closedTitles(), (std::vector<std::string>{"Test Update"}));
}

// The default controller has no nib, so showWindow and close do nothing.
TEST_F(WindowControllerTest, AControllerWithoutANibHasNoWindowAndShowsNothing) {
  TestWindowController controller;
  EXPECT_EQ(controller.window(), nullptr);
  controller.showWindow();
  controller.close();
  EXPECT_TRUE(presenter_.shown().empty());
}

TEST_F(WindowControllerTest, AMissingWindowNibFailsWithALogLine) {
  TestWindowController controller("NoSuchWindow", pdtest::kitUIBundle());
  // The capture starts before the lazy load, which logs exactly one line that names the missing
  // nib.
  kit::LogCapture log;
  EXPECT_EQ(controller.window(), nullptr);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("NoSuchWindow"), std::string::npos);
}

// With a third argument, the nib's outlets connect to that owner and not to the controller. The
// controller still holds the window, and the owner's field lives in it.
TEST_F(WindowControllerTest, AnotherOwnerGetsTheOutletsAndTheControllerKeepsTheWindow) {
  TestWindowController owner;
  TestWindowController controller("TestUpdateWindow", pdtest::kitUIBundle(), &owner);
  ASSERT_NE(controller.window(), nullptr);
  EXPECT_NE(owner.detailsField, nullptr);
  EXPECT_EQ(controller.detailsField, nullptr);
  EXPECT_EQ(owner.detailsField->window(), controller.window());
}

}  // namespace
