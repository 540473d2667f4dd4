// Tests of drawings: the 15-degree constraint, picking, object specs, undoable deletion and the
// active drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "host/kit/log.h"
#include "host/sdk/drawing.h"

namespace {

using Pt = PDTPoint<double>;
using Rc = PDTRect<double>;

constexpr double kPi = std::numbers::pi;

// Returns the point length away from from, with 0 degrees along +h and 90 along +v, matching the
// v, h order of Pt.
Pt Polar(const Pt& from, double degrees, double length) {
  const double a = degrees * kPi / 180;
  return Pt(from.v + length * std::sin(a), from.h + length * std::cos(a));
}

struct RestrictCase {
  double dragDegrees;
  Pt expectedStep;  // from p0, for a drag of length 10
};

// Each drag of 10 snaps to the nearest multiple of 15 degrees: 7 and -7 go to 0, 86 to 90, and 50
// to 45, whose step is (d, d) with d about 7.07. Steps are compared exactly, so the axis cases
// must land on whole numbers.
TEST(DrawingRestrict, SnapsToTheNearest15DegreesKeepingTheDistanceExactOnAxes) {
  const double d = 10 * std::sqrt(0.5);
  const RestrictCase cases[] = {
      {7, {0, 10}},    {-7, {0, 10}},    {86, {10, 0}},   {50, {d, d}},   {-140, {-d, -d}},
      {175, {0, -10}}, {-175, {0, -10}}, {-95, {-10, 0}}, {136, {d, -d}},
  };
  // Restrict runs on a const drawing and changes only its second argument.
  const PDDB db;
  const Pt p0(3, 4);
  for (const RestrictCase& c : cases) {
    Pt p1 = Polar(p0, c.dragDegrees, 10);
    db.Restrict(p0, p1);
    EXPECT_EQ(p1, p0 + c.expectedStep) << c.dragDegrees;
  }
  // A 10-degree drag snaps to 15 degrees, which is pi/12, and keeps its length of 10.
  Pt p1 = Polar(p0, 10, 10);
  db.Restrict(p0, p1);
  EXPECT_NEAR(PDTLine<double>(p0, p1).Angle(), kPi / 12, 1e-12);
  EXPECT_NEAR(PDTLine<double>(p0, p1).Length(), 10, 1e-12);
  // A zero-length drag has no angle to snap and leaves the point where it is.
  Pt same = p0;
  db.Restrict(p0, same);
  EXPECT_EQ(same, p0);
}

class DrawingPick : public ::testing::Test {
 protected:
  // Four objects, in this order: a line along h from 0 to 100 at v = 0; a black-filled rectangle
  // over h 200 to 300; a hollow one over h 400 to 500, both for v 0 to 100; and a group holding
  // one line at v = 300.
  void SetUp() override {
    PDObject line(kLineObj);
    line.SetLinePts(Pt(0, 0), Pt(0, 100));
    db.AddObject(line);
    PDObject filled(kRectObj);
    filled.SetDataRect(Rc(200, 0, 300, 100));
    filled.SetFillPattern(kBlackPat());
    db.AddObject(filled);
    PDObject hollow(kRectObj);
    hollow.SetDataRect(Rc(400, 0, 500, 100));
    db.AddObject(hollow);
    PDObject group(kGroupObj);
    PDObject inner(kLineObj);
    inner.SetLinePts(Pt(300, 0), Pt(300, 100));
    group.GroupList()->Append(inner);
    db.AddObject(group);
  }

  int PickedType(const Pt& p) {
    PDObjectSpec picked;
    return PickObject(&db, p, picked) ? picked->ObjectType() : kNoObj;
  }

  PDDB db;
};

// (2, 50) is 2 from the line and picks it, while 3.5 is too far. A filled rectangle is picked
// inside, but a hollow one only on its outline at v = 0. (301, 50) is 1 from the group's child
// line, and the group comes back.
TEST_F(DrawingPick, FindsOutlinesFilledInsidesAndContainersByTheirChildren) {
  struct Case {
    Pt p;
    int type;
  };
  const Case cases[] = {
      {{2, 50}, kLineObj},  {{3.5, 50}, kNoObj},    {{50, 250}, kRectObj}, {{50, 450}, kNoObj},
      {{0, 450}, kRectObj}, {{301, 50}, kGroupObj}, {{-50, -50}, kNoObj},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PickedType(c.p), c.type) << c.p.v << "," << c.p.h;
  }
}

// At zoom 1 a distance of 2.5 is 2.5 screen points and hits. At zoom 2 it becomes 5 and misses,
// while 1.4 becomes 2.8 and hits.
TEST_F(DrawingPick, ToleranceIsInScreenPointsSoItShrinksWithZoom) {
  EXPECT_EQ(PickedType(Pt(2.5, 50)), kLineObj);
  db.SetZoom(2);
  EXPECT_EQ(PickedType(Pt(2.5, 50)), kNoObj);
  EXPECT_EQ(PickedType(Pt(1.4, 50)), kLineObj);
}

// The cover is added last and overlaps the line at (0, 50); the pick returns the cover, so later
// objects win.
TEST_F(DrawingPick, TheTopmostObjectWins) {
  PDObject cover(kRectObj);
  cover.SetDataRect(Rc(-10, -10, 110, 10));
  cover.SetFillPattern(kWhitePat());
  db.AddObject(cover);
  PDObjectSpec picked;
  ASSERT_TRUE(PickObject(&db, Pt(0, 50), picked));
  EXPECT_EQ(picked->UnRtRect(), Rc(-10, -10, 110, 10));
}

// Deleting the line at index 0 moves the others down, yet the hollow spec still reaches its
// rectangle. The line's spec tests false and reads kNoObj. Undo restores the line at index 0, a
// second Undo has no step left, and a null drawing picks nothing.
TEST_F(DrawingPick, SpecsFollowTheirObjectAndGoInvalidWhenItLeaves) {
  PDObjectSpec hollow;
  ASSERT_TRUE(PickObject(&db, Pt(0, 450), hollow));
  PDObjectSpec line;
  ASSERT_TRUE(PickObject(&db, Pt(0, 50), line));

  db.UnselectAll();
  line->Select(true);
  EXPECT_EQ(db.DeleteUndoSelected(), 1u);
  // Regression: an index alone would now designate the group that slid into the slot.
  ASSERT_TRUE(hollow.Valid());
  EXPECT_EQ(hollow->UnRtRect(), Rc(400, 0, 500, 100));
  EXPECT_FALSE(line);
  EXPECT_EQ(line->ObjectType(), kNoObj);

  ASSERT_TRUE(db.Undo());
  EXPECT_EQ(db.Objects()[0].ObjectType(), kLineObj);
  EXPECT_EQ(db.Objects().size(), 4u);
  EXPECT_FALSE(db.Undo());
  PDObjectSpec none;
  EXPECT_FALSE(PickObject(&db, Pt(-50, -50), none));
  EXPECT_FALSE(PickObject(nullptr, Pt(0, 50), none));
}

// The step deletes 1, then 2, and adds 3 and 4, leaving 3, 4. A single Undo reverses the whole
// step back to 1, 2, and nothing older can be undone.
TEST(DrawingUndo, StepsGatherDeletionsAndAdditionsAndUndoInReverse) {
  PDDB db;
  auto add = [&db](double h) {
    PDObject line(kLineObj);
    line.SetLinePts(Pt(0, h), Pt(1, h));
    db.AddObject(line);
  };
  auto heights = [&db] {
    std::vector<double> hs;
    for (const PDObject& object : db.Objects()) {
      hs.push_back(object.Line().first.h);
    }
    return hs;
  };
  add(1);  // outside a step: not undoable
  add(2);
  db.BeginUndoStep();
  db.BeginUndoStep();  // an inner pair joins the outer step
  db.EndUndoStep();
  add(3);
  db.UnselectAll();
  db.Objects()[0].Select();
  db.DeleteUndoSelected();
  EXPECT_FALSE(db.Undo());  // refused while the step is open
  db.Objects()[0].Select();
  db.DeleteUndoSelected();  // a second deletion in the same step
  add(4);
  db.EndUndoStep();
  db.BeginUndoStep();  // a step in which nothing happens is dropped
  db.EndUndoStep();
  EXPECT_EQ(heights(), (std::vector<double>{3, 4}));
  ASSERT_TRUE(db.Undo());
  EXPECT_EQ(heights(), (std::vector<double>{1, 2}));
  EXPECT_FALSE(db.Undo());
}

// Zero, a negative value and NaN are each ignored, so the zoom stays 4.
TEST(DrawingSettings, ZoomRefusesValuesThatWouldBreakDivision) {
  PDDB db;
  db.SetZoom(4);
  for (double bad : {0.0, -1.0, std::nan("")}) {
    db.SetZoom(bad);
    EXPECT_EQ(db.Zoom(), 4);
  }
}

// Changing the returned record's scale leaves the drawing's own scale at 50.
TEST(DrawingSettings, EffectiveUnitsAreACopy) {
  PDDB db;
  db.SetEffectiveUnits(PDUnitRecord(PDUnitSystem::kMetres, 50));
  PDUnitRecord units = db.EffectiveUnits();
  units.SetScale(1);
  EXPECT_EQ(db.EffectiveUnits().Scale(), 50);
}

PDObject WithRect(int type, const Rc& rect) {
  PDObject o(type);
  o.SetDataRect(rect);
  return o;
}

// Regression: a plug-in's shape with NaN or infinite coordinates went into the drawing, where
// nothing can draw, pick or save it.
TEST(DrawingObjects, RefusesAnObjectWithANumberThatIsNotFiniteWithOneLogLine) {
  const double nan = std::nan("");
  const double inf = INFINITY;
  PDObject line(kLineObj);
  line.SetLinePts(Pt(0, 0), Pt(nan, 10));
  PDObject turned = WithRect(kOvalObj, Rc(0, 0, 10, 10));
  turned.SetRotation(inf);
  PDObject arc = WithRect(kArcObj, Rc(0, 0, 10, 10));
  arc.SetArcAngle(nan);
  PDObject polygon(kPolyObj);
  polygon.PolygonRef().Append(Pt(0, 0));
  polygon.PolygonRef().Append(Pt(-inf, 0));
  PDObject group(kGroupObj);
  group.GroupList()->Append(WithRect(kRectObj, Rc(0, 0, 10, 10)));
  group.GroupList()->Append(WithRect(kRectObj, Rc(0, 0, nan, nan)));
  const std::pair<const char*, PDObject> refused[] = {
      {"line", line},       {"rotation", turned},   {"arc angle", arc},
      {"polygon", polygon}, {"group child", group}, {"oval", WithRect(kOvalObj, Rc(nan, 0, 1, 1))},
  };
  PDDB db;
  for (const auto& [what, object] : refused) {
    kit::LogCapture log;
    EXPECT_FALSE(db.AddObject(object)) << what;
    EXPECT_EQ(log.lines(), std::vector<std::string>{"pdhost: an object of type " +
                                                    std::to_string(object.ObjectType()) +
                                                    " was not added to the drawing: a "
                                                    "coordinate is not finite"})
        << what;
  }
  EXPECT_TRUE(db.Objects().empty());
  // Finite values, however large, are the renderer's business: the drawing keeps them.
  kit::LogCapture log;
  EXPECT_TRUE(db.AddObject(WithRect(kRectObj, Rc(0, 0, 1e300, 1.7e308))));
  EXPECT_EQ(db.Objects().size(), 1u);
  EXPECT_TRUE(log.lines().empty());
}

// The test expects no drawing set at its start and clears the setting at the end, leaving none set
// for later tests.
TEST(DrawingSettings, ActiveDrawingIsWhatTheHostSet) {
  EXPECT_EQ(ActiveDrawingWindow(), nullptr);
  PDDB db;
  SetActiveDrawingWindow(&db);
  EXPECT_EQ(ActiveDrawingWindow(), &db);
  SetActiveDrawingWindow(nullptr);
}

}  // namespace
