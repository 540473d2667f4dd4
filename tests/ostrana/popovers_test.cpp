// The door and window options popovers: the flush-line and sill code, the radio groups and
// enabling rules, the thickness buttons, the typed leaf count, the Tab loops, the store on closing
// and the live preview drawn through the view's graphics context.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "foundation/finite_shape.h"
#include "host/kit/button.h"
#include "host/kit/graphics_context.h"
#include "host/kit/segmented_control.h"
#include "host/sdk/graphics_environment.h"
#include "host/sdk/validating_text_field.h"
#include "ostrana/builders/window_symbol.h"
#include "ostrana/popovers/finestra_popover.h"
#include "ostrana/popovers/finestra_popover_draw.h"
#include "ostrana/popovers/porta_popover.h"
#include "ostrana/popovers/porta_popover_draw.h"
#include "ostrana/settings.h"
#include "tests/support/panel_fixture.h"

namespace pdtest {
namespace {

// Stored lengths are in points: 72 per inch over 25.4 mm per inch ≈ 2.8346 per millimetre.
constexpr double kPointsPerMm = 72.0 / 25.4;

// Builds popovers on the shared panel fixture with Ostrana's bundle and works their controls by
// outlet name.
class PopoverTest : public PluginPanelFixture {
 protected:
  PopoverTest() : PluginPanelFixture("Ostrana") {}

  // The popover shown as the host shows it.
  template <class Controller>
  std::unique_ptr<Controller> shown(CPDDrawingTool* tool) {
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions that
    // return void.
    auto popover = Controller::controllerForTool(tool);
    EXPECT_TRUE(popover->show());
    return popover;
  }
  std::unique_ptr<PortaPopoverViewController> door() {
    return shown<PortaPopoverViewController>(&tool_);
  }
  std::unique_ptr<FinestraPopoverViewController> window() {
    return shown<FinestraPopoverViewController>(&tool_);
  }

  static void click(const kit::ViewController& popover, const std::string& outlet) {
    // An ASSERT inside a void helper only returns from the helper; the calling test goes on.
    ASSERT_TRUE(control<kit::Button>(popover, outlet)->userInput("click")) << outlet;
  }
  static void type(const kit::ViewController& popover, const std::string& outlet,
                   const std::string& text) {
    ASSERT_TRUE(control(popover, outlet)->userInput(text)) << outlet;
  }
  // Keeps the order of `outlets`, so comparing the result checks both which buttons are lit and
  // that no others are.
  static std::vector<std::string> lit(const kit::ViewController& popover,
                                      const std::vector<std::string>& outlets) {
    std::vector<std::string> on;
    for (const std::string& outlet : outlets) {
      if (control<kit::Button>(popover, outlet)->state() == kit::Button::On) {
        on.push_back(outlet);
      }
    }
    return on;
  }
};

// The five threshold buttons, in the order lit reports them and spelled as the nib spells them.
const std::vector<std::string> kThresholdButtons{"theresholdTypeNessuno", "theresholdTypeFiloSu",
                                                 "theresholdTypeFiloGiu", "theresholdTypeSogliaSu",
                                                 "theresholdTypeSogliaGiu"};

TEST(NextThresholdCodeTest, EachElementButtonTogglesItsElementAfterClearingItsSide) {
  struct Case {
    int code;
    int pressed;
    int expected;
  };
  // From these rows, the code's units hold flush lines and its tens hold sills; side 1 is 1 and
  // 10, side 2 is 2 and 20. For 21 with 10 pressed, side 1 is cleared (the 1 goes) and 10 is
  // added: 30. Pressing an element that is present just clears its side (12 with 10 gives 2); 0
  // clears everything; a value that is no button (-1, 7) leaves the code as it was.
  const Case cases[] = {
      {21, 10, 30},  // sill 1 replaces flush line 1 beside sill 2
      {30, 2, 12},   // flush line 2 replaces sill 2
      {33, 0, 0},   {0, 1, 1},   {1, 1, 0},   {0, 2, 2},   {3, 2, 1},    {3, 10, 12},
      {12, 10, 2},  {0, 20, 20}, {20, 20, 0}, {23, 20, 1}, {12, -1, 12}, {5, 7, 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NextThresholdCode(c.code, c.pressed), c.expected)
        << c.code << " pressed " << c.pressed;
  }
}

// Pins the step of a stored code near INT_MAX, which added 1 past it (signed overflow): a code
// outside 0 to 39 acts as the elements it shows.
TEST(NextThresholdCodeTest, ACodeOutsideTheButtonsRangeStepsFromWhatItShows) {
  struct Case {
    int code;
    int pressed;
    int expected;
  };
  // INT_MAX lights no element (the popover test below shows only "none" lit), so a press gives its
  // element alone; 0 still clears and -1 still keeps the code unchanged.
  const Case cases[] = {
      {INT_MAX, 1, 1},
      {INT_MAX, 2, 2},
      {INT_MAX, 10, 10},
      {INT_MAX, 20, 20},
      {INT_MIN, 1, 1},
      {INT_MIN, 20, 20},
      {-1, 2, 2},
      {41, 1, 0},
      {2147483643, 2, 1},
      {INT_MAX, 0, 0},
      {INT_MAX, -1, INT_MAX},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NextThresholdCode(c.code, c.pressed), c.expected)
        << c.code << " pressed " << c.pressed;
  }
}

TEST_F(PopoverTest, AStoredCodeOfIntMaxStepsInBothPopovers) {
  // Door and window keep separate stored codes, so both are set.
  SetTipoSoglia(INT_MAX);
  SetTipoSogliaF(INT_MAX);
  auto doorPopover = door();
  EXPECT_EQ(lit(*doorPopover, kThresholdButtons),
            (std::vector<std::string>{"theresholdTypeNessuno"}));
  click(*doorPopover, "theresholdTypeFiloSu");
  // The click updates the popover's working copy at once, before any hide.
  EXPECT_EQ(tmpDefaultsPopover.TipoSoglia, 1);
  EXPECT_EQ(lit(*doorPopover, kThresholdButtons),
            (std::vector<std::string>{"theresholdTypeFiloSu"}));
  auto windowPopover = window();
  click(*windowPopover, "theresholdTypeSogliaGiu");
  EXPECT_EQ(tmpDefaultsFPopover.TipoSogliaF, 20);
}

TEST_F(PopoverTest, SillButtonsFollowTheCodeAndEnableTheSillDepth) {
  // 21 lights FiloSu and SogliaGiu, so Su stands for side 1 and Giu for side 2.
  SetTipoSoglia(21);
  auto popover = door();
  EXPECT_EQ(lit(*popover, kThresholdButtons),
            (std::vector<std::string>{"theresholdTypeFiloSu", "theresholdTypeSogliaGiu"}));

  click(*popover, "theresholdTypeSogliaSu");
  EXPECT_EQ(tmpDefaultsPopover.TipoSoglia, 30);
  EXPECT_EQ(lit(*popover, kThresholdButtons),
            (std::vector<std::string>{"theresholdTypeSogliaSu", "theresholdTypeSogliaGiu"}));
  // The sill-depth field is enabled while a sill is lit, and disabled once the code is 0.
  EXPECT_TRUE(control(*popover, "theresholdWidth")->isEnabled());

  click(*popover, "theresholdTypeFiloGiu");
  EXPECT_EQ(tmpDefaultsPopover.TipoSoglia, 12);

  click(*popover, "theresholdTypeNessuno");
  EXPECT_EQ(tmpDefaultsPopover.TipoSoglia, 0);
  EXPECT_EQ(lit(*popover, kThresholdButtons), (std::vector<std::string>{"theresholdTypeNessuno"}));
  EXPECT_FALSE(control(*popover, "theresholdWidth")->isEnabled());
}

TEST_F(PopoverTest, ThicknessButtonResetsTheTypedThicknessAndAStoredOneShowsAgain) {
  auto popover = door();
  type(*popover, "doorWidth", "80 mm");
  click(*popover, "doorWidthNoZero");
  // The button restores the 50 mm default (50 × 72 / 25.4 = 141.732… points), not the typed 80 mm.
  EXPECT_EQ(tmpDefaultsPopover.SpessorePorta, 141.73228346456693);
  EXPECT_EQ(control(*popover, "doorWidth")->stringValue(), "50 mm");

  click(*popover, "doorWidthZero");
  EXPECT_EQ(tmpDefaultsPopover.SpessorePorta, 0.0);
  // Zero thickness is stored as 0.0 and its field is disabled.
  EXPECT_FALSE(control(*popover, "doorWidth")->isEnabled());

  click(*popover, "doorWidthNoZero");
  type(*popover, "doorWidth", "80 mm");
  popover->hide();
  // Closing stores the typed thickness in points under the door-width key.
  EXPECT_NEAR(*stored("ZTK-OT-DoorWidth"), 80 * kPointsPerMm, 1e-9);
  ASSERT_TRUE(popover->show());
  EXPECT_EQ(control(*popover, "doorWidth")->stringValue(), "80 mm");
  // Reopening shows the stored 80 mm and lights the non-zero button, because the stored value is
  // not zero.
  EXPECT_EQ(control<kit::Button>(*popover, "doorWidthNoZero")->state(), kit::Button::On);
}

TEST_F(PopoverTest, TheOpeningIsBothLeavesOnlyWithTwoLeaves) {
  auto popover = door();
  click(*popover, "twoOpening");
  type(*popover, "widthDoor1", "800 mm");
  type(*popover, "widthDoor2", "600 mm");
  // With two leaves the opening is 800 + 600 = 1400 mm, that is 1400 × 72 / 25.4 ≈ 3968.50 points.
  EXPECT_NEAR(PortaPopoverOpeningWidth(tmpDefaultsPopover), 3968.503937007874, 1e-9);
  click(*popover, "oneOpening");
  // With one leaf only the first width counts, and the second width field is disabled.
  EXPECT_NEAR(PortaPopoverOpeningWidth(tmpDefaultsPopover), 800 * kPointsPerMm, 1e-9);
  EXPECT_FALSE(control(*popover, "widthDoor2")->isEnabled());
}

TEST_F(PopoverTest, AStoredSplayCodeOutsideTheListShowsNoneAndIsStoredAsNone) {
  // Both codes lie outside the three slant buttons.
  SetTipoSguincio(5);
  SetTipoSguincioF(-3);
  auto doorPopover = door();
  EXPECT_EQ(lit(*doorPopover, {"slantNone", "slantRetto", "slantInclinato"}),
            (std::vector<std::string>{"slantNone"}));
  for (const char* field : {"aValue", "bValue", "cValue"}) {
    EXPECT_FALSE(control(*doorPopover, field)->isEnabled()) << field;
  }
  doorPopover->hide();
  // Closing stores the shown "none" (0) in place of the unknown code.
  EXPECT_EQ(GetTipoSguincio(), 0);

  auto windowPopover = window();
  // The window popover stores 0 too, although nothing in it was touched.
  windowPopover->hide();
  EXPECT_EQ(GetTipoSguincioF(), 0);
}

TEST_F(PopoverTest, AngleSegmentsSetThePresetsAndAStoredAngleSelectsNone) {
  // 30° in radians matches no preset segment, so none is selected (-1).
  SetAngolo(30.0 * std::numbers::pi / 180.0);
  auto popover = door();
  EXPECT_EQ(control(*popover, "angleDoor")->stringValue(), "30°");
  auto* segments = control<kit::SegmentedControl>(*popover, "angle0_45");
  EXPECT_EQ(segments->selectedSegment(), -1);

  // Segment 1 is the 45° preset, stored as π/4 radians, and the field shows 45°.
  ASSERT_TRUE(segments->userInput("1"));
  EXPECT_EQ(tmpDefaultsPopover.Angolo, std::numbers::pi / 4);
  EXPECT_EQ(control(*popover, "angleDoor")->stringValue(), "45°");
  popover->hide();
  EXPECT_NEAR(GetAngolo(), 0.7853981633974483, 1e-12);
}

TEST_F(PopoverTest, ClosingAfterOnlyButtonsWritesTheWholeBlock) {
  const kit::Value::Dictionary before = domain();
  auto doorPopover = door();
  click(*doorPopover, "typeLibro");
  doorPopover->hide();
  // One button click, then closing, writes 20 door keys: hiding stores the whole block, not only
  // the key that was changed.
  EXPECT_EQ(changedKeys(before, domain()).size(), 20u);

  const kit::Value::Dictionary between = domain();
  auto windowPopover = window();
  click(*windowPopover, "glassWidthNoZero");
  windowPopover->hide();
  const std::set<std::string> windowKeys = changedKeys(between, domain());
  // The window block writes 16 keys, the glass thickness among them.
  EXPECT_EQ(windowKeys.size(), 16u);
  EXPECT_TRUE(windowKeys.contains("ZTK-OT-WindowGlassWidth"));
}

TEST_F(PopoverTest, ATypedLeafCountIsTruncatedTowardZero) {
  auto popover = window();
  // "3.9" becomes 3 in both the working copy and the field text, and closing stores 3.
  type(*popover, "openingsNbr", "3.9");
  EXPECT_EQ(tmpDefaultsFPopover.NumAnteF, 3);
  EXPECT_EQ(control(*popover, "openingsNbr")->stringValue(), "3");
  popover->hide();
  EXPECT_EQ(GetNumAnteF(), 3);
}

// Pins the cast of a huge typed count, which overflowed instead of saturating.
TEST(TruncatedLeafCountTest, SaturatesBeforeTruncating) {
  // Truncation goes toward zero (-2.5 gives -2), values beyond int saturate to INT_MAX or INT_MIN,
  // and NaN gives 0.
  EXPECT_EQ(TruncatedLeafCount(3.9), 3);
  EXPECT_EQ(TruncatedLeafCount(-2.5), -2);
  EXPECT_EQ(TruncatedLeafCount(1e12), INT_MAX);
  EXPECT_EQ(TruncatedLeafCount(-1e12), INT_MIN);
  EXPECT_EQ(TruncatedLeafCount(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST_F(PopoverTest, GlassAndFrameButtonsSetOnlyTheirOwnThickness) {
  auto popover = window();
  type(*popover, "glassWidth", "5 mm");
  // The frame's zero button leaves the typed glass thickness as it was.
  click(*popover, "windowWidthZero");
  EXPECT_NEAR(tmpDefaultsFPopover.SpessoreVetro, 5 * kPointsPerMm, 1e-9);
  EXPECT_EQ(tmpDefaultsFPopover.SpessoreInfissoF, 0.0);
  click(*popover, "glassWidthNoZero");
  // The glass default is 20 mm: 20 × 72 / 25.4 = 56.69… points; the frame default is 50 mm.
  EXPECT_EQ(tmpDefaultsFPopover.SpessoreVetro, 56.69291338582677);
  EXPECT_EQ(control(*popover, "glassWidth")->stringValue(), "20 mm");
  click(*popover, "windowWidthNoZero");
  EXPECT_EQ(tmpDefaultsFPopover.SpessoreInfissoF, 141.73228346456693);
}

TEST_F(PopoverTest, TabCyclesThroughTheFieldsBackToTheDistance) {
  // Walks nextKeyView from distanceFromWall and maps each view back to its outlet name through
  // nibOutlets.
  const auto loop = [](const kit::ViewController& popover) {
    std::vector<std::string> names;
    kit::View* first = control(popover, "distanceFromWall");
    kit::View* at = first;
    do {
      for (const auto& [name, object] : popover.nibOutlets()) {
        if (object == at) {
          names.push_back(name);
        }
      }
      at = at->nextKeyView();
    } while (at != nullptr && at != first && names.size() < 20);
    return names;
  };
  // The door loop has two leaf widths and the angle; the window's has one width plus the glass
  // thickness.
  EXPECT_EQ(loop(*door()),
            (std::vector<std::string>{"distanceFromWall", "widthDoor1", "widthDoor2", "aValue",
                                      "bValue", "cValue", "halfHeight", "brideWidth",
                                      "theresholdWidth", "doorWidth", "angleDoor"}));
  EXPECT_EQ(loop(*window()),
            (std::vector<std::string>{"distanceFromWall", "width", "aValue", "bValue", "cValue",
                                      "halfHeight", "brideWidth", "theresholdWidth", "windowWidth",
                                      "glassWidth"}));
}

TEST_F(PopoverTest, GroupButtonsLightOneAndEnableTheirFields) {
  struct Case {
    std::string button;
    std::vector<std::string> group;
    std::vector<std::string> enabled;
    std::vector<std::string> disabled;
  };
  const std::vector<std::string> slant{"slantNone", "slantRetto", "slantInclinato"};
  const std::vector<std::string> half{"halfTypeNone", "halfTypeLinea", "halfTypeLineaQuota"};
  const std::vector<std::string> bride{"brideTypeNessuna", "brideTypeSemplice",
                                       "brideTypeCompleta"};
  // Each row: the button clicked, its radio group, the fields it must enable and those it must
  // disable.
  const Case cases[] = {
      {"slantNone", slant, {}, {"aValue", "bValue", "cValue"}},
      {"slantRetto", slant, {"aValue", "bValue"}, {"cValue"}},
      {"slantInclinato", slant, {"aValue", "bValue", "cValue"}, {}},
      {"halfTypeNone", half, {}, {"halfHeight"}},
      {"halfTypeLinea", half, {}, {"halfHeight"}},
      {"halfTypeLineaQuota", half, {"halfHeight"}, {}},
      {"brideTypeNessuna", bride, {}, {"brideWidth"}},
      {"brideTypeSemplice", bride, {"brideWidth"}, {}},
      {"brideTypeCompleta", bride, {"brideWidth"}, {}},
      {"twoOpening", {"oneOpening", "twoOpening"}, {"widthDoor2"}, {}},
      {"oneOpening", {"oneOpening", "twoOpening"}, {}, {"widthDoor2"}},
      {"doorWidthZero", {"doorWidthZero", "doorWidthNoZero"}, {}, {"doorWidth"}},
      {"doorWidthNoZero", {"doorWidthZero", "doorWidthNoZero"}, {"doorWidth"}, {}},
      {"angleYesArc", {"angleNoArc", "angleYesArc"}, {}, {}},
      {"typeScorrimento",
       {"typeForo", "typeNormale", "typeLibro", "typeScomparsa", "typeScorrimento"},
       {},
       {}},
  };
  // Both popovers are shown once and reused for every row, so earlier clicks carry over; each row
  // checks only what its own click decides.
  auto doorPopover = door();
  auto windowPopover = window();
  for (const Case& c : cases) {
    for (kit::ViewController* popover : {static_cast<kit::ViewController*>(doorPopover.get()),
                                         static_cast<kit::ViewController*>(windowPopover.get())}) {
      // Rows whose button the popover's nib lacks are skipped for that popover.
      if (popover->nibObjectForOutlet(c.button) == nullptr) {
        continue;  // a door-only group
      }
      click(*popover, c.button);
      EXPECT_EQ(lit(*popover, c.group), std::vector<std::string>{c.button}) << c.button;
      for (const std::string& field : c.enabled) {
        EXPECT_TRUE(control(*popover, field)->isEnabled()) << c.button << " " << field;
      }
      for (const std::string& field : c.disabled) {
        EXPECT_FALSE(control(*popover, field)->isEnabled()) << c.button << " " << field;
      }
    }
  }
}

// What the preview view drew on a screen context of its own size.
template <class View>
PDObjectList drawnBy(View& view, bool toScreen = true) {
  // Recording uses the view's own bounds and flipping; toScreen false makes the context report
  // that it does not draw to the screen.
  PDRecordingContext context(view.bounds(), view.isFlipped(), toScreen);
  kit::drawViewInContext(view, context);
  // Each draw is expected to make exactly one fill, whatever else it draws.
  EXPECT_EQ(context.fills().size(), 1u);
  return context.Drawn();
}

TEST_F(PopoverTest, PreviewFitsTheSymbolInsideTheViewLessItsMargin) {
  auto popover = door();
  auto* view = dynamic_cast<PortaPopoverDraw*>(popover->nibObjectForOutlet("drawingArea"));
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isFlipped());
  const PDObjectList drawn = drawnBy(*view);
  ASSERT_EQ(drawn.size(), 1u);
  // The centre-line and splay groups are empty here; an empty group's bounds sit at the origin.
  PDTRect<double> bounds(INFINITY, INFINITY, -INFINITY, -INFINITY);
  for (const PDObject& piece : *drawn[0].GroupList()) {
    if (piece.IsContainer() && piece.GroupList()->empty()) {
      continue;
    }
    const PDTRect<double> b = piece.Bounds();
    bounds = PDTRect<double>(std::min(bounds.left, b.left), std::min(bounds.top, b.top),
                             std::max(bounds.right, b.right), std::max(bounds.bottom, b.bottom));
  }
  const kit::Rect frame = view->bounds();
  // The symbol must keep a 20-unit margin from every edge of the view, with a 1e-6 tolerance.
  EXPECT_GE(bounds.left, 20 - 1e-6);
  EXPECT_LE(bounds.right, frame.width - 20 + 1e-6);
  EXPECT_GE(bounds.top, 20 - 1e-6);
  EXPECT_LE(bounds.bottom, frame.height - 20 + 1e-6);
  // Drawn to a context that is not the screen, the preview draws nothing.
  EXPECT_TRUE(drawnBy(*view, /*toScreen=*/false).empty());
}

TEST_F(PopoverTest, WindowPreviewShowsTheLeafCountAndAtLeastOneLeaf) {
  auto popover = window();
  auto* view = dynamic_cast<FinestraPopoverDraw*>(popover->nibObjectForOutlet("drawingArea"));
  ASSERT_NE(view, nullptr);
  type(*popover, "openingsNbr", "1");
  const PDObjectList one = drawnBy(*view);
  type(*popover, "openingsNbr", "3");
  const PDObjectList three = drawnBy(*view);
  ASSERT_EQ(one.size(), 1u);
  ASSERT_EQ(three.size(), 1u);
  // One leaf and three leaves must give groups of different sizes.
  EXPECT_NE(one[0].GroupList()->size(), three[0].GroupList()->size());
  // Pins a zero count, which the builders drew as no leaf at all.
  type(*popover, "openingsNbr", "0");
  const PDObjectList zero = drawnBy(*view);
  ASSERT_EQ(zero.size(), 1u);
  // A count of 0 must draw as many pieces as a count of 1.
  EXPECT_EQ(zero[0].GroupList()->size(), one[0].GroupList()->size());
}

// Pins huge stored sizes that reached the preview: a frame 1e308 thick drew a rectangle of
// non-finite corners. The preview gets the drawing's finiteness check: it draws only finite
// shapes, and nothing when the symbol has none.
TEST_F(PopoverTest, APreviewOfHugeSizesDrawsOnlyFiniteShapes) {
  const struct {
    const char* field;
    const char* text;
  } cases[] = {
      {"windowWidth", "1e308"}, {"width", "1e308"},      {"glassWidth", "1e308"},
      {"brideWidth", "1e308"},  {"halfHeight", "1e308"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    auto popover = window();
    // The bride and centre-line options are switched on so that their fields take part in the
    // preview.
    click(*popover, "brideTypeSemplice");
    click(*popover, "halfTypeLineaQuota");
    auto* field = control<kit::ValidatingTextField>(*popover, c.field);
    // Setting the value, then feeding the field its own text, sends it through the field's action
    // as if the user had typed it.
    field->setUnitValue(1e308);
    field->userInput(field->stringValue());
    // The shown text must not be an infinity.
    EXPECT_EQ(field->stringValue().find("inf"), std::string::npos) << field->stringValue();
    auto* view = dynamic_cast<FinestraPopoverDraw*>(popover->nibObjectForOutlet("drawingArea"));
    // Every drawn object must pass the finiteness check; an empty drawing passes too.
    for (const PDObject& drawn : drawnBy(*view)) {
      EXPECT_TRUE(IsFiniteShape(drawn));
    }
  }
}

// Pins a window popover whose preview built a post or a cross line per leaf of a huge count.
TEST_F(PopoverTest, TheWindowPreviewDrawsAtMostTheMostPanes) {
  auto popover = window();
  click(*popover, "windowWidthZero");
  type(*popover, "openingsNbr", "100000000");
  auto* view = dynamic_cast<FinestraPopoverDraw*>(popover->nibObjectForOutlet("drawingArea"));
  const PDObjectList drawn = drawnBy(*view);
  ASSERT_EQ(drawn.size(), 1u);
  std::size_t lines = 0;
  for (const PDObject& piece : *drawn[0].GroupList()) {
    lines += piece.ObjectType() == kLineObj ? 1u : 0u;
  }
  EXPECT_GT(lines, 1u);
  // A 100000000-leaf count may draw no more than kMostPanes + 4 lines.
  EXPECT_LE(lines, static_cast<std::size_t>(kMostPanes) + 4);
}

// Pins the centre line's label, which the text mover left at real-size distance, far below the
// view.
TEST_F(PopoverTest, TheCentreLineLabelStaysInsideThePreview) {
  auto popover = window();
  click(*popover, "halfTypeLineaQuota");
  auto* view = dynamic_cast<FinestraPopoverDraw*>(popover->nibObjectForOutlet("drawingArea"));
  const PDObjectList drawn = drawnBy(*view);
  ASSERT_EQ(drawn.size(), 1u);
  int texts = 0;
  for (const PDObject& piece : *drawn[0].GroupList()) {
    if (!piece.IsContainer()) {
      continue;
    }
    // The label is a text object inside one of the preview's groups.
    for (const PDObject& inner : *piece.GroupList()) {
      if (inner.ObjectType() == kTextObj) {
        ++texts;
        const PDTRect<double> b = inner.Bounds();
        // The label must lie between the top and the bottom of the view.
        EXPECT_GE(b.top, 0.0);
        EXPECT_LE(b.bottom, view->bounds().height);
      }
    }
  }
  // Exactly one label is drawn.
  EXPECT_EQ(texts, 1);
}

// Pins the preview that kept the drawing of the popover's making: null when no drawing was open.
TEST_F(PopoverTest, APopoverMadeWithoutADrawingDrawsNothingThenTheToolsDrawing) {
  CPDDrawingToolDelegate delegate;
  CPDDrawingTool tool{&delegate};
  // The tool has no drawing, so both previews have nothing to draw against.
  ASSERT_EQ(tool.db(), nullptr);
  auto doorPopover = shown<PortaPopoverViewController>(&tool);
  auto windowPopover = shown<FinestraPopoverViewController>(&tool);
  auto* doorView = dynamic_cast<PortaPopoverDraw*>(doorPopover->nibObjectForOutlet("drawingArea"));
  auto* windowView =
      dynamic_cast<FinestraPopoverDraw*>(windowPopover->nibObjectForOutlet("drawingArea"));
  EXPECT_TRUE(drawnBy(*doorView).empty());
  EXPECT_TRUE(drawnBy(*windowView).empty());
  // Typing without a drawing stays unconfirmed, then is read at closing.
  type(*doorPopover, "widthDoor1", "700 mm");
  doorPopover->hide();
  windowPopover->hide();
  // The width typed without a drawing is still read and stored when the popover closes.
  EXPECT_NEAR(GetLarghezza1(), 700 * kPointsPerMm, 1e-9);

  // Once the tool gets a drawing, the next draw uses it and sets each popover's drawing global to
  // it.
  tool.setDB(&db_);
  EXPECT_EQ(drawnBy(*doorView).size(), 1u);
  EXPECT_EQ(thePDDBPopover, &db_);
  EXPECT_EQ(drawnBy(*windowView).size(), 1u);
  EXPECT_EQ(thePDDBFPopover, &db_);
}

}  // namespace
}  // namespace pdtest
