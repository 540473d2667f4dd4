// The object that the offset commit adds, by picked kind and switches, and the commits that add
// nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "host/sdk/host_defaults.h"
#include "host/sdk/object_poly.h"
#include "tests/ostrana/offset_fixture.h"
#include "tests/support/geometry_expect.h"

namespace pdtest {
namespace {

using Rect = PDTRect<double>;

// The commit's three steps for `picked`, offset toward `side` by d.
PDObject Commit(const PDObject& picked, const Pt& side, double d) {
  // The picked object goes into a one-item list, so the handle names it at index 0.
  PDObjectList list;
  list.Append(picked);
  const PDObjectSpec handle(list, 0);
  // A polygon is copied as it is. Any other kind is flattened to a polygon at the user's tolerance
  // before offsetting.
  const PDObject q = picked.ObjectType() == kPolyObj
                         ? picked.CopyWithTrackingAttributes()
                         : ObjectToPoly(picked, PDUserDefaults::PolyError());
  const PDObject o = CreaEquidistanza(q, side, d).CopyWithTrackingAttributes();
  // The new object is built from the flattened source, its offset, the handle to the original and
  // the distance. The kind of the picked object decides whether a shape of the same family comes
  // back.
  return CreaOggettoEquidistanza(nullptr, q, o, handle, d);
}

// The pen width of 3 lets the cases check that the result keeps the source's attributes.
PDObject Shape(int kind, const Rect& rect, double corner = 0) {
  PDObject shape(kind);
  shape.SetDataRect(rect);
  shape.SetOvalRad(corner);
  shape.SetLineWidth(3);
  return shape;
}

// The arc is centred on the origin, so its rect is radius by radius on every side.
PDObject HalfCircle(double radius) {
  PDObject arc(kArcObj);
  arc.SetDataRect(Rect(-radius, -radius, radius, radius));
  arc.SetStartAngle(3 * std::numbers::pi / 2);  // the upper half, left to right
  arc.SetArcAngle(std::numbers::pi);
  return arc;
}

// Points are (v, h). kAbove lies 20 above the top edge at h 50, and kInside lies 10 below it.
const Rect kBox(0, 0, 100, 50);  // left, top, right, bottom
const Pt kAbove(-20, 50);        // outside, over the top side
const Pt kInside(10, 50);        // inside, under the top side

// The last three fields are the expected result: its kind, its unrotated rect and its corner
// radius.
struct ShapeCase {
  const char* name;
  PDObject picked;
  bool smooth;
  Pt side;
  double d;
  int kind;
  Rect rect;
  double corner;
};

// Corner values are radii here: a sharp corner grows to radius d, a round one to r + d or r - d.
TEST_F(OffsetTest, ShapesGrowOrShrinkInTheirOwnFamily) {
  // A sharp rectangle grown smooth becomes a rounded one with radius d, while an inward offset
  // keeps its corners sharp. A rounded box with radius 15 inset by 10 keeps 15 - 10 = 5. Inset by
  // 20 it passes its corner radius and comes out as the plain rectangle 20..80 by 20..30. The half
  // circle of radius 30 becomes radius 40 outward and 20 inward.
  const ShapeCase cases[] = {
      {"rectangle out", Shape(kRectObj, kBox), false, kAbove, 10, kRectObj, Rect(-10, -10, 110, 60),
       0},
      {"rectangle out smooth", Shape(kRectObj, kBox), true, kAbove, 10, kRndRectObj,
       Rect(-10, -10, 110, 60), 10},
      {"rectangle in", Shape(kRectObj, kBox), false, kInside, 10, kRectObj, Rect(10, 10, 90, 40),
       0},
      {"rectangle in smooth", Shape(kRectObj, kBox), true, kInside, 10, kRectObj,
       Rect(10, 10, 90, 40), 0},
      {"rounded out", Shape(kRndRectObj, kBox, 15), true, kAbove, 10, kRndRectObj,
       Rect(-10, -10, 110, 60), 25},
      {"rounded in", Shape(kRndRectObj, kBox, 15), false, Pt(12, 50), 10, kRndRectObj,
       Rect(10, 10, 90, 40), 5},
      {"rounded in past its corner", Shape(kRndRectObj, kBox, 15), false, Pt(22, 50), 20, kRectObj,
       Rect(20, 20, 80, 30), 0},
      {"oval out", Shape(kOvalObj, kBox), false, kAbove, 10, kOvalObj, Rect(-10, -10, 110, 60), 0},
      {"oval in", Shape(kOvalObj, kBox), false, kInside, 10, kOvalObj, Rect(10, 10, 90, 40), 0},
      {"arc out", HalfCircle(30), false, Pt(-40, 0), 10, kArcObj, Rect(-40, -40, 40, 40), 0},
      {"arc in", HalfCircle(30), false, Pt(-20, 0), 10, kArcObj, Rect(-20, -20, 20, 20), 0},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case resets loop removal and conversion to off, so only smooth varies here.
    Use({.smooth = c.smooth});
    const PDObject r = Commit(c.picked, c.side, c.d);
    ASSERT_EQ(r.ObjectType(), c.kind);
    ExpectNear(r.UnRtRect(), c.rect, 1e-6);
    if (c.kind == kRndRectObj) {
      // The corner radius is read through a non-const copy.
      EXPECT_NEAR(PDObject(r).RoundRectData()->CornerRad(), c.corner, 1e-9);
    }
    EXPECT_EQ(r.Attributes().penWidth, c.picked.Attributes().penWidth);
  }
}

TEST_F(OffsetTest, ArcKeepsItsAnglesAndRotatedShapesKeepTheirTurn) {
  const PDObject r = Commit(HalfCircle(30), Pt(-40, 0), 10);
  EXPECT_DOUBLE_EQ(r.StartAngle(), 3 * std::numbers::pi / 2);
  EXPECT_DOUBLE_EQ(r.ArcAngle(), std::numbers::pi);
  PDObject turned = Shape(kRectObj, kBox);
  turned.SetRotation(0.3);
  // The side point is turned with the shape about the box centre, so in the shape's own frame it
  // still lies above the top edge. The unrotated rect then matches the unturned case.
  const PDObject grown = Commit(turned, kAbove.Rotated(0.3, kBox.MidPt()), 10);
  ASSERT_EQ(grown.ObjectType(), kRectObj);
  EXPECT_DOUBLE_EQ(grown.Rotation(), 0.3);
  ExpectNear(grown.UnRtRect(), Rect(-10, -10, 110, 60), 1e-6);
}

TEST_F(OffsetTest, LineGivesALineInBothModes) {
  PDObject line(kLineObj);
  // The line runs along h at v 0. The side at v -20 moves it to v -10, with or without conversion.
  line.SetLinePts(Pt(0, 0), Pt(0, 100));
  for (const bool convert : {false, true}) {
    Use({.convert = convert});
    const PDObject r = Commit(line, Pt(-20, 30), 10);
    ASSERT_EQ(r.ObjectType(), kLineObj);
    ExpectNear(r.Line().first, Pt(-10, 0));
    ExpectNear(r.Line().second, Pt(-10, 100));
  }
}

TEST_F(OffsetTest, ConvertToPolygonDeliversTheOffsetClosedOrOpenByKind) {
  // With conversion on, a closed shape gives a closed polygon and the arc an open one. The open
  // three-point polygon gives three points back.
  Use({.convert = true});
  const PDObject rect = Commit(Shape(kRectObj, kBox), kAbove, 10);
  ASSERT_EQ(rect.ObjectType(), kPolyObj);
  EXPECT_TRUE(rect.Closed());
  ExpectNear(rect.PolygonRef().Bounds(), Rect(-10, -10, 110, 60));
  EXPECT_EQ(rect.Attributes().penWidth, 3);
  const PDObject arc = Commit(HalfCircle(30), Pt(-40, 0), 10);
  ASSERT_EQ(arc.ObjectType(), kPolyObj);
  EXPECT_FALSE(arc.Closed());
  const PDObject polygon = Commit(Poly({Pt(0, 0), Pt(0, 100), Pt(100, 100)}), kAbove, 10);
  ASSERT_EQ(polygon.ObjectType(), kPolyObj);
  // An open polygon of three points offsets to a polygon that also has three points.
  EXPECT_EQ(PointsOf(polygon).size(), 3u);
}

// Pins: an inward offset past half the smaller size came out inside out, taken for a larger shape.
TEST_F(OffsetTest, InwardOffsetsThatTurnAShapeInsideOutAddNothing) {
  struct Case {
    const char* name;
    PDObject picked;
    Pt side;
    double d;
  };
  const Case cases[] = {
      {"thin rectangle, a little past", Shape(kRectObj, Rect(0, 0, 100, 10)), Pt(2, 50), 6},
      {"thin rectangle, far past", Shape(kRectObj, Rect(0, 0, 100, 10)), Pt(2, 50), 120},
      {"square, far past", Shape(kRectObj, Rect(0, 0, 10, 10)), Pt(2, 5), 100},
      {"square, just flat", Shape(kRectObj, Rect(0, 0, 10, 10)), Pt(2, 5), 5},
      {"rounded rectangle", Shape(kRndRectObj, Rect(0, 0, 40, 20), 5), Pt(2, 20), 15},
      {"circle", Shape(kOvalObj, Rect(-5, -5, 5, 5)), Pt(0, 0), 100},
      {"oval", Shape(kOvalObj, Rect(-50, -5, 50, 5)), Pt(-3, 0), 6},
      {"arc", HalfCircle(5), Pt(-3, 0), 6},
  };
  // Every case must add nothing and play exactly one cue, in all four combinations of conversion
  // and smoothing. For example, the 10 by 10 square inset by 5 shrinks to its centre point, and
  // the strip 10 tall inset by 6 passes its half height of 5.
  for (const bool convert : {false, true}) {
    for (const bool smooth : {false, true}) {
      Use({.smooth = smooth, .removeLoops = true, .convert = convert});
      for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (convert ? " convert" : "") + (smooth ? " smooth" : ""));
        // A fresh capture for each case makes the count belong to that commit alone.
        kit::AudioCapture audio;
        EXPECT_EQ(Commit(c.picked, c.side, c.d).ObjectType(), kNoObj);
        EXPECT_EQ(ErrorCues(audio), 1);
      }
    }
  }
}

TEST_F(OffsetTest, LargeOutwardOffsetsOfSmallShapesStillBuild) {
  for (const bool smooth : {false, true}) {
    Use({.smooth = smooth, .removeLoops = true});
    kit::AudioCapture audio;
    // The 10 by 10 square grown by 100 spans -100..110, and the half circle of radius 5 grows to
    // radius 105. Neither plays a cue.
    const PDObject r = Commit(Shape(kRectObj, Rect(0, 0, 10, 10)), Pt(-1, 5), 100);
    EXPECT_EQ(r.ObjectType(), smooth ? kRndRectObj : kRectObj);
    ExpectNear(r.UnRtRect(), Rect(-100, -100, 110, 110), 1e-6);
    const PDObject arc = Commit(HalfCircle(5), Pt(-6, 0), 100);
    ASSERT_EQ(arc.ObjectType(), kArcObj);
    ExpectNear(arc.UnRtRect(), Rect(-105, -105, 105, 105), 1e-6);
    EXPECT_EQ(ErrorCues(audio), 0);
  }
}

TEST_F(OffsetTest, NegativeDistancePlaysTheErrorCueAndStillBuilds) {
  kit::AudioCapture audio;
  // Moved to the other side of the mouse: inside, and the inset by -5 grows the rectangle.
  const PDObject r = Commit(Shape(kRectObj, kBox), kAbove, -5);
  EXPECT_EQ(ErrorCues(audio), 1);
  ASSERT_EQ(r.ObjectType(), kRectObj);
  // The inset by -5 lands 5 outside the 0..100 by 0..50 box.
  ExpectNear(r.UnRtRect(), Rect(-5, -5, 105, 55), 1e-6);
}

TEST_F(OffsetTest, NonFiniteInputAddsNothingWithTheErrorCue) {
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  // A distance that is NaN or either infinity adds nothing and plays one cue each.
  for (const double d : {nan, inf, -inf}) {
    kit::AudioCapture audio;
    EXPECT_EQ(Commit(Shape(kRectObj, kBox), kAbove, d).ObjectType(), kNoObj) << d;
    EXPECT_EQ(ErrorCues(audio), 1) << d;
  }
  kit::AudioCapture audio;
  PDObject broken(kLineObj);
  // A single NaN coordinate in the source is refused the same way as a bad distance.
  broken.SetLinePts(Pt(0, 0), Pt(nan, 100));
  EXPECT_EQ(Commit(broken, kAbove, 10).ObjectType(), kNoObj);
  EXPECT_EQ(ErrorCues(audio), 1);
}

TEST_F(OffsetTest, ShapesWithoutLengthAddNothing) {
  PDObject dot(kLineObj);
  dot.SetLinePts(Pt(5, 5), Pt(5, 5));
  for (const PDObject& picked :
       {dot, Shape(kRectObj, Rect(5, 5, 5, 5)), Shape(kOvalObj, Rect(5, 5, 5, 5)),
        Poly({Pt(5, 5), Pt(5, 5), Pt(5, 5), Pt(5, 5)}, true)}) {
    kit::AudioCapture audio;
    EXPECT_EQ(Commit(picked, kAbove, 10).ObjectType(), kNoObj) << picked.ObjectType();
    // Shapes with no length add nothing, but unlike non-finite input they play no cue.
    EXPECT_EQ(ErrorCues(audio), 0);
  }
}

}  // namespace
}  // namespace pdtest
