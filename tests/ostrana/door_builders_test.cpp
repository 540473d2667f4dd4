// The door symbol and jamb builders: the worked opening between two parallel walls, the splay,
// flush lines and sills, the quadrants, every door kind checked by invariants on turned and
// mirrored walls, and the faults of leaves without thickness, folding halves, the pocket split
// and non-finite sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "foundation/finite_shape.h"
#include "ostrana/builders/door_symbol.h"
#include "ostrana/builders/piece_list.h"
#include "tests/ostrana/opening_fixture.h"
#include "tests/support/geometry_expect.h"

namespace pdtest {
namespace {

constexpr double kQuarter = std::numbers::pi / 2;

PDObject door(const CPortaDefaults& block, int quadrant, const Opening& o = Opening(),
              double scale = 1.0) {
  PDObject group(kGroupObj);
  EXPECT_TRUE(CreaPorta(nullptr, block, quadrant, group, UnitsAtScale(scale), o.P1(), o.P2(),
                        o.P3(), o.P4(), false));
  return group;
}

PDAttributeRec wallLook() {
  PDAttributeRec wall;
  wall.penWidth = 3.0;
  return wall;
}

TEST(DoorBuilders, SingleLeafLiesOnTheWallsMiddleLine) {
  const PDObject group = door(PlainDoor(), 0);
  ASSERT_EQ(group.GroupList()->size(), 1u);
  const PDTLine<double> leaf = LinesOf(group).at(0);
  ExpectNear(leaf.first, Pt(250, 200));
  ExpectNear(leaf.second, Pt(250, 1000));
}

TEST(DoorBuilders, JambLinesRunAcrossTheWallInTheWallsLook) {
  const Opening o;
  PDObject jambs(kGroupObj);
  Pt p3 = o.P3();
  Pt p4 = o.P4();
  ASSERT_TRUE(CreaSguincio(nullptr, PlainDoor(), jambs, UnitsAtScale(1), wallLook(), o.P1(), o.P2(),
                           p3, p4, 0, false));
  const std::vector<PDTLine<double>> lines = LinesOf(jambs);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(HasSegment(lines, {Pt(0, 200), Pt(500, 200)}));
  EXPECT_TRUE(HasSegment(lines, {Pt(0, 1000), Pt(500, 1000)}));
  for (const PDObject& piece : Pieces(jambs)) {
    EXPECT_EQ(piece.Attributes(), wallLook());
  }
  EXPECT_EQ(p3, o.P3());
  EXPECT_EQ(p4, o.P4());
}

TEST(DoorBuilders, StraightSplayStepsBackAndMovesTheWallTwoCorners) {
  CPortaDefaults block = PlainDoor();
  block.TipoSguincio = 1;
  block.A = 100;
  block.B = 50;
  const Opening o;
  PDObject jambs(kGroupObj);
  Pt p3 = o.P3();
  Pt p4 = o.P4();
  ASSERT_TRUE(CreaSguincio(nullptr, block, jambs, UnitsAtScale(1), wallLook(), o.P1(), o.P2(), p3,
                           p4, 0, false));
  const std::vector<PDTLine<double>> lines = LinesOf(jambs);
  ASSERT_EQ(lines.size(), 6u);
  for (const PDTLine<double>& want :
       {PDTLine<double>(Pt(0, 200), Pt(100, 200)), PDTLine<double>(Pt(100, 200), Pt(100, 150)),
        PDTLine<double>(Pt(100, 150), Pt(500, 150)), PDTLine<double>(Pt(0, 1000), Pt(100, 1000)),
        PDTLine<double>(Pt(100, 1000), Pt(100, 1050)),
        PDTLine<double>(Pt(100, 1050), Pt(500, 1050))}) {
    EXPECT_TRUE(HasSegment(lines, want)) << want;
  }
  ExpectNear(p3, Pt(500, 150));
  ExpectNear(p4, Pt(500, 1050));
}

TEST(DoorBuilders, InclinedSplayReachesWallTwoFurtherOn) {
  CPortaDefaults block = PlainDoor();
  block.TipoSguincio = 2;
  block.A = 100;
  block.B = 50;
  block.C = 30;
  const Opening o;
  PDObject jambs(kGroupObj);
  Pt p3 = o.P3();
  Pt p4 = o.P4();
  ASSERT_TRUE(CreaSguincio(nullptr, block, jambs, UnitsAtScale(1), wallLook(), o.P1(), o.P2(), p3,
                           p4, 0, false));
  EXPECT_TRUE(HasSegment(LinesOf(jambs), {Pt(100, 150), Pt(500, 120)}));
  ExpectNear(p3, Pt(500, 120));
  ExpectNear(p4, Pt(500, 1080));
}

TEST(DoorBuilders, FlushLineAndSillCodesPickTheirFaces) {
  struct Case {
    int code;
    bool flush1, flush2, sill1, sill2;
  };
  const Case cases[] = {{21, true, false, false, true},
                        {12, false, true, true, false},
                        {3, true, true, false, false},
                        {33, true, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    CPortaDefaults block = PlainDoor();
    block.TipoPorta = 0;
    block.TipoSoglia = c.code;
    block.LarghezzaSoglia = 50;
    const std::vector<PDTLine<double>> lines = LinesOf(door(block, 0));
    EXPECT_EQ(HasSegment(lines, {Pt(0, 200), Pt(0, 1000)}), c.flush1);
    EXPECT_EQ(HasSegment(lines, {Pt(500, 200), Pt(500, 1000)}), c.flush2);
    // The sill trays stand out of their face by 50 and reach 50 past each jamb.
    EXPECT_EQ(HasSegment(lines, {Pt(-50, 150), Pt(-50, 1050)}), c.sill1);
    EXPECT_EQ(HasSegment(lines, {Pt(550, 150), Pt(550, 1050)}), c.sill2);
    EXPECT_EQ(lines.size(), size_t(c.flush1 + c.flush2 + 3 * c.sill1 + 3 * c.sill2));
  }
}

TEST(DoorBuilders, SimpleRevealShortensTheLeafAndCutsBothJambs) {
  CPortaDefaults block = PlainDoor();
  block.TipoMazzetta = 1;
  block.SpessoreMazzetta = 50;
  const std::vector<PDTLine<double>> lines = LinesOf(door(block, 0));
  EXPECT_TRUE(HasSegment(lines, {Pt(0, 250), Pt(500, 250)}));
  EXPECT_TRUE(HasSegment(lines, {Pt(0, 950), Pt(500, 950)}));
  EXPECT_TRUE(HasSegment(lines, {Pt(250, 250), Pt(250, 950)}));
}

TEST(DoorBuilders, CompoundRevealStepsRoundBothFacesOfEachJamb) {
  CPortaDefaults block = PlainDoor();
  block.TipoPorta = 0;
  block.TipoMazzetta = 2;
  block.SpessoreMazzetta = 50;
  const std::vector<PDTLine<double>> lines = LinesOf(door(block, 0));
  ASSERT_EQ(lines.size(), 10u);
  for (const PDTLine<double>& want :
       {PDTLine<double>(Pt(0, 150), Pt(-50, 150)), PDTLine<double>(Pt(-50, 150), Pt(-50, 250)),
        PDTLine<double>(Pt(-50, 250), Pt(550, 250)), PDTLine<double>(Pt(550, 250), Pt(550, 150)),
        PDTLine<double>(Pt(550, 150), Pt(500, 150)), PDTLine<double>(Pt(0, 1050), Pt(-50, 1050)),
        PDTLine<double>(Pt(-50, 1050), Pt(-50, 950)), PDTLine<double>(Pt(-50, 950), Pt(550, 950)),
        PDTLine<double>(Pt(550, 950), Pt(550, 1050)),
        PDTLine<double>(Pt(550, 1050), Pt(500, 1050))}) {
    EXPECT_TRUE(HasSegment(lines, want)) << want;
  }
}

TEST(DoorBuilders, SwingArcStartsAlongTheClosedLeafAndSweepsToTheOpenOne) {
  CPortaDefaults block = PlainDoor();
  block.ArcoPorta = 1;
  block.Angolo = kQuarter;
  const std::vector<PDObject> pieces = Pieces(door(block, 0));
  ASSERT_EQ(pieces.size(), 2u);
  ExpectNear(pieces[0].Line().first, Pt(250, 200));
  ExpectNear(pieces[0].Line().second, Pt(-550, 200));
  const PDObject& arc = pieces[1];
  ASSERT_EQ(arc.ObjectType(), kArcObj);
  ExpectNear(arc.DataRect(), PDTRect<double>(Pt(-550, -600), Pt(1050, 1000)));
  EXPECT_DOUBLE_EQ(arc.StartAngle(), kQuarter);
  EXPECT_DOUBLE_EQ(arc.ArcAngle(), -kQuarter);
}

// Pins an opening angle of 1e308, whose arc swept 1e308 radians (listed as "-inf" degrees): a
// sweep stops at a full turn, either way, in every quadrant; a turn or less is kept as it is.
TEST(DoorBuilders, NoSwingArcSweepsMoreThanAFullTurn) {
  constexpr double kFullTurn = 2 * std::numbers::pi;
  for (double angle : {1e308, -1e308, 7.0, kFullTurn, -kFullTurn, 3.0}) {
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
      SCOPED_TRACE(testing::Message() << angle << " quadrant " << quadrant);
      CPortaDefaults block = PlainDoor();
      block.ArcoPorta = 1;
      block.Angolo = angle;
      const std::vector<PDObject> pieces = Pieces(door(block, quadrant));
      ASSERT_EQ(pieces.size(), 2u);
      ASSERT_EQ(pieces[1].ObjectType(), kArcObj);
      const double sweep = std::abs(pieces[1].ArcAngle());
      EXPECT_EQ(sweep, std::min(std::abs(angle), kFullTurn));
    }
  }
}

// The quadrant names the face the leaf opens toward (0, 1: the p1-p2 face; 2, 3: the p3-p4 face)
// and the jamb it hinges at (0, 2: p1; 1, 3: p2), on either side of wall line 1.
TEST(DoorBuilders, QuadrantTable) {
  struct Case {
    int quadrant;
    double hingeAlong;
    double openToward;  // sign of the free end's distance toward wall line 2
  };
  const Case cases[] = {{0, 200, -1}, {1, 1000, -1}, {2, 200, +1}, {3, 1000, +1}};
  for (double side : {+1.0, -1.0}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "side " << side << " quadrant " << c.quadrant);
      const Opening o{side};
      CPortaDefaults block = PlainDoor();
      block.Angolo = kQuarter;
      block.ArcoPorta = 1;
      const std::vector<PDObject> pieces = Pieces(door(block, c.quadrant, o));
      ASSERT_EQ(pieces.size(), 2u);
      // A leaf drawn from p1 toward p2 keeps its hinge end where the quadrant hinges it.
      const PDTLine<double> leaf = pieces[0].Line();
      const bool atP2 = c.quadrant % 2 == 1;
      const Pt hinge = atP2 ? leaf.second : leaf.first;
      const Pt free = atP2 ? leaf.first : leaf.second;
      EXPECT_NEAR(o.Along(hinge), c.hingeAlong, 1e-9);
      EXPECT_NEAR(o.TowardWall2(hinge), 0, 1e-9);
      EXPECT_NEAR(o.TowardWall2(free), c.openToward * 800, 1e-9);
      // The arc ends where the open leaf points: start plus sweep, from twelve o'clock.
      const PDObject& arc = pieces[1];
      ExpectNear(arc.DataRect().MidPt(), hinge, 1e-9);
      const double end = arc.StartAngle() + arc.ArcAngle() - kQuarter;
      ExpectNear(hinge + Pt(std::sin(end), std::cos(end)) * 800.0, free, 1e-6);
    }
  }
}

// Fault: a leaf without thickness always turned as if wall line 2 lay on the +v side, so on the
// -v side it opened toward the wrong face.
TEST(DoorBuilders, LeafWithoutThicknessTurnsTowardTheChosenFaceOnTheMinusVSide) {
  const Opening mirrored{-1.0};
  CPortaDefaults block = PlainDoor();
  block.Angolo = kQuarter;
  block.ArcoPorta = 1;
  const std::vector<PDObject> pieces = Pieces(door(block, 0, mirrored));
  ExpectNear(pieces[0].Line().second, Pt(-250 + 800, 200));
  EXPECT_DOUBLE_EQ(pieces[1].ArcAngle(), kQuarter);
}

// Fault: a folding leaf without thickness turned its halves with one sign and shifted them with
// the other, so they came apart on the -v side.
TEST(DoorBuilders, FoldingHalvesWithoutThicknessStayJoined) {
  for (double side : {+1.0, -1.0}) {
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
      SCOPED_TRACE(testing::Message() << "side " << side << " quadrant " << quadrant);
      CPortaDefaults block = PlainDoor();
      block.TipoPorta = 2;
      block.Angolo = 1.0;
      const std::vector<PDTLine<double>> halves = LinesOf(door(block, quadrant, Opening{side}));
      ASSERT_EQ(halves.size(), 2u);
      const bool shareAnEnd = halves[0].first.Distance(halves[1].first) < 1e-9 ||
                              halves[0].first.Distance(halves[1].second) < 1e-9 ||
                              halves[0].second.Distance(halves[1].first) < 1e-9 ||
                              halves[0].second.Distance(halves[1].second) < 1e-9;
      EXPECT_TRUE(shareAnEnd) << halves[0] << " and " << halves[1];
    }
  }
}

// Every door kind, one and two leaves, every quadrant, with and without thickness, on either
// side and on a turned wall: the pieces are finite, the jambs square to the wall, the leaves
// add up to the opening's width, and each leaf lies on the face its quadrant names.
TEST(DoorBuilders, EveryKindLeafCountAndQuadrantKeepsTheInvariants) {
  for (int kind = 1; kind <= 4; ++kind) {
    for (int leaves = 1; leaves <= 2; ++leaves) {
      for (int quadrant = 0; quadrant < 4; ++quadrant) {
        for (double thickness : {0.0, 40.0}) {
          for (double side : {+1.0, -1.0}) {
            for (double turn : {0.0, 0.5, -2.5}) {
              SCOPED_TRACE(testing::Message()
                           << "kind " << kind << " leaves " << leaves << " quadrant " << quadrant
                           << " thickness " << thickness << " side " << side << " turn " << turn);
              const Opening o{side, 500.0, turn};
              CPortaDefaults block = PlainDoor();
              block.TipoPorta = kind;
              block.NumAnte = leaves;
              block.SpessorePorta = thickness;
              block.Angolo = 1.2;
              block.ArcoPorta = 1;
              const PDObject group = door(block, quadrant, o);
              double total = 0;
              const double toward = quadrant < 2 ? -1.0 : +1.0;
              for (const PDObject& piece : Pieces(group)) {
                ASSERT_TRUE(IsFiniteShape(piece));
                if (piece.ObjectType() == kArcObj) {
                  continue;
                }
                total += LeafLength(piece);
                for (const Pt& p : OutlineOf(piece)) {
                  const double d = o.TowardWall2(p) * toward;
                  if (kind == 3) {
                    EXPECT_LE(std::abs(d), thickness / 2 + 1e-6);
                  } else if (kind == 4) {
                    EXPECT_GE(d, 250 - 1e-6);
                  } else {
                    EXPECT_GE(d, -thickness / 2 - 1e-6);
                  }
                }
              }
              EXPECT_NEAR(total, o.Width(), 1e-6);

              PDObject jambs(kGroupObj);
              Pt p3 = o.P3();
              Pt p4 = o.P4();
              ASSERT_TRUE(CreaSguincio(nullptr, block, jambs, UnitsAtScale(1), wallLook(), o.P1(),
                                       o.P2(), p3, p4, quadrant, false));
              const PDTLine<double> wall(o.P1(), o.P2());
              for (const PDTLine<double>& jamb : LinesOf(jambs)) {
                ASSERT_TRUE(std::isfinite(jamb.first.v) && std::isfinite(jamb.second.h));
                if (kind != 3) {
                  const Pt a = wall.Delta();
                  const Pt b = jamb.Delta();
                  EXPECT_NEAR(a.v * b.v + a.h * b.h, 0, 1e-6);
                }
              }
            }
          }
        }
      }
    }
  }
}

TEST(DoorBuilders, PocketLeafSlidesTwoThirdsIntoTheRecessBesideItsJamb) {
  CPortaDefaults block = PlainDoor();
  block.TipoPorta = 3;
  const Opening o;
  const PDTLine<double> leaf = LinesOf(door(block, 1, o)).at(0);
  ExpectNear(leaf.first, Pt(250, 200 + 1600.0 / 3));
  ExpectNear(leaf.second, Pt(250, 1000 + 1600.0 / 3));

  PDObject jambs(kGroupObj);
  Pt p3 = o.P3();
  Pt p4 = o.P4();
  ASSERT_TRUE(CreaSguincio(nullptr, block, jambs, UnitsAtScale(1), wallLook(), o.P1(), o.P2(), p3,
                           p4, 1, false));
  const std::vector<PDTLine<double>> lines = LinesOf(jambs);
  EXPECT_TRUE(HasSegment(lines, {Pt(0, 200), Pt(500, 200)}));
  for (const PDTLine<double>& l : lines) {
    if (!SameSegment(l, {Pt(0, 200), Pt(500, 200)})) {
      EXPECT_GE(std::min(l.first.h, l.second.h), 1000 - 1e-9) << l;
    }
  }
}

// Fault: the recess of two interactive leaves in quadrants 1 and 3 divided by the sum of the
// fixed widths, which is 0 when both leaves are as wide as the recess allows.
TEST(DoorBuilders, PocketRecessSplitsEquallyWhenTheFixedWidthsAddUpToNothing) {
  struct Case {
    double larghezza, rebate;
  };
  for (const Case& c : {Case{0, 0}, Case{50, 50}}) {
    for (int quadrant : {1, 3}) {
      SCOPED_TRACE(testing::Message() << "width " << c.larghezza << " quadrant " << quadrant);
      CPortaDefaults block = PlainDoor();
      block.TipoPorta = 3;
      block.NumAnte = 2;
      block.TipoInserimento = 0;
      block.Larghezza1 = c.larghezza;
      block.Larghezza2 = c.larghezza;
      block.TipoMazzetta = c.rebate > 0 ? 1 : 0;
      block.SpessoreMazzetta = c.rebate;
      const Opening o;
      PDObject jambs(kGroupObj);
      Pt p3 = o.P3();
      Pt p4 = o.P4();
      ASSERT_TRUE(CreaSguincio(nullptr, block, jambs, UnitsAtScale(1), wallLook(), o.P1(), o.P2(),
                               p3, p4, quadrant, false));
      double least = 1e300;
      double most = -1e300;
      for (const PDTLine<double>& l : LinesOf(jambs)) {
        least = std::min({least, l.first.h, l.second.h});
        most = std::max({most, l.first.h, l.second.h});
      }
      EXPECT_NEAR(200 - least, most - 1000, 1e-9);
    }
  }
}

TEST(DoorBuilders, SlidingLeafOnATurnedWallTwoLeavesTheFlushLineOnWallOne) {
  CPortaDefaults block = PlainDoor();
  block.TipoPorta = 4;
  block.TipoSoglia = 1;
  PDObject group(kGroupObj);
  // Wall line 2 slants away from wall line 1.
  ASSERT_TRUE(CreaPorta(nullptr, block, 2, group, UnitsAtScale(1), Pt(0, 200), Pt(0, 1000),
                        Pt(500, 200), Pt(600, 1000), false));
  EXPECT_TRUE(SameSegment(LinesOf(group).at(0), {Pt(0, 200), Pt(0, 1000)}));
}

// Fault: a scale so small that lengths overflow, or a non-finite corner, put non-finite
// coordinates into the drawing; now nothing is built and the caller is told.
TEST(DoorBuilders, NonFiniteSizesOrCornersBuildNothing) {
  CPortaDefaults block = PlainDoor();
  block.SpessorePorta = 40;
  block.TipoSguincio = 1;
  const Opening o;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double scale;
    Pt p2;
  };
  for (const Case& c : {Case{1e-306, o.P2()}, Case{1.0, Pt(nan, 1000)}}) {
    SCOPED_TRACE(c.scale);
    PDObject group(kGroupObj);
    EXPECT_FALSE(CreaPorta(nullptr, block, 0, group, UnitsAtScale(c.scale), o.P1(), c.p2, o.P3(),
                           o.P4(), false));
    EXPECT_TRUE(group.GroupList()->empty());
    PDObject jambs(kGroupObj);
    Pt p3 = o.P3();
    Pt p4 = o.P4();
    EXPECT_FALSE(CreaSguincio(nullptr, block, jambs, UnitsAtScale(c.scale), wallLook(), o.P1(),
                              c.p2, p3, p4, 0, false));
    EXPECT_TRUE(jambs.GroupList()->empty());
    EXPECT_EQ(p3, o.P3());
    EXPECT_EQ(p4, o.P4());
  }
}

TEST(DoorBuilders, AtScaleOneIgnoresTheDrawingsScale) {
  CPortaDefaults block = PlainDoor();
  block.TipoMazzetta = 1;
  block.SpessoreMazzetta = 50;
  const Opening o;
  PDObject group(kGroupObj);
  ASSERT_TRUE(
      CreaPorta(nullptr, block, 0, group, UnitsAtScale(50), o.P1(), o.P2(), o.P3(), o.P4(), true));
  EXPECT_TRUE(HasSegment(LinesOf(group), {Pt(250, 250), Pt(250, 950)}));
}

}  // namespace
}  // namespace pdtest
