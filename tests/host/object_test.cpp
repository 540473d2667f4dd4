// Tests of drawing objects and lists: arc and rotation conventions, bounds, copies and handles,
// texts, and the polygon conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "host/sdk/drawing.h"
#include "host/sdk/object.h"
#include "host/sdk/object_list.h"
#include "host/sdk/object_poly.h"
#include "tests/support/geometry_expect.h"

namespace {

using Pt = PDTPoint<double>;
using Ln = PDTLine<double>;
using Rc = PDTRect<double>;

// All arc angles below are in radians.
constexpr double kPi = std::numbers::pi;
// Tolerance for exact-looking coordinates that come out of trigonometry.
constexpr double kTol = 1e-9;

using pdtest::ExpectNear;

// Builds an arc on a 20 by 10 ellipse centred on the origin, with the given start and sweep
// angles.
PDObject Arc(double start, double sweep) {
  PDObject arc(kArcObj);
  arc.SetUnRtRect(Rc(-10, -5, 10, 5));  // 20 wide, 10 high, centred on (0, 0)
  arc.SetStartAngle(start);
  arc.SetArcAngle(sweep);
  return arc;
}

struct ArcCase {
  const char* name;
  double start;
  double sweep;
  // The expected upright bounds of the arc alone.
  Rc bounds;  // left, top, right, bottom
};

TEST(ObjectArcs, ArcAnglesStartAtTwelveAndRunClockwise) {
  // Angle 0 is twelve o'clock and positive sweeps run clockwise. For example, "upper half" starts
  // at 3pi/2 (nine o'clock) and sweeps pi through twelve to three, so its bounds reach only the
  // top half, -5 to 0. In "across twelve", 7pi/4 to pi/4 spans 45 degrees on each side of twelve:
  // the ends sit at 10 * sqrt(0.5) horizontally, the top reaches -5 at twelve, and the bottom is
  // -5 * sqrt(0.5).
  const ArcCase cases[] = {
      {"upper half", 3 * kPi / 2, kPi, {-10, -5, 10, 0}},
      {"lower half", kPi / 2, kPi, {-10, 0, 10, 5}},
      {"twelve to three", 0, kPi / 2, {0, -5, 10, 0}},
      {"twelve back to nine", 0, -kPi / 2, {-10, -5, 0, 0}},
      {"three to nine through six", kPi / 2, kPi, {-10, 0, 10, 5}},
      {"whole turn", 1.0, 2 * kPi, {-10, -5, 10, 5}},
      {"across twelve",
       7 * kPi / 4,
       kPi / 2,
       {-10 * std::sqrt(0.5), -5, 10 * std::sqrt(0.5), -5 * std::sqrt(0.5)}},
  };
  for (const ArcCase& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectNear(Arc(c.start, c.sweep).Bounds(nullptr), c.bounds);
  }
}

TEST(ObjectArcs, ArcAngleIsTheLineAnglePlusAQuarter) {
  // On a circle, the arc's start at arc angle a lies in line direction a - pi/2 from the centre.
  for (double lineAngle : {0.0, 0.3, kPi / 2, 2.0, -1.0}) {
    // On a circle of radius 10, starting at lineAngle + pi/2 puts the first point where the line
    // from the centre has angle lineAngle. For lineAngle 0 the start is at arc angle pi/2, three
    // o'clock.
    PDObject circle = Arc(lineAngle + kPi / 2, 0.5);
    circle.SetUnRtRect(Rc(-10, -10, 10, 10));
    const PDObject arc = ObjectToPoly(circle, 0.01);
    const Pt start = arc.PolygonRef().GetPoint(0);
    EXPECT_NEAR(Ln(Pt(0, 0), start).Angle(), lineAngle, 1e-9);
  }
}

// Rotate leaves the unrotated rectangle alone and only records the angle, while Bounds gives the
// upright box of the turned shape: a 20 by 10 rectangle turned pi/2 becomes 10 by 20.
TEST(ObjectRotation, RotatedShapesKeepTheirRectangleAndReportUprightBounds) {
  PDObject rect(kRectObj);
  rect.SetDataRect(Rc(-10, -5, 10, 5));
  rect.Rotate(nullptr, kPi / 2, Pt(0, 0));
  EXPECT_EQ(rect.UnRtRect(), Rc(-10, -5, 10, 5));
  EXPECT_EQ(rect.Rotation(), kPi / 2);
  ExpectNear(rect.Bounds(nullptr), Rc(-5, -10, 5, 10));

  rect.Rotate(nullptr, -kPi / 4, Pt(0, 0));
  const double half = 15 * std::sqrt(0.5);
  // The total turn is now pi/4, so each corner reaches (10 + 5) * sqrt(0.5), about 10.61, from the
  // centre on both axes.
  ExpectNear(rect.Bounds(nullptr), Rc(-half, -half, half, half));

  PDObject oval(kOvalObj);
  oval.SetDataRect(Rc(-10, -5, 10, 5));
  oval.Rotate(nullptr, kPi / 4, Pt(0, 0));
  // An ellipse with half-axes 10 and 5 at 45 degrees reaches sqrt(100 * 0.5 + 25 * 0.5) =
  // sqrt(62.5), about 7.91, on each axis.
  const double e = std::sqrt(62.5);
  ExpectNear(oval.Bounds(nullptr), Rc(-e, -e, e, e));
}

// Turning pi/2 about an outside pivot moves the unrotated rectangle's centre but keeps it 4 by 2.
// Bounds then show the turned 2 by 4 shape.
TEST(ObjectRotation, TurningAboutAnOutsidePivotMovesTheRectangle) {
  PDObject rect(kRectObj);
  rect.SetDataRect(Rc(10, -1, 14, 1));  // centred on (0, 12)
  rect.Rotate(nullptr, kPi / 2, Pt(0, 0));
  ExpectNear(rect.UnRtRect(), Rc(-2, 11, 2, 13));  // centre now (12, 0)
  ExpectNear(rect.Bounds(nullptr), Rc(-1, 10, 1, 14));
}

TEST(ObjectRotation, LinesAndPolygonsTurnTheirPoints) {
  PDObject line(kLineObj);
  line.SetLinePts(Pt(0, 0), Pt(0, 10));
  line.Rotate(nullptr, kPi / 2, Pt(0, 0));
  // Lines and polygons store their points already turned, so no rotation is recorded.
  EXPECT_EQ(line.Line(), Ln(Pt(0, 0), Pt(10, 0)));
  EXPECT_EQ(line.Rotation(), 0);

  PDObject poly(kPolyObj);
  poly.PolygonRef()->Append(Pt(0, 5));
  poly.Rotate(nullptr, kPi, Pt(0, 0));
  EXPECT_EQ(poly.PolygonRef().GetPoint(0), Pt(0, -5));
}

// A zero turn must leave every value bit for bit unchanged and the Changed flag unset. Values such
// as 0.1 + 0.2, 1/3 and 1/7 are inexact, so a trip through sine and cosine could alter their low
// bits.
TEST(ObjectRotation, TurningByExactlyZeroChangesNothing) {
  PDObject group(kGroupObj);
  PDObject arc = Arc(0.1, 1.3);
  arc.SetDataRect(Rc(0.1, 0.2, 0.7, 1.0 / 3));
  group.GroupList()->Append(arc);
  PDObject line(kLineObj);
  line.SetLinePts(Pt(0.1 + 0.2, 1.0 / 7), Pt(-0.0, 3));
  group.GroupList()->Append(line);
  group.ClearChanged();
  // A copy taken beforehand to compare children exactly.
  const PDObject before = group;
  group.Rotate(nullptr, 0.0, Pt(17, -4));
  EXPECT_FALSE(group.Changed());
  EXPECT_EQ((*group.GroupList())[0].UnRtRect(), (*before.GroupList())[0].UnRtRect());
  EXPECT_EQ((*group.GroupList())[0].Rotation(), 0.0);
  EXPECT_EQ((*group.GroupList())[1].Line(), (*before.GroupList())[1].Line());
}

TEST(ObjectMoves, OffsetByAPointTakesVerticalFirst) {
  PDObject line(kLineObj);
  line.SetLinePts(Pt(0, 0), Pt(1, 1));
  // Traced: (0, 0) plus dv 10 and dh 20 gives (10, 20); the two-number call below adds dv 2 to the
  // first coordinate and dh 1 to the second, giving (12, 21).
  line.Offset(nullptr, Pt(10, 20));  // dv 10, dh 20
  EXPECT_EQ(line.Line().first, Pt(10, 20));
  line.Offset(nullptr, 1, 2);  // dh 1, dv 2
  EXPECT_EQ(line.Line().first, Pt(12, 21));
}

// Both Append overloads store a copy, so changing line between them leaves the first entry at its
// old points.
TEST(ObjectLists, AppendStoresACopySoAReusedObjectGivesDistinctEntries) {
  PDObjectList list;
  PDObject line(kLineObj);
  line.SetLinePts(Pt(0, 0), Pt(0, 10));
  list.Append(nullptr, line);
  line.SetLinePts(Pt(5, 5), Pt(5, 15));
  list.Append(line);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Line().first, Pt(0, 0));
  EXPECT_EQ(list[1].Line().first, Pt(5, 5));
}

TEST(ObjectLists, AppendedCopiesDoNotShareTheirPointsOrChildren) {
  // Regression: a shared point list would let later appends reach objects already stored.
  PDObjectList list;
  PDObject poly(kPolyObj);
  poly.PolygonRef()->Append(Pt(1, 1));
  list.Append(poly);
  poly.PolygonRef()->Append(Pt(2, 2));
  EXPECT_EQ(list[0].PolygonRef().size(), 1u);

  PDObject group(kGroupObj);
  list.Append(group);
  group.GroupList()->Append(poly);
  EXPECT_TRUE(list[1].GroupList()->empty());
}

// Takes the list by value, yet the caller sees both appends, because a copied list shares its
// contents.
void AppendTwo(PDObjectList list) {
  list.Append(PDObject(kLineObj));
  list.Append(nullptr, PDObject(kOvalObj));
}

// A copy made by assignment also shares: changes through copy show in list and the reverse.
// LastObject returns the final entry, or null for an empty list.
TEST(ObjectLists, ACopiedListSharesItsContents) {
  PDObjectList list;
  AppendTwo(list);
  ASSERT_EQ(list.size(), 2u);
  PDObjectList copy = list;
  copy[0].SetLineWidth(7);
  EXPECT_EQ(list[0].Attributes().penWidth, 7);
  EXPECT_EQ(list.LastObject()->ObjectType(), kOvalObj);
  for (PDObject& object : list) {
    object.Select(true);
  }
  EXPECT_TRUE(copy[1].Selected());
  EXPECT_EQ(PDObjectList().LastObject(), nullptr);
}

// The argument refers into the list's own storage, which an append may move. Forty appends grow it
// several times, and the test expects 41 rectangle entries.
TEST(ObjectLists, AppendingAnEntryOfTheSameListIsSafe) {
  PDObjectList list;
  list.Append(PDObject(kRectObj));
  for (int i = 0; i < 40; ++i) {  // enough to move the storage several times
    list.Append(list[0]);
  }
  EXPECT_EQ(list.size(), 41u);
  EXPECT_EQ(list[40].ObjectType(), kRectObj);
}

// Moving an object into the list stores its points and children whole; the moved-from objects are
// then reused.
TEST(ObjectLists, AnObjectHandedOverIsStoredWholeAndWhatIsLeftSharesNothing) {
  PDObject poly(kPolyObj);
  poly.PolygonRef()->Append(Pt(1, 1));
  PDObject group(kGroupObj);
  group.GroupList()->Append(poly);
  PDObjectList list;
  list.Append(std::move(poly));
  list.Append(nullptr, std::move(group));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].PolygonRef().size(), 1u);
  EXPECT_EQ(list[1].GroupList()->size(), 1u);
  // Reused after the move, as callers may: the stored objects must not change with them.
  poly.PolygonRef()->Append(Pt(2, 2));            // NOLINT(bugprone-use-after-move)
  group.GroupList()->Append(PDObject(kLineObj));  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(list[0].PolygonRef().size(), 1u);
  EXPECT_EQ(list[1].GroupList()->size(), 1u);
}

TEST(ObjectCopies, HandlesTakenFromAnEmptyObjectReachItAndNeverItsCopies) {
  // Regression: an object that makes its point list and children only when asked must still
  // hand out its own, and a copy must still get lists of its own.
  PDObject poly(kPolyObj);
  // points is a handle taken before any point exists, so it must still reach poly's list once poly
  // creates it.
  const PDPolygonRef points = poly.PolygonRef();
  PDObject group(kGroupObj);
  // A list copy shares contents, so appending through children reaches group itself.
  PDObjectList children = *group.GroupList();
  const PDObject polyCopy = poly;
  const PDObject groupCopy = group;
  points.Append(Pt(3, 3));
  children.Append(PDObject(kLineObj));
  EXPECT_EQ(poly.PolygonRef().size(), 1u);
  EXPECT_EQ(group.GroupList()->size(), 1u);
  // The copies taken before the appends stay empty, so each copy has lists of its own.
  EXPECT_TRUE(polyCopy.PolygonRef().empty());
  EXPECT_TRUE(groupCopy.GroupList()->empty());
  EXPECT_FALSE(polyCopy.PolygonRef().SharesWith(points));
  // An empty group copy has the default empty rectangle as bounds.
  EXPECT_EQ(groupCopy.Bounds(), Rc());
}

TEST(ObjectSerials, ObjectsMadeOnSeveralThreadsNeverShareANumber) {
  // Regression: serial numbers handed out in blocks per thread must never overlap.
  constexpr int kThreads = 4;
  constexpr int kEach = 3000;  // more than one block per thread
  // One vector per thread, so no thread writes to another's vector while running.
  std::vector<std::vector<std::uint64_t>> made(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&made, t] {
      for (int i = 0; i < kEach; ++i) {
        made[static_cast<size_t>(t)].push_back(PDObject(kLineObj).Serial());
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  std::set<std::uint64_t> all;
  for (const auto& serials : made) {
    all.insert(serials.begin(), serials.end());
  }
  // Four threads making 3000 each give 12000 set entries only when no serial repeats; zero is
  // never handed out.
  EXPECT_EQ(all.size(), std::size_t{kThreads} * kEach);
  EXPECT_EQ(all.count(0), 0u);
}

struct TextCase {
  const char* text;
  double size;
  double width;
  double height;
};

TEST(ObjectText, BoundsFollowTheTextAndTheFontSize) {
  // Measured at 0.6 of the font size per character and 1.2 per line. For example, "Hello" at 10 is
  // 5 * 6 = 30 wide and 12 high; "ab\ncde" takes its longest line, 3 * 6 = 18, and two lines, 24;
  // empty text still has one line, 14.4 at size 12; "caffè" counts five characters, 30, not six
  // bytes.
  const TextCase cases[] = {
      {"Hello", 10, 30, 12}, {"Hello", 20, 60, 24},        {"ab\ncde", 10, 18, 24},
      {"", 12, 0, 14.4},     {"caff\xC3\xA8", 10, 30, 12},  // five characters in six bytes
  };
  for (const TextCase& c : cases) {
    PDObject text(kTextObj);
    PDText& data = text.TextData();
    // The wide area leaves room for every case.
    data.SetBounds(Rc(0, 0, 500, 1000), true);
    data.SetText(c.text);
    PDTextStyleRecord style(kSystemFontName, c.size, kBlackColor(), 0, 1.0);
    data.SetTextStyle(style, -1);
    data.RecalcBounds();
    ExpectNear(text.Bounds(nullptr), Rc(0, 0, c.width, c.height));
  }
}

TEST(ObjectText, TextRectIsMeasuredNowWhileBoundsWaitForRecalc) {
  PDObject text(kTextObj);
  text.TextData().SetBounds(Rc(100, 50, 600, 1050), true);
  text.TextData().SetText("abcd");
  text.TextData().RecalcBounds();
  const Rc before = text.Bounds(nullptr);
  PDTextStyleRecord style = text.TextData().TextStyle();
  style.SetFontSize(24);
  text.TextData().SetTextStyle(style, -1);
  // TextRect is measured now with the new size: 4 * 0.6 * 24 = 57.6 wide and 1.2 * 24 = 28.8 high,
  // from the origin (100, 50). Bounds keep the old value until RecalcBounds runs.
  ExpectNear(text.TextRect(), Rc(100, 50, 100 + 4 * 0.6 * 24, 50 + 1.2 * 24));
  EXPECT_EQ(text.Bounds(nullptr), before);
}

TEST(ObjectText, RichTextDataCarriesTextAndColourAndRefusesForeignData) {
  PDText text;
  // A round trip through MakeRTFDData restores both the text with its line break and the font
  // colour.
  ASSERT_TRUE(text.SetRTFDData(MakeRTFDData("two\nlines", kRedColor()), true));
  EXPECT_EQ(text.Text(), "two\nlines");
  EXPECT_EQ(text.TextStyle().FontColor(), kRedColor());
  const PDRTFDData foreign{'{', '\\', 'r', 't', 'f', '1', '}'};
  // Both this data and empty data are refused, and the text set before stays as it was.
  EXPECT_FALSE(text.SetRTFDData(foreign, true));
  EXPECT_FALSE(text.SetRTFDData(PDRTFDData(), true));
  EXPECT_EQ(text.Text(), "two\nlines");
}

// Pins the colour header's form, printf's "%.17g", now that it is written without printf:
// seventeen significant digits, exponent form for the tiny, and an exact round trip.
TEST(ObjectText, RichTextDataWritesItsColourWithSeventeenSignificantDigits) {
  // 0.1 and 1/3 have no exact binary form, so seventeen digits show their stored values. The third
  // is the smallest positive subnormal double, which needs exponent form. 1.0 is written as plain
  // "1".
  const PDColor colour(0.1, 1.0 / 3.0, 4.9406564584124654e-324, 1.0);
  const PDRTFDData data = MakeRTFDData("x", colour);
  // The layout is the header line, the four colour components separated by spaces, a newline, then
  // the text.
  EXPECT_EQ(std::string(data.begin(), data.end()),
            "PDRTFD1\n0.10000000000000001 0.33333333333333331 4.9406564584124654e-324 1\nx");
  PDText text;
  ASSERT_TRUE(text.SetRTFDData(data, true));
  EXPECT_EQ(text.TextStyle().FontColor(), colour);
}

// A rectangle becomes a closed polygon of five points, the first repeated as the last, and it
// keeps its pen width. A line becomes an open two-point polygon. A group has no polygon form and
// gives kNoObj.
TEST(ObjectPolygons, ClosedShapesBecomeClosedPolygonsRepeatingTheirFirstPoint) {
  PDObject rect(kRectObj);
  rect.SetDataRect(Rc(0, 0, 10, 20));
  rect.SetLineWidth(3);
  const PDObject poly = ObjectToPoly(rect, 0.1);
  EXPECT_EQ(poly.ObjectType(), kPolyObj);
  EXPECT_TRUE(poly.Closed());
  EXPECT_EQ(poly.Attributes().penWidth, 3);
  ASSERT_EQ(poly.PolygonRef().size(), 5u);
  EXPECT_EQ(poly.PolygonRef().GetPoint(0), poly.PolygonRef().GetPoint(4));

  PDObject line(kLineObj);
  line.SetLinePts(Pt(1, 2), Pt(3, 4));
  const PDObject open = ObjectToPoly(line, 0.1);
  EXPECT_FALSE(open.Closed());
  EXPECT_EQ(open.PolygonRef().size(), 2u);
  EXPECT_EQ(ObjectToPoly(PDObject(kGroupObj), 0.1).ObjectType(), kNoObj);
}

TEST(ObjectPolygons, FlattenedCurvesStayWithinTheTolerance) {
  for (double tolerance : {1.0, 0.1, 0.001}) {
    PDObject oval(kOvalObj);
    oval.SetDataRect(Rc(-100, -100, 100, 100));
    const PDObject poly = ObjectToPoly(oval, tolerance);
    // Every point must lie on the circle of radius 100. The sag, the radius minus the distance to
    // a chord's midpoint, must not exceed the tolerance. With tolerance 1, each chord spans at
    // most 2 * acos(0.99), about 0.283 radians, so at least 23 segments are needed.
    const auto& points = poly.PolygonRef()->Points();
    ASSERT_GE(points.size(), 5u);
    EXPECT_EQ(points.front(), points.back());
    // Starts at 1 because each step checks the chord from the previous point.
    for (size_t i = 1; i < points.size(); ++i) {
      EXPECT_NEAR(points[i].Length(), 100, 1e-9);
      const double sag = 100 - ((points[i] + points[i - 1]) / 2.0).Length();
      EXPECT_LE(sag, tolerance + 1e-9);
    }
  }
}

TEST(ObjectPolygons, ArcsFlattenFromTheirStartToTheirEnd) {
  // Nine o'clock clockwise through twelve to three, so the ends are at -10 and 10 horizontally and
  // no point lies below the centre.
  const PDObject poly = ObjectToPoly(Arc(3 * kPi / 2, kPi), 0.05);
  EXPECT_FALSE(poly.Closed());
  const auto& points = poly.PolygonRef()->Points();
  EXPECT_NEAR(points.front().h, -10, kTol);  // nine o'clock
  EXPECT_NEAR(points.back().h, 10, kTol);    // three o'clock
  for (const Pt& p : points) {
    EXPECT_LE(p.v, kTol);  // the upper half
  }
}

TEST(ObjectPolygons, ClosestSegmentAndTwoPointPolygonsToLines) {
  PDObject poly(kPolyObj);
  // The repeated point makes a zero-length segment between the first and third segments.
  for (const Pt& p : {Pt(0, 0), Pt(0, 10), Pt(0, 10), Pt(10, 10)}) {
    poly.PolygonRef().Append(p);
  }
  EXPECT_EQ(FindClosestPolyLine(Pt(1, 4), poly), Ln(Pt(0, 0), Pt(0, 10)));
  // The answer is the third segment, at distance 2, not the zero-length one at the repeated point.
  EXPECT_EQ(FindClosestPolyLine(Pt(6, 12), poly), Ln(Pt(0, 10), Pt(10, 10)));
  poly.SetClosed(true);  // the closing segment counts
  EXPECT_EQ(FindClosestPolyLine(Pt(6, 5), poly), Ln(Pt(10, 10), Pt(0, 0)));

  // Refused because the polygon has four points, not two.
  EXPECT_FALSE(PolyToLine(&poly));
  PDObject two(kPolyObj);
  two.PolygonRef().Append(Pt(1, 1));
  two.PolygonRef().Append(Pt(2, 3));
  two.SetLineWidth(4);
  // A two-point polygon turns into a line with the same ends and pen width.
  ASSERT_TRUE(PolyToLine(&two));
  EXPECT_EQ(two.ObjectType(), kLineObj);
  EXPECT_EQ(two.Line(), Ln(Pt(1, 1), Pt(2, 3)));
  EXPECT_EQ(two.Attributes().penWidth, 4);
}

TEST(ObjectLook, TrackingCopiesRecolourChildrenAndLeaveTheOriginal) {
  PDObject group(kGroupObj);
  PDObject rect(kRectObj);
  rect.SetFillPattern(kBlackPat());
  group.GroupList()->Append(rect);
  // The tracking copy gives each child the tracking pen colour and no fill, while the original
  // child keeps its black fill.
  const PDObject tracking = group.CopyWithTrackingAttributes();
  EXPECT_EQ((*tracking.GroupList())[0].Attributes().penColor, kTrackingColor());
  EXPECT_TRUE((*tracking.GroupList())[0].Attributes().fillPattern.IsNone());
  EXPECT_EQ((*group.GroupList())[0].Attributes().fillPattern, kBlackPat());
}

TEST(ObjectLook, ExtentsTakeInThePenAndTheShadow) {
  PDObject rect(kRectObj);
  rect.SetDataRect(Rc(0, 0, 10, 10));
  rect.SetLineWidth(2);
  // A pen 2 wide adds half its width, 1, on each side.
  ExpectNear(rect.Extents(nullptr), Rc(-1, -1, 11, 11));
  rect.SetShadow(PDShadow(0.5, Pt(-3, 3), 10.0, kBlackColor()));
  // Traced: the shadow offset (-3, 3) moves the pen extents to -4..8 vertically and 2..14
  // horizontally, and a blur of 10 widens those to -14..18 and -8..24. The union with the pen
  // extents gives the expected rectangle.
  ExpectNear(rect.Extents(nullptr), Rc(-8, -14, 24, 18));
  rect.SetPenPattern(kNonePat());
  rect.SetShadow(PDShadow());
  // With no pen and an empty shadow, the extents are the bare rectangle.
  ExpectNear(rect.Extents(nullptr), Rc(0, 0, 10, 10));
}

TEST(ObjectScaling, ScaleObjectScalesAboutTheOriginAndMirrorsArcs) {
  PDObject group(kGroupObj);
  PDObject line(kLineObj);
  line.SetLinePts(Pt(10, 10), Pt(10, 20));
  group.GroupList()->Append(line);
  group.GroupList()->Append(Arc(0, kPi / 2));  // twelve to three
  // Both children scale by 2 about (10, 10): the line's far end goes from 20 to 30, and the arc's
  // bounds {0, -5, 10, 0} become {-10, -20, 10, -10}.
  ScaleObject(nullptr, group, false, 2, 2, Pt(10, 10));
  EXPECT_EQ((*group.GroupList())[0].Line(), Ln(Pt(10, 10), Pt(10, 30)));
  ExpectNear((*group.GroupList())[1].Bounds(nullptr), Rc(-10, -20, 10, -10));

  PDObject quarter = Arc(0, kPi / 2);
  // The -1 factor mirrors the horizontal coordinates, as the bounds show.
  ScaleObject(nullptr, quarter, false, -1, 1, Pt(0, 0));
  ExpectNear(quarter.Bounds(nullptr), Rc(-10, -5, 0, 0));  // now twelve to nine
}

// Pins a stored transparency of -5 reaching objects as alpha -5: what an object takes is clamped.
TEST(ObjectAttributes, ValuesOutsideTheirRangeAreClampedWhenAnObjectTakesThem) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::nan("");
  struct Case {
    const char* name;
    double alpha;
    double width;
    int dash;
    double expectedAlpha;
    double expectedWidth;
    int expectedDash;
  };
  // Alphas are clamped to 0..1. Widths below zero become 0 but have no upper limit, so 1e6 stays.
  // Negative dashes become 0. Infinite or NaN alpha and width become 1.
  const Case cases[] = {
      {"in range", 0.25, 2.5, 3, 0.25, 2.5, 3}, {"below", -5, -1, -2, 0, 0, 0},
      {"above", 7, 1e6, 9, 1, 1e6, 9},          {"infinite", inf, inf, 0, 1, 1, 0},
      {"not a number", nan, nan, 0, 1, 1, 0},
  };
  for (const Case& c : cases) {
    PDAttributeRec given;
    given.penAlpha = c.alpha;
    given.fillAlpha = c.alpha;
    given.penWidth = c.width;
    given.dash = c.dash;
    // The shadow gets the NaN and minus infinity offset in every case, so the expected offset is
    // always (0, 0).
    given.shadow = PDShadow(c.alpha, Pt(nan, -inf), c.width, kBlackColor());
    PDObject whole(kRectObj);
    // The whole record and the single setters below must clamp the same way.
    whole.SetAttributes(given);
    PDObject single(kRectObj);
    single.SetPenAlpha(c.alpha);
    single.SetFillAlpha(c.alpha);
    single.SetLineWidth(c.width);
    single.SetDash(c.dash);
    single.SetShadow(*given.shadow);
    for (const PDObject* object : {&whole, &single}) {
      const PDAttributeRec& a = object->Attributes();
      EXPECT_EQ(a.penAlpha, c.expectedAlpha) << c.name;
      EXPECT_EQ(a.fillAlpha, c.expectedAlpha) << c.name;
      EXPECT_EQ(a.penWidth, c.expectedWidth) << c.name;
      EXPECT_EQ(a.dash, c.expectedDash) << c.name;
      ASSERT_TRUE(a.shadow) << c.name;
      // The shadow's opacity follows the clamped alpha, except that NaN gives 0 here and not 1.
      EXPECT_EQ(a.shadow->opacity, std::isnan(c.alpha) ? 0.0 : c.expectedAlpha) << c.name;
      EXPECT_EQ(a.shadow->offset, Pt(0, 0)) << c.name;
      // The shadow's blur follows the clamped width only when the width is finite; otherwise it is
      // 0.
      EXPECT_EQ(a.shadow->blur, std::isfinite(c.width) ? c.expectedWidth : 0.0) << c.name;
    }
  }
}

}  // namespace
