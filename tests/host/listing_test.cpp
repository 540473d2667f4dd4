// The listing: one stable line per object, children indented, numbers to 1e-6.
#include <gtest/gtest.h>

#include <numbers>

#include "host/render/listing.h"

namespace render {
namespace {

constexpr double kPi = std::numbers::pi;

// Values are rounded to six decimals and printed in plain notation: -0.0 and -1e-7 print "0",
// never "-0"; 0.0000015 rounds up to 0.000002; and 1e12 prints in full with no exponent.
TEST(ListingTest, NumbersAreRoundedToAMillionthWithoutTrailingZeros) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {12, "12"},
      {-0.5, "-0.5"},
      {1e-7, "0"},
      {-1e-7, "0"},
      {2834.6456692913384, "2834.645669"},
      {0.0000015, "0.000002"},
      {1e12, "1000000000000"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(listingNumber(value), text) << value;
  }
}

// Gives every rectangle kind the same rect and a quarter turn, so each of their lines shows
// rot=90.
PDObject rectKind(int type) {
  PDObject o(type);
  o.SetDataRect(PDTRect<double>(10, 20, 110, 70));
  o.SetRotation(kPi / 2);
  return o;
}

struct LineCase {
  const char* name;
  PDObject object;
  const char* line;
};

// Each line starts with the object's type number and kind. Points are printed horizontal first:
// Pt(20, 10) appears as 10,20 and the point (-2, 3) as 3,-2. Angles are printed in degrees, so
// 3pi/2 is 270, and a colour channel of 0.5 prints as 80 in hex.
std::vector<LineCase> lineCases() {
  PDObject line(kLineObj);
  line.SetLinePts(PDTPoint<double>(20, 10), PDTPoint<double>(40, 30.25));

  PDObject round = rectKind(kRndRectObj);
  round.SetOvalRad(5);

  PDObject arc = rectKind(kArcObj);
  arc.SetStartAngle(3 * kPi / 2);
  arc.SetArcAngle(-kPi);

  PDObject poly(kPolyObj);
  PDPolygonRef points;
  points.Append(PDTPoint<double>(0, 0));
  points.Append(PDTPoint<double>(0, 10));
  points.Append(PDTPoint<double>(10, 10));
  poly.SetPolygonRef(points);
  poly.SetClosed(true);

  PDObject point(kPointObj);
  point.SetDataPoint(PDTPoint<double>(-2, 3));

  PDObject text(kTextObj);
  text.TextData().SetText("a \"b\"\nc\\");
  text.TextData().SetBounds(PDTRect<double>(0, 0, 10, 10), false);
  text.SetPenPattern(kNonePat());

  PDObject styled = rectKind(kOvalObj);
  styled.SetPenColor(PDColor(1.0, 0.0, 0.0, 0.5));
  styled.SetLineWidth(0.25);
  styled.SetFillColor(PDColor(0.0, 0.5, 1.0));
  styled.SetFillPattern(kBlackPat());
  styled.SetFillAlpha(0.5);
  styled.SetDash(2);
  styled.SetShadow(PDShadow(0.5, PDTPoint<double>(-3, 3), 10, kBlackColor()));

  PDObject white = rectKind(kRectObj);
  white.SetFillPattern(kWhitePat());
  white.SetPenPattern(kWhitePat());

  return {
      {"line", line, "2 line a=10,20 b=30.25,40 pen=#000000 width=1 fill=none"},
      {"rect", rectKind(kRectObj), "4 rect rect=10,20,110,70 rot=90 pen=#000000 width=1 fill=none"},
      {"roundrect", round,
       "6 roundrect rect=10,20,110,70 radius=5 rot=90 pen=#000000 width=1 fill=none"},
      {"arc", arc,
       "8 arc rect=10,20,110,70 start=270 sweep=-180 rot=90 pen=#000000 width=1 fill=none"},
      {"polygon", poly, "11 polygon closed points=3 0,0 10,0 10,10 pen=#000000 width=1 fill=none"},
      {"point", point, "19 point at=3,-2 pen=#000000 width=1 fill=none"},
      {"text", text,
       R"(43 text rect=0,0,10,10 rot=0 size=12 align=left color=#000000 text="a \"b\"\nc\\" pen=none width=1 fill=none)"},
      {"styled", styled,
       "9 oval rect=10,20,110,70 rot=90 pen=#ff0000 alpha=0.5 width=0.25 fill=#0080ff "
       "fillalpha=0.5 dash=2 shadow=0.5,3,-3,10,#000000"},
      {"white", white, "4 rect rect=10,20,110,70 rot=90 pen=white width=1 fill=white"},
      {"unknown", PDObject(3), "3 unknown pen=#000000 width=1 fill=none"},
  };
}

// The text case shows that quotes, newlines and backslashes are escaped, and the white case that
// the white pattern prints as the word "white" instead of a colour.
TEST(ListingTest, EachKindHasItsLine) {
  for (const LineCase& c : lineCases()) {
    EXPECT_EQ(listingLine(c.object), c.line) << c.name;
  }
}

// Each nesting level indents by two more spaces, and containers report their number of children;
// the same point is listed under inner, under group and at the top level.
TEST(ListingTest, ChildrenFollowTheirContainerIndented) {
  PDObject inner(kContainerObj);
  PDObject point(kPointObj);
  inner.GroupList()->Append(point);
  PDObject group(kGroupObj);
  group.GroupList()->Append(inner);
  group.GroupList()->Append(point);
  PDObjectList list;
  list.Append(group);
  list.Append(point);
  const std::string p = "19 point at=0,0 pen=#000000 width=1 fill=none\n";
  EXPECT_EQ(listing(list),
            "16 group children=2\n  24 container children=1\n    " + p + "  " + p + p);
}

}  // namespace
}  // namespace render
