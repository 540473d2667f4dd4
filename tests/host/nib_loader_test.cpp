// Nib loading: objects made by kind, outlets and actions connected by name, and every way a nib
// can fail, each with one log line naming the nib and the name at fault.
#include "host/kit/nib_loader.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "host/kit/log.h"
#include "host/kit/notification_center.h"
#include "tests/host/fixtures/test_controllers.h"

namespace {

using pdtest::TestPanelController;
using pdtest::TestWindowController;

// Loads the TestPanelView nib with panel as its owner, then checks that every outlet was connected
// and that each control took the attributes written in the nib.
TEST(NibLoader, CreatesEveryKindAndConnectsOutlets) {
  TestPanelController panel;
  ASSERT_TRUE(kit::loadNibNamed("TestPanelView", pdtest::kitUIBundle(), panel));

  // ASSERT rather than EXPECT, because the lines below dereference the outlets.
  ASSERT_NE(panel.zHeight, nullptr);
  EXPECT_EQ(panel.zHeight->unitType(), kit::kUnitTypeLength);
  EXPECT_EQ((kit::Rect{90, 170, 80, 20}), panel.zHeight->frame());
  EXPECT_EQ(panel.diametro->tag(), 7);
  EXPECT_EQ(panel.angle->unitType(), kit::kUnitTypeAngle);
  EXPECT_EQ(panel.ancoraggio->itemTitles(),
            (std::vector<std::string>{"Top left", "Top centre", "Top right"}));
  // Index 2 is the third title, "Top right".
  EXPECT_EQ(panel.ancoraggio->indexOfSelectedItem(), 2);
  EXPECT_EQ(panel.guidLineVisibleBtn->buttonType(), kit::ButtonType::Checkbox);
  EXPECT_EQ(panel.guidLineVisibleBtn->state(), kit::Button::On);
  EXPECT_EQ(panel.trasparenzaSlider->maxValue(), 100);
  EXPECT_EQ(panel.trasparenzaSlider->doubleValue(), 25);
  EXPECT_EQ(panel.interactiveControl->segmentCount(), 2);
  EXPECT_EQ(panel.interactiveControl->selectedSegment(), 1);
  EXPECT_EQ(panel.interactiveControl->labelForSegment(0), "Interactive");
  ASSERT_NE(panel.drawingArea, nullptr);
  EXPECT_TRUE(panel.drawingArea->isFlipped());

  // The segmented control sits inside the box's content view.
  auto* box = dynamic_cast<kit::Box*>(panel.interactiveControl->superview()->superview());
  // The double superview step only lands on a Box when the control's parent is the box's content
  // view; null means the hierarchy differs.
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->title(), "Mode");
  // The lookup by outlet name returns the connected object, and null for a name the nib never
  // used.
  EXPECT_EQ(panel.nibObjectForOutlet("zHeight"), panel.zHeight);
  EXPECT_EQ(panel.nibObjectForOutlet("noSuchOutlet"), nullptr);
}

TEST(NibLoader, ActionsReachTheOwnerUnderTheirExactSelectors) {
  TestPanelController panel;
  ASSERT_TRUE(kit::loadNibNamed("TestPanelView", pdtest::kitUIBundle(), panel));
  // Cleared so that only the calls made by the simulated user actions below are compared.
  panel.calls.clear();

  panel.diametro->userType("12");
  panel.ancoraggio->userSelectItem(0);
  panel.guidLineVisibleBtn->userClick();
  panel.trasparenzaSlider->userMoveTo(40);
  panel.interactiveControl->userSelectSegment(0);

  // The selector keeps the nib's spelling; the "unknown action" failure case shows that the
  // corrected spelling is refused because the owner has no such action.
  EXPECT_EQ(panel.diametro->action(), "diamtroChange:");
  EXPECT_EQ(panel.calls, (std::vector<std::string>{
                             "diamtroChange: from sender", "aggancioChange: from sender",
                             "btnLineVisibleChange: from sender", "sliderChange: from sender",
                             "interactiveChange: from sender"}));
}

// The Reset button has no outlet, so it is found by walking the view tree and matching its title.
TEST(NibLoader, CommonAttributesReachTheControl) {
  TestPanelController panel;
  ASSERT_TRUE(kit::loadNibNamed("TestPanelView", pdtest::kitUIBundle(), panel));
  kit::Button* reset = nullptr;
  panel.view()->forEachView([&reset](kit::View& v) {
    auto* b = dynamic_cast<kit::Button*>(&v);
    if (b != nullptr && b->title() == "Reset") {
      reset = b;
    }
  });
  ASSERT_NE(reset, nullptr);
  EXPECT_FALSE(reset->isEnabled());
  EXPECT_TRUE(reset->isHidden());
  // userClick reports false for a disabled, hidden button.
  EXPECT_FALSE(reset->userClick());
}

// One nib that must fail: a label for the test name, the nib text, and a substring the single log
// line must contain.
struct FailingNib {
  const char* label;
  const char* xml;
  const char* named;  // the name the log line must carry
};

// Lets gtest print the case by its label rather than as raw struct bytes.
void PrintTo(const FailingNib& c, std::ostream* os) {
  *os << c.label;
}

class NibFailure : public testing::TestWithParam<FailingNib> {};

// Every failure must log exactly one line naming the nib and the fault, and must leave the owner
// with no outlets connected and no actions called. Nothing is half-connected, even when the fault
// sits after valid elements.
TEST_P(NibFailure, FailsWithOneLineAndLeavesTheOwnerUntouched) {
  const FailingNib& c = GetParam();
  TestPanelController panel;
  kit::LogCapture log;

  // loadNibText parses the given text directly; "CaseNib" is the name used in the log line.
  EXPECT_FALSE(kit::loadNibText(c.xml, "CaseNib", panel));

  ASSERT_EQ(log.lines().size(), 1u) << c.label;
  const std::string line = log.lines().front();
  EXPECT_NE(line.find("\"CaseNib\""), std::string::npos) << line;
  EXPECT_NE(line.find(c.named), std::string::npos) << line;
  EXPECT_EQ(panel.zHeight, nullptr) << c.label;
  EXPECT_EQ(panel.nibObjectForOutlet("view"), nullptr) << c.label;
  EXPECT_TRUE(panel.calls.empty()) << c.label;
}

// The cases cover text that does not parse, a wrong root or owner, names the owner lacks, outlets
// or senders of the wrong kind, an outlet used twice, a missing view outlet, unknown elements and
// attributes, bad values such as a three-number frame, and elements in the wrong place.
const FailingNib kFailingNibs[] = {
    {"malformed", R"(<nib owner="TestPanelController"><view></nib>)", "not well-formed"},
    {"other root", R"(<plist/>)", "<plist>"},
    {"other owner", R"(<nib owner="OriginiViewController"><view outlet="view"/></nib>)",
     "OriginiViewController"},
    {"unknown outlet",
     R"(<nib owner="TestPanelController"><view outlet="view">
          <validating-text-field outlet="zHeigth"/></view></nib>)",
     "zHeigth"},
    {"unknown action",
     R"(<nib owner="TestPanelController"><view outlet="view">
          <validating-text-field outlet="diametro" action="diametroChange:"/></view></nib>)",
     "diametroChange:"},
    {"outlet of another kind",
     R"(<nib owner="TestPanelController"><view outlet="view">
          <checkbox outlet="zHeight"/></view></nib>)",
     "zHeight"},
    {"sender of another kind",
     R"(<nib owner="TestPanelController"><view outlet="view">
          <checkbox action="sliderChange:"/></view></nib>)",
     "sliderChange:"},
    {"outlet twice",
     R"(<nib owner="TestPanelController"><view outlet="view">
          <validating-text-field outlet="zHeight"/><validating-text-field outlet="zHeight"/>
        </view></nib>)",
     "zHeight"},
    {"no view outlet", R"(<nib owner="TestPanelController"><view/></nib>)", "\"view\""},
    {"unknown kind",
     R"(<nib owner="TestPanelController"><view outlet="view"><spinner/></view></nib>)", "spinner"},
    {"unknown attribute",
     R"(<nib owner="TestPanelController"><view outlet="view"><label txet="a"/></view></nib>)",
     "txet"},
    {"action on a view",
     R"(<nib owner="TestPanelController"><view outlet="view" action="zHeightChange:"/></nib>)",
     "action"},
    {"bad frame", R"(<nib owner="TestPanelController"><view outlet="view" frame="1 2 3"/></nib>)",
     "frame"},
    {"bad unit type",
     R"(<nib owner="TestPanelController"><view outlet="view">
          <validating-text-field unit-type="4"/></view></nib>)",
     "unit-type"},
    {"bad boolean",
     R"(<nib owner="TestPanelController"><view outlet="view"><label hidden="yes"/></view></nib>)",
     "hidden"},
    {"unknown view class",
     R"(<nib owner="TestPanelController"><view outlet="view">
          <custom-view class="PortaPopoverDraw"/></view></nib>)",
     "PortaPopoverDraw"},
    {"window inside a view",
     R"(<nib owner="TestPanelController"><view outlet="view"><window/></view></nib>)", "<window>"},
    {"stray item",
     R"(<nib owner="TestPanelController"><view outlet="view">
          <pop-up><segment label="a"/></pop-up></view></nib>)",
     "<segment>"},
};

INSTANTIATE_TEST_SUITE_P(Cases, NibFailure, testing::ValuesIn(kFailingNibs),
                         [](const testing::TestParamInfo<FailingNib>& param) {
                           // gtest parameter names may hold only letters, digits and underscores,
                           // so every other character becomes '_'; "other root" becomes
                           // "other_root".
                           std::string name = param.param.label;
                           for (char& ch : name) {
                             ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           }
                           return name;
                         });

// A nib of `depth` views, each inside the one before, the outermost the panel's view.
std::string nestedViews(int depth) {
  // For depth 3 the result is the outlet view holding two more views, one inside the other. A
  // depth of 1 or less gives only the outlet view.
  std::string xml = R"(<nib owner="TestPanelController"><view outlet="view">)";
  for (int i = 1; i < depth; ++i) {
    xml += "<view>";
  }
  for (int i = 1; i < depth; ++i) {
    xml += "</view>";
  }
  return xml + "</view></nib>";
}

// Pins a damaged nib of 50,000 nested views, whose building recursed until the stack ran out:
// nesting is limited as in property lists, and a deeper nib is refused with one line.
TEST(NibLoader, NestingDeeperThanTheLimitIsRefusedWithOneLine) {
  {
    TestPanelController panel;
    kit::LogCapture log;
    // Exactly 512 is still accepted and logs nothing.
    EXPECT_TRUE(kit::loadNibText(nestedViews(512), "DeepNib", panel));
    EXPECT_TRUE(log.lines().empty());
  }
  // 513 is one past the limit; 50000 is the depth from the comment above.
  for (int depth : {513, 50000}) {
    SCOPED_TRACE(depth);
    TestPanelController panel;
    kit::LogCapture log;
    EXPECT_FALSE(kit::loadNibText(nestedViews(depth), "DeepNib", panel));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0],
              "Could not load nib \"DeepNib\": its objects nest more than 512 deep");
    // A refused nib connects no view.
    EXPECT_EQ(panel.nibObjectForOutlet("view"), nullptr);
  }
}

// Failures before any parsing of objects: a nib file that does not exist (the line names the
// file), no bundle at all, and a file whose text does not parse. Each one gives a single line with
// the nib name in quotes.
TEST(NibLoader, MissingOrBrokenNibFilesFailWithOneLine) {
  struct Case {
    const char* nib;
    kit::Bundle* bundle;
    const char* named;
  };
  const Case cases[] = {
      {"NoSuchView", pdtest::kitUIBundle(), "NoSuchView.nib"},
      {"TestPanelView", nullptr, "no bundle"},
      {"BrokenView", pdtest::kitUIBundle(), "not well-formed"},
  };
  for (const Case& c : cases) {
    TestPanelController panel;
    kit::LogCapture log;
    EXPECT_FALSE(kit::loadNibNamed(c.nib, c.bundle, panel)) << c.nib;
    ASSERT_EQ(log.lines().size(), 1u) << c.nib;
    EXPECT_NE(log.lines()[0].find(std::string("\"") + c.nib + "\""), std::string::npos);
    EXPECT_NE(log.lines()[0].find(c.named), std::string::npos) << log.lines()[0];
  }
}

// A window nib connects the owner's window and a text field inside it, with the title, width,
// editability and text taken from the nib.
TEST(NibLoader, WindowNibConnectsTheWindowAndItsFields) {
  TestWindowController controller;
  ASSERT_TRUE(kit::loadNibNamed("TestUpdateWindow", pdtest::kitUIBundle(), controller));
  ASSERT_NE(controller.window(), nullptr);
  EXPECT_EQ(controller.window()->title(), "Test Update");
  EXPECT_EQ(controller.window()->frame().width, 400);
  ASSERT_NE(controller.detailsField, nullptr);
  EXPECT_FALSE(controller.detailsField->isEditable());
  // The field reports the loaded window as its own, so it was placed in that window's view tree.
  EXPECT_EQ(controller.detailsField->window(), controller.window());
  EXPECT_EQ(controller.detailsField->stringValue(), "Nothing yet");
}

// Pins a dangling call: a nib's end-editing observer must not outlive the panel that added it.
TEST(NibLoader, APanelThatDiesStopsObservingItsFields) {
  kit::TextField field;
  // Kept only as a key for observationCount after the panel is gone; it is never dereferenced.
  const kit::Object* dead = nullptr;
  {
    TestPanelController panel;
    dead = &panel;
    ASSERT_TRUE(kit::loadNibNamed("TestPanelView", pdtest::kitUIBundle(), panel));
    kit::NotificationCenter::defaultCenter().addObserver(
        &panel, &TestPanelController::quotaDidEndEditing,
        kit::NSControlTextDidEndEditingNotification, &field);
    // The loaded nib already registered one observation for the panel, so adding one more here
    // makes two.
    EXPECT_EQ(kit::NotificationCenter::defaultCenter().observationCount(&panel), 2);
  }
  // Destroying the panel removed both of its registrations from the shared default centre.
  EXPECT_EQ(kit::NotificationCenter::defaultCenter().observationCount(dead), 0);
  field.userType("after the panel died");  // would call into the dead panel
}

}  // namespace
