// The ruler of a measured distance: tick places and kinds, grids that give no ruler, tick guides
// along the measured direction and the tip with the length; and the grid rounding beside it.
#include "ostrana/ruler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "foundation/finite_shape.h"
#include "host/sdk/drawing.h"
#include "ostrana/grid_rounding.h"
#include "tests/support/geometry_expect.h"

namespace {

using Pt = PDTPoint<double>;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The places of the ticks of one half-length, in order.
std::vector<double> placesOf(const std::vector<RulerTick>& ticks, double half) {
  std::vector<double> places;
  for (const RulerTick& tick : ticks) {
    if (tick.halfLength == half) {
      places.push_back(tick.x);
    }
  }
  return places;
}

TEST(RulerTicks, DecimalGridOfTenOverTwoHundredFifty) {
  const std::vector<RulerTick> ticks = RulerTicks(250, 10, 10);
  EXPECT_EQ(placesOf(ticks, kMajorTickHalf), (std::vector<double>{0, 100, 200}));
  EXPECT_EQ(placesOf(ticks, kMediumTickHalf), (std::vector<double>{50, 150, 250}));
  std::vector<double> minors{0};
  for (const double start : {0, 50, 100, 150, 200}) {
    for (int i = 1; i <= 4; ++i) {
      minors.push_back(start + 10 * i);
    }
  }
  EXPECT_EQ(placesOf(ticks, kMinorTickHalf), minors);
  EXPECT_EQ(ticks.size(), 3u + 3u + minors.size());
}

TEST(RulerTicks, AFineGridHasOnlyMajors) {
  const std::vector<RulerTick> ticks = RulerTicks(10, 0.4, 10);
  EXPECT_EQ(placesOf(ticks, kMajorTickHalf), (std::vector<double>{0, 4, 8}));
  EXPECT_EQ(ticks.size(), 3u);
}

TEST(RulerTicks, FractionalUnitsDivideEachIntervalIntoEightSteps) {
  const std::vector<RulerTick> ticks = RulerTicks(100, 10, 8);
  EXPECT_EQ(placesOf(ticks, kMajorTickHalf), (std::vector<double>{0, 100}));
  EXPECT_EQ(placesOf(ticks, kMediumTickHalf), (std::vector<double>{50}));
  EXPECT_EQ(placesOf(ticks, kMinorTickHalf),
            (std::vector<double>{0, 12.5, 25, 37.5, 62.5, 75, 87.5}));
}

// Regression: the tick loop never ended for a grid of zero, a negative or −∞ grid, and NaN or +∞
// rounded to NaN; such a grid now gives no ruler (and no rounding).
TEST(RulerTicks, AGridThatIsNotAPositiveNumberGivesNoRuler) {
  for (const double g : {0.0, -0.0, -10.0, -kInf, kInf, kNaN}) {
    EXPECT_TRUE(RulerTicks(250, g, 10).empty()) << g;
    EXPECT_FALSE(UsableGridStep(g)) << g;
    EXPECT_EQ(GridRound(123, g), 123) << g;
  }
  EXPECT_TRUE(RulerTicks(kInf, 10, 10).empty());
  EXPECT_TRUE(RulerTicks(kNaN, 10, 10).empty());
}

// Regression: a grid so fine that the step is lost against the position never ended the loop;
// each kind of tick now stops at kMaxRulerTicks, and a step that overflows stops at once.
TEST(RulerTicks, AGridFarTooFineOrCoarseForTheLengthEndsTheLoop) {
  struct Case {
    double len;
    double g;
  } const cases[] = {{1e6, 1e-300}, {1e20, 1e-3}, {1e300, 1}, {1e6, 4.9e-324}};
  for (const Case& c : cases) {
    const std::vector<RulerTick> ticks = RulerTicks(c.len, c.g, 10);
    EXPECT_LE(placesOf(ticks, kMajorTickHalf).size(), std::size_t(kMaxRulerTicks)) << c.g;
    EXPECT_LE(ticks.size(), 3u * kMaxRulerTicks) << c.g;
  }
  const std::vector<RulerTick> coarse = RulerTicks(250, 1e308, 10);
  EXPECT_EQ(placesOf(coarse, kMajorTickHalf), (std::vector<double>{0}));
  for (const RulerTick& tick : coarse) {
    EXPECT_TRUE(std::isfinite(tick.x));
  }
}

TEST(GridRound, RoundsHalvesAwayFromZero) {
  struct Case {
    double x;
    double g;
    double rounded;
  } const cases[] = {
      {123, 10, 120},  {125, 10, 130},         {-125, 10, -130}, {-123, 10, -120},
      {0, 10, 0},      {124.999, 10, 120},     {4.9, 2.5, 5},    {1e300, 10, 1e300},
      {1e-320, 10, 0}, {1e300, 1e-300, 1e300},  // a quotient beyond any integer: no rounding
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GridRound(c.x, c.g), c.rounded) << c.x << " on " << c.g;
  }
}

class MostraDistanzaTest : public testing::Test {
 protected:
  MostraDistanzaTest() {
    PDUnitRecord units(PDUnitSystem::kMillimetres);
    units.SetGridSize(100, 10);  // g = 10
    db_.SetEffectiveUnits(units);
    tool_.setDB(&db_);
  }

  PDDB db_;
  CPDDrawingToolDelegate delegate_;
  CPDDrawingTool tool_{&delegate_};
  PDObjectList list_;
};

TEST_F(MostraDistanzaTest, TicksStandAcrossTheMeasuredDirection) {
  // Downward from (10, 20): the ruler's +h turns a quarter clockwise into +v.
  MostraDistanza(&tool_, list_, Pt(10, 20), Pt(260, 20), Pt(0, 0));
  const std::vector<RulerTick> ticks = RulerTicks(250, 10, 10);
  ASSERT_EQ(tool_.constructionLines().size(), ticks.size());
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    const PDTLine<double>& guide = tool_.constructionLines()[i].Line();
    pdtest::ExpectNear(guide.first, Pt(10 + ticks[i].x, 20 + ticks[i].halfLength));
    pdtest::ExpectNear(guide.second, Pt(10 + ticks[i].x, 20 - ticks[i].halfLength));
  }
}

TEST_F(MostraDistanzaTest, TheTipShowsTheLengthUpAndRightOfItsPlace) {
  db_.SetZoom(2);
  MostraDistanza(&tool_, list_, Pt(0, 0), Pt(0, 250), Pt(300, 400));
  ASSERT_EQ(list_.size(), 2u);
  const PDObject& text = list_[1];
  EXPECT_EQ(text.TextData().Text(), UnitsToString(db_.EffectiveUnits(), 250));
  // The text's bottom-left corner sits 20 screen points right of and above the tip's place.
  EXPECT_NEAR(text.Bounds(nullptr).left, 400 + 10, 1e-9);
  EXPECT_NEAR(text.Bounds(nullptr).bottom, 300 - 10, 1e-9);
}

// Pins the tip of a fixed window 1e308 wide, which showed "inf mm" in a box of NaN corners: a
// huge length shows its digits, and a tip whose box overflows is not shown at all.
TEST_F(MostraDistanzaTest, AHugeLengthsTipIsFiniteOrNotShown) {
  const struct {
    Pt to;
    Pt tipAt;
    bool shown;
  } cases[] = {
      {Pt(0, 1e308), Pt(300, 400), true},
      {Pt(0, 1e308), Pt(0, std::numeric_limits<double>::infinity()), false},
      {Pt(0, 250), Pt(std::nan(""), 0), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to.h);
    PDObjectList list;
    MostraDistanza(&tool_, list, Pt(0, 0), c.to, c.tipAt);
    ASSERT_EQ(list.size(), c.shown ? 2u : 0u);
    for (const PDObject& object : list) {
      EXPECT_TRUE(IsFiniteShape(object));
    }
    if (c.shown) {
      EXPECT_EQ(list[1].TextData().Text().find("inf"), std::string::npos);
    }
  }
}

TEST_F(MostraDistanzaTest, FractionalUnitsRuleInEighths) {
  PDUnitRecord units(PDUnitSystem::kInches);
  units.SetGridSize(90, 10);  // g = 9: a major interval of 90, minor steps of 11.25
  db_.SetEffectiveUnits(units);
  MostraDistanza(&tool_, list_, Pt(0, 0), Pt(0, 90), Pt(0, 0));
  std::vector<double> places;
  for (const PDConstructionLine& guide : tool_.constructionLines()) {
    if (guide.Line().Length() == 2 * kMinorTickHalf) {
      places.push_back(guide.Line().first.h);
    }
  }
  EXPECT_EQ(places, (std::vector<double>{0, 11.25, 22.5, 33.75, 56.25, 67.5, 78.75}));
}

TEST_F(MostraDistanzaTest, WithoutADrawingNothingIsShown) {
  tool_.setDB(nullptr);
  SetActiveDrawingWindow(nullptr);
  MostraDistanza(&tool_, list_, Pt(0, 0), Pt(0, 250), Pt(0, 0));
  MostraDistanza(nullptr, list_, Pt(0, 0), Pt(0, 250), Pt(0, 0));
  EXPECT_TRUE(tool_.constructionLines().empty());
  EXPECT_TRUE(list_.empty());
}

}  // namespace
