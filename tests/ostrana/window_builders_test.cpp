// The window's frame, posts and glass for one to three leaves, without a frame, without glass,
// inside a reveal and inside the door's shared opening run, and the leaf count's bounds.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "foundation/finite_shape.h"
#include "foundation/integer_conversion.h"
#include "host/kit/log.h"
#include "ostrana/builders/piece_list.h"
#include "ostrana/builders/window_symbol.h"
#include "tests/ostrana/opening_fixture.h"
#include "tests/support/geometry_expect.h"

namespace pdtest {
namespace {

CFinestraDefaults window(double frame, double glass, int leaves) {
  CFinestraDefaults block;
  block.SpessoreInfissoF = frame;
  block.SpessoreVetro = glass;
  block.NumAnteF = leaves;
  block.TipoMazzettaF = 0;
  block.TipoSguincioF = 0;
  block.TipoSogliaF = 0;
  return block;
}

// The glazing of a clear length of 1000 in the builder's frame, wall middle at v = 100.
std::vector<PDObject> glazing(const CFinestraDefaults& block) {
  PDObject group(kGroupObj);
  EXPECT_TRUE(CreaLaFinestra(block, group, UnitsAtScale(1), Pt(0, 0), Pt(0, 1000), Pt(200, 0),
                             Pt(200, 1000), false));
  return Pieces(group);
}

struct Span {
  double from, to;
};

void expectRect(const PDObject& piece, double halfThickness, Span span) {
  ASSERT_EQ(piece.ObjectType(), kRectObj);
  ExpectNear(piece.DataRect(),
             PDTRect<double>(Pt(100 - halfThickness, span.from), Pt(100 + halfThickness, span.to)),
             1e-9);
}

TEST(WindowBuilders, FramePostsAndPanesForOneToThreeLeaves) {
  struct Case {
    int leaves;
    std::vector<Span> posts;
    std::vector<Span> panes;
  };
  const double third = 950.0 / 3;
  const Case cases[] = {
      {1, {{0, 50}, {950, 1000}}, {{50, 950}}},
      {2, {{0, 50}, {475, 525}, {950, 1000}}, {{50, 475}, {525, 950}}},
      {3,
       {{0, 50}, {third, third + 50}, {2 * third, 2 * third + 50}, {950, 1000}},
       {{50, third}, {third + 50, 2 * third}, {2 * third + 50, 950}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.leaves);
    const std::vector<PDObject> pieces = glazing(window(50, 20, c.leaves));
    ASSERT_EQ(pieces.size(), 1 + c.posts.size() + c.panes.size());
    expectRect(pieces[0], 25, {0, 1000});
    for (size_t k = 0; k < c.posts.size(); ++k) {
      expectRect(pieces[1 + k], 25, c.posts[k]);
    }
    for (size_t k = 0; k < c.panes.size(); ++k) {
      expectRect(pieces[1 + c.posts.size() + k], 10, c.panes[k]);
      EXPECT_EQ(pieces[1 + c.posts.size() + k].Attributes().fillPattern, kWhitePat());
    }
  }
}

TEST(WindowBuilders, FrameWithoutGlassDrawsPaneLinesOnTheMiddle) {
  const std::vector<PDObject> pieces = glazing(window(50, 0, 2));
  ASSERT_EQ(pieces.size(), 6u);
  ExpectNear(pieces[4].Line().first, Pt(100, 50));
  ExpectNear(pieces[4].Line().second, Pt(100, 475));
}

TEST(WindowBuilders, GlassWithoutFrameIsABandCrossedAtEachLeafsEnd) {
  const std::vector<PDObject> pieces = glazing(window(0, 20, 2));
  ASSERT_EQ(pieces.size(), 3u);
  expectRect(pieces[0], 10, {0, 1000});
  EXPECT_TRUE(SameSegment(pieces[1].Line(), {Pt(90, 500), Pt(110, 500)}));
  EXPECT_TRUE(SameSegment(pieces[2].Line(), {Pt(90, 1000), Pt(110, 1000)}));
}

TEST(WindowBuilders, NoFrameNoGlassIsOneLineAlongTheMiddle) {
  const std::vector<PDObject> pieces = glazing(window(0, 0, 3));
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_TRUE(SameSegment(pieces[0].Line(), {Pt(100, 0), Pt(100, 1000)}));
}

TEST(WindowBuilders, RevealShortensTheWindowAtEachEnd) {
  CFinestraDefaults block = window(50, 20, 1);
  block.TipoMazzettaF = 1;
  block.SpessoreMazzettaF = 50;
  const std::vector<PDObject> pieces = glazing(block);
  expectRect(pieces[0], 25, {50, 950});
  expectRect(pieces[2], 25, {900, 950});
}

TEST(WindowBuilders, CreaFinestraDrawsTheGlazingInsideTheSplayOnTheWall) {
  CFinestraDefaults block = window(50, 20, 2);
  block.TipoSogliaF = 3;
  const Opening o{1.0, 500.0, 0.7};
  PDObject group(kGroupObj);
  ASSERT_TRUE(CreaFinestra(nullptr, block, 0, group, UnitsAtScale(1), o.P1(), o.P2(), o.P3(),
                           o.P4(), false));
  const std::vector<PDObject> pieces = Pieces(group);
  ASSERT_EQ(pieces.size(), 2u + 1 + 3 + 2);
  EXPECT_TRUE(SameSegment(pieces[0].Line(), {o.P1(), o.P2()}, 1e-9));
  EXPECT_TRUE(SameSegment(pieces[1].Line(), {o.P3(), o.P4()}, 1e-9));
  // The frame band lies on the wall's middle, turned with the wall.
  EXPECT_NEAR(pieces[2].Rotation(), 0.7, 1e-12);
  EXPECT_NEAR(o.TowardWall2(pieces[2].DataRect().MidPt()), 0, 1e-9);
}

TEST(WindowBuilders, WindowJambsAreTheDoorsWithoutARecess) {
  CFinestraDefaults block = window(50, 20, 1);
  block.TipoSguincioF = 1;
  block.AF = 100;
  block.BF = 50;
  const Opening o;
  PDObject jambs(kGroupObj);
  Pt p3 = o.P3();
  Pt p4 = o.P4();
  ASSERT_TRUE(CreaSguincioFinestra(nullptr, block, jambs, UnitsAtScale(1), PDAttributeRec(), o.P1(),
                                   o.P2(), p3, p4, 3, false));
  EXPECT_EQ(LinesOf(jambs).size(), 6u);
  ExpectNear(p3, Pt(500, 150));
  ExpectNear(p4, Pt(500, 1050));
}

// Fault: a leaf count of 0 divided by zero and put a NaN post into the drawing, a negative one
// drew no posts, and a huge one drew a post per leaf on every mouse move.
TEST(WindowBuilders, LeafCountBelowOneIsOneAndAHugeCountIsCapped) {
  EXPECT_EQ(VisibleLeafCount(0, 1000, 50), 1);
  EXPECT_EQ(VisibleLeafCount(-4, 1000, 50), 1);
  EXPECT_EQ(VisibleLeafCount(TruncateToInt32(std::nan("")), 1000, 50), 1);
  // Each pane keeps at least one unit between posts 50 wide: (1000 - 50) / 51.
  EXPECT_EQ(VisibleLeafCount(TruncateToInt32(1e9), 1000, 50), 18);
  EXPECT_EQ(VisibleLeafCount(INT_MAX, 1000, 0), kMostPanes);
  EXPECT_EQ(VisibleLeafCount(INT_MAX, 300, 0), 300);
  EXPECT_EQ(VisibleLeafCount(3, 1000, 50), 3);
  EXPECT_EQ(VisibleLeafCount(3, 30, 50), 1);

  for (int leaves : {0, -3, INT_MAX}) {
    SCOPED_TRACE(leaves);
    const std::vector<PDObject> pieces = glazing(window(50, 20, leaves));
    for (const PDObject& piece : pieces) {
      EXPECT_TRUE(IsFiniteShape(piece));
      EXPECT_GE(piece.DataRect().Width(), 1.0 - 1e-9);
    }
    EXPECT_GE(pieces.size(), 4u);
  }
}

// Pins a window of a million leaves at a detail scale (no frame, a clear length of a million
// units), which built a million cross lines on every mouse move: a window draws at most
// kMostPanes panes and says so once in the log, not once per build.
TEST(WindowBuilders, AHugeLeafCountDrawsAtMostTheMostPanesAndLogsOnce) {
  kit::LogCapture log;
  for (int build = 0; build < 3; ++build) {
    PDObject group(kGroupObj);
    ASSERT_TRUE(CreaLaFinestra(window(0, 20, 1000003), group, UnitsAtScale(0.01), Pt(0, 0),
                               Pt(0, 1e6), Pt(200, 0), Pt(200, 1e6), false));
    const std::vector<PDObject> pieces = Pieces(group);
    ASSERT_EQ(pieces.size(), static_cast<std::size_t>(kMostPanes) + 1);
    EXPECT_NEAR(pieces[1].Line().first.h, 1e6 / kMostPanes, 1e-6);
  }
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0], "Window of 1000003 leaves: at most 400 panes are drawn");
  // A count within the most, even where a short opening draws it with fewer panes (a window
  // being placed starts small), logs nothing.
  for (double length : {1000.0, 30.0}) {
    PDObject group(kGroupObj);
    ASSERT_TRUE(CreaLaFinestra(window(50, 20, 3), group, UnitsAtScale(1), Pt(0, 0), Pt(0, length),
                               Pt(200, 0), Pt(200, length), false));
  }
  EXPECT_EQ(log.lines().size(), 1u);
}

// Fault: non-finite coordinates reached the drawing; now nothing is built and the caller is told.
TEST(WindowBuilders, NonFiniteSizesBuildNothing) {
  const Opening o;
  PDObject group(kGroupObj);
  EXPECT_FALSE(CreaFinestra(nullptr, window(50, 20, 2), 0, group, UnitsAtScale(1e-307), o.P1(),
                            o.P2(), o.P3(), o.P4(), false));
  EXPECT_TRUE(group.GroupList()->empty());
  EXPECT_FALSE(CreaLaFinestra(window(50, 20, 2), group, UnitsAtScale(1), Pt(0, 0),
                              Pt(0, std::numeric_limits<double>::infinity()), Pt(200, 0),
                              Pt(200, 1000), false));
  EXPECT_TRUE(group.GroupList()->empty());
}

TEST(WindowBuilders, UnusedLeafIsGlassOrALine) {
  PDObject group(kGroupObj);
  ASSERT_TRUE(CreaAntaFinestra(window(0, 20, 1), 7, group, UnitsAtScale(1), Pt(0, 0), Pt(0, 100),
                               Pt(20, 0), Pt(20, 100), false));
  ASSERT_TRUE(CreaAntaFinestra(window(0, 0, 1), 7, group, UnitsAtScale(1), Pt(0, 0), Pt(0, 100),
                               Pt(20, 0), Pt(20, 100), false));
  const std::vector<PDObject> pieces = Pieces(group);
  ASSERT_EQ(pieces.size(), 2u);
  ExpectNear(pieces[0].DataRect(), PDTRect<double>(Pt(0, 0), Pt(20, 0)));
  EXPECT_TRUE(SameSegment(pieces[1].Line(), {Pt(0, 0), Pt(0, 100)}));
}

}  // namespace
}  // namespace pdtest
