// The renderer draws every object it can: one that cairo cannot draw faithfully (a number that
// is not finite, a size beyond cairo's fixed-point range, a text too small for a font) is
// skipped with one log line naming it, and the picture is still written with the rest.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "host/kit/log.h"
#include "host/render/drawable.h"
#include "host/render/renderer.h"
#include "tests/support/temp_dir.h"

namespace render {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

PDObject line(double h1, double v1, double h2, double v2) {
  PDObject o(kLineObj);
  o.SetLinePts(PDTPoint<double>(v1, h1), PDTPoint<double>(v2, h2));
  o.SetLineWidth(2);
  return o;
}

PDObject shape(int type, const PDTRect<double>& rect) {
  PDObject o(type);
  o.SetDataRect(rect);
  return o;
}

PDObject arc(const PDTRect<double>& rect, double start, double sweep) {
  PDObject o = shape(kArcObj, rect);
  o.SetStartAngle(start);
  o.SetArcAngle(sweep);
  return o;
}

PDObject tinyText() {
  PDObject o(kTextObj);
  PDTextStyleRecord style;
  style.SetFontSize(1e-200);
  o.TextData().SetText("label");
  o.TextData().SetTextStyle(style, -1);
  o.TextData().SetBounds(PDTRect<double>(20, 80, 21, 81), true);
  o.TextData().RecalcBounds();
  return o;
}

PDObject groupWithHugeChild() {
  PDObject group(kGroupObj);
  group.GroupList()->Append(line(10, 150, 190, 150));
  group.GroupList()->Append(shape(kOvalObj, {0, 0, 1e50, 1e50}));
  return group;
}

struct UndrawableCase {
  const char* what;
  PDObject object;
  std::string logged;  // the one log line
};

std::vector<UndrawableCase> undrawableCases() {
  return {
      {"line with a NaN end", line(kNaN, 0, 100, 100),
       "pdhost: object 2 (type 2) was not drawn: a coordinate is not finite"},
      {"oval 1e50 across", shape(kOvalObj, {-5e49, -5e49, 5e49, 5e49}),
       "pdhost: object 2 (type 9) was not drawn: it is too large to draw"},
      {"arc of a stored size 1e60", arc({0, 0, 1e60, 1e60}, 0, kPi / 2),
       "pdhost: object 2 (type 8) was not drawn: it is too large to draw"},
      // Only a sliver of the ellipse: small bounds, but cairo flattens by the whole radius.
      {"arc sweeping a sliver of a huge ellipse", arc({0, 0, 100, 1e50}, 0, 1e-60),
       "pdhost: object 2 (type 8) was not drawn: it is too large to draw"},
      {"rectangle 1e300 wide", shape(kRectObj, {0, 0, 1e300, 50}),
       "pdhost: object 2 (type 4) was not drawn: it is too large to draw"},
      {"text of size 1e-200", tinyText(),
       "pdhost: object 2 (type 43) was not drawn: its text is too small to draw"},
      {"group with one huge child", groupWithHugeChild(),
       "pdhost: object 2.2 (type 9) was not drawn: it is too large to draw"},
  };
}

// The drawable objects around the bad one: a line at v 20 and a line at v 180.
Picture pictureAround(const PDObject& bad) {
  Picture picture;
  picture.objects.Append(line(20, 20, 180, 20));
  picture.objects.Append(bad);
  picture.objects.Append(line(20, 180, 180, 180));
  return picture;
}

bool inkAt(const Raster& raster, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy) {
    const std::uint32_t p = raster.at(x, y + dy);
    if (((p >> 16) & 0xff) < 128 && ((p >> 8) & 0xff) < 128 && (p & 0xff) < 128) {
      return true;
    }
  }
  return false;
}

TEST(UndrawableObjectsTest, OneUndrawableObjectIsSkippedWithOneLineAndTheRestDraws) {
  for (const UndrawableCase& c : undrawableCases()) {
    Picture picture = pictureAround(c.object);
    picture.page = PDTRect<double>(0, 0, 200, 200);
    kit::LogCapture log;
    const Raster raster = renderToRaster(picture, 1.0);
    ASSERT_EQ(raster.width, 200) << c.what;
    EXPECT_TRUE(inkAt(raster, 100, 20)) << c.what;
    EXPECT_TRUE(inkAt(raster, 100, 180)) << c.what;
    EXPECT_EQ(log.lines(), std::vector<std::string>{c.logged}) << c.what;
  }
}

// Regression: a huge ellipse or arc hung cairo's flattening for minutes in SVG and PDF, and a
// rectangle 1e300 wide failed the whole save with "invalid matrix".
TEST(UndrawableObjectsTest, EachFileKindIsWrittenWithTheRestOnAPageThatFitsThem) {
  pdtest::TempDir dir;
  for (const UndrawableCase& c : undrawableCases()) {
    const Picture picture = pictureAround(c.object);
    // The fitted page holds the drawable objects only: the huge one does not stretch it.
    const PDTRect<double> page = pageOf(picture);
    EXPECT_LT(page.Width(), 1000) << c.what;
    EXPECT_LT(page.Height(), 1000) << c.what;
    for (const char* name : {"picture.svg", "picture.pdf", "picture.png"}) {
      kit::LogCapture log;
      std::string error;
      EXPECT_TRUE(renderToFile(picture, dir.path() / name, error, 2.0))
          << c.what << ", " << name << ": " << error;
      EXPECT_EQ(log.lines(), std::vector<std::string>{c.logged}) << c.what << ", " << name;
    }
  }
}

TEST(UndrawableObjectsTest, TheOverlayNamesItsObjectsAsPreviewObjects) {
  Picture picture;
  picture.page = PDTRect<double>(0, 0, 200, 200);
  picture.overlay.Append(shape(kOvalObj, {0, 0, 1e50, 1e50}));
  kit::LogCapture log;
  renderToRaster(picture, 1.0);
  EXPECT_EQ(log.lines(), std::vector<std::string>{
                             "pdhost: preview object 1 (type 9) was not drawn: it is too large "
                             "to draw"});
}

// A sweep of many turns draws the whole ellipse once; a start many turns out still draws its
// quarter.
TEST(UndrawableObjectsTest, SweepsBeyondATurnAndFarStartsDrawAsTheirPlainAngles) {
  Picture picture;
  picture.page = PDTRect<double>(0, 0, 200, 200);
  PDObject whole = arc({50, 50, 150, 150}, 0, 1e9);
  whole.SetLineWidth(2);
  picture.objects.Append(whole);
  Raster raster = renderToRaster(picture, 1.0);
  for (const auto& [x, y] : {std::pair{100, 50}, {150, 100}, {100, 150}, {50, 100}}) {
    EXPECT_TRUE(inkAt(raster, x, y)) << x << "," << y;
  }
  // 2^20 turns plus a quarter past twelve o'clock: the quarter from three to six o'clock.
  PDObject far = arc({50, 50, 150, 150}, std::ldexp(2 * kPi, 20) + kPi / 2, kPi / 2);
  far.SetLineWidth(2);
  picture.objects.clear();
  picture.objects.Append(far);
  raster = renderToRaster(picture, 1.0);
  EXPECT_TRUE(inkAt(raster, 135, 135));
  EXPECT_FALSE(inkAt(raster, 65, 65));
}

}  // namespace
}  // namespace render
