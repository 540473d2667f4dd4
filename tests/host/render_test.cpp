// The renderer: every kind paints where the object lies, arcs turn the host's way, rotation and
// patterns are honoured, the overlay takes its colour, and the three file kinds are written.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>

#include "host/render/object_painter.h"
#include "host/render/renderer.h"
#include "host/sdk/shape_math.h"
#include "tests/support/temp_dir.h"

namespace render {
namespace {

constexpr double kPi = std::numbers::pi;
// The fixed page of the pixel tests: one pixel per unit, 200 by 200.
const PDTRect<double> kPage(0, 0, 200, 200);

struct Rgb {
  int r, g, b;
};

// Floors the coordinates to a pixel (h is the column, v the row), then unpacks red from bits
// 16–23, green from bits 8–15 and blue from bits 0–7.
Rgb rgbAt(const Raster& raster, double h, double v) {
  const std::uint32_t p =
      raster.at(static_cast<int>(std::floor(h)), static_cast<int>(std::floor(v)));
  return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
          static_cast<int>(p & 0xff)};
}

// Whether any pixel within one unit of (h, v) is dark.
bool inkNear(const Raster& raster, double h, double v) {
  // Checks the 3 by 3 block around the pixel, which allows for antialiasing and half-pixel
  // offsets. A pixel is dark only when all three channels are below 128.
  for (double dv = -1; dv <= 1; ++dv) {
    for (double dh = -1; dh <= 1; ++dh) {
      const Rgb c = rgbAt(raster, h + dh, v + dv);
      if (c.r < 128 && c.g < 128 && c.b < 128) {
        return true;
      }
    }
  }
  return false;
}

bool whiteAt(const Raster& raster, double h, double v) {
  const Rgb c = rgbAt(raster, h, v);
  return c.r == 255 && c.g == 255 && c.b == 255;
}

// Draws one object on the fixed page at one pixel per unit, so h and v are pixel columns and rows.
Raster rasterOf(const PDObject& object) {
  Picture picture;
  picture.page = kPage;
  picture.objects.Append(object);
  return renderToRaster(picture, 1.0);
}

// A pen width of 2 keeps outlines visible at one pixel per unit.
PDObject withPen(PDObject o, double width = 2.0) {
  o.SetLineWidth(width);
  return o;
}

// Takes (h, v) pairs, but PDTPoint is built vertical first, as in polygon and point below.
PDObject line(double h1, double v1, double h2, double v2) {
  PDObject o(kLineObj);
  o.SetLinePts(PDTPoint<double>(v1, h1), PDTPoint<double>(v2, h2));
  return withPen(o);
}

PDObject shape(int type, const PDTRect<double>& rect, double rotation = 0) {
  PDObject o(type);
  o.SetDataRect(rect);
  o.SetRotation(rotation);
  return withPen(o);
}

PDObject arc(double start, double sweep, double rotation = 0) {
  // The bounding rect gives a circle of radius 50 about (100, 100). The angles are in radians.
  PDObject o = shape(kArcObj, PDTRect<double>(50, 50, 150, 150), rotation);
  o.SetStartAngle(start);
  o.SetArcAngle(sweep);
  return o;
}

// A triangle through (20, 20), (180, 20) and (100, 160). The closing edge from (100, 160) back to
// (20, 20) passes (60, 90), which the open case expects blank and the closed case expects inked.
PDObject polygon(bool closed) {
  PDObject o(kPolyObj);
  PDPolygonRef points;
  for (const auto& [h, v] : {std::pair{20.0, 20.0}, {180.0, 20.0}, {100.0, 160.0}}) {
    points.Append(PDTPoint<double>(v, h));
  }
  o.SetPolygonRef(points);
  o.SetClosed(closed);
  return withPen(o);
}

// Two horizontal lines at v = 10 and v = 190, so the middle stays blank only if the children alone
// are drawn.
PDObject container(int type) {
  PDObject o(type);
  o.GroupList()->Append(line(10, 10, 190, 10));
  o.GroupList()->Append(line(10, 190, 190, 190));
  return o;
}

PDObject point(double h, double v) {
  PDObject o(kPointObj);
  o.SetDataPoint(PDTPoint<double>(v, h));
  // The inked points two units from the centre show that the mark spreads past a single pixel even
  // with a pen width of 1.
  return withPen(o, 1.0);
}

PDObject text(const std::string& words) {
  PDObject o(kTextObj);
  PDTextStyleRecord style;
  style.SetFontSize(20);
  o.TextData().SetText(words);
  o.TextData().SetTextStyle(style, -1);
  // Starts from a 1 by 1 box at (20, 80) before RecalcBounds; TextPaintsInsideItsBox reads the
  // resulting Bounds().
  o.TextData().SetBounds(PDTRect<double>(20, 80, 21, 81), true);
  o.TextData().RecalcBounds();
  return o;
}

struct KindCase {
  const char* name;
  PDObject object;
  std::vector<std::pair<double, double>> inked;  // (h, v) points on the outline
  std::pair<double, double> blank;               // a point away from it
};

// Rects are (left, top, right, bottom). For the rect, (40, 100), (100, 60) and (160, 100) lie on
// its left, top and right edges, and its centre must stay white, so a default shape is not filled.
// The half-turn arc from twelve o'clock covers the right half of the circle, so its left point
// (50, 100) stays blank. Text gives no outline points; only its blank point is checked.
std::vector<KindCase> kindCases() {
  return {
      {"line", line(20, 100, 180, 100), {{20, 100}, {100, 100}, {179, 100}}, {100, 50}},
      {"rect", shape(kRectObj, {40, 60, 160, 140}), {{40, 100}, {100, 60}, {160, 100}}, {100, 100}},
      {"rect5", shape(kRect5Obj, {40, 60, 160, 140}), {{40, 100}, {100, 140}}, {100, 100}},
      {"roundrect",
       [] {
         PDObject o = shape(kRndRectObj, {40, 60, 160, 140});
         o.SetOvalRad(30);
         return o;
       }(),
       {{40, 100}, {100, 60}},
       {41, 61}},  // the cut corner stays blank
      {"oval", shape(kOvalObj, {40, 60, 160, 140}), {{40, 100}, {100, 60}, {160, 100}}, {45, 65}},
      {"arc", arc(0, kPi), {{100, 50}, {150, 100}, {100, 150}}, {50, 100}},
      {"open polygon", polygon(false), {{100, 20}, {140, 90}}, {60, 90}},
      {"closed polygon", polygon(true), {{100, 20}, {60, 90}}, {100, 80}},
      {"group", container(kGroupObj), {{100, 10}, {100, 190}}, {100, 100}},
      {"container", container(kContainerObj), {{100, 10}, {100, 190}}, {100, 100}},
      {"point", point(100, 100), {{100, 100}, {102, 100}, {100, 98}}, {110, 110}},
      {"text", text("WWWW"), {}, {150, 150}},
  };
}

TEST(RenderTest, EveryKindPaintsOnItsOutlineOnly) {
  for (const KindCase& c : kindCases()) {
    const Raster raster = rasterOf(c.object);
    ASSERT_EQ(raster.width, 200) << c.name;
    for (const auto& [h, v] : c.inked) {
      EXPECT_TRUE(inkNear(raster, h, v)) << c.name << " at " << h << "," << v;
    }
    EXPECT_TRUE(whiteAt(raster, c.blank.first, c.blank.second)) << c.name;
  }
}

// Every pixel whose red channel is below 128 must lie in the text's box, tested at the pixel's
// centre. More than 20 such pixels are required, so an empty drawing fails.
TEST(RenderTest, TextPaintsInsideItsBox) {
  const PDObject o = text("WWWW");
  const PDTRect<double> box = o.TextData().Bounds();
  const Raster raster = rasterOf(o);
  int dark = 0;
  for (int v = 0; v < 200; ++v) {
    for (int h = 0; h < 200; ++h) {
      const Rgb c = rgbAt(raster, h, v);
      if (c.r < 128) {
        ++dark;
        EXPECT_TRUE(box.Contains(PDTPoint<double>(v + 0.5, h + 0.5))) << h << "," << v;
      }
    }
  }
  EXPECT_GT(dark, 20);
}

struct ArcCase {
  double start;
  double sweep;
  double rotation;
};

// Lets gtest print a failing case by its angles.
void PrintTo(const ArcCase& c, std::ostream* os) {
  *os << "start " << c.start << " sweep " << c.sweep << " rotation " << c.rotation;
}

class ArcDirectionTest : public testing::TestWithParam<ArcCase> {};

// The middle of the sweep is inked and the point opposite it is not: this pins the host's arc
// angles (0 at twelve o'clock, clockwise on screen) against cairo's (0 at three o'clock).
TEST_P(ArcDirectionTest, InksTheMiddleOfItsSweepAndNotTheOppositePoint) {
  const ArcCase c = GetParam();
  const PDObject o = arc(c.start, c.sweep, c.rotation);
  const Raster raster = rasterOf(o);
  // For {0, π/2, 0} the middle is π/4, on the upper right, and the opposite point is at 5π/4, on
  // the lower left.
  const double middle = c.start + c.sweep / 2;
  const PDTPoint<double> on = PDEllipsePoint(o.UnRtRect(), c.rotation, middle);
  const PDTPoint<double> off = PDEllipsePoint(o.UnRtRect(), c.rotation, middle + kPi);
  EXPECT_TRUE(inkNear(raster, on.h, on.v)) << on.h << "," << on.v;
  EXPECT_FALSE(inkNear(raster, off.h, off.v)) << off.h << "," << off.v;
}

// A negative sweep runs counter-clockwise, so {0, −π/2} covers the upper left quarter.
INSTANTIATE_TEST_SUITE_P(Quadrants, ArcDirectionTest,
                         testing::Values(ArcCase{0, kPi / 2, 0},        // upper right
                                         ArcCase{kPi / 2, kPi / 2, 0},  // lower right
                                         ArcCase{kPi, kPi / 2, 0},      // lower left
                                         ArcCase{0, -kPi / 2, 0},       // upper left
                                         ArcCase{3 * kPi / 2, kPi, 0},  // upper half
                                         ArcCase{kPi / 2, kPi, 0},      // lower half
                                         ArcCase{0, kPi / 2, kPi / 2},  // turned a quarter
                                         ArcCase{kPi / 4, kPi / 3, -0.3}));

// cairoAngle subtracts a quarter turn: 0 becomes −π/2 and π/2 becomes 0. Both count clockwise on
// screen, since cairo's y grows downward.
TEST(ArcDirectionTest, TwelveOClockIsCairosMinusAQuarterTurn) {
  EXPECT_DOUBLE_EQ(cairoAngle(0), -kPi / 2);
  EXPECT_DOUBLE_EQ(cairoAngle(kPi / 2), 0);
}

TEST(RenderTest, RotationTurnsAboutTheMiddleClockwise) {
  // A 120 by 20 bar through (100, 100) turned a quarter turn stands upright.
  const Raster upright = rasterOf(shape(kRectObj, {40, 90, 160, 110}, kPi / 2));
  EXPECT_TRUE(inkNear(upright, 100, 40));   // the turned short edge, top
  EXPECT_TRUE(inkNear(upright, 100, 160));  // and bottom
  EXPECT_TRUE(whiteAt(upright, 40, 100));   // where the unturned short edge was
  // An eighth of a turn clockwise on screen lifts the right end (v grows downward).
  const Raster turned = rasterOf(shape(kRectObj, {40, 99, 160, 101}, kPi / 4));
  // Half the bar's length, 60, times cos(π/4) is about 42.4. The factor 0.9 keeps the test point
  // inside the bar's end: the point at larger h and larger v must be inked, and its mirror at
  // smaller v must not.
  const double reach = 60 * std::cos(kPi / 4);
  EXPECT_TRUE(inkNear(turned, 100 + reach * 0.9, 100 + reach * 0.9));
  EXPECT_FALSE(inkNear(turned, 100 + reach * 0.9, 100 - reach * 0.9));
}

// The black pattern covers the whole shape, and the colour comes from the fill colour, so the
// centre pixel is pure blue.
TEST(RenderTest, FillsByPatternAndArcsAsWedges) {
  PDObject filled = shape(kRectObj, {40, 40, 160, 160});
  filled.SetFillColor(PDColor(0.0, 0.0, 1.0));
  filled.SetFillPattern(kBlackPat());
  const Rgb inside = rgbAt(rasterOf(filled), 100, 100);
  EXPECT_EQ(inside.b, 255);
  EXPECT_EQ(inside.r, 0);

  // The point (120, 80) lies in the upper right quarter. White at (80, 120), in the lower left,
  // shows the fill stops at the wedge.
  PDObject wedge = arc(0, kPi / 2);  // upper right quarter of the circle about (100, 100)
  wedge.SetFillColor(PDColor(0.0, 0.0, 0.0));
  wedge.SetFillPattern(kBlackPat());
  const Raster w = rasterOf(wedge);
  EXPECT_TRUE(inkNear(w, 120, 80));  // inside the wedge
  EXPECT_TRUE(whiteAt(w, 80, 120));  // the opposite quarter
}

// Objects paint in list order, so the cover, added after the line, hides the line's middle. Its
// pen pattern is none, so its edge is not drawn either.
TEST(RenderTest, WhiteFillHidesWhatLiesBeneathAndNoPenDrawsNothing) {
  Picture picture;
  picture.page = kPage;
  picture.objects.Append(line(0, 100, 200, 100));
  PDObject cover = shape(kRectObj, {50, 50, 150, 150});
  cover.SetFillPattern(kWhitePat());
  cover.SetPenPattern(kNonePat());
  picture.objects.Append(cover);
  const Raster raster = renderToRaster(picture, 1.0);
  EXPECT_TRUE(inkNear(raster, 20, 100));
  EXPECT_TRUE(whiteAt(raster, 100, 100));
  EXPECT_TRUE(whiteAt(raster, 50, 100));  // the cover's own edge is not drawn
}

// An overlay object is drawn only as an outline in overlayColor, whatever its own fill: the edge
// is red and the inside stays white.
TEST(RenderTest, OverlayIsOutlinedInItsColour) {
  Picture picture;
  picture.page = kPage;
  PDObject filled = shape(kRectObj, {40, 40, 160, 160});
  filled.SetFillPattern(kBlackPat());
  filled.SetFillColor(PDColor(0.0, 0.0, 0.0));
  picture.overlay.Append(filled);
  picture.overlayColor = PDColor(1.0, 0.0, 0.0);
  const Raster raster = renderToRaster(picture, 1.0);
  const Rgb edge = rgbAt(raster, 40, 100);
  EXPECT_EQ(edge.r, 255);
  EXPECT_LT(edge.g, 100);
  EXPECT_TRUE(whiteAt(raster, 100, 100));  // outlines only: the fill is left out
}

// With no page, pageOf fits the extents: the line runs from h 10 to 110, half the pen adds 1 and
// the margin adds 5, giving 4 to 116. At two pixels per unit the width is ceil(112 × 2) = 224, and
// the line's middle (60, 20) lands at pixel ((60 − 4) × 2, (20 − top) × 2).
TEST(RenderTest, PageIsTheCanvasOrTheExtentsWithAMargin) {
  Picture picture;
  picture.objects.Append(line(10, 20, 110, 20));
  picture.margin = 5;
  const PDTRect<double> fitted = pageOf(picture);
  EXPECT_DOUBLE_EQ(fitted.left, 10 - 1 - 5);  // half the pen width of 2, then the margin
  EXPECT_DOUBLE_EQ(fitted.right, 110 + 1 + 5);
  const Raster raster = renderToRaster(picture, 2.0);
  EXPECT_EQ(raster.width, static_cast<int>(std::ceil(fitted.Width() * 2)));
  EXPECT_TRUE(inkNear(raster, (60 - fitted.left) * 2, (20 - fitted.top) * 2));

  // An explicit page is used as it is. An empty picture gets 100 by 100.
  picture.page = PDTRect<double>(0, 0, 300, 100);
  EXPECT_EQ(pageOf(picture), *picture.page);
  EXPECT_EQ(pageOf(Picture{}), PDTRect<double>(0, 0, 100, 100));
}

// Regression: cairo refuses non-finite coordinates and would put the whole context in error.
TEST(RenderTest, NonFiniteObjectsAreSkippedAndTheRestStillDraws) {
  // The NaN line and the infinite oval are dropped; the last line must still be drawn at v = 100.
  Picture picture;
  picture.page = kPage;
  picture.objects.Append(line(std::nan(""), 0, 100, 100));
  picture.objects.Append(shape(kOvalObj, {0, 0, INFINITY, 10}));
  picture.objects.Append(line(20, 100, 180, 100));
  const Raster raster = renderToRaster(picture, 1.0);
  ASSERT_EQ(raster.width, 200);
  EXPECT_TRUE(inkNear(raster, 100, 100));
}

// Regression: a flat ellipse made cairo scale by zero.
TEST(RenderTest, FlatArcDrawsAsItsChord) {
  // Top and bottom are both 100, so the ellipse has no height. The half turn from twelve o'clock
  // must still ink the chord at (140, 100).
  PDObject flat = shape(kArcObj, {40, 100, 160, 100});
  flat.SetStartAngle(0);
  flat.SetArcAngle(kPi);
  EXPECT_TRUE(inkNear(rasterOf(flat), 140, 100));
}

// Reads up to n bytes and returns fewer if the file is shorter, using gcount.
std::string head(const std::filesystem::path& file, size_t n) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes(n, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(n));
  return bytes.substr(0, static_cast<size_t>(in.gcount()));
}

// The kind follows the extension with letter case ignored ("plan.PNG"), and the file must begin
// with that kind's signature. With no page set, the size comes from the extents.
TEST(RenderFileTest, WritesEachKindByItsExtension) {
  pdtest::TempDir dir;
  Picture picture;
  picture.objects.Append(line(0, 0, 100, 50));
  picture.objects.Append(text("label"));
  const std::pair<const char*, std::string> cases[] = {
      {"plan.svg", "<?xml"}, {"plan.PNG", "\x89PNG"}, {"plan.pdf", "%PDF"}};
  for (const auto& [name, magic] : cases) {
    std::string error;
    ASSERT_TRUE(renderToFile(picture, dir.path() / name, error)) << name << ": " << error;
    EXPECT_EQ(head(dir.path() / name, magic.size()), magic) << name;
  }
}

// An unknown extension is refused with an error naming it. A missing folder is not created: each
// writer fails and leaves a message.
TEST(RenderFileTest, RefusesUnknownKindsAndUnwritablePlaces) {
  pdtest::TempDir dir;
  Picture picture;
  std::string error;
  EXPECT_FALSE(renderToFile(picture, dir.path() / "plan.bmp", error));
  EXPECT_NE(error.find(".bmp"), std::string::npos);
  for (const char* name : {"missing/plan.png", "missing/plan.svg", "missing/plan.pdf"}) {
    error.clear();
    EXPECT_FALSE(renderToFile(picture, dir.path() / name, error)) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
}

}  // namespace
}  // namespace render
