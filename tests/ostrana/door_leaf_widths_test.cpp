// How two door leaves share an opening: equal when the jambs were placed by clicks, the stored
// fixed widths at the jambs the quadrant names, and each pocket recess as deep as the leaf that
// slides into it. Doors are drawn closed, so every leaf lies on the wall's middle line.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "ostrana/builders/door_symbol.h"
#include "tests/ostrana/opening_fixture.h"

namespace pdtest {
namespace {

using Span = std::pair<double, double>;  // from, to along the wall (h before the turn)

constexpr double kNear = 1e-6;

// The leaves of a closed door, each as its span along the wall, in order along it. Only the
// leaves lie on the wall's middle line: jamb, reveal and sill lines cross it or run on a face.
std::vector<Span> LeavesAlong(const PDObject& group, const Opening& o) {
  std::vector<Span> spans;
  for (const PDTLine<double>& l : LinesOf(group)) {
    if (std::abs(o.TowardWall2(l.first)) < kNear && std::abs(o.TowardWall2(l.second)) < kNear) {
      spans.push_back(std::minmax(o.Along(l.first), o.Along(l.second)));
    }
  }
  std::sort(spans.begin(), spans.end());
  return spans;
}

void ExpectSpans(const std::vector<Span>& actual, const std::vector<Span>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].first, expected[i].first, kNear) << "leaf " << i;
    EXPECT_NEAR(actual[i].second, expected[i].second, kNear) << "leaf " << i;
  }
}

PDObject DoorGroup(const CPortaDefaults& block, int quadrant, const Opening& o) {
  PDObject group(kGroupObj);
  EXPECT_TRUE(CreaPorta(nullptr, block, quadrant, group, UnitsAtScale(1), o.P1(), o.P2(), o.P3(),
                        o.P4(), false));
  return group;
}

PDObject JambGroup(const CPortaDefaults& block, int quadrant, const Opening& o) {
  PDObject group(kGroupObj);
  Pt p3 = o.P3();
  Pt p4 = o.P4();
  EXPECT_TRUE(CreaSguincio(nullptr, block, group, UnitsAtScale(1), PDAttributeRec(), o.P1(), o.P2(),
                           p3, p4, quadrant, false));
  return group;
}

// The openings each case is drawn in: wall line 2 on either side, the wall square or turned.
std::vector<Opening> Walls(double width) {
  std::vector<Opening> walls;
  for (double side : {+1.0, -1.0}) {
    for (double turn : {0.0, 0.5, -2.5}) {
      walls.push_back(Opening{side, 500.0, turn, width});
    }
  }
  return walls;
}

// Fault: placed by clicks, each leaf was half the opening, while the band the leaves fill is the
// opening less a rebate at each jamb: a 1200 two-leaf door with a 60 reveal got leaves of 600 and
// 480 meeting off centre.
TEST(DoorLeafWidths, TwoLeavesPlacedByClicksAreEqualAndMeetAtTheMiddle) {
  // The opening runs from 200 to 1400; the rebates leave 260 to 1340, whose middle is 800.
  struct Case {
    int kind;
    std::vector<Span> leaves;
  };
  const Case cases[] = {
      {1, {{260, 800}, {800, 1340}}},
      {2, {{260, 530}, {530, 800}, {800, 1070}, {1070, 1340}}},  // two halves per leaf
  };
  for (const Case& c : cases) {
    for (const Opening& o : Walls(1200)) {
      for (int quadrant = 0; quadrant < 4; ++quadrant) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " side " << o.side << " turn "
                                        << o.turn << " quadrant " << quadrant);
        CPortaDefaults block = PlainDoor();
        block.TipoPorta = c.kind;
        block.NumAnte = 2;
        block.TipoInserimento = 0;
        block.Larghezza1 = 1500;  // stored for fixed insertion: not read here
        block.Larghezza2 = 100;
        block.TipoMazzetta = 1;
        block.SpessoreMazzetta = 60;
        ExpectSpans(LeavesAlong(DoorGroup(block, quadrant, o), o), c.leaves);
      }
    }
  }
}

// Swapping which leaf takes Larghezza1 at the split went unnoticed while every case had leaves
// of one width. The leaf of Larghezza1 (600) hinges at the jamb the quadrant names: p1 for 0 and
// 2, p2 for 1 and 3; the opening of 900 runs from 200 to 1100.
TEST(DoorLeafWidths, FixedWidthsPutTheFirstLeafAtTheJambTheQuadrantNames) {
  for (int kind : {1, 2, 3}) {
    for (const Opening& o : Walls(900)) {
      for (int quadrant = 0; quadrant < 4; ++quadrant) {
        SCOPED_TRACE(testing::Message() << "kind " << kind << " side " << o.side << " turn "
                                        << o.turn << " quadrant " << quadrant);
        CPortaDefaults block = PlainDoor();
        block.TipoPorta = kind;
        block.NumAnte = 2;
        block.TipoInserimento = 1;
        block.Larghezza1 = 600;
        block.Larghezza2 = 300;
        const double a = quadrant % 2 == 0 ? 600 : 300;  // the leaf at p1
        const double b = 900 - a;                        // the leaf at p2
        const double x = 200 + a;
        std::vector<Span> expected;
        if (kind == 1) {
          expected = {{200, x}, {x, 1100}};
        } else if (kind == 2) {
          expected = {{200, 200 + a / 2}, {200 + a / 2, x}, {x, x + b / 2}, {x + b / 2, 1100}};
        } else {
          // Each pocket leaf slides two thirds of its own width into the wall.
          expected = {{200 - 2 * a / 3, x - 2 * a / 3}, {x + 2 * b / 3, 1100 + 2 * b / 3}};
        }
        ExpectSpans(LeavesAlong(DoorGroup(block, quadrant, o), o), expected);
      }
    }
  }
}

// Fault: placed by clicks in quadrants 1 and 3, the recesses were sized from the stored fixed
// widths scaled to the opening while the leaves were halves: with 1500 and 100 stored, the leaf
// at p1 ran through solid wall far past its shallow recess.
TEST(DoorLeafWidths, EachPocketRecessIsAsDeepAsTheLeafThatSlidesIntoIt) {
  struct Mode {
    const char* what;
    int insertion;
    double larghezza1, larghezza2;
  };
  // The opening is 900 wide; a fixed width places it at the sum of the two widths.
  const Mode modes[] = {{"clicks", 0, 1500, 100}, {"fixed", 1, 600, 300}};
  for (const Mode& mode : modes) {
    for (int leaves : {1, 2}) {
      for (double rebate : {0.0, 60.0}) {
        for (const Opening& o : Walls(900)) {
          for (int quadrant = 0; quadrant < 4; ++quadrant) {
            SCOPED_TRACE(testing::Message()
                         << mode.what << " leaves " << leaves << " rebate " << rebate << " side "
                         << o.side << " turn " << o.turn << " quadrant " << quadrant);
            CPortaDefaults block = PlainDoor();
            block.TipoPorta = 3;
            block.NumAnte = leaves;
            block.TipoInserimento = mode.insertion;
            block.Larghezza1 = mode.larghezza1;
            block.Larghezza2 = mode.larghezza2;
            block.TipoMazzetta = rebate > 0 ? 1 : 0;
            block.SpessoreMazzetta = rebate;
            const std::vector<Span> spans = LeavesAlong(DoorGroup(block, quadrant, o), o);
            ASSERT_EQ(spans.size(), size_t(leaves));
            // The leaf that slides past each jamb, if any (one leaf: the jamb it hinges at).
            const bool oneAtP2 = leaves == 1 && quadrant % 2 == 1;
            const Span* intoP1 = oneAtP2 ? nullptr : &spans.front();
            const Span* intoP2 = leaves == 2 || oneAtP2 ? &spans.back() : nullptr;

            double least = 1e300;
            double most = -1e300;
            for (const PDTLine<double>& l : LinesOf(JambGroup(block, quadrant, o))) {
              least = std::min({least, o.Along(l.first), o.Along(l.second)});
              most = std::max({most, o.Along(l.first), o.Along(l.second)});
            }
            const double depthP1 = 200 - least;
            const double depthP2 = most - 1100;
            EXPECT_NEAR(depthP1, intoP1 ? intoP1->second - intoP1->first : 0.0, kNear);
            EXPECT_NEAR(depthP2, intoP2 ? intoP2->second - intoP2->first : 0.0, kNear);
            if (intoP1 != nullptr) {
              EXPECT_GE(intoP1->first, least - kNear) << "the leaf stays within its recess";
            }
            if (intoP2 != nullptr) {
              EXPECT_LE(intoP2->second, most + kNear) << "the leaf stays within its recess";
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace pdtest
