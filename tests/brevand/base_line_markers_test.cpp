// The base-line markers: their pieces and sizes at every zoom, the feedback and real forms, and
// the canvas guide across the active drawing's canvas.
#include "brevand/base_line_markers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "brevand/settings.h"
#include "host/sdk/drawing.h"
#include "host/sdk/palette.h"
#include "tests/support/defaults_home.h"

namespace {

// Geometry comparisons allow this much error, since the expected points go through sin and cos
// just as the drawn ones do.
constexpr double kPi = std::numbers::pi;
constexpr double kTolerance = 1e-9;

using Marker = PDObject (*)(PDDB*, PDTPoint<double>, double, double, bool);

// One row per marker function, with the colour and the unturned outline that the tests below
// expect from it.
struct MarkerKind {
  const char* name;
  Marker draw;
  // The expected pen colour of the feedback form and of the guide, and the expected fill colour of
  // the real form.
  RGBColor colour;
  // The outline's offsets (dh, dv) from the base point at zoom 1, before the turn.
  std::vector<std::pair<double, double>> outline;
};

const double kDiamond = 6.013191525050955;
const double kSquare = 4.251968503937007;

// The plan outline is a diamond with its corners at ±kDiamond on each axis. The elevation outline
// is a square with its corners at ±kSquare. Both repeat the first point at the end, so their point
// counts are 5.
const MarkerKind kMarkers[] = {
    {"plan",
     DrawPiantaBaseLine,
     {0, 65535, 0},
     {{kDiamond, 0}, {0, -kDiamond}, {-kDiamond, 0}, {0, kDiamond}, {kDiamond, 0}}},
    {"elevation",
     DrawProspettoBaseLine,
     {65535, 0, 0},
     {{-kSquare, -kSquare},
      {kSquare, -kSquare},
      {kSquare, kSquare},
      {-kSquare, kSquare},
      {-kSquare, -kSquare}}},
};

// Points are compared coordinate by coordinate, v first and then h, each within kTolerance.
void expectNear(const PDTPoint<double>& actual, const PDTPoint<double>& expected) {
  EXPECT_NEAR(actual.v, expected.v, kTolerance) << "got " << actual << ", want " << expected;
  EXPECT_NEAR(actual.h, expected.h, kTolerance) << "got " << actual << ", want " << expected;
}

// base + (dh, dv) turned by angle about base.
PDTPoint<double> turned(const PDTPoint<double>& base, double dh, double dv, double angle) {
  // Points are built v first. At angle 0, (dh, dv) lands at (base.v + dv, base.h + dh). At angle
  // π/2, dh = 10 moves the point to (base.v + 10, base.h), so positive angles turn the base line's
  // direction down the screen.
  return {base.v + dh * std::sin(angle) + dv * std::cos(angle),
          base.h + dh * std::cos(angle) - dv * std::sin(angle)};
}

const PDObject& child(const PDObject& group, size_t i) {
  return (*group.GroupList())[i];
}

class BaseLineMarkersTest : public testing::Test {
 protected:
  // Both the active drawing window and the current tool are global. They are cleared before and
  // after each test so that one test's canvas or tool cannot reach the next.
  BaseLineMarkersTest() { SetActiveDrawingWindow(nullptr); }
  ~BaseLineMarkersTest() override {
    SetActiveDrawingWindow(nullptr);
    PDToolPalette::SetCurrentTool(nullptr);
  }

  // Makes db_ the active drawing with the canvas from (0, 0) to (1000, 600).
  void activateCanvas() {
    // The rectangle is passed left, top, right, bottom. So h runs 0 to 1000 and v runs 0 to 600.
    db_.SetCanvasRect(PDTRect<double>(0, 0, 1000, 600));
    SetActiveDrawingWindow(&db_);
  }

  pdtest::DefaultsHome home_;
  PDDB db_;
};

// Every offset is divided by the zoom, so the marker keeps one size on screen. At zoom 2 each
// diamond corner sits kDiamond / 2 from the base.
TEST_F(BaseLineMarkersTest, AMarkerIsTheOutlineTheShaftAndTwoBarbsSizedByTheZoom) {
  const PDTPoint<double> base(200, 300);
  for (const MarkerKind& kind : kMarkers) {
    for (double angle : {0.0, 0.7, kPi / 2, kPi, -2.2}) {
      for (double zoom : {1.0, 2.0, 0.5}) {
        SCOPED_TRACE(testing::Message() << kind.name << " angle " << angle << " zoom " << zoom);
        const PDObject marker = kind.draw(&db_, base, angle, zoom, false);
        ASSERT_EQ(marker.ObjectType(), kGroupObj);
        // The group holds, in order, the outline, the shaft, and the two barbs. Passing db_
        // without an active drawing window adds no guide.
        ASSERT_EQ(marker.GroupList()->size(), 4u);

        const PDObject& outline = child(marker, 0);
        EXPECT_EQ(outline.ObjectType(), kPolyObj);
        EXPECT_TRUE(outline.Closed());
        ASSERT_EQ(outline.PolygonRef().size(), kind.outline.size());
        for (size_t i = 0; i < kind.outline.size(); ++i) {
          const auto [dh, dv] = kind.outline[i];
          expectNear(outline.PolygonRef().GetPoint(i), turned(base, dh / zoom, dv / zoom, angle));
        }

        // The shaft runs from the base to a tip that lies along the turned base-line direction.
        const PDTPoint<double> tip = turned(base, 283.46456692913387 / zoom, 0, angle);
        const PDObject& shaft = child(marker, 1);
        EXPECT_EQ(shaft.ObjectType(), kLineObj);
        expectNear(shaft.Line().first, base);
        expectNear(shaft.Line().second, tip);
        for (size_t barb = 0; barb < 2; ++barb) {
          const double side = barb == 0 ? -1.0 : 1.0;
          const PDTLine<double> line = child(marker, 2 + barb).Line();
          expectNear(line.first, tip);
          // Each barb runs from the tip back along the shaft, and out to one side.
          expectNear(line.second, turned(tip, -8.503937007874015 / zoom,
                                         side * 4.251968503937007 / zoom, angle));
        }
      }
    }
  }
}

TEST_F(BaseLineMarkersTest, TheFeedbackFormHasTheSettingsPenAndNoFill) {
  for (const MarkerKind& kind : kMarkers) {
    SCOPED_TRACE(kind.name);
    const PDObject marker = kind.draw(&db_, {10, 10}, 0, 2, false);
    for (const PDObject& piece : *marker.GroupList()) {
      EXPECT_EQ(piece.Attributes().penColor, PDColor(kind.colour));
      EXPECT_EQ(piece.Attributes().penWidth, 2.0);  // the default width 4 at zoom 2
      EXPECT_EQ(piece.Attributes().penAlpha, 0.5);
      EXPECT_TRUE(piece.Attributes().fillPattern.IsNone());
    }
  }
  // The pen width is the setting divided by the zoom, so 6 at zoom 4 gives 1.5. The alpha is taken
  // from the setting as it stands.
  SetSpessoreLineeBase(6);
  SetTransparentBaseLineValue(0.25);
  const PDObject marker = DrawPiantaBaseLine(&db_, {10, 10}, 0, 4, false);
  EXPECT_EQ(child(marker, 1).Attributes().penWidth, 1.5);
  EXPECT_EQ(child(marker, 1).Attributes().penAlpha, 0.25);
}

TEST_F(BaseLineMarkersTest, TheRealFormHasTheToolsPenASolidFillAndNoGuide) {
  PDAttributeRec toolLook;
  toolLook.penColor = PDColor(0.0, 0.0, 1.0);
  toolLook.penWidth = 3.0;
  PDToolAttr attributes;
  attributes.SetAttributes(toolLook);
  // The real form takes its pen from the current tool's attributes rather than from the settings.
  PDToolPalette::SetCurrentTool(
      std::make_shared<PDToolPaletteItem>("tool", PDToolID("6F2C1A90-4B7E-4D3A-A001-000000000001"),
                                          kPDDrawingToolType, 0u, attributes));
  // A canvas is active, yet the real form still has only four pieces, so it never adds a guide.
  activateCanvas();
  for (const MarkerKind& kind : kMarkers) {
    SCOPED_TRACE(kind.name);
    const PDObject marker = kind.draw(&db_, {300, 500}, 0, 1, true);
    ASSERT_EQ(marker.GroupList()->size(), 4u);
    for (const PDObject& piece : *marker.GroupList()) {
      EXPECT_EQ(piece.Attributes().penColor, toolLook.penColor);
      EXPECT_EQ(piece.Attributes().penWidth, 3.0);
    }
    EXPECT_EQ(child(marker, 0).Attributes().fillColor, PDColor(kind.colour));
    EXPECT_EQ(child(marker, 0).Attributes().fillPattern, kBlackPat());
  }
}

TEST_F(BaseLineMarkersTest, AHorizontalBaseLineGuideRunsFromTheRightEdgeToTheLeftEdge) {
  activateCanvas();
  for (const MarkerKind& kind : kMarkers) {
    for (double angle : {0.0, kPi}) {
      SCOPED_TRACE(testing::Message() << kind.name << " angle " << angle);
      // No database is passed here. The guide's canvas comes from the active drawing window, and
      // the guide is the fifth piece.
      const PDObject marker = kind.draw(nullptr, {300, 400}, angle, 2, false);
      ASSERT_EQ(marker.GroupList()->size(), 5u);
      const PDObject& guide = child(marker, 4);
      // At angle 0 and at angle π the guide runs the same way, from h = 1000 to h = 0 along the
      // base's v.
      EXPECT_EQ(guide.Line(), PDTLine<double>({300, 1000}, {300, 0}));
      EXPECT_EQ(guide.Attributes().penWidth, 0.5);
      EXPECT_EQ(guide.Attributes().penColor, PDColor(kind.colour));
    }
  }
}

// Regression: the guide's ends were taken from all four slots, found or not; a carrier entering
// at a corner also ended the guide at that same corner.
TEST_F(BaseLineMarkersTest, TheGuideJoinsTwoDistinctCrossingsOnTheCanvas) {
  activateCanvas();
  // At 3π/4 the carrier is v + h = 1000. It meets the top edge and the right edge at the same
  // corner (0, 1000), and the bottom edge at (600, 400). The guide must join the two distinct
  // points.
  const PDTLine<double> guide =
      child(DrawPiantaBaseLine(nullptr, {200, 800}, 3 * kPi / 4, 1, false), 4).Line();
  expectNear(guide.first, {0, 1000});
  expectNear(guide.second, {600, 400});
}

TEST_F(BaseLineMarkersTest, FewerThanTwoCrossingsOnTheCanvasGiveNoGuide) {
  activateCanvas();
  // Each line either misses the canvas or touches it at one corner only. Angle -π/4 gives the line
  // v + h = 0 or v + h = 1600.
  const struct {
    const char* what;
    PDTPoint<double> base;
    double angle;
  } cases[] = {
      {"above the canvas", {-50, 400}, 0},
      {"left of the canvas", {300, -20}, kPi / 2},
      {"through the top-left corner only", {0, 0}, -kPi / 4},
      {"through the bottom-right corner only", {650, 950}, -kPi / 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DrawPiantaBaseLine(nullptr, c.base, c.angle, 1, false).GroupList()->size(), 4u);
  }
}

TEST_F(BaseLineMarkersTest, WithoutAnActiveDrawingWindowThereIsNoGuide) {
  // No activateCanvas here, so there is no active drawing window and no guide, even with db_
  // passed.
  EXPECT_EQ(DrawProspettoBaseLine(&db_, {300, 400}, 0, 1, false).GroupList()->size(), 4u);
}

TEST_F(BaseLineMarkersTest, TheShortFormsDrawTheStoredBaseLines) {
  // The two-argument forms read these stored points and angles, so their outlines and shafts must
  // equal the explicit calls.
  SetPiantaBasePt({50, 60});
  SetPiantaBaseAngle(0.5);
  SetProspettoBasePt({400, 70});
  SetProspettoBaseAngle(-0.25);
  const struct {
    PDObject shortForm;
    PDObject longForm;
  } cases[] = {
      {DrawPiantaBaseLine(&db_, 1.5, false), DrawPiantaBaseLine(&db_, {50, 60}, 0.5, 1.5, false)},
      {DrawProspettoBaseLine(&db_, 1.5, true),
       DrawProspettoBaseLine(&db_, {400, 70}, -0.25, 1.5, true)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(child(c.shortForm, 0).PolygonRef()->Points(),
              child(c.longForm, 0).PolygonRef()->Points());
    EXPECT_EQ(child(c.shortForm, 1).Line(), child(c.longForm, 1).Line());
  }
}

TEST_F(BaseLineMarkersTest, AZoomThatIsNoPositiveNumberDrawsAtZoomOne) {
  const PDObject atOne = DrawPiantaBaseLine(&db_, {100, 100}, 0.3, 1, false);
  // Zero, negative and NaN zooms must give the zoom-1 shaft, and the unscaled default pen width of
  // 4.
  for (double zoom : {0.0, -2.0, std::nan("")}) {
    SCOPED_TRACE(zoom);
    const PDObject marker = DrawPiantaBaseLine(&db_, {100, 100}, 0.3, zoom, false);
    EXPECT_EQ(child(marker, 1).Line(), child(atOne, 1).Line());
    EXPECT_EQ(child(marker, 1).Attributes().penWidth, 4.0);
  }
}

}  // namespace
