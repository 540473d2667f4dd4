// The host's driving of a tool: the call sequence for one-click and two-click tools, points and
// mouse, the button and modifier state the tool reads, construction lines per event, the commit
// into the drawing, and the numeric-entry handler's round trips.
#include "host/sdk/tool_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/kit/events.h"
#include "host/kit/log.h"
#include "host/kit/validating_text_field.h"
#include "host/sdk/drawing.h"

namespace {

using Pt = PDTPoint<double>;

std::string text(const Pt& p) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%g,%g", p.v, p.h);
  return buffer;
}

// Records every host call with what the tool could see at that moment. A one-click tool is done
// when the primary button is up; an n-click tool at its n-th point.
class RecordingDelegate : public CPDDrawingToolDelegate {
 public:
  explicit RecordingDelegate(int clicks) : clicks_(clicks) {}

  PDObjectList createObjects(PDDrawingPhase phase) override {
    const Pt p0 = tool->pointAtIndex(0);
    const Pt p1 = tool->pointAtIndex(1);
    calls.push_back("create" + std::to_string(phase) + " n" + std::to_string(tool->pts().size()) +
                    " " + text(p0) + " " + text(p1));
    tool->addConstructionLine(PDConstructionLine(PDTLine<double>(p0, p1)));
    PDObject line(kLineObj);
    line.SetLine(PDTLine<double>(p0, p1));
    PDObjectList list;
    list.Append(line);
    return list;
  }
  bool isDone() override {
    const bool done = clicks_ == 1 ? (kit::pressedMouseButtons() & kit::kPrimaryMouseButton) == 0
                                   : tool->pts().size() >= static_cast<std::size_t>(clicks_);
    calls.push_back(done ? "done" : "not done");
    return done;
  }
  void toolBeginEditing() override {
    calls.push_back("begin flags " + std::to_string(kit::modifierFlags()));
  }
  void toolEndEditing() override { calls.push_back("end"); }
  void cursorUpdate() override { calls.push_back("cursor"); }
  void handleFlagsChanged(unsigned long long flags) override {
    calls.push_back("flags " + std::to_string(flags));
  }
  std::shared_ptr<EditHandler> createEditHandler() override {
    return makeHandler ? makeHandler(this) : nullptr;
  }

  std::vector<std::string> calls;
  std::function<std::shared_ptr<EditHandler>(RecordingDelegate*)> makeHandler;

 private:
  int clicks_;
};

class ToolDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::setModifierFlags(0);
    kit::setPressedMouseButtons(0);
  }
  PDDB db;
};

struct Event {
  char kind;  // p press, m move, r release, c click
  Pt at;
};

void play(PDToolDriver& driver, const std::vector<Event>& events) {
  for (const Event& e : events) {
    switch (e.kind) {
      case 'p':
        driver.press(e.at);
        break;
      case 'm':
        driver.move(e.at);
        break;
      case 'r':
        driver.release(e.at);
        break;
      default:
        driver.click(e.at);
        break;
    }
  }
}

TEST_F(ToolDriver, CallSequencesOfOneAndTwoClickTools) {
  struct Case {
    const char* name;
    int clicks;
    std::vector<Event> events;
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases = {
      {"one-click: press, drag, release",
       1,
       {{'p', {10, 20}}, {'m', {30, 40}}, {'r', {50, 60}}},
       {"begin flags 0", "create0 n0 10,20 10,20", "create1 n1 10,20 10,20", "not done", "cursor",
        "create1 n1 10,20 30,40", "cursor",                   // drag
        "create1 n1 10,20 50,60", "cursor",                   // release away: a move
        "done", "create2 n1 10,20 50,60", "end", "cursor"}},  // then the release
      {"two-click: click, move, click",
       2,
       {{'c', {10, 20}}, {'m', {30, 40}}, {'c', {50, 60}}},
       {"begin flags 0", "create0 n0 10,20 10,20", "create1 n1 10,20 10,20", "not done", "cursor",
        "not done", "cursor",                // first release
        "create1 n1 10,20 30,40", "cursor",  // tracking
        "create1 n2 10,20 50,60", "done", "create2 n2 10,20 50,60", "end", "cursor",
        "cursor"}},  // release after the run
      {"hover before a run only updates the cursor",
       2,
       {{'m', {1, 2}}, {'m', {3, 4}}},
       {"cursor", "cursor"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingDelegate delegate(c.clicks);
    CPDDrawingTool tool(&delegate);
    PDToolDriver driver(db, tool);
    play(driver, c.events);
    EXPECT_EQ(delegate.calls, c.calls);
    EXPECT_FALSE(driver.running());
  }
}

TEST_F(ToolDriver, PointAtIndexGivesClicksThenTheMouse) {
  RecordingDelegate delegate(2);
  CPDDrawingTool tool(&delegate);
  PDToolDriver driver(db, tool);
  driver.click(Pt(1, 2));
  driver.move(Pt(3, 4));
  EXPECT_EQ(tool.pts(), std::vector<Pt>{Pt(1, 2)});
  const std::vector<std::pair<long, Pt>> cases = {
      {0, Pt(1, 2)}, {1, Pt(3, 4)}, {2, Pt(3, 4)}, {-1, Pt(3, 4)}};
  for (const auto& [k, expected] : cases) {
    EXPECT_EQ(tool.pointAtIndex(k), expected) << k;
  }
}

TEST_F(ToolDriver, CommitAddsThePhaseTwoListToTheDrawingAndKeepsThePreviewOut) {
  RecordingDelegate delegate(2);
  CPDDrawingTool tool(&delegate);
  PDToolDriver driver(db, tool);
  driver.click(Pt(0, 0));
  driver.move(Pt(5, 5));
  EXPECT_EQ(db.Objects().size(), 0u);  // previews never reach the drawing
  ASSERT_EQ(driver.lastPreview().size(), 1u);
  EXPECT_EQ(driver.lastPreview()[0].Line(), PDTLine<double>(Pt(0, 0), Pt(5, 5)));
  driver.click(Pt(10, 0));
  ASSERT_EQ(db.Objects().size(), 1u);
  EXPECT_EQ(db.Objects()[0].Line(), PDTLine<double>(Pt(0, 0), Pt(10, 0)));
  ASSERT_EQ(driver.committed().size(), 1u);
  EXPECT_EQ(driver.committed()[0].Line(), db.Objects()[0].Line());
  EXPECT_TRUE(tool.pts().empty());  // the next run starts without points

  driver.click(Pt(1, 1));
  driver.click(Pt(2, 2));
  EXPECT_EQ(db.Objects().size(), 2u);
  EXPECT_EQ(tool.db(), &db);
}

// The drawing's guard holds for any plug-in: a committed object that is not finite stays out of
// the drawing and out of what the driver reports as added, and the run still ends.
TEST_F(ToolDriver, ACommittedObjectThatIsNotFiniteIsNotAdded) {
  RecordingDelegate delegate(2);
  CPDDrawingTool tool(&delegate);
  PDToolDriver driver(db, tool);
  kit::LogCapture log;
  driver.click(Pt(0, 0));
  driver.click(Pt(INFINITY, 0));
  EXPECT_FALSE(driver.running());
  EXPECT_TRUE(db.Objects().empty());
  EXPECT_TRUE(driver.committed().empty());
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(ToolDriver, ConstructionLinesBelongToTheLastEventOnly) {
  RecordingDelegate delegate(2);
  CPDDrawingTool tool(&delegate);
  PDToolDriver driver(db, tool);
  driver.click(Pt(0, 0));
  for (int i = 1; i <= 3; ++i) {
    driver.move(Pt(i, i));
    ASSERT_EQ(driver.constructionLines().size(), 1u);
    EXPECT_EQ(driver.constructionLines()[0].Line(), PDTLine<double>(Pt(0, 0), Pt(i, i)));
    EXPECT_EQ(tool.constructionLines().size(), 1u);
  }
}

TEST_F(ToolDriver, ButtonIsDownFromPressToReleaseAndModifiersReachTheTool) {
  RecordingDelegate delegate(1);
  CPDDrawingTool tool(&delegate);
  PDToolDriver driver(db, tool);
  driver.flagsChanged(kit::kOptionKeyMask);  // before the run: a tap before a press counts
  EXPECT_EQ(kit::modifierFlags(), kit::kOptionKeyMask);
  driver.press(Pt(0, 0));
  EXPECT_EQ(kit::pressedMouseButtons() & kit::kPrimaryMouseButton, kit::kPrimaryMouseButton);
  driver.flagsChanged(0);
  driver.release(Pt(0, 0));
  EXPECT_EQ(kit::pressedMouseButtons(), 0u);
  const std::vector<std::string> expected = {"flags 524288",
                                             "cursor",
                                             "begin flags 524288",
                                             "create0 n0 0,0 0,0",
                                             "create1 n1 0,0 0,0",
                                             "not done",
                                             "cursor",
                                             "flags 0",
                                             "cursor",
                                             "done",
                                             "create2 n1 0,0 0,0",
                                             "end",
                                             "cursor"};
  EXPECT_EQ(delegate.calls, expected);
}

TEST_F(ToolDriver, DestroyedDelegateLeavesTheToolInert) {
  auto delegate = std::make_unique<RecordingDelegate>(2);
  CPDDrawingTool tool(delegate.get());
  PDToolDriver driver(db, tool);
  driver.click(Pt(0, 0));
  delegate.reset();  // regression: the tool kept calling a freed delegate
  EXPECT_EQ(tool.delegate(), nullptr);
  driver.move(Pt(1, 1));
  driver.click(Pt(2, 2));
  driver.flagsChanged(0);
  EXPECT_EQ(db.Objects().size(), 0u);
}

// A handler of one length field that binds the second point's distance from the first, as a
// tool's numeric entry does: typed and locked, Enter places the point.
class DistanceHandler : public PDToolDelegateEditHandler {
 public:
  DistanceHandler(PDDB* db, CPDDrawingToolDelegate* delegate, std::vector<std::string>* calls,
                  double* distance, bool* locked)
      : PDToolDelegateEditHandler("Edit - Distance", db, delegate),
        calls_(calls),
        distance_(distance),
        locked_(locked) {}
  ~DistanceHandler() override { calls_->push_back("handler gone"); }
  void SetLabels() override {
    ClearFields();
    SetFieldLabel(0, "Distance:");
  }
  void ValuesToDialog() override {
    SetLabels();
    EditFields()[0]->setUnitValue(*distance_, Units(), kit::kUnitTypeLength);
  }
  void ValuesFromDialog() override {
    *distance_ = EditFields()[0]->unitValue();
    *locked_ = Locked(0);
    calls_->push_back("from dialog " + std::to_string(*distance_) + (*locked_ ? " locked" : ""));
  }
  bool EditFull() override { return *locked_; }
  void AcquiredPointNotification() override {
    calls_->push_back("acquired " + std::to_string(pts().size()));
  }

 private:
  std::vector<std::string>* calls_;
  double* distance_;
  bool* locked_;
};

class EditHandlerDriving : public ToolDriver {
 protected:
  void SetUp() override {
    ToolDriver::SetUp();
    db.SetEffectiveUnits(PDUnitRecord(PDUnitSystem::kMillimetres));
    delegate.makeHandler = [this](RecordingDelegate* d) {
      return std::make_shared<DistanceHandler>(&db, d, &calls, &distance, &locked);
    };
  }
  RecordingDelegate delegate{2};
  CPDDrawingTool tool{&delegate};
  std::vector<std::string> calls;
  double distance = 0;
  bool locked = false;
};

TEST_F(EditHandlerDriving, TypedValueLocksTheFieldAndEnterPlacesThePoint) {
  PDToolDriver driver(db, tool);
  EXPECT_FALSE(driver.typeIntoField(0, "10"));  // no run, no field
  driver.click(Pt(0, 0));
  ASSERT_NE(driver.editHandler(), nullptr);
  EXPECT_EQ(driver.editHandler()->FieldLabel(0), "Distance:");
  driver.move(Pt(0, 7));
  EXPECT_FALSE(driver.typeIntoField(0, "ten"));
  EXPECT_FALSE(driver.typeIntoField(4, "10"));
  ASSERT_TRUE(driver.typeIntoField(0, "25.4"));
  EXPECT_TRUE(driver.editHandler()->Locked(0));
  EXPECT_DOUBLE_EQ(distance, 72.0);  // 25.4 mm in points
  EXPECT_TRUE(locked);
  driver.enter();
  EXPECT_FALSE(driver.running());
  ASSERT_EQ(db.Objects().size(), 1u);
  EXPECT_EQ(db.Objects()[0].Line().second, Pt(0, 7));  // placed at the mouse, as if clicked
  // The commit let go of the handler while its Enter ran; it lived to the end of the call.
  const std::vector<std::string> tail(calls.end() - 2, calls.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"acquired 2", "handler gone"}));
}

TEST_F(EditHandlerDriving, AcquiringAPointUnlocksTheFields) {
  RecordingDelegate threeClicks(3);
  threeClicks.makeHandler = delegate.makeHandler;
  CPDDrawingTool threeClickTool(&threeClicks);
  PDToolDriver driver(db, threeClickTool);
  driver.click(Pt(0, 0));
  ASSERT_TRUE(driver.typeIntoField(0, "5"));
  ASSERT_TRUE(driver.setFieldLocked(0, false));
  EXPECT_FALSE(locked);
  driver.enter();  // not full: nothing is placed
  EXPECT_EQ(threeClickTool.pts().size(), 1u);
  ASSERT_TRUE(driver.setFieldLocked(0, true));
  driver.editHandler()->SetLocked(3, true);
  driver.click(Pt(3, 3));
  ASSERT_TRUE(driver.running());
  for (int field = 0; field < EditHandler::kFieldCount; ++field) {
    EXPECT_FALSE(driver.editHandler()->Locked(field)) << field;
  }
  EXPECT_EQ(calls.back(), "acquired 2");
}

TEST_F(EditHandlerDriving, EscapeCancelsTheRunWithoutCommitting) {
  PDToolDriver driver(db, tool);
  driver.click(Pt(0, 0));
  driver.move(Pt(4, 4));
  driver.escape();
  EXPECT_FALSE(driver.running());
  EXPECT_EQ(driver.editHandler(), nullptr);
  EXPECT_EQ(db.Objects().size(), 0u);
  EXPECT_EQ(delegate.calls.back(), "cursor");
  EXPECT_EQ(delegate.calls[delegate.calls.size() - 2], "end");
  driver.click(Pt(1, 1));  // a fresh run starts at the next press
  EXPECT_EQ(tool.pts().size(), 1u);
}

}  // namespace
