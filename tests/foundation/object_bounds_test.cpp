// Scaling that spares texts, the refresh of cached bounds, and the bounds of a list.
#include "foundation/object_bounds.h"

#include <gtest/gtest.h>

#include "foundation/text_objects.h"

namespace {

constexpr double kTolerance = 1e-9;

PDObject line(const PDTPoint<double>& a, const PDTPoint<double>& b) {
  PDObject object(kLineObj);
  object.SetLinePts(a, b);
  return object;
}

PDObject caption(const char* text, const PDTPoint<double>& at) {
  PDObject object(kTextObj);
  CreaOggettoTesto(nullptr, text, at, true, object);
  return object;
}

TEST(ScalaOggettiEccettoTesti, ScalesShapesAndOnlyMovesTexts) {
  const PDTPoint<double> origin(100, 50);
  const double factor = 2.0;
  // Both container kinds are run, to show each takes the same path through the scaler.
  for (int containerType : {kGroupObj, kContainerObj}) {
    PDObject group(containerType);
    group.GroupList()->Append(line({0, 0}, {10, 20}));
    group.GroupList()->Append(caption("900", {30, 40}));
    // A copy of the text as it was, kept to compare its box after the scaling.
    const PDObject textBefore = (*group.GroupList())[1];

    ScalaOggettiEccettoTesti(nullptr, group, false, factor, 7.0, origin);

    // The line is checked against ScaleObject with the same factor on both axes, rather than
    // against hand-worked points.
    PDObject expectedLine = line({0, 0}, {10, 20});
    ScaleObject(nullptr, expectedLine, false, factor, factor, origin);
    EXPECT_EQ((*group.GroupList())[0].Line(), expectedLine.Line());

    const PDTRect<double> before = textBefore.Bounds(nullptr);
    const PDTRect<double> after = (*group.GroupList())[1].Bounds(nullptr);
    EXPECT_NEAR(after.Width(), before.Width(), kTolerance);
    EXPECT_NEAR(after.Height(), before.Height(), kTolerance);
    // The text keeps its size and is only moved. Its bottom goes to origin.v plus the middle v of
    // its old box scaled by the factor, and its horizontal middle goes onto origin.h, wherever the
    // text was before.
    PDTRect<double> scaled = before;
    scaled.Scale(factor);
    EXPECT_NEAR(after.bottom, origin.v + scaled.MidPt().v, kTolerance);
    EXPECT_NEAR(after.MidPt().h, origin.h, kTolerance);
  }
}

// The check reaches into nested groups, so the line inside the inner group is also selected, not
// just the direct children.
TEST(CheckObjectBounds, SelectsEveryChildAndMarksEverythingChanged) {
  PDObject inner(kGroupObj);
  inner.GroupList()->Append(line({0, 0}, {1, 1}));
  PDObject group(kGroupObj);
  group.GroupList()->Append(line({0, 0}, {5, 5}));
  group.GroupList()->Append(caption("A", {0, 0}));
  group.GroupList()->Append(inner);

  CheckObjectBounds(group);

  EXPECT_TRUE(group.Changed());
  for (const PDObject& child : *group.GroupList()) {
    EXPECT_TRUE(child.Selected());
    EXPECT_TRUE(child.Changed());
  }
  const PDObject& nested = (*(*group.GroupList())[2].GroupList())[0];
  EXPECT_TRUE(nested.Selected());
}

TEST(CheckObjectBounds, BringsATextsBoxToItsText) {
  PDObject text(kTextObj);
  text.TextData().SetText("Sill");
  // The box is set far wider than the four letters need.
  text.TextData().SetBounds(PDTRect<double>(10, 20, 510, 1020), true);
  CheckObjectBounds(text);
  // After the check, the width matches the measured text. The top-left stays at v 20, h 10, and a
  // lone text is not selected, unlike a group's children.
  const PDTRect<double> bounds = text.Bounds(nullptr);
  EXPECT_NEAR(bounds.Width(), PDText::MeasureWidth("Sill", text.TextData().TextStyle()),
              kTolerance);
  EXPECT_EQ(bounds.TopLeft(), PDTPoint<double>(20, 10));
  EXPECT_FALSE(text.Selected());
}

TEST(ListObjBounds, UnitesTheBoundsOfTheListsObjects) {
  PDObjectList list;
  // An empty list gives a default rectangle.
  EXPECT_EQ(ListObjBounds(list), PDTRect<double>());
  list.Append(line({0, 0}, {10, 20}));
  list.Append(line({-5, 30}, {2, 40}));
  // The lines span v from -5 to 10 and h from 0 to 40, which gives left 0, top -5, right 40,
  // bottom 10.
  EXPECT_EQ(ListObjBounds(list), PDTRect<double>(0, -5, 40, 10));
}

}  // namespace
