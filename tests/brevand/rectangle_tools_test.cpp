// The rectangle tools' geometry: width from two clicks or typed and placed by an anchor, the drag
// factor of the fixed-size tools, rounded corners, guides, on default and turned base lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <type_traits>
#include <vector>

#include "brevand/settings.h"
#include "brevand/tools/rectangle_tools.h"
#include "host/kit/cursor.h"
#include "tests/brevand/base_lines.h"
#include "tests/brevand/tool_run.h"

namespace pdtest {
namespace {

// Base lines with the name the failure messages give them.
struct NamedBaseLines : BaseLines {
  // Added to every failure message of the cases run on these base lines, so a failure names which
  // pair of base lines broke.
  const char* what;
};

const NamedBaseLines kDefault{kDefaultBaseLines, "default base lines"};
// Only the elevation base line turns here, a quarter turn, while the plan base line keeps angle 0.
const NamedBaseLines kUpright{{PDTPoint<double>(141.73228346456693, 141.73228346456693), 0.0,
                               PDTPoint<double>(400, 90), std::numbers::pi / 2},
                              "elevation base line at pi/2"};
// Neither base line has angle 0 here, so no projected side lines up with the screen axes.
const NamedBaseLines kTurned{{PDTPoint<double>(50, 60), std::numbers::pi / 3,
                              PDTPoint<double>(500, 80), -std::numbers::pi / 6},
                             "both base lines turned"};

// The four corners of a rectangle in the elevation: heights from `bottom` to `bottom + height`
// above the base line, from `start` to `start + width` along it, all measured from plan point p.
std::vector<PDTPoint<double>> elevationCorners(const BaseLines& bases, const PDTPoint<double>& p,
                                               double bottom, double height, double start,
                                               double width) {
  // proj takes the height above the base line and then the distance along it. The order of the
  // four corners does not matter, because expectCorners only looks each one up among the drawn
  // corners.
  return {bases.proj(p, bottom, start), bases.proj(p, bottom, start + width),
          bases.proj(p, bottom + height, start + width), bases.proj(p, bottom + height, start)};
}

// The corners of the object as drawn: its unrotated rectangle turned about its middle.
std::vector<PDTPoint<double>> drawnCorners(const PDObject& object) {
  const PDTRect<double> r = object.UnRtRect();
  std::vector<PDTPoint<double>> corners = {r.TopLeft(), r.TopRight(), r.BottomRight(),
                                           r.BottomLeft()};
  for (PDTPoint<double>& corner : corners) {
    // Turning each corner about the middle gives where it lies on screen. With rotation 0 the
    // corners stay where UnRtRect puts them.
    corner.Rotate(object.Rotation(), r.MidPt());
  }
  return corners;
}

// Every expected corner is one of the drawn corners, and the sides have the expected lengths.
void expectCorners(const PDObject& object, const std::vector<PDTPoint<double>>& expected,
                   double width, double height, const std::string& what) {
  // The absolute value lets callers pass a signed width. For example, a drag against the plan base
  // line passes -120, and the rectangle is checked as 120 wide.
  EXPECT_NEAR(object.UnRtRect().Width(), std::abs(width), kTolerance) << what;
  EXPECT_NEAR(object.UnRtRect().Height(), std::abs(height), kTolerance) << what;
  const std::vector<PDTPoint<double>> drawn = drawnCorners(object);
  for (const PDTPoint<double>& corner : expected) {
    bool found = false;
    for (const PDTPoint<double>& d : drawn) {
      // A match with any drawn corner counts, so two expected corners may share one drawn corner.
      // This happens when the width is about zero, as in the right-angle drag case.
      found =
          found || (std::abs(d.v - corner.v) < kTolerance && std::abs(d.h - corner.h) < kTolerance);
    }
    // A single missing corner fails the check even when both side lengths match, so a rectangle of
    // the right size in the wrong place is caught.
    EXPECT_TRUE(found) << what << ": no drawn corner at " << corner;
  }
}

class RectangleToolsTest : public ToolTest {
 protected:
  // Runs the tool over p0 and p1 (a drag for the fixed-size tools, else two clicks) and returns
  // its one committed object.
  template <class Delegate>
  PDObject commit(const PDTPoint<double>& p0, const PDTPoint<double>& p1, double scale = 1.0) {
    // The fixed-size tools take one press, drag and release, while the others need two clicks. The
    // choice is fixed by the delegate type at compile time.
    constexpr bool kOneClick = std::is_same_v<Delegate, RettangoloFissoDelegate> ||
                               std::is_same_v<Delegate, RettangoloArrotondatoFissoDelegate>;
    ToolRun run(std::make_unique<Delegate>(), scale);
    if (kOneClick) {
      run.drag(p0, p1);
    } else {
      run.twoClicks(p0, p1);
    }
    EXPECT_EQ(run.driver().committed().size(), 1u);
    // When nothing was committed, a default object is returned instead of indexing an empty list,
    // so the caller's own checks fail and do not crash.
    return run.driver().committed().empty() ? PDObject() : run.driver().committed()[0];
  }
};

// The first point of every case below.
const PDTPoint<double> kP0(180, 120);

struct TwoClickCase {
  const char* what;
  PDTPoint<double> p1;
};

// The typed quota, height and radius are divided by the scale, so q, height and the radius are
// what the committed object should measure. Example: at scale 50, half a metre becomes kOneMetre /
// 100 drawing units.
TEST_F(RectangleToolsTest, TwoClickRectanglesReachFromTheFirstProjectionAsFarAsTheSecond) {
  const std::vector<TwoClickCase> cases = {
      {"second click further along", PDTPoint<double>(230, 310)},
      {"second click before the first", PDTPoint<double>(60, 20)},
      {"second click on the same projection", PDTPoint<double>(20, 120)},
  };
  const double scale = 50;
  SetQuotaRettangolo(kOneMetre / 2);
  SetAltezzaRettangolo(kOneMetre);
  SetQuotaRettangoloArrotondato(kOneMetre / 2);
  SetAltezzaRettangoloArrotondato(kOneMetre);
  SetRaggioRettangoloArrotondato(kOneMetre / 10);
  const double q = kOneMetre / 2 / scale;
  const double height = kOneMetre / scale;
  for (const NamedBaseLines& bases : {kDefault, kUpright, kTurned}) {
    // Makes these base lines the ones the tools project with until the next store.
    bases.store();
    for (const TwoClickCase& c : cases) {
      // The width is the distance between the two projections at height q, so it is positive
      // whichever side the second click lies on. The expected rectangle always starts at the first
      // projection (start 0).
      const double width = bases.proj(kP0, q).Distance(bases.proj(c.p1, q));
      const auto expected = elevationCorners(bases, kP0, q, height, 0, width);
      const std::string what = std::string(bases.what) + ", " + c.what;
      const PDObject rect = commit<RettangoloDelegate>(kP0, c.p1, scale);
      EXPECT_EQ(rect.ObjectType(), kRectObj) << what;
      expectCorners(rect, expected, width, height, what);
      const PDObject round = commit<RettangoloArrotondatoDelegate>(kP0, c.p1, scale);
      EXPECT_EQ(round.ObjectType(), kRndRectObj) << what;
      expectCorners(round, expected, width, height, what + " (rounded)");
      EXPECT_NEAR(round.OvalRad(), kOneMetre / 10 / scale, kTolerance) << what;
    }
  }
}

// The h coordinates 120 and 20 lie 100 apart, so the width is 100. The rectangle still starts at
// the first projection and runs toward larger h, not back toward the second click.
TEST_F(RectangleToolsTest, TheSecondClickBeforeTheFirstStillExtendsAlongTheBaseLine) {
  SetQuotaRettangolo(0);
  SetAltezzaRettangolo(100);
  const PDObject rect = commit<RettangoloDelegate>(kP0, PDTPoint<double>(60, 20));
  EXPECT_EQ(rect.Rotation(), 0.0);
  expectNear(rect.UnRtRect().BottomLeft(), kDefault.proj(kP0, 0), "bottom left");
  EXPECT_NEAR(rect.UnRtRect().Width(), 100, kTolerance);
  EXPECT_NEAR(rect.UnRtRect().Height(), 100, kTolerance);
}

struct AnchorCase {
  // The anchor setting as handed to the tools after a cast to std::int8_t; 9, -1 and -128 fall
  // outside the table.
  int code;
  const char* cursor;  // while the tool tracks; "host:0" when no cursor was set
  double bottom;       // the rectangle's bottom, in heights H below the clicked height q
  double start;        // its start along the elevation base line, in widths Wc before the anchor
};

// Codes 0 to 8 top left to bottom right, row by row; any other code as bottom left, no cursor.
const std::vector<AnchorCase> kAnchorCases = {
    {0, "RectTopLeftCursor", 1, 0},
    {1, "RectTopCenterCursor", 1, 0.5},
    {2, "RectTopRightCursor", 1, 1},
    {3, "RectMiddleLeftCursor", 0.5, 0},
    {4, "RectMiddleCenterCursor", 0.5, 0.5},
    {5, "RectMiddleRightCursor", 0.5, 1},
    {6, "RectBottomLeftCursor", 0, 0},
    {7, "RectBottomCenterCursor", 0, 0.5},
    {8, "RectBottomRightCursor", 0, 1},
    {9, "host:0", 0, 0},
    {-1, "host:0", 0, 0},
    {-128, "host:0", 0, 0},
};

TEST_F(RectangleToolsTest, TheAnchorCodePlacesTheRectangleAndPicksTheCursorFromOneRow) {
  const double scale = 20;
  const double q = kOneMetre / scale;
  const double height = 2 * kOneMetre / scale;
  const double width = 3 * kOneMetre / scale;
  SetQuotaRettangoloFisso(kOneMetre);
  SetAltezzaRettangoloFisso(2 * kOneMetre);
  SetLarghezzaRettangoloFisso(3 * kOneMetre);
  SetQuotaRettangoloArrotondatoFisso(kOneMetre);
  SetAltezzaRettangoloArrotondatoFisso(2 * kOneMetre);
  SetLarghezzaRettangoloArrotondatoFisso(3 * kOneMetre);
  SetRaggioRettangoloArrotondatoFisso(kOneMetre / 4);
  for (const NamedBaseLines& bases : {kDefault, kUpright, kTurned}) {
    bases.store();
    for (const AnchorCase& c : kAnchorCases) {
      // The anchor setters take std::int8_t, and -128 is its least value.
      const auto code = static_cast<std::int8_t>(c.code);
      SetAncoraggioRettangoloFisso(code);
      SetAncoraggioRettangoloArrotondatoFisso(code);
      // Example: code 4 gives a bottom of q - 0.5 * height and a start of -0.5 * width, so the
      // clicked projection at q lands on the rectangle's centre. At scale 20, the height is twice
      // q and the width three times q.
      const auto expected =
          elevationCorners(bases, kP0, q - c.bottom * height, height, -c.start * width, width);
      const std::string what = std::string(bases.what) + ", code " + std::to_string(c.code);
      // Pressed without a drag: the full width.
      ToolRun run(std::make_unique<RettangoloFissoDelegate>(), scale);
      run.driver().press(kP0);
      // The cursor is cleared after the press, so the name read below is one the tool set while
      // tracking the move. Codes outside the table leave it as "host:0".
      kit::setHostCursor(0);
      run.driver().move(kP0);
      EXPECT_EQ(kit::currentCursorName(), c.cursor) << what;
      run.driver().release(kP0);
      ASSERT_EQ(run.driver().committed().size(), 1u) << what;
      expectCorners(run.driver().committed()[0], expected, width, height, what);

      // An empty drag again, so the rounded tool is held to the same corners as the plain fixed
      // one.
      const PDObject round = commit<RettangoloArrotondatoFissoDelegate>(kP0, kP0, scale);
      EXPECT_EQ(round.ObjectType(), kRndRectObj) << what;
      expectCorners(round, expected, width, height, what + " (rounded)");
      EXPECT_NEAR(round.OvalRad(), kOneMetre / 4 / scale, kTolerance) << what;
    }
  }
}

struct DragCase {
  const char* what;
  double degrees;  // of the drag to the plan base line
  double c;        // the share of the typed width the rectangle gets
};

// The share c in each case is the cosine of the drag angle: 1, 0.5, 0 and -1 for 0, 60, 90 and 180
// degrees.
TEST_F(RectangleToolsTest, TheDragAngleScalesAndFlipsTheTypedWidth) {
  const std::vector<DragCase> cases = {
      {"along the plan base line", 0, 1},
      {"at 60 degrees", 60, 0.5},
      {"at right angles", 90, 0},
      {"against the plan base line", 180, -1},
  };
  SetQuotaRettangoloFisso(50);
  SetAltezzaRettangoloFisso(80);
  SetLarghezzaRettangoloFisso(120);
  // Code 4 puts the clicked projection at the centre, which is why the expected bottom is 50 - 40
  // and the start is -width / 2.
  SetAncoraggioRettangoloFisso(4);
  for (const NamedBaseLines& bases : {kDefault, kTurned}) {
    bases.store();
    for (const DragCase& c : cases) {
      const double angle = bases.planAngle + c.degrees * std::numbers::pi / 180;
      // This is a step of 30 units at the given angle from the plan base line. v takes the sine
      // and h the cosine, matching a base line at angle 0 that runs along h.
      const PDTPoint<double> p1(kP0.v + 30 * std::sin(angle), kP0.h + 30 * std::cos(angle));
      // At 180 degrees the width is -120 and the start is 60. These give the same four corners as
      // width 120 with start -60, because code 4 mirrors the rectangle about its own centre.
      const double width = c.c * 120;
      const std::string what = std::string(bases.what) + ", " + c.what;
      const PDObject rect = commit<RettangoloFissoDelegate>(kP0, p1);
      // Tolerance: the width at right angles is cos(pi/2) times 120, about 1e-14.
      expectCorners(rect, elevationCorners(bases, kP0, 50 - 40, 80, -width / 2, width), width, 80,
                    what);
    }
  }
}

struct NamedPointCase {
  const char* what;
  int code;
  PDTPoint<double> p1;  // the drag's end
  // Picks the corner or the centre of the unrotated rectangle that should coincide with the
  // clicked projection at the quota.
  std::function<PDTPoint<double>(const PDTRect<double>&)> point;
};

// With the default base lines nothing turns: the clicked projection at q is a named point of the
// rectangle itself.
TEST_F(RectangleToolsTest, TheClickedProjectionIsTheNamedPointOfTheRectangle) {
  // This point lies 40 units back along h, so the drag factor is -1. The flipped width moves the
  // anchor to the mirrored corner, as when code 0 gives top right below.
  const PDTPoint<double> against(kP0.v, kP0.h - 40);
  const std::vector<NamedPointCase> cases = {
      {"code 4 without a drag: the centre", 4, kP0, [](const auto& r) { return r.MidPt(); }},
      {"code 6 without a drag: bottom left", 6, kP0, [](const auto& r) { return r.BottomLeft(); }},
      {"code 0 without a drag: top left", 0, kP0, [](const auto& r) { return r.TopLeft(); }},
      {"code 0 dragged against the base: top right", 0, against,
       [](const auto& r) { return r.TopRight(); }},
      {"code 8 dragged against the base: bottom left", 8, against,
       [](const auto& r) { return r.BottomLeft(); }},
      {"code 12 without a drag: bottom left", 12, kP0,
       [](const auto& r) { return r.BottomLeft(); }},
  };
  SetQuotaRettangoloFisso(30);
  SetAltezzaRettangoloFisso(100);
  SetLarghezzaRettangoloFisso(60);
  for (const NamedPointCase& c : cases) {
    SetAncoraggioRettangoloFisso(static_cast<std::int8_t>(c.code));
    const PDObject rect = commit<RettangoloFissoDelegate>(kP0, c.p1);
    EXPECT_EQ(rect.Rotation(), 0.0) << c.what;
    expectNear(c.point(rect.UnRtRect()), kDefault.proj(kP0, 30), c.what);
    // The width stays at the typed 60 even for the drags against the base line, so only the
    // placement flips, not the size.
    EXPECT_NEAR(rect.UnRtRect().Width(), 60, kTolerance) << c.what;
    EXPECT_NEAR(rect.UnRtRect().Height(), 100, kTolerance) << c.what;
  }
}

struct GuideCase {
  const char* what;
  std::function<std::unique_ptr<CPDDrawingToolDelegate>()> delegate;
  // The construction lines expected, in order, while SetGuideVisibili is on.
  std::vector<PDTLine<double>> withGuides;
  // The construction lines expected, in order, while SetGuideVisibili is off.
  std::vector<PDTLine<double>> withoutGuides;
};

TEST_F(RectangleToolsTest, GuidesFollowTheSwitchAndTheDragGuideShowsAlways) {
  const PDTPoint<double> p1(120, 150);
  const double baseV = 141.73228346456693;
  // fromP0 and fromP1 run from each click straight in v to v = baseV, keeping the click's h.
  const PDTLine<double> fromP0(kP0, PDTPoint<double>(baseV, kP0.h));
  const PDTLine<double> fromP1(p1, PDTPoint<double>(baseV, p1.h));
  const PDTLine<double> points(kP0, p1);
  // Reflecting p1 about kP0 gives the start, so this line is centred on kP0 and twice the drag
  // long. Example: p1 (120, 150) about (180, 120) gives (240, 90).
  const PDTLine<double> drag(kP0 * 2.0 - p1, p1);
  const std::vector<GuideCase> cases = {
      {"tool 11", [] { return std::make_unique<RettangoloDelegate>(); }, {fromP1, points}, {}},
      {"tool 12",
       [] { return std::make_unique<RettangoloFissoDelegate>(); },
       {drag, fromP0},
       {drag}},
      {"tool 13",
       [] { return std::make_unique<RettangoloArrotondatoDelegate>(); },
       {fromP1, points},
       {}},
      {"tool 14",
       [] { return std::make_unique<RettangoloArrotondatoFissoDelegate>(); },
       {drag, fromP0},
       {drag}},
  };
  for (bool guides : {true, false}) {
    SetGuideVisibili(guides);
    for (const GuideCase& c : cases) {
      ToolRun run(c.delegate());
      run.driver().press(kP0);
      run.driver().move(p1);
      std::vector<PDTLine<double>> lines;
      for (const PDConstructionLine& line : run.driver().constructionLines()) {
        lines.push_back(line.Line());
      }
      // Comparing vectors checks the order of the lines as well as which lines appear.
      EXPECT_EQ(lines, guides ? c.withGuides : c.withoutGuides) << c.what << " guides " << guides;
    }
  }
}

TEST_F(RectangleToolsTest, ThePreviewShowsTheMarkersThenTheRectangleAndTheCommitOnlyTheRectangle) {
  ToolRun run(std::make_unique<RettangoloArrotondatoFissoDelegate>());
  run.driver().press(kP0);
  run.driver().move(PDTPoint<double>(150, 200));
  const PDObjectList preview = run.driver().lastPreview();
  // After a press and a move, the preview holds two groups followed by the rounded rectangle
  // itself.
  ASSERT_EQ(preview.size(), 3u);
  EXPECT_EQ(preview[0].ObjectType(), kGroupObj);
  EXPECT_EQ(preview[1].ObjectType(), kGroupObj);
  EXPECT_EQ(preview[2].ObjectType(), kRndRectObj);
  run.driver().release(PDTPoint<double>(150, 200));
  ASSERT_EQ(run.driver().committed().size(), 1u);
  // The release falls on the last moved point, so the committed rectangle must equal the previewed
  // one exactly, not just nearly.
  EXPECT_EQ(run.driver().committed()[0].UnRtRect(), preview[2].UnRtRect());
}

}  // namespace
}  // namespace pdtest
