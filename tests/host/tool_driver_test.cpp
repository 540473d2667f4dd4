// The host's driving of a tool: the call sequence for one-click and two-click tools, points and
// mouse, the button and modifier state the tool reads, construction lines per event, the commit
// into the drawing, and the numeric-entry handler's round trips.
#include "host/sdk/host_side/tool_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/kit/events.h"
#include "host/kit/log.h"
#include "host/sdk/drawing.h"
#include "host/sdk/validating_text_field.h"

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

// Records the handler's calls among the delegate's; field 0 locked makes it full.
class RecordingHandler : public PDToolDelegateEditHandler {
 public:
  RecordingHandler(CPDDrawingToolDelegate* delegate, std::vector<std::string>* calls)
      : PDToolDelegateEditHandler("Edit", nullptr, delegate), calls_(calls) {}
  void Enter() override {
    calls_->push_back("enter");
    PDToolDelegateEditHandler::Enter();
  }
  void Escape() override {
    calls_->push_back("escape");
    PDToolDelegateEditHandler::Escape();
  }
  void ValuesToDialog() override { calls_->push_back("to dialog"); }
  void AcquiredPointNotification() override {
    calls_->push_back("acquired " + std::to_string(pts().size()));
  }
  void Recalc(unsigned long field) override {
    calls_->push_back("recalc " + std::to_string(field) + (Locked(0) ? " locked" : ""));
  }
  bool EditFull() override { return Locked(0); }
  PDTPoint<double> ApplyEditFilter(const PDTPoint<double>& point) override {
    calls_->push_back("filter " + text(point));
    return point;
  }

 private:
  std::vector<std::string>* calls_;
};

struct Event {
  char kind;  // h hover (a move), p press, m move, r release, c click, k key (flags in `word`),
              // t type `word` into field 0, l lock field 0 ("on"/"off"), e Enter, x Escape
  Pt at;
  std::string word = {};
};

void play(PDToolDriver& driver, const std::vector<Event>& events) {
  for (const Event& e : events) {
    switch (e.kind) {
      case 'p':
        driver.press(e.at);
        break;
      case 'h':
      case 'm':
        driver.move(e.at);
        break;
      case 'r':
        driver.release(e.at);
        break;
      case 'c':
        driver.click(e.at);
        break;
      case 'k':
        driver.flagsChanged(std::stoull(e.word));
        break;
      case 't':
        driver.typeIntoField(0, e.word);
        break;
      case 'l':
        driver.setFieldLocked(0, e.word == "on");
        break;
      case 'e':
        driver.enter();
        break;
      default:
        driver.escape();
        break;
    }
  }
}

struct OrderCase {
  const char* name;
  int clicks;
  bool handler;
  std::vector<Event> events;
  std::vector<std::string> calls;
};

void PrintTo(const OrderCase& c, std::ostream* os) {
  *os << c.name;
}

class CallOrder : public ToolDriver, public testing::WithParamInterface<OrderCase> {};

TEST_P(CallOrder, IsTheDocumentedOne) {
  const OrderCase& c = GetParam();
  RecordingDelegate delegate(c.clicks);
  if (c.handler) {
    delegate.makeHandler = [](RecordingDelegate* d) {
      return std::make_shared<RecordingHandler>(d, &d->calls);
    };
  }
  CPDDrawingTool tool(&delegate);
  PDToolDriver driver(db, tool);
  play(driver, c.events);
  EXPECT_EQ(delegate.calls, c.calls);
  EXPECT_FALSE(driver.running());
}

INSTANTIATE_TEST_SUITE_P(
    Events, CallOrder,
    testing::Values(
        OrderCase{"one-click: press, drag, release",
                  1,
                  false,
                  {{'p', {10, 20}}, {'m', {30, 40}}, {'r', {50, 60}}},
                  {"begin flags 0", "create0 n0 10,20 10,20", "create1 n1 10,20 10,20", "not done",
                   "cursor",                                             // press
                   "create1 n1 10,20 30,40", "cursor",                   // drag
                   "create1 n1 10,20 50,60", "cursor",                   // release away: a move
                   "done", "create2 n1 10,20 50,60", "end", "cursor"}},  // then the release
        OrderCase{"two-click: click, move, click",
                  2,
                  false,
                  {{'c', {10, 20}}, {'m', {30, 40}}, {'c', {30, 40}}},
                  {"begin flags 0", "create0 n0 10,20 10,20", "create1 n1 10,20 10,20", "not done",
                   "cursor",                            // first press
                   "not done", "cursor",                // first release
                   "create1 n1 10,20 30,40", "cursor",  // tracking
                   "create1 n2 10,20 30,40", "done", "create2 n2 10,20 30,40", "end", "cursor",
                   "cursor"}},  // release after the run
        OrderCase{"hover reaches the tool at phase 0 with no point, outside a run",
                  2,
                  true,
                  {{'h', {1, 2}}, {'h', {3, 4}}},
                  {"create0 n0 1,2 1,2", "cursor", "create0 n0 3,4 3,4", "cursor"}},
        OrderCase{"with a handler: hover, then clicks without moves track at the press point",
                  2,
                  true,
                  {{'h', {1, 2}}, {'c', {10, 20}}, {'c', {50, 60}}},
                  {"create0 n0 1,2 1,2",
                   "cursor",  // hover
                   "begin flags 0",
                   "filter 10,20",
                   "create0 n0 10,20 10,20",
                   "acquired 1",
                   "create1 n1 10,20 10,20",
                   "not done",
                   "to dialog",
                   "cursor",  // first press
                   "filter 10,20",
                   "not done",
                   "to dialog",
                   "cursor",  // first release
                   "filter 50,60",
                   "create1 n1 10,20 50,60",
                   "to dialog",
                   "cursor",  // the second press tracks there first
                   "filter 50,60",
                   "acquired 2",
                   "create1 n2 10,20 50,60",
                   "done",
                   "create2 n2 10,20 50,60",
                   "end",
                   "cursor",    // then acquires
                   "cursor"}},  // release after the run
        OrderCase{"with a handler: press, drag, release",
                  1,
                  true,
                  {{'p', {10, 20}}, {'m', {30, 40}}, {'r', {30, 40}}},
                  {"begin flags 0", "filter 10,20", "create0 n0 10,20 10,20", "acquired 1",
                   "create1 n1 10,20 10,20", "not done", "to dialog", "cursor", "filter 30,40",
                   "create1 n1 10,20 30,40", "to dialog", "cursor", "filter 30,40", "done",
                   "create2 n1 10,20 30,40", "end", "cursor"}},
        OrderCase{"keys before and during a run",
                  2,
                  true,
                  {{'k', {}, "131072"}, {'c', {0, 0}}, {'k', {}, "0"}, {'x', {}}},
                  {"flags 131072",
                   "cursor",  // before: no handler yet
                   "begin flags 131072",
                   "filter 0,0",
                   "create0 n0 0,0 0,0",
                   "acquired 1",
                   "create1 n1 0,0 0,0",
                   "not done",
                   "to dialog",
                   "cursor",
                   "filter 0,0",
                   "not done",
                   "to dialog",
                   "cursor",  // click
                   "flags 0",
                   "to dialog",
                   "cursor",  // during
                   "escape",
                   "end",
                   "cursor"}},  // Escape cancels
        OrderCase{"type, lock, Enter",
                  2,
                  true,
                  {{'t', {}, "5"},  // refused outside a run
                   {'e', {}},       // nothing outside a run
                   {'c', {0, 0}},
                   {'m', {0, 7}},
                   {'t', {}, "5"},
                   {'l', {}, "off"},
                   {'e', {}},  // not full: nothing placed
                   {'l', {}, "on"},
                   {'e', {}}},
                  {"begin flags 0",
                   "filter 0,0",
                   "create0 n0 0,0 0,0",
                   "acquired 1",
                   "create1 n1 0,0 0,0",
                   "not done",
                   "to dialog",
                   "cursor",
                   "filter 0,0",
                   "not done",
                   "to dialog",
                   "cursor",  // click
                   "filter 0,7",
                   "create1 n1 0,0 0,7",
                   "to dialog",
                   "cursor",  // move
                   "recalc 0 locked",
                   "create1 n1 0,0 0,7",
                   "to dialog",
                   "cursor",  // type
                   "recalc 0",
                   "create1 n1 0,0 0,7",
                   "to dialog",
                   "cursor",  // unlock
                   "enter",
                   "to dialog",
                   "cursor",  // not full
                   "recalc 0 locked",
                   "create1 n1 0,0 0,7",
                   "to dialog",
                   "cursor",  // lock
                   "enter",
                   "acquired 2",
                   "create1 n2 0,0 0,7",
                   "done",  // Enter
                   "create2 n2 0,0 0,7",
                   "end",
                   "cursor"}},  // commits
        OrderCase{"Escape without a handler cancels; outside a run it does nothing",
                  2,
                  false,
                  {{'x', {}}, {'c', {0, 0}}, {'x', {}}},
                  {"begin flags 0", "create0 n0 0,0 0,0", "create1 n1 0,0 0,0", "not done",
                   "cursor", "not done", "cursor", "end", "cursor"}}));

// A tool that, like a door's jamb, places its point from its last tracking call and commits that.
class PlacingDelegate : public CPDDrawingToolDelegate {
 public:
  PDObjectList createObjects(PDDrawingPhase phase) override {
    PDObjectList list;
    if (phase != kPDPhaseCommit) {
      placed_ = tool->pointAtIndex(static_cast<long>(tool->pts().size()));
      return list;
    }
    PDObject line(kLineObj);
    line.SetLine(PDTLine<double>(tool->pointAtIndex(0), placed_));
    list.Append(line);
    return list;
  }

 private:
  Pt placed_;
};

TEST_F(ToolDriver, APressWithoutAMoveTracksAtThePressPointFirst) {
  // Regression: a click without a move placed the point where the mouse last tracked.
  PlacingDelegate delegate;
  CPDDrawingTool tool(&delegate);
  PDToolDriver driver(db, tool);
  driver.click(Pt(0, 0));
  driver.click(Pt(10, 30));
  ASSERT_EQ(db.Objects().size(), 1u);
  EXPECT_EQ(db.Objects()[0].Line().second, Pt(10, 30));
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

namespace {

// Commits as a door does: the two picked wall lines are deleted with undo, and four wall pieces
// and three groups take their place.
class WallCuttingDelegate : public CPDDrawingToolDelegate {
 public:
  PDObjectList createObjects(PDDrawingPhase phase) override {
    PDObjectList list;
    if (phase != kPDPhaseCommit) {
      return list;
    }
    PDDB* db = tool->db();
    db->UnselectAll();
    for (const Pt& at : tool->pts()) {
      PDObjectSpec wall;
      if (PickObject(db, at, wall)) {
        wall->Select();
      }
    }
    db->DeleteUndoSelected();
    for (int i = 0; i < 4; ++i) {
      PDObject piece(kLineObj);
      piece.SetLinePts(Pt(i, 0), Pt(i, 1));
      list.Append(piece);
    }
    for (int i = 0; i < 3; ++i) {
      PDObject group(kGroupObj);
      group.GroupList()->Append(PDObject(kPointObj));
      list.Append(group);
    }
    return list;
  }
};

PDObject lineFrom(const Pt& a, const Pt& b) {
  PDObject line(kLineObj);
  line.SetLinePts(a, b);
  return line;
}

TEST_F(ToolDriver, OneUndoTakesBackAWholeCommit) {
  const std::vector<PDTLine<double>> before = {{Pt(0, -50), Pt(100, -50)},
                                               {Pt(0, 0), Pt(100, 0)},
                                               {Pt(0, 20), Pt(100, 20)},
                                               {Pt(0, 40), Pt(100, 40)}};
  for (const PDTLine<double>& line : before) {
    db.AddObject(lineFrom(line.first, line.second));
  }
  WallCuttingDelegate delegate;
  CPDDrawingTool tool(&delegate);
  PDToolDriver driver(db, tool);
  driver.click(Pt(50, 0));                      // picks the second line
  driver.click(Pt(50, 40));                     // and the fourth
  ASSERT_EQ(db.Objects().size(), 9u);           // two lines left, seven objects added
  db.AddObject(lineFrom(Pt(9, 9), Pt(9, 19)));  // placed later, outside the step

  ASSERT_TRUE(db.Undo());
  std::vector<PDTLine<double>> after;
  for (const PDObject& object : db.Objects()) {
    after.push_back(object.Line());
  }
  std::vector<PDTLine<double>> expected = before;
  expected.push_back({Pt(9, 9), Pt(9, 19)});
  EXPECT_EQ(after, expected);  // exactly the two lines back in their places, nothing added left
  EXPECT_FALSE(db.Undo());
}

}  // namespace

namespace {

TEST(DrawingToolDB, IsTheDriversDrawingElseTheActiveOne) {
  PDDB active;
  PDDB driven;
  SetActiveDrawingWindow(&active);
  CPDDrawingTool tool(nullptr);
  EXPECT_EQ(tool.db(), &active);  // regression: the comment promised this, the code gave null
  {
    PDToolDriver driver(driven, tool);
    EXPECT_EQ(tool.db(), &driven);
  }
  EXPECT_EQ(tool.db(), &active);
  SetActiveDrawingWindow(nullptr);
  EXPECT_EQ(tool.db(), nullptr);
}

}  // namespace
