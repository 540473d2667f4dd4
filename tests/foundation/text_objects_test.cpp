// Caption texts placed at a point and on-canvas hints: sizes by zoom and the pushes off the edges.
#include "foundation/text_objects.h"

#include <gtest/gtest.h>

#include "tests/support/geometry_expect.h"

namespace {

// Positions and widths come from floating-point layout, so they are compared within this margin.
constexpr double kTolerance = 1e-9;

using pdtest::ExpectNear;

TEST(CreaOggettoTesto, PlacesTheMiddleOrTheTopLeftCornerOnThePoint) {
  PDDB drawing;
  const PDTPoint<double> point(120, -40);
  // Centred texts put the middle of their bounds on the point; the others put the top-left corner
  // there.
  for (bool centred : {true, false}) {
    PDObject text(kTextObj);
    CreaOggettoTesto(&drawing, "L = 90", point, centred, text);
    const PDTRect<double> bounds = text.Bounds(nullptr);
    ExpectNear(centred ? bounds.MidPt() : bounds.TopLeft(), point);
    EXPECT_EQ(text.TextData().Text(), "L = 90");
    EXPECT_EQ(text.TextData().TextStyle().FontColor(), kBlackColor());
    EXPECT_TRUE(text.TextData().IsCaption());
    EXPECT_FALSE(text.TextData().TrueFlip());
    // The text has no fill, so only the characters are drawn.
    EXPECT_EQ(text.Attributes().fillPattern, kNonePat());
    // The box was brought to the text, not left at the 500 by 1000 start.
    EXPECT_NEAR(bounds.Width(), PDText::MeasureWidth("L = 90", text.TextData().TextStyle()),
                kTolerance);
  }
}

// A 40-point red Courier style gives the same bounds and style as the form without one, so the
// style argument has no effect.
TEST(CreaOggettoTesto, TheStyleFormIgnoresItsStyle) {
  PDObject plain(kTextObj);
  PDObject styled(kTextObj);
  // A null drawing is accepted by both forms.
  CreaOggettoTesto(nullptr, "120", {5, 5}, true, plain);
  CreaOggettoTesto(nullptr, "120", {5, 5}, true, styled,
                   PDTextStyleRecord("Courier", 40, kRedColor(), 2, 2.0));
  EXPECT_EQ(styled.Bounds(nullptr), plain.Bounds(nullptr));
  EXPECT_EQ(styled.TextData().TextStyle(), plain.TextData().TextStyle());
}

class MostraTipsStringTest : public testing::Test {
 protected:
  // The tool is attached to the fixture's drawing before any hint is made.
  MostraTipsStringTest() { tool_.setDB(&drawing_); }

  // The hint's two objects: the box first, then the text.
  std::pair<PDObject, PDObject> hint(double zoom, const PDTPoint<double>& position) {
    // The zoom is set before each hint because every size in it depends on the zoom.
    drawing_.SetZoom(zoom);
    PDObjectList list;
    MostraTipsString(&drawing_, &tool_, list, "1.20 m", position);
    EXPECT_EQ(list.size(), 2u);
    return {list[0], list[1]};
  }

  PDDB drawing_;
  CPDDrawingToolDelegate delegate_;
  CPDDrawingTool tool_{&delegate_};
};

// The divisor follows the zoom up to 10 and stays at 10 above it; below 1 it follows too, so zoom
// 0.5 doubles every size. At zoom 20 the font is 12/10 = 1.2 and the side padding 5/10 = 0.5.
TEST_F(MostraTipsStringTest, SizesAreScreenSizesUpToZoomTen) {
  const struct {
    double zoom;
    double z;  // the divisor of every size
  } cases[] = {{1, 1}, {2, 2}, {10, 10}, {20, 10}, {0.5, 0.5}};
  const PDTPoint<double> position(500, 400);  // far from the edges
  for (const auto& c : cases) {
    const auto [box, text] = hint(c.zoom, position);
    ASSERT_EQ(box.ObjectType(), kRndRectObj);
    ASSERT_EQ(text.ObjectType(), kTextObj);
    EXPECT_DOUBLE_EQ(text.TextData().TextStyle().FontSize(), 12 / c.z) << c.zoom;
    const PDTRect<double> t = text.Bounds(nullptr);
    ExpectNear(t.BottomLeft(), position);  // the position is the text's bottom-left corner
    // The box pads the text by 5 on the left and right and by 2 above and below, all divided by
    // the same z.
    const PDTRect<double> b = box.UnRtRect();
    EXPECT_NEAR(t.left - b.left, 5 / c.z, kTolerance) << c.zoom;
    EXPECT_NEAR(b.right - t.right, 5 / c.z, kTolerance) << c.zoom;
    EXPECT_NEAR(t.top - b.top, 2 / c.z, kTolerance) << c.zoom;
    EXPECT_NEAR(b.bottom - t.bottom, 2 / c.z, kTolerance) << c.zoom;
    EXPECT_NEAR(box.OvalRad(), 9 / c.z, kTolerance) << c.zoom;
    ASSERT_TRUE(box.Attributes().shadow.has_value());
    // The shadow offset is -3/z on the first coordinate and 3/z on the second.
    ExpectNear(box.Attributes().shadow->offset, PDTPoint<double>(-3 / c.z, 3 / c.z));
  }
}

TEST_F(MostraTipsStringTest, TheBoxIsWhiteWithNoPenAndTheTextBlack) {
  const auto [box, text] = hint(1, {500, 400});
  const PDAttributeRec& a = box.Attributes();
  EXPECT_EQ(a.fillColor, kWhiteColor());
  EXPECT_EQ(a.fillPattern, kWhitePat());
  EXPECT_EQ(a.penColor, kBlackColor());
  // A pen pattern of none means the box has no outline, although a colour and a width are still
  // set.
  EXPECT_EQ(a.penPattern, kNonePat());
  EXPECT_EQ(a.penWidth, 1.0);
  EXPECT_EQ(a.shadow->opacity, 0.5);
  EXPECT_EQ(a.shadow->blur, 10.0);
  EXPECT_EQ(text.TextData().Text(), "1.20 m");
  EXPECT_EQ(text.TextData().TextStyle().FontColor(), kBlackColor());
  EXPECT_EQ(text.Attributes().fillPattern, kNonePat());
}

TEST_F(MostraTipsStringTest, KeepsAwayFromTheTopAndLeftEdgesWithItsText) {
  // The height of one line of 12-point text at zoom 1; the box top sits this much plus the 2 of
  // padding above the position.
  const double textHeight = 12 * kTextLineHeightPerSize;
  const struct {
    PDTPoint<double> position;
    double dv;  // the push down
    double dh;  // the push right
  } cases[] = {
      {{textHeight + 2 + 4, 400}, 6, 0},  // box top at 4
      {{500, 2}, 0, 13},                  // box left at -3
      {{textHeight + 2 + 4, 2}, 6, 13},   // both
      {{textHeight + 2 + 10, 15}, 0, 0},  // exactly at the limit: no push
  };
  for (const auto& c : cases) {
    const auto [box, text] = hint(1, c.position);
    const PDTRect<double> t = text.Bounds(nullptr);
    ExpectNear(t.BottomLeft(), PDTPoint<double>(c.position.v + c.dv, c.position.h + c.dh));
    // The push moves box and text together, so the box stays centred on the text.
    ExpectNear(box.UnRtRect().MidPt(), t.MidPt());
    EXPECT_GE(box.UnRtRect().top, 10 - kTolerance);
    EXPECT_GE(box.UnRtRect().left, 10 - kTolerance);
  }
}

// shared is a copy of list, yet the hint's two objects show up in list after the line already
// there, so copies share one content and the function appends rather than clearing.
TEST_F(MostraTipsStringTest, AppendsToTheCallersList) {
  drawing_.SetZoom(1);
  PDObjectList list;
  list.Append(PDObject(kLineObj));
  PDObjectList shared = list;
  MostraTipsString(&drawing_, &tool_, shared, "x", {100, 100});
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1].ObjectType(), kRndRectObj);
  EXPECT_EQ(list[2].ObjectType(), kTextObj);
}

}  // namespace
