// Settings copied from one drawing to another, and new drawings.
#include "foundation/drawing_state.h"

#include <gtest/gtest.h>

#include "host/sdk/drawing.h"

namespace {

TEST(CloneDrawingState, CopiesTheDrawingsSettings) {
  PDDB source;
  // The units are changed on a local record and written back with SetEffectiveUnits, so the source
  // holds scale 50 before the copy.
  PDUnitRecord units = source.EffectiveUnits();
  units.SetScale(50);
  source.SetEffectiveUnits(units);
  source.SetZoom(4);
  source.SetGridSnap(true);
  source.SetVerticalAxisFlipped(true);
  // The object gives the check below something that could be copied, to show only settings cross
  // over.
  source.AddObject(PDObject(kLineObj));

  PDDB target;
  CloneDrawingState(&source, &target);
  EXPECT_EQ(target.EffectiveUnits().Scale(), 50);
  EXPECT_EQ(target.Zoom(), 4);
  EXPECT_TRUE(target.GridSnap());
  EXPECT_TRUE(target.VerticalAxisFlipped());
  EXPECT_EQ(target.Objects().size(), 0u);  // settings only
}

TEST(CloneDrawingState, DoesNothingWithoutBothDrawings) {
  PDDB drawing;
  drawing.SetZoom(3);
  CloneDrawingState(nullptr, &drawing);
  CloneDrawingState(&drawing, nullptr);
  // With a null end or source and target the same, the zoom of 3 must survive all three calls.
  CloneDrawingState(&drawing, &drawing);
  EXPECT_EQ(drawing.Zoom(), 3);
}

TEST(CreateNewDrawingWindow, OpensAnEmptyDrawingAndMakesItActive) {
  PDDB* first = CreateNewDrawingWindow();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(ActiveDrawingWindow(), first);
  EXPECT_EQ(first->Objects().size(), 0u);
  PDDB* second = CreateNewDrawingWindow();
  EXPECT_NE(second, first);
  EXPECT_EQ(ActiveDrawingWindow(), second);
  // The active drawing is shared by the whole process, so it is cleared to leave later tests with
  // none.
  SetActiveDrawingWindow(nullptr);
}

}  // namespace
