// The current graphics context of a view's drawing pass, graphics environments over it and
// DrawItem's record of what was drawn.
#include <gtest/gtest.h>

#include <memory>

#include "host/kit/graphics_context.h"
#include "host/sdk/graphics_environment.h"

namespace {

// Flipped view whose drawRect records the current context and, when there is one, fills the dirty
// rect and draws one line object through a graphics environment, giving the tests both a fill and
// a drawn object to check.
class FillingView : public kit::View {
 public:
  using kit::View::View;
  bool isFlipped() const override { return true; }
  void drawRect(const kit::Rect& dirty) override {
    seen = kit::GraphicsContext::current();
    if (seen != nullptr) {
      seen->fillRect(dirty, 1.0);
      std::unique_ptr<PDGraphicsEnvironment> environment(
          PDGraphicsEnvironment::Create(seen, 1.0, true, 0.01));
      PDObject line(kLineObj);
      line.SetLine(PDTLine<double>(PDTPoint<double>(1, 2), PDTPoint<double>(3, 4)));
      DrawItem(environment.get(), line, nullptr);
    }
  }
  kit::GraphicsContext* seen = nullptr;
};

// Each CurrentGraphicsContext makes its context current for its scope and restores the previous
// one when it ends, so the contexts nest; the inner context, built with false as its last
// argument, reports that it is not drawing to the screen.
TEST(GraphicsContextTest, IsCurrentOnlyDuringTheDrawingPassAndNests) {
  EXPECT_EQ(kit::GraphicsContext::current(), nullptr);
  kit::GraphicsContext outer({0, 0, 10, 10}, false, true);
  {
    const kit::CurrentGraphicsContext a(outer);
    kit::GraphicsContext inner({0, 0, 5, 5}, true, false);
    {
      const kit::CurrentGraphicsContext b(inner);
      EXPECT_EQ(kit::GraphicsContext::current(), &inner);
      EXPECT_FALSE(kit::GraphicsContext::current()->isDrawingToScreen());
    }
    EXPECT_EQ(kit::GraphicsContext::current(), &outer);
  }
  EXPECT_EQ(kit::GraphicsContext::current(), nullptr);
}

TEST(GraphicsContextTest, ARecordingContextKeepsTheFillsAndTheObjectsDrawn) {
  FillingView view(kit::Rect{0, 0, 40, 30});
  view.setNeedsDisplay(true);
  PDRecordingContext context(view.bounds(), view.isFlipped(), true);
  // Drawing makes the context current during drawRect only, clears needsDisplay, and leaves no
  // current context afterwards; the fill covers the whole bounds because the dirty rect passed is
  // the bounds.
  kit::drawViewInContext(view, context);
  EXPECT_EQ(view.seen, &context);
  EXPECT_FALSE(view.needsDisplay());
  ASSERT_EQ(context.fills().size(), 1u);
  EXPECT_EQ(context.fills()[0].rect, (kit::Rect{0, 0, 40, 30}));
  ASSERT_EQ(context.Drawn().size(), 1u);
  EXPECT_EQ(context.Drawn()[0].Line().second, PDTPoint<double>(3, 4));
  EXPECT_EQ(kit::GraphicsContext::current(), nullptr);
}

TEST(GraphicsContextTest, ADisplayWithoutAContextDrawsNothingAndDoesNotCrash) {
  FillingView view(kit::Rect{0, 0, 40, 30});
  // With no current context, drawRect sees null and neither fills nor draws.
  view.display();
  EXPECT_EQ(view.seen, nullptr);
}

// Create refuses a null context, and DrawItem with a null environment returns without drawing. A
// clip of (50, 50, 60, 60) misses the line from (0, 0) to (10, 10) and records nothing, while (5,
// 5, 60, 60) overlaps it and records one object.
TEST(GraphicsEnvironmentTest, NoContextNoEnvironmentAndAClipThatMissesDrawsNothing) {
  EXPECT_EQ(PDGraphicsEnvironment::Create(nullptr, 1.0, true, 0.01), nullptr);
  PDObject line(kLineObj);
  line.SetLine(PDTLine<double>(PDTPoint<double>(0, 0), PDTPoint<double>(10, 10)));
  DrawItem(nullptr, line, nullptr);

  PDRecordingContext context({0, 0, 100, 100}, true, true);
  std::unique_ptr<PDGraphicsEnvironment> environment(
      PDGraphicsEnvironment::Create(&context, 1.0, true, 0.01));
  ASSERT_NE(environment, nullptr);
  EXPECT_EQ(environment->Context(), &context);
  const PDTRect<double> away(50, 50, 60, 60);
  DrawItem(environment.get(), line, &away);
  EXPECT_TRUE(context.Drawn().empty());
  const PDTRect<double> over(5, 5, 60, 60);
  DrawItem(environment.get(), line, &over);
  EXPECT_EQ(context.Drawn().size(), 1u);
}

}  // namespace
