// The opening's centre line and its size label, the wall cut on both orders of a wall line with
// its undo, and the previews' wall stubs.
#include <gtest/gtest.h>

#include <limits>
#include <numbers>
#include <string>

#include "host/sdk/drawing.h"
#include "ostrana/builders/centre_line.h"
#include "ostrana/builders/wall_cut.h"
#include "tests/ostrana/opening_fixture.h"
#include "tests/support/geometry_expect.h"

namespace pdtest {
namespace {

// The scale at which 400 mm is 200 drawing units.
constexpr double kScaleFor200 = 1133.8582677165355 / 200;

// A CPortaDefaults with only the centre-line code set. These tests use 0 for nothing, 1 for the
// line alone, and 2 for the line with its size label.
CPortaDefaults centreLine(int tipo) {
  CPortaDefaults block;
  block.TipoMezzeria = tipo;
  return block;
}

TEST(CentreLine, RunsHalfOfTheLargerOfItsLengthAndTheLeastOverhangBeyondEachFace) {
  struct Case {
    double depth;
    double beyond;
  };
  // At this scale the least overhang is 100 units. Depth 300 gives half of 300, which is 150.
  // Depth 100 would give 50, so the floor of 100 is used.
  for (const Case& c : {Case{300, 150}, Case{100, 100}}) {
    SCOPED_TRACE(c.depth);
    const Opening o{1.0, c.depth};
    PDObject group(kGroupObj);
    ASSERT_TRUE(CreaLineaDiMezzeria(nullptr, centreLine(1), group, UnitsAtScale(kScaleFor200),
                                    o.P1(), o.P2(), o.P3(), o.P4(), true, false));
    ASSERT_EQ(group.GroupList()->size(), 1u);
    const PDTLine<double> line = LinesOf(group).at(0);
    // Height 600 is the middle of the opening. The line reaches one overhang before 0 and one past
    // the depth.
    ExpectNear(line.first, Pt(-c.beyond, 600), 1e-9);
    ExpectNear(line.second, Pt(c.depth + c.beyond, 600), 1e-9);
  }
}

TEST(CentreLine, OtherCodesAddNothing) {
  const Opening o;
  PDObject group(kGroupObj);
  EXPECT_TRUE(CreaLineaDiMezzeria(nullptr, centreLine(0), group, UnitsAtScale(1), o.P1(), o.P2(),
                                  o.P3(), o.P4(), true, false));
  EXPECT_TRUE(group.GroupList()->empty());
}

TEST(CentreLine, SizeLabelStandsBeyondTheChosenEndOfTheLine) {
  const Opening o{1.0, 300};
  for (bool flip : {true, false}) {
    SCOPED_TRACE(flip);
    CPortaDefaults block = centreLine(2);
    PDObject group(kGroupObj);
    ASSERT_TRUE(CreaLineaDiMezzeria(nullptr, block, group, UnitsAtScale(kScaleFor200), o.P1(),
                                    o.P2(), o.P3(), o.P4(), flip, false));
    const std::vector<PDObject> pieces = Pieces(group);
    ASSERT_EQ(pieces.size(), 2u);
    const PDObject& label = pieces[1];
    ASSERT_EQ(label.ObjectType(), kTextObj);
    EXPECT_EQ(label.TextData().TextStyle().FontColor(), kRedColor());
    EXPECT_EQ(label.TextData().Text().find('\n') != std::string::npos, true);
    const double wt = label.TextRect().Width();
    const PDTLine<double> line = pieces[0].Line();
    const Pt mid = label.TextData().Bounds().MidPt();
    // Read across the wall: turned a quarter, centred on the line past the overhang of 150.
    EXPECT_NEAR(std::abs(label.Rotation()), std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(mid.h, 600, 1e-9);
    // flip chooses the end that gets the label. With true, the line's first end is lengthened by
    // the label width wt, and the label centre sits wt/2 past the overhang at -150. With false,
    // the same happens past 450, which is 300 + 150.
    if (flip) {
      EXPECT_NEAR(mid.v, -150 - wt / 2, 1e-9);
      EXPECT_NEAR(line.first.v, -150 - wt, 1e-9);
      EXPECT_NEAR(line.second.v, 450, 1e-9);
    } else {
      EXPECT_NEAR(mid.v, 450 + wt / 2, 1e-9);
      EXPECT_NEAR(line.first.v, -150, 1e-9);
      EXPECT_NEAR(line.second.v, 450 + wt, 1e-9);
    }
  }
}

// Fault: a scale small enough to overflow the overhang put an infinite line into the drawing.
TEST(CentreLine, OverflowingScaleBuildsNothing) {
  const Opening o;
  PDObject group(kGroupObj);
  // A scale this small makes the overhang overflow. The call then returns false and leaves the
  // group empty rather than holding a non-finite line.
  EXPECT_FALSE(CreaLineaDiMezzeria(nullptr, centreLine(1), group, UnitsAtScale(1e-306), o.P1(),
                                   o.P2(), o.P3(), o.P4(), true, false));
  EXPECT_TRUE(group.GroupList()->empty());
}

// Two walls of different looks: a black 1.5 face and a blue 0.5 one.
struct WallDrawing {
  // db holds the two walls; lookA and lookB are kept to compare each cut piece's attributes
  // against.
  PDDB db;
  PDAttributeRec lookA;
  PDAttributeRec lookB;

  WallDrawing(const PDTLine<double>& a, const PDTLine<double>& b) {
    lookA.penWidth = 1.5;
    lookB.penWidth = 0.5;
    lookB.penColor = PDColor(0.0, 0.0, 1.0);
    PDObject wallA(kLineObj);
    wallA.SetLine(a);
    wallA.SetAttributes(lookA);
    PDObject wallB(kLineObj);
    wallB.SetLine(b);
    wallB.SetAttributes(lookB);
    db.AddObject(wallA);
    db.AddObject(wallB);
  }
  // Names wall i of db's object list by its index, which is how the cutting calls take it.
  PDObjectSpec Wall(size_t i) { return PDObjectSpec(db.Objects(), i); }
};

// Fault: all four pieces took wall A's look, so a face came out in the other face's pen.
TEST(WallCut, KeepsTheOuterPartsOfBothWallsInTheirOwnLookWhicheverWayTheyWereDrawn) {
  const PDTLine<double> forward(Pt(0, 0), Pt(0, 2000));
  const PDTLine<double> backward(Pt(0, 2000), Pt(0, 0));
  // Wall A is tried drawn both ways, while wall B always runs from y 2000 down to 0.
  for (const PDTLine<double>& wallA : {forward, backward}) {
    SCOPED_TRACE(wallA);
    WallDrawing d(wallA, {Pt(500, 2000), Pt(500, 0)});
    PDObjectList result;
    // The four corners are where the opening meets each wall: y 200 and 1000 on wall A at x 0, and
    // the same on wall B at x 500.
    ASSERT_TRUE(TagliaLinee(&d.db, result, d.Wall(0), d.Wall(1), Pt(0, 200), Pt(0, 1000),
                            Pt(500, 200), Pt(500, 1000)));
    // The pieces come as wall A's lower and upper parts, then wall B's, in the same order
    // whichever way wall A was drawn.
    ASSERT_EQ(result.size(), 4u);
    EXPECT_TRUE(SameSegment(result[0].Line(), {Pt(0, 0), Pt(0, 200)}));
    EXPECT_TRUE(SameSegment(result[1].Line(), {Pt(0, 1000), Pt(0, 2000)}));
    EXPECT_TRUE(SameSegment(result[2].Line(), {Pt(500, 0), Pt(500, 200)}));
    EXPECT_TRUE(SameSegment(result[3].Line(), {Pt(500, 1000), Pt(500, 2000)}));
    EXPECT_EQ(result[0].Attributes(), d.lookA);
    EXPECT_EQ(result[1].Attributes(), d.lookA);
    EXPECT_EQ(result[2].Attributes(), d.lookB);
    EXPECT_EQ(result[3].Attributes(), d.lookB);
    // The cut takes both walls out of the drawing. A single Undo puts them back, with wall A in
    // its drawn direction.
    EXPECT_TRUE(d.db.Objects().empty());
    ASSERT_TRUE(d.db.Undo());
    ASSERT_EQ(d.db.Objects().size(), 2u);
    EXPECT_EQ(d.db.Objects()[0].Line(), wallA);
  }
}

// Fault: a non-finite corner cut the walls into non-finite pieces; now nothing changes.
TEST(WallCut, NonFiniteCornerChangesNothing) {
  WallDrawing d({Pt(0, 0), Pt(0, 2000)}, {Pt(500, 0), Pt(500, 2000)});
  PDObjectList result;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // One NaN corner is enough to refuse: the call returns false, gives no pieces, and leaves both
  // walls in the drawing.
  EXPECT_FALSE(TagliaLineeFinestra(&d.db, result, d.Wall(0), d.Wall(1), Pt(0, nan), Pt(0, 1000),
                                   Pt(500, 200), Pt(500, 1000)));
  EXPECT_TRUE(result.empty());
  EXPECT_EQ(d.db.Objects().size(), 2u);
}

TEST(WallStubs, RunFiveHundredMillimetresPastTheOpening) {
  const Opening o;
  PDObject group(kGroupObj);
  ASSERT_TRUE(
      AggiungiLineeMuroFinestra(nullptr, group, UnitsAtScale(1), o.P1(), o.P2(), o.P3(), o.P4()));
  const std::vector<PDObject> pieces = Pieces(group);
  ASSERT_EQ(pieces.size(), 4u);
  // This is 500 mm in drawing units at scale 1. kScaleFor200 makes 400 mm equal 200 units, so at
  // scale 1, 400 mm is 1133.858… units, and 500 mm is 1133.858 × 500 / 400.
  const double d = 1417.3228346456692;
  // Each stub runs d from its corner outward, away from the opening, along its wall line.
  EXPECT_TRUE(SameSegment(pieces[0].Line(), {Pt(0, 200 - d), Pt(0, 200)}, 1e-9));
  EXPECT_TRUE(SameSegment(pieces[1].Line(), {Pt(0, 1000 + d), Pt(0, 1000)}, 1e-9));
  EXPECT_TRUE(SameSegment(pieces[2].Line(), {Pt(500, 200 - d), Pt(500, 200)}, 1e-9));
  EXPECT_TRUE(SameSegment(pieces[3].Line(), {Pt(500, 1000 + d), Pt(500, 1000)}, 1e-9));
  // The pen width of 2 is checked on the first stub.
  EXPECT_EQ(pieces[0].Attributes().penWidth, 2.0);
}

}  // namespace
}  // namespace pdtest
