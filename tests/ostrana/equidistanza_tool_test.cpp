// The offset tool as the host drives it: what it picks, the preset, mouse and typed distances,
// the Shift and Option taps, the previews and the commits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "host/kit/clock.h"
#include "host/kit/sound.h"
#include "host/sdk/shape_math.h"
#include "host/sdk/units.h"
#include "ostrana/edit_handlers.h"
#include "ostrana/offset/equidistanza_delegate.h"
#include "ostrana/settings.h"
#include "ostrana/shared_distances.h"
#include "tests/support/tool_run.h"

namespace pdtest {
namespace {

using Pt = PDTPoint<double>;
using Rect = PDTRect<double>;

constexpr double kScale = 2;  // presets are real sizes: the drawing's scale divides them

// The test objects are drawn at pen width 3, so commits can be checked for carrying the picked
// object's width.
PDObject Line(const Pt& a, const Pt& b) {
  PDObject line(kLineObj);
  line.SetLinePts(a, b);
  line.SetLineWidth(3);
  return line;
}

PDObject Shape(int kind, const Rect& rect) {
  PDObject shape(kind);
  shape.SetDataRect(rect);
  shape.SetLineWidth(3);
  return shape;
}

// The tracking look is recognized by pen colour alone.
bool InTrackingLook(const PDObject& object) {
  return object.Attributes().penColor == kTrackingColor();
}

class EquidistanzaToolTest : public PluginToolTest {
 protected:
  // A manual processor clock replaces the real one, so tap lengths are exact tick counts. It
  // starts at 1000.
  EquidistanzaToolTest() : PluginToolTest("Ostrana") { kit::setProcessorClock(&clock_); }

  void SetUp() override {
    // The distances and settings are globals shared between tests, so each test resets them before
    // the run is built. Slot presets are 20, 40, 60 and 80, which become 10 to 40 at the 1:2
    // scale.
    PluginToolTest::SetUp();
    ResetDistanze();
    selectedObjOK = false;
    SetInterattiva(false);
    SetCurDistIndex(0);
    for (short slot = 0; slot < 4; ++slot) {
      SetDistanza(slot, 20.0 * (slot + 1));  // 10, 20, 30 and 40 drawing units at 1:2
    }
    SetSmussa(false);
    SetDeleteIntersezioni(false);
    SetConvertiInPoligoni(false);
    run_ = std::make_unique<ToolRun>(std::make_unique<EquidistanzaDelegate>(), kScale);
  }
  void TearDown() override { run_.reset(); }

  PDToolDriver& driver() { return run_->driver(); }
  PDDB& db() { return run_->db(); }
  void add(const PDObject& object) { ASSERT_TRUE(db().AddObject(object)); }

  // A quick press and release of `key`, or a hold of `ticks` of processor time.
  void tap(std::uint64_t key, std::clock_t ticks = 100) {
    // The key goes down, the clock moves on by `ticks`, and then all flags are released. Tests
    // call tap with the default 100 ticks, and AHeldShiftIsNoTap passes 10000 and 9999.
    driver().flagsChanged(key);
    clock_.advance(ticks);
    driver().flagsChanged(0);
  }
  // The move goes to a point far from every test object, so it never hovers one.
  std::string cursorAfterHover() {
    driver().move(Pt(-500, -500));  // taps wait for the tool's next call
    return kit::currentCursorName();
  }
  const std::vector<PDObject>& committed() { return driver().committed(); }

  kit::ManualProcessorClock clock_{1000};
  std::unique_ptr<ToolRun> run_;
};

// The horizontal line the line cases pick, at v = 100 from h = 100 to h = 300.
const Pt kLineStart(100, 100);
// This is the line's end, level with the start at v = 100.
const Pt kLineEnd(100, 300);
// The midpoint, at h = 200, where the line cases pick.
const Pt kOnLine(100, 200);

TEST(EquidistanzaAcceptsTest, TakesLinesShapesAndPolygonsOnly) {
  // Every code from 0 to 50 is checked, so each kind missing from this list must be rejected.
  const std::vector<int> accepted = {2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 18, 20};
  for (int kind = 0; kind <= 50; ++kind) {
    const bool expected = std::find(accepted.begin(), accepted.end(), kind) != accepted.end();
    EXPECT_EQ(EquidistanzaAccepts(kind), expected) << kind;
  }
}

TEST_F(EquidistanzaToolTest, HoverShowsTheAcceptedObjectUnderTheMouseInTheTrackingLook) {
  // Hovering sets the global pick flag and shows one preview object. Moving off the line clears
  // both.
  add(Line(kLineStart, kLineEnd));
  driver().move(kOnLine);
  ASSERT_EQ(driver().lastPreview().size(), 1u);
  EXPECT_EQ(driver().lastPreview()[0].ObjectType(), kLineObj);
  EXPECT_TRUE(InTrackingLook(driver().lastPreview()[0]));
  EXPECT_TRUE(selectedObjOK);
  driver().move(Pt(300, 200));
  EXPECT_EQ(driver().lastPreview().size(), 0u);
  EXPECT_FALSE(selectedObjOK);
}

TEST_F(EquidistanzaToolTest, AnObjectOfAnotherKindIsNeitherShownNorOffset) {
  // PickObject finds the point object, but the tool does not accept its kind, so there is no
  // preview and the click closes the run empty.
  PDObject point(kPointObj);
  point.SetDataPoint(kOnLine);
  add(point);
  PDObjectSpec picked;
  ASSERT_TRUE(PickObject(&db(), kOnLine, picked));
  driver().move(kOnLine);
  EXPECT_EQ(driver().lastPreview().size(), 0u);
  driver().click(kOnLine);
  EXPECT_FALSE(driver().running()) << "the first click ends the run";
  EXPECT_TRUE(committed().empty());
}

TEST_F(EquidistanzaToolTest, AClickOnNothingEndsTheRunAndAddsNothing) {
  add(Line(kLineStart, kLineEnd));
  driver().click(Pt(300, 200));
  EXPECT_FALSE(driver().running());
  EXPECT_TRUE(committed().empty());
  EXPECT_EQ(db().Objects().size(), 1u);
}

// Pins a stale pick flag: hovering an object, then clicking on empty paper, left a run open.
TEST_F(EquidistanzaToolTest, AClickOnNothingAfterHoveringAnObjectStillEndsTheRun) {
  add(Line(kLineStart, kLineEnd));
  driver().move(kOnLine);
  driver().move(Pt(300, 200));
  driver().click(Pt(300, 200));
  EXPECT_FALSE(driver().running());
  EXPECT_TRUE(committed().empty());
}

TEST_F(EquidistanzaToolTest, AfterThePickThePreviewIsTheObjectAsItIsAndItsOffsetAtThePreset) {
  // Preset 0 is 20 / 2 = 10 units. The mouse at v 160 is on the upper side of the line, so the
  // offset runs at v 110. The preview also writes 10 into the shared distance.
  add(Line(kLineStart, kLineEnd));
  driver().click(kOnLine);
  ASSERT_TRUE(driver().running());
  driver().move(Pt(160, 250));
  const PDObjectList preview = driver().lastPreview();
  ASSERT_EQ(preview.size(), 2u);
  EXPECT_EQ(preview[0].ObjectType(), kLineObj);
  EXPECT_FALSE(InTrackingLook(preview[0]));
  EXPECT_EQ(preview[0].Attributes().penWidth, 3);
  EXPECT_TRUE(InTrackingLook(preview[1]));
  const std::vector<Pt>& offset = preview[1].PolygonRef()->Points();
  ASSERT_EQ(offset.size(), 2u);
  expectNear(offset[0], Pt(110, 100), "start");
  expectNear(offset[1], Pt(110, 300), "end");
  EXPECT_NEAR(distanzaSingola, 10, kTolerance);
}

TEST_F(EquidistanzaToolTest, ALineCommitsALineAtThePresetOnTheMousesSide) {
  add(Line(kLineStart, kLineEnd));
  // Slot 2 is 60 / 2 = 30 units. The mouse at v 60 is below the line, so the committed line runs
  // at 100 − 30 = 70 and keeps pen width 3.
  SetCurDistIndex(2);
  run_->twoClicks(kOnLine, Pt(60, 120));
  ASSERT_EQ(committed().size(), 1u);
  const PDObject& line = committed()[0];
  EXPECT_EQ(line.ObjectType(), kLineObj);
  expectNear(line.Line().first, Pt(70, 100), "start");
  expectNear(line.Line().second, Pt(70, 300), "end");
  EXPECT_EQ(line.Attributes().penWidth, 3);
  EXPECT_FALSE(InTrackingLook(line));
  EXPECT_EQ(db().Objects().size(), 2u) << "the picked line stays";
}

TEST_F(EquidistanzaToolTest, InteractiveModeTakesTheDistanceFromTheMouse) {
  // In interactive mode the distance is the mouse's distance from the line's v: 125 gives 25. At h
  // 400, past the end at 300, it is still measured square to the line, so v 93 gives 7 rather than
  // the distance to the end point.
  add(Line(kLineStart, kLineEnd));
  SetInterattiva(true);
  driver().click(kOnLine);
  driver().move(Pt(125, 250));
  ASSERT_EQ(driver().lastPreview().size(), 2u);
  expectNear(driver().lastPreview()[1].PolygonRef()->GetPoint(0), Pt(125, 100), "preview");
  EXPECT_NEAR(distanzaSingola, 25, kTolerance);
  driver().move(Pt(93, 400));  // past the end: measured square to the line
  EXPECT_NEAR(distanzaSingola, 7, kTolerance);
  driver().click(Pt(93, 400));
  ASSERT_EQ(committed().size(), 1u);
  expectNear(committed()[0].Line().first, Pt(93, 100), "start");
}

TEST_F(EquidistanzaToolTest, ATypedLockedDistanceHoldsPreviewAndCommitAndTheNextRunStartsFree) {
  // The typed distance fixes the size, while the mouse only picks the side: v above 100 adds it
  // and v below subtracts it, as with 70 here. After the commit, hovering empty paper clears the
  // flag, so the next run takes 25 from the mouse at v 125.
  add(Line(kLineStart, kLineEnd));
  SetInterattiva(true);
  driver().click(kOnLine);
  ASSERT_TRUE(driver().typeIntoField(0, "15"));
  const double typed = StringToUnits(db().EffectiveUnits(), "15").value_or(0);
  ASSERT_GT(typed, 0);
  EXPECT_TRUE(distanzaSingolaSetted);
  for (const Pt& mouse : {Pt(125, 250), Pt(190, 150), Pt(70, 200)}) {
    driver().move(mouse);
    const double side = mouse.v > 100 ? 1 : -1;
    expectNear(driver().lastPreview()[1].PolygonRef()->GetPoint(0), Pt(100 + side * typed, 100),
               "preview");
    EXPECT_NEAR(distanzaSingola, typed, kTolerance) << "the preview leaves the typed value";
  }
  driver().click(Pt(190, 150));
  ASSERT_EQ(committed().size(), 1u);
  expectNear(committed()[0].Line().first, Pt(100 + typed, 100), "commit");

  driver().move(Pt(300, 200));
  EXPECT_FALSE(distanzaSingolaSetted);
  run_->twoClicks(kOnLine, Pt(125, 250));
  ASSERT_EQ(committed().size(), 2u);
  expectNear(committed()[1].Line().first, Pt(125, 100), "the mouse again");
}

// One shape case: the object to pick, the pick and side points, the rounding setting, and the
// kind, bounds and corner expected in the commit.
struct ShapeCommit {
  const char* name;
  PDObject picked;
  Pt pick;
  Pt side;
  bool smooth;
  int kind;
  Rect rect;
  double corner;
};

// Fixed mode at preset 0: d = 10. Corners are radii in this host.
TEST_F(EquidistanzaToolTest, ShapesCommitAShapeOfTheirFamilyGrownOrShrunk) {
  // Out grows each edge by d = 10, so 100..300 becomes 90..310. In shrinks it to 110..290. Only a
  // rounded, outward rectangle turns into a rounded rectangle, with a corner radius equal to d; a
  // rounded inward one stays sharp.
  const Rect box(100, 100, 300, 200);  // left, top, right, bottom
  const ShapeCommit cases[] = {
      {"rectangle out, sharp", Shape(kRectObj, box), Pt(100, 200), Pt(80, 200), false, kRectObj,
       Rect(90, 90, 310, 210), 0},
      {"rectangle out, smooth", Shape(kRectObj, box), Pt(100, 200), Pt(80, 200), true, kRndRectObj,
       Rect(90, 90, 310, 210), 10},
      {"rectangle in", Shape(kRectObj, box), Pt(100, 200), Pt(120, 200), true, kRectObj,
       Rect(110, 110, 290, 190), 0},
      {"oval out", Shape(kOvalObj, box), Pt(100, 200), Pt(80, 200), false, kOvalObj,
       Rect(90, 90, 310, 210), 0},
      {"oval in", Shape(kOvalObj, box), Pt(100, 200), Pt(120, 200), false, kOvalObj,
       Rect(110, 110, 290, 190), 0},
  };
  for (const ShapeCommit& c : cases) {
    SCOPED_TRACE(c.name);
    SetSmussa(c.smooth);
    // A fresh run is needed for each case, because the previous case's two clicks ended its run.
    // Rounding is set before the run is built.
    run_ = std::make_unique<ToolRun>(std::make_unique<EquidistanzaDelegate>(), kScale);
    add(c.picked);
    run_->twoClicks(c.pick, c.side);
    ASSERT_EQ(committed().size(), 1u);
    const PDObject& shape = committed().back();
    EXPECT_EQ(shape.ObjectType(), c.kind);
    // The bounds are normalized, so the check does not depend on which corner the shape stores
    // first.
    const Rect r = PDNormalized(shape.DataRect());
    EXPECT_NEAR(r.left, c.rect.left, kTolerance);
    EXPECT_NEAR(r.top, c.rect.top, kTolerance);
    EXPECT_NEAR(r.right, c.rect.right, kTolerance);
    EXPECT_NEAR(r.bottom, c.rect.bottom, kTolerance);
    if (c.kind == kRndRectObj) {
      // A copy is taken because RoundRectData is called on a non-const object.
      EXPECT_NEAR(PDObject(shape).RoundRectData()->CornerRad(), c.corner, kTolerance);
    }
    EXPECT_EQ(shape.Attributes().penWidth, 3);
  }
}

TEST_F(EquidistanzaToolTest, ConvertToPolygonCommitsTheClosedOffsetPolygon) {
  // With conversion on, even a rectangle commits as a closed polygon.
  add(Shape(kRectObj, Rect(100, 100, 300, 200)));
  SetConvertiInPoligoni(true);
  run_->twoClicks(Pt(100, 200), Pt(80, 200));
  ASSERT_EQ(committed().size(), 1u);
  EXPECT_EQ(committed()[0].ObjectType(), kPolyObj);
  EXPECT_TRUE(committed()[0].Closed());
}

// Pins non-finite distances reaching the drawing.
TEST_F(EquidistanzaToolTest, ANonFiniteDistanceAddsNothingWithTheErrorCue) {
  // Infinity is written straight into the shared distance with its flag set, skipping the edit
  // handler. The audio capture starts just before the click, so only the click's sounds are
  // recorded.
  add(Line(kLineStart, kLineEnd));
  driver().click(kOnLine);
  distanzaSingola = std::numeric_limits<double>::infinity();
  distanzaSingolaSetted = true;
  driver().move(Pt(125, 250));
  kit::AudioCapture audio;
  driver().click(Pt(125, 250));
  EXPECT_TRUE(committed().empty());
  EXPECT_EQ(audio.names(), std::vector<std::string>{"Error Sound"});
}

TEST_F(EquidistanzaToolTest, OptionTapsStepThePresetAndItsCursorRoundFourSlots) {
  // Each Option tap moves on one slot and plays the switch sound, wrapping from slot 3 back to 0.
  // An index outside the four slots shows the fixed cursor, and a tap from there goes to 0.
  EXPECT_EQ(cursorAfterHover(), "Parallel1Cursor");
  const char* const cursors[] = {"Parallel2Cursor", "Parallel3Cursor", "Parallel4Cursor",
                                 "Parallel1Cursor"};
  const short indices[] = {1, 2, 3, 0};
  for (int i = 0; i < 4; ++i) {
    kit::AudioCapture audio;
    tap(kit::kOptionKeyMask);
    EXPECT_EQ(cursorAfterHover(), cursors[i]);
    EXPECT_EQ(GetCurDistIndex(), indices[i]);
    EXPECT_EQ(audio.names(), std::vector<std::string>{"Switch Sound"});
  }
  SetCurDistIndex(7);
  EXPECT_EQ(cursorAfterHover(), "FissoCursor");
  tap(kit::kOptionKeyMask);
  cursorAfterHover();
  EXPECT_EQ(GetCurDistIndex(), 0);
}

TEST_F(EquidistanzaToolTest, ShiftTapsSwitchTheModeAndOptionWaitsForFixedMode) {
  // In interactive mode an Option tap does not step the preset; it waits. The Shift tap back to
  // fixed mode then applies it at once: index 1 with the second cursor.
  tap(kit::kShiftKeyMask);
  EXPECT_EQ(cursorAfterHover(), "InterattivoCursor");
  EXPECT_TRUE(GetInterattiva());
  tap(kit::kOptionKeyMask);
  cursorAfterHover();
  EXPECT_EQ(GetCurDistIndex(), 0) << "no step in interactive mode";
  tap(kit::kShiftKeyMask);
  EXPECT_EQ(cursorAfterHover(), "Parallel2Cursor") << "the waiting tap applies at once";
  EXPECT_FALSE(GetInterattiva());
  EXPECT_EQ(GetCurDistIndex(), 1);
}

TEST_F(EquidistanzaToolTest, AHeldShiftIsNoTap) {
  // 10000 ticks is too long to count as a tap, while 9999 counts. So the first Shift leaves fixed
  // mode on, and only the second switches it.
  tap(kit::kShiftKeyMask, 10000);
  cursorAfterHover();
  EXPECT_FALSE(GetInterattiva());
  tap(kit::kShiftKeyMask, 9999);
  cursorAfterHover();
  EXPECT_TRUE(GetInterattiva());
}

TEST_F(EquidistanzaToolTest, AnOptionTapDuringARunChangesTheOffsetAtOnce) {
  // Slot 1 is 40 / 2 = 20 units. The preview moves to v 120 without a new pick.
  add(Line(kLineStart, kLineEnd));
  driver().click(kOnLine);
  tap(kit::kOptionKeyMask);
  driver().move(Pt(160, 250));
  expectNear(driver().lastPreview()[1].PolygonRef()->GetPoint(0), Pt(120, 100), "preset 1");
}

TEST_F(EquidistanzaToolTest, NoSnappingAndAOneDistanceHandlerForEachRun) {
  // Two calls give two distinct handlers, so no handler is shared from one run to the next.
  CPDDrawingToolDelegate& delegate = run_->delegate();
  EXPECT_FALSE(delegate.allowSnappingToEntryPoints());
  const std::shared_ptr<EditHandler> first = delegate.createEditHandler();
  const std::shared_ptr<EditHandler> second = delegate.createEditHandler();
  EXPECT_NE(dynamic_cast<SingleDistEditHandler*>(first.get()), nullptr);
  EXPECT_NE(first, second);
}

}  // namespace
}  // namespace pdtest

namespace pdtest {
namespace {

PDObject Polygon(const std::vector<Pt>& points, bool closed) {
  // The points are copied into a new polygon ref, which the object then takes over along with the
  // closed flag and pen width 3.
  PDObject polygon(kPolyObj);
  PDPolygonRef list;
  list->Points() = points;
  polygon.SetPolygonRef(list);
  polygon.SetClosed(closed);
  polygon.SetLineWidth(3);
  return polygon;
}

PDObject ClosedPolygon(const std::vector<Pt>& points) {
  return Polygon(points, true);
}

// Two rooms 100 square joined by a corridor 20 wide, v from 0 to 100, h from 0 to 300.
std::vector<Pt> Dumbbell() {
  // The corridor runs between v 40 and v 60, so it is exactly 20 wide.
  return {Pt(0, 0),     Pt(0, 100),   Pt(40, 100), Pt(40, 200), Pt(0, 200),   Pt(0, 300),
          Pt(100, 300), Pt(100, 200), Pt(60, 200), Pt(60, 100), Pt(100, 100), Pt(100, 0)};
}

// An inset of 20 from both sides closes the 20-wide corridor. Each 100 × 100 room shrinks to 60 ×
// 60. One undo takes the drawing from three objects back to one, so both rooms were added in a
// single step.
TEST_F(EquidistanzaToolTest, ADumbbellShrunkPastItsCorridorCommitsBothRoomsInOneStep) {
  SetDeleteIntersezioni(true);
  SetCurDistIndex(1);  // 20 units
  add(ClosedPolygon(Dumbbell()));
  run_->twoClicks(Pt(50, 0), Pt(50, 5));
  ASSERT_EQ(committed().size(), 2u);
  for (const PDObject& room : committed()) {
    EXPECT_EQ(room.ObjectType(), kPolyObj);
    EXPECT_TRUE(room.Closed());
    EXPECT_EQ(room.Attributes().penWidth, 3);
    const Rect bounds = room.PolygonRef().Bounds();
    EXPECT_NEAR(bounds.Height(), 60, 1e-9);
    EXPECT_NEAR(bounds.Width(), 60, 1e-9);
  }
  ASSERT_EQ(db().Objects().size(), 3u);
  ASSERT_TRUE(db().Undo());
  EXPECT_EQ(db().Objects().size(), 1u);
}

// An open path, v from 0 to 60, h from 0 to 300, whose return turns back toward its start: its
// offset inside, 20 away, is split in two by the return's end.
TEST_F(EquidistanzaToolTest, AnOpenPathCommitsEveryStretchItsPreviewShowsInOneStep) {
  // The click lands on the first edge and the side point lies inside. The first stretch runs along
  // v 20 and stops where it comes within 20 of the return's end at (30, 150): 10² + (h − 150)² =
  // 20² gives h = 150 − √300 ≈ 132.68. The commit must match the preview point for point, with no
  // error sound.
  SetDeleteIntersezioni(true);
  SetCurDistIndex(1);  // 20 units
  add(Polygon({Pt(0, 0), Pt(0, 300), Pt(60, 300), Pt(60, 150), Pt(30, 150)}, false));
  driver().click(Pt(0, 100));
  driver().move(Pt(5, 100));
  const PDObjectList preview = driver().lastPreview();
  ASSERT_EQ(preview.size(), 3u) << "the path and its two stretches";
  kit::AudioCapture audio;
  driver().click(Pt(5, 100));
  ASSERT_EQ(committed().size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const PDObject& stretch = committed()[i];
    EXPECT_EQ(stretch.ObjectType(), kPolyObj);
    EXPECT_FALSE(stretch.Closed());
    EXPECT_EQ(stretch.Attributes().penWidth, 3);
    EXPECT_EQ(stretch.PolygonRef()->Points(), preview[i + 1].PolygonRef()->Points());
  }
  const std::vector<Pt>& first = committed()[0].PolygonRef()->Points();
  EXPECT_NEAR(first.front().Distance(Pt(20, 0)), 0, 1e-9);
  EXPECT_NEAR(first.back().Distance(Pt(20, 150 - std::sqrt(300.0))), 0, 1e-9);
  EXPECT_TRUE(audio.names().empty());
  ASSERT_EQ(db().Objects().size(), 3u);
  ASSERT_TRUE(db().Undo());
  EXPECT_EQ(db().Objects().size(), 1u);
}

// The commit may reuse the preview's offset only when nothing it depends on changed: a join
// setting switched after the preview must reach the commit.
TEST_F(EquidistanzaToolTest, ASettingChangedAfterThePreviewReachesTheCommit) {
  // The 30 square is offset outward by 20, so its bounds are 30 + 2 × 20 = 70 each way. Rounding
  // is switched on between the preview and the click, so the commit must recompute instead of
  // reusing the mitred preview.
  SetDeleteIntersezioni(true);
  SetCurDistIndex(1);  // 20 units
  add(ClosedPolygon({Pt(0, 0), Pt(0, 30), Pt(30, 30), Pt(30, 0)}));
  driver().click(Pt(15, 0));
  driver().move(Pt(15, -5));
  ASSERT_EQ(driver().lastPreview().size(), 2u);
  const size_t mitred = driver().lastPreview()[1].PolygonRef().size();
  SetSmussa(true);
  driver().click(Pt(15, -5));
  ASSERT_EQ(committed().size(), 1u);
  EXPECT_GT(committed()[0].PolygonRef().size(), mitred) << "round corners, not the mitred preview";
  const Rect bounds = committed()[0].PolygonRef().Bounds();
  EXPECT_NEAR(bounds.Width(), 70, 1e-9);
  EXPECT_NEAR(bounds.Height(), 70, 1e-9);
}

TEST_F(EquidistanzaToolTest, APolygonShrunkPastItsMiddleAddsNothingWithTheErrorCue) {
  // Shrinking a 30 square by 20 on each side would take 40, leaving nothing to add, so the click
  // only plays the error sound.
  SetDeleteIntersezioni(true);
  SetCurDistIndex(1);  // 20 units
  add(ClosedPolygon({Pt(0, 0), Pt(0, 30), Pt(30, 30), Pt(30, 0)}));
  driver().click(Pt(15, 0));
  driver().move(Pt(15, 5));
  kit::AudioCapture audio;
  driver().click(Pt(15, 5));
  EXPECT_TRUE(committed().empty());
  EXPECT_EQ(audio.names(), std::vector<std::string>{"Error Sound"});
}

// Pins: an arc of a billion degrees was flattened into chords 60 degrees apart.
TEST_F(EquidistanzaToolTest, AnArcOfManyTurnsIsOffsetAsOneCircle) {
  // A billion degrees is written in radians. The circle has radius 100 about (200, 200), and
  // offsetting outward by 10 should give points near radius 110, fewer than a thousand of them.
  PDObject arc = Shape(kArcObj, Rect(100, 100, 300, 300));
  arc.SetStartAngle(0);
  arc.SetArcAngle(1e9 * std::numbers::pi / 180);
  add(arc);
  SetConvertiInPoligoni(true);
  run_->twoClicks(Pt(100, 200), Pt(80, 200));
  ASSERT_EQ(committed().size(), 1u);
  const std::vector<Pt>& points = committed()[0].PolygonRef()->Points();
  EXPECT_LT(points.size(), 1000u);
  for (const Pt& p : points) {
    EXPECT_NEAR(p.Distance(Pt(200, 200)), 110, 0.1) << p;
  }
}

}  // namespace
}  // namespace pdtest
