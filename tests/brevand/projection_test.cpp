// The plan-to-elevation unfolding: feet on the plan base line, signed distances at every plan
// angle, heights and the along offset in the elevation frame.
#include "brevand/projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "brevand/settings.h"
#include "foundation/suite_identity.h"
#include "tests/support/defaults_home.h"

namespace {

constexpr double kPi = std::numbers::pi;
// The near-horizontal plan angle -pi + 1e-9 takes the horizontal branch, off by up to 1e-9 per
// unit of distance.
constexpr double kTolerance = 1e-6;
constexpr double k100 = 283.46456692913387;
constexpr double k50 = 141.73228346456693;

// Plan angles of every quadrant, both ends of the half turn, and angles stored outside it.
constexpr double kPlanAngles[] = {0.0,  0.3,  kPi / 2,  2.0,       kPi,           -kPi + 1e-9,
                                  -0.4, -2.5, -kPi / 2, kPi + 0.1, 2 * kPi + 0.5, -kPi - 0.2};

void expectNear(const PDTPoint<double>& actual, const PDTPoint<double>& expected) {
  EXPECT_NEAR(actual.v, expected.v, kTolerance) << "got " << actual << ", want " << expected;
  EXPECT_NEAR(actual.h, expected.h, kTolerance) << "got " << actual << ", want " << expected;
}

// The point `along` units from b in the direction `angle`, moved `across` at right angles.
PDTPoint<double> planPoint(const PDTPoint<double>& b, double angle, double along, double across) {
  return {b.v + along * std::sin(angle) + across * std::cos(angle),
          b.h + along * std::cos(angle) - across * std::sin(angle)};
}

class ProjectionTest : public testing::Test {
 protected:
  pdtest::DefaultsHome home_;
};

TEST_F(ProjectionTest, DefaultBaseLinesPutTheElevationPointInThePlanPointsColumn) {
  const struct {
    PDTPoint<double> p;
    double height;
  } cases[] = {
      {{0, 0}, 0},
      {{500, 141.73228346456693}, 70},
      {{-30, 900.25}, 283.5},
      {{80, -400}, -12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p << " at " << c.height);
    const PDTPoint<double> foot = PuntoSuLineaBase(c.p);
    EXPECT_EQ(foot.v, k50);
    EXPECT_EQ(foot.h, c.p.h);
    expectNear(GetPtOnProspetto(nullptr, c.p, c.height, 0), {k100 - c.height, c.p.h});
  }
}

TEST_F(ProjectionTest, AFootAtThePlanBasePointMapsToTheElevationBasePoint) {
  const PDTPoint<double> b(210, 95);
  const PDTPoint<double> e(640, 300);
  SetPiantaBasePt(b);
  SetProspettoBasePt(e);
  for (double angle : kPlanAngles) {
    SCOPED_TRACE(angle);
    SetPiantaBaseAngle(angle);
    for (double across : {-60.0, 0.0, 45.0}) {
      expectNear(PuntoSuLineaBase(planPoint(b, angle, 0, across)), b);
      expectNear(GetPtOnProspetto(nullptr, planPoint(b, angle, 0, across), 0, 0), e);
    }
  }
}

// Regression: the sign of the distance compared the two angles without bringing them into one
// turn, so a plan base line near the half turn mirrored every point ahead of its base point.
TEST_F(ProjectionTest, TheSignedDistanceAlongThePlanBaseLineHoldsAtEveryPlanAngle) {
  const PDTPoint<double> b(210, 95);
  const PDTPoint<double> e(640, 300);
  SetPiantaBasePt(b);
  SetProspettoBasePt(e);
  for (double angle : kPlanAngles) {
    SetPiantaBaseAngle(angle);
    for (double along : {-150.0, -20.0, 35.0, 400.0}) {
      for (double across : {-70.0, 0.0, 70.0}) {
        SCOPED_TRACE(testing::Message()
                     << "angle " << angle << " along " << along << " across " << across);
        const PDTPoint<double> p = planPoint(b, angle, along, across);
        expectNear(PuntoSuLineaBase(p), planPoint(b, angle, along, 0));
        expectNear(GetPtOnProspetto(nullptr, p, 25, 0), {e.v - 25, e.h + along});
      }
    }
  }
}

TEST_F(ProjectionTest, APointBehindThePlanBasePointLandsBeforeTheElevationBasePoint) {
  const PDTPoint<double> e = GetProspettoBasePt();
  SetPiantaBaseAngle(kPi / 6);
  const PDTPoint<double> behind = planPoint(GetPiantaBasePt(), kPi / 6, -80, 30);
  const PDTPoint<double> r = GetPtOnProspetto(nullptr, behind, 0, 0);
  EXPECT_NEAR(r.h - e.h, -80, kTolerance);
  EXPECT_NEAR(r.v, e.v, kTolerance);
}

TEST_F(ProjectionTest, ALeftwardPlanBaseLineProjectsAsTheRightwardOneMirrored) {
  const PDTPoint<double> b = GetPiantaBasePt();
  const PDTPoint<double> points[] = {{60, 20}, {300, 141}, {-90, 500}, {141, -250}};
  for (double leftward : {kPi, -kPi + 1e-9}) {
    for (const PDTPoint<double>& p : points) {
      SCOPED_TRACE(testing::Message() << "angle " << leftward << " point " << p);
      SetPiantaBaseAngle(0.0);
      const PDTPoint<double> mirrored(p.v, 2 * b.h - p.h);
      const PDTPoint<double> rightward = GetPtOnProspetto(nullptr, mirrored, 40, 0);
      SetPiantaBaseAngle(leftward);
      expectNear(GetPtOnProspetto(nullptr, p, 40, 0), rightward);
    }
  }
}

TEST_F(ProjectionTest, ANearlyHorizontalPlanBaseLineKeepsThePlanColumnExactly) {
  SetPiantaBasePt({100.125, 50});
  SetPiantaBaseAngle(1e-9);  // the direction step rises by less than the tolerance
  const PDTPoint<double> foot = PuntoSuLineaBase({733.3, 401.7});
  EXPECT_EQ(foot.v, 100.125);
  EXPECT_EQ(foot.h, 401.7);
}

TEST_F(ProjectionTest, AlongRunsWithTheElevationBaseLine) {
  const PDTPoint<double> p(500, 400);
  for (double along : {-35.0, 0.0, 120.5}) {
    SCOPED_TRACE(along);
    const PDTPoint<double> base = GetPtOnProspetto(nullptr, p, 30, 0);
    expectNear(GetPtOnProspetto(nullptr, p, 30, along), {base.v, base.h + along});
  }
}

TEST_F(ProjectionTest, HeightAndAlongTurnWithTheElevationBaseLineAsOneFrame) {
  const PDTPoint<double> e(640, 300);
  SetProspettoBasePt(e);
  SetProspettoBaseAngle(kPi / 2);
  const PDTPoint<double> p(500, 400);
  const double s = p.h - GetPiantaBasePt().h;
  const struct {
    double height;
    double along;
  } cases[] = {{0, 0}, {50, 0}, {0, 20}, {35, -15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "height " << c.height << " along " << c.along);
    // A quarter turn clockwise on screen takes the base line's direction downward and the
    // height direction rightward.
    expectNear(GetPtOnProspetto(nullptr, p, c.height, c.along),
               {e.v + s + c.along, e.h + c.height});
  }
}

// Regression: a base point key holding something other than the host's point dictionary must
// leave every tool projecting through the default base points, never failing.
TEST_F(ProjectionTest, DamagedBasePointsProjectThroughTheDefaultBasePoints) {
  kit::UserDefaults domain(suite::kSharedDefaultsDomain);
  const PDTPoint<double> p(500, 400);
  const PDTPoint<double> expected = GetPtOnProspetto(nullptr, p, 30, 5);
  const kit::Value damaged[] = {
      kit::Value("141,141"),
      kit::Value(7.5),
      kit::Value(kit::Value::Dictionary{{"v", kit::Value(1.0)}}),
  };
  for (const char* key : {"ZTK-BV-BasePt", "ZTK-BV-ProspettoPt"}) {
    for (const kit::Value& value : damaged) {
      SCOPED_TRACE(testing::Message() << key << " holding " << value.description());
      ASSERT_TRUE(domain.setObject(value, key));
      EXPECT_EQ(PuntoSuLineaBase(p), PDTPoint<double>(k50, p.h));
      EXPECT_EQ(GetPtOnProspetto(nullptr, p, 30, 5), expected);
    }
  }
}

TEST_F(ProjectionTest, TheReferenceLineRunsFromThePointToItsFoot) {
  SetPiantaBaseAngle(0.7);
  const PDTPoint<double> p(420, -35);
  const PDTLine<double> reference = GetReferenceLine(p);
  EXPECT_EQ(reference.first, p);
  EXPECT_EQ(reference.second, PuntoSuLineaBase(p));
}

TEST_F(ProjectionTest, TheBaseLinesAreReadAnewOnEveryCall) {
  const PDTPoint<double> p(500, 400);
  const PDTPoint<double> before = GetPtOnProspetto(nullptr, p, 0, 0);
  SetProspettoBasePt({GetProspettoBasePt().v + 100, GetProspettoBasePt().h});
  expectNear(GetPtOnProspetto(nullptr, p, 0, 0), {before.v + 100, before.h});
}

}  // namespace
