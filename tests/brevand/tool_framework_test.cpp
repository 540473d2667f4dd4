// The run of steps every Brevand drawing tool shares: click rules, Option tracking, cursors by
// anchor code, guides, the marker order of the preview, the commit, the logged lifetime.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "brevand/base_line_markers.h"
#include "brevand/cursor/cursor_setters.h"
#include "brevand/projection.h"
#include "brevand/settings.h"
#include "brevand/tools/delegates.h"
#include "brevand/tools/elevation_tool.h"
#include "brevand/tools/fixed_drag.h"
#include "host/kit/log.h"
#include "host/kit/sound.h"
#include "host/sdk/host_side/drawing_tool_events.h"
#include "tests/brevand/tool_run.h"

namespace pdtest {
namespace {

using Factory = std::function<std::unique_ptr<CPDDrawingToolDelegate>()>;

// Returns a factory rather than an instance, so every run gets a fresh delegate. The template
// argument fixes the class at its table entry.
template <class Delegate>
Factory make() {
  return [] { return std::make_unique<Delegate>(); };
}

struct DrawingTool {
  // The tool's number must match its position in the table. drawingTool() relies on tools 2 to 32
  // sitting at indices 0 to 30, in order and with no gaps.
  int number;
  // The class name labels failures and is also compared with the construction and destruction log
  // lines.
  const char* className;
  // True for tools finished by a single press, drag and release. False for tools that need two
  // separate clicks.
  bool oneClick;
  Factory factory;
};

// Tools 02 to 32, as the tool table of the elevation framework lists them.
const std::vector<DrawingTool> kDrawingTools = {
    {2, "PuntoDelegate", true, make<PuntoDelegate>()},
    {3, "LineaOrizzontaleDelegate", false, make<LineaOrizzontaleDelegate>()},
    {4, "LineaVerticaleDelegate", true, make<LineaVerticaleDelegate>()},
    {5, "LineaInclinataDelegate", false, make<LineaInclinataDelegate>()},
    {6, "LineaInclinataAngoloDelegate", false, make<LineaInclinataAngoloDelegate>()},
    {7, "LineaParallOrizzontaleDelegate", false, make<LineaParallOrizzontaleDelegate>()},
    {8, "LineaParallVerticaleDelegate", true, make<LineaParallVerticaleDelegate>()},
    {9, "LineaParallInclinataDelegate", false, make<LineaParallInclinataDelegate>()},
    {10, "LineaParallInclinataAngoloDelegate", false, make<LineaParallInclinataAngoloDelegate>()},
    {11, "RettangoloDelegate", false, make<RettangoloDelegate>()},
    {12, "RettangoloFissoDelegate", true, make<RettangoloFissoDelegate>()},
    {13, "RettangoloArrotondatoDelegate", false, make<RettangoloArrotondatoDelegate>()},
    {14, "RettangoloArrotondatoFissoDelegate", true, make<RettangoloArrotondatoFissoDelegate>()},
    {15, "PoligonoRegolareDelegate", false, make<PoligonoRegolareDelegate>()},
    {16, "PoligonoRegolareFissoDelegate", true, make<PoligonoRegolareFissoDelegate>()},
    {17, "CerchioXDiametroDelegate", false, make<CerchioXDiametroDelegate>()},
    {18, "CerchioXRaggioDelegate", false, make<CerchioXRaggioDelegate>()},
    {19, "CerchioFissoDelegate", true, make<CerchioFissoDelegate>()},
    {20, "ArcoCerchioXDiametroDelegate", false, make<ArcoCerchioXDiametroDelegate>()},
    {21, "ArcoCerchioXRaggioDelegate", false, make<ArcoCerchioXRaggioDelegate>()},
    {22, "ArcoCerchioFissoDelegate", true, make<ArcoCerchioFissoDelegate>()},
    {23, "SettoreCircolareDelegate", false, make<SettoreCircolareDelegate>()},
    {24, "SettoreCircolareFissoDelegate", true, make<SettoreCircolareFissoDelegate>()},
    {25, "EllisseXDiametroDelegate", false, make<EllisseXDiametroDelegate>()},
    {26, "EllisseXRaggioDelegate", false, make<EllisseXRaggioDelegate>()},
    {27, "EllisseFissaDelegate", true, make<EllisseFissaDelegate>()},
    {28, "ArcoEllisseXDiametroDelegate", false, make<ArcoEllisseXDiametroDelegate>()},
    {29, "ArcoEllisseXRaggioDelegate", false, make<ArcoEllisseXRaggioDelegate>()},
    {30, "ArcoEllisseFissaDelegate", true, make<ArcoEllisseFissaDelegate>()},
    {31, "SettoreEllisseDelegate", false, make<SettoreEllisseDelegate>()},
    {32, "SettoreEllisseFissaDelegate", true, make<SettoreEllisseFissaDelegate>()},
};

// Tools 02 to 32 with the object each commits and how many of it: the parallel-line tools
// (07 to 10) commit a pair of lines, every other tool one object.
struct BuiltTool {
  int number;
  // This is one of the host's object type constants, compared with ObjectType() of each committed
  // object.
  int objectType;
  size_t count = 1;
};
// The list is in number order with no gaps, so a loop over it visits every tool from 2 to 32. Each
// tool's one-click flag comes from kDrawingTools through drawingTool().
const std::vector<BuiltTool> kBuiltTools = {
    {2, kPointObj},   {3, kLineObj},     {4, kLineObj},     {5, kLineObj},     {6, kLineObj},
    {7, kLineObj, 2}, {8, kLineObj, 2},  {9, kLineObj, 2},  {10, kLineObj, 2}, {11, kRectObj},
    {12, kRectObj},   {13, kRndRectObj}, {14, kRndRectObj}, {15, kPolyObj},    {16, kPolyObj},
    {17, kOvalObj},   {18, kOvalObj},    {19, kOvalObj},    {20, kArcObj},     {21, kArcObj},
    {22, kArcObj},    {23, kArcObj},     {24, kArcObj},     {25, kOvalObj},    {26, kOvalObj},
    {27, kOvalObj},   {28, kArcObj},     {29, kArcObj},     {30, kArcObj},     {31, kArcObj},
    {32, kArcObj},
};

// Each committed object is of the tool's type, and there are as many as the tool makes.
void expectCommitted(ToolRun& run, const BuiltTool& built, const char* className) {
  // Inside a void helper, ASSERT returns from the helper, not the test, so the type loop below
  // never runs over a wrong count.
  ASSERT_EQ(run.driver().committed().size(), built.count) << className;
  for (const PDObject& object : run.driver().committed()) {
    EXPECT_EQ(object.ObjectType(), built.objectType) << className;
  }
}

// The index is number - 2: tool 2 is entry 0 and tool 32 is entry 30. at() throws
// std::out_of_range for any number outside 2 to 32.
const DrawingTool& drawingTool(int number) {
  return kDrawingTools.at(static_cast<size_t>(number - 2));
}

// The first coordinate is v and the second is h, as the guide lines built from these points show.
// kP0 is v 100, h 50.
const PDTPoint<double> kP0(100, 50);
const PDTPoint<double> kP1(120, 150);

// One-click tools get a drag from kP0 to kP1. The others get two clicks at the same points, so
// every tool can be completed the same way.
void runWhole(ToolRun& run, bool oneClick) {
  if (oneClick) {
    run.drag(kP0, kP1);
  } else {
    run.twoClicks(kP0, kP1);
  }
}

// The first point of a marker's diamond or square, which tells the two markers apart.
PDTPoint<double> markerCorner(const PDObject& marker) {
  // The object must be a group whose first member holds a polygon. The plan and elevation markers
  // meet this, and their first corners differ.
  return (*marker.GroupList())[0].PolygonRef().GetPoint(0);
}

class ToolFrameworkTest : public ToolTest {};

// Only two-click tools are checked here. One-click tools are skipped and covered by the next test.
TEST_F(ToolFrameworkTest, TwoClickToolsAreNotDoneAfterOneClickAndCommitOnlyTheirObject) {
  for (const BuiltTool& built : kBuiltTools) {
    const DrawingTool& entry = drawingTool(built.number);
    if (entry.oneClick) {
      continue;
    }
    ToolRun run(entry.factory());
    // A click and a move must leave the tool running, not done, with nothing committed yet.
    run.driver().click(kP0);
    run.driver().move(kP1);
    EXPECT_TRUE(run.driver().running()) << entry.className;
    EXPECT_FALSE(run.delegate().isDone()) << entry.className;
    EXPECT_TRUE(run.driver().committed().empty()) << entry.className;
    // Only the second click ends the run.
    run.driver().click(kP1);
    EXPECT_FALSE(run.driver().running()) << entry.className;
    expectCommitted(run, built, entry.className);
    // The drawing holds exactly the committed objects. The preview's markers are not added to it.
    EXPECT_EQ(run.db().Objects().size(), built.count) << entry.className;
  }
}

TEST_F(ToolFrameworkTest, OneClickToolsAreDoneAtTheReleaseWhateverTheDrag) {
  for (const BuiltTool& built : kBuiltTools) {
    const DrawingTool& entry = drawingTool(built.number);
    if (!entry.oneClick) {
      continue;
    }
    ToolRun run(entry.factory());
    // A press, then two moves ending far from kP1, then a release elsewhere. The commit must
    // follow the release alone, whatever path the drag took.
    run.driver().press(kP0);
    run.driver().move(kP1);
    run.driver().move(PDTPoint<double>(300, 10));
    EXPECT_TRUE(run.driver().running()) << entry.className;
    // Nothing is committed while the button is still down, however far the drag went.
    EXPECT_TRUE(run.driver().committed().empty()) << entry.className;
    run.driver().release(PDTPoint<double>(300, 10));
    EXPECT_FALSE(run.driver().running()) << entry.className;
    expectCommitted(run, built, entry.className);
  }
}

TEST_F(ToolFrameworkTest, ThePreviewStartsWithThePlanMarkerThenTheElevationMarker) {
  // The base points are moved away from their defaults, so the marker corners compared below come
  // from the current settings.
  SetPiantaBasePt(PDTPoint<double>(40, 30));
  SetProspettoBasePt(PDTPoint<double>(400, 30));
  // Each marker is drawn on its own here to learn its first corner. That corner is the mark each
  // preview marker is matched against.
  const PDTPoint<double> plan = markerCorner(DrawPiantaBaseLine(nullptr, 1.0, false));
  const PDTPoint<double> elevation = markerCorner(DrawProspettoBaseLine(nullptr, 1.0, false));
  for (const DrawingTool& entry : kDrawingTools) {
    ToolRun run(entry.factory());
    run.driver().press(kP0);
    run.driver().move(kP1);
    const PDObjectList preview = run.driver().lastPreview();
    // Every tool's preview must hold at least the two markers.
    ASSERT_GE(preview.size(), 2u) << entry.className;
    // Tool 10 alone lists its lines first, so its markers are the last two.
    const size_t first = entry.number == 10 ? preview.size() - 2 : 0;
    // Only the first marker's object type is checked. The corner comparisons then tell the plan
    // marker from the elevation marker.
    EXPECT_EQ(preview[first].ObjectType(), kGroupObj) << entry.className;
    EXPECT_EQ(markerCorner(preview[first]), plan) << entry.className;
    EXPECT_EQ(markerCorner(preview[first + 1]), elevation) << entry.className;
  }
}

// A delegate keeps no setting of its own: a value written while it tracks (by a panel, or the
// base lines by the origins tool) shows in the preview at the very next mouse move.
TEST_F(ToolFrameworkTest, SettingsWrittenWhileAToolTracksShowAtTheNextMove) {
  // Tool 3 is a two-click tool, so after one click and a move it is still tracking when the
  // settings change.
  ToolRun run(drawingTool(3).factory());
  run.driver().click(kP0);
  run.driver().move(kP1);
  // Three values are written while the tool tracks: the line's elevation of 500, and the elevation
  // base line's point and angle.
  SetQuotaLineaOrizzontale(500);
  SetProspettoBasePt(PDTPoint<double>(600, 170));
  SetProspettoBaseAngle(0.3);
  // The mouse does not really move, so any change in the preview can only come from the settings
  // written above.
  run.driver().move(kP1);
  const PDObjectList preview = run.driver().lastPreview();
  // The preview holds three objects: the plan marker, the elevation marker and the line. The line
  // is at index 2.
  ASSERT_EQ(preview.size(), 3u);
  // The elevation marker must already reflect the new base point and angle.
  EXPECT_EQ(markerCorner(preview[1]), markerCorner(DrawProspettoBaseLine(nullptr, 1.0, false)));
  // Each end is projected with elevation 500 through the same projection the tool uses. A delegate
  // holding an old elevation would miss here.
  expectNear(preview[2].Line().first, GetPtOnProspetto(nullptr, kP0, 500, 0), "first end");
  expectNear(preview[2].Line().second, GetPtOnProspetto(nullptr, kP1, 500, 0), "second end");
  // Checked directly, the first end lies at hypot(500, 50 - k50) from the new base point (600,
  // 170). That is √(500² + 91.73²) ≈ 508.35. This distance is 500 up and the h offset of kP0 from
  // the default plan base point, which the 0.3 turn moves around the base point without changing.
  EXPECT_NEAR(preview[2].Line().first.Distance(PDTPoint<double>(600, 170)),
              std::hypot(500.0, kP0.h - 141.73228346456693), 1e-9);
}

TEST_F(ToolFrameworkTest, TheCommittedObjectsHoldNoMarkerAndTheInsertSoundPlaysOnce) {
  for (const BuiltTool& built : kBuiltTools) {
    const DrawingTool& entry = drawingTool(built.number);
    ToolRun run(entry.factory());
    // Capture starts after the run is built, so only sounds made by the drawing itself are
    // counted.
    kit::AudioCapture audio;
    runWhole(run, entry.oneClick);
    for (const PDObject& object : run.driver().committed()) {
      // No committed object may be a group, so the markers of the preview never reach the drawing.
      EXPECT_NE(object.ObjectType(), kGroupObj) << entry.className;
    }
    // Exactly one insert sound per run, even for tools 7 to 10, which commit two lines.
    EXPECT_EQ(audio.names(), std::vector<std::string>{"Insert Obj Sound"}) << entry.className;
  }
}

// A tool that runs the common steps but builds nothing, one-click or two-click.
class NothingBuiltDelegate final : public ElevationToolDelegate {
 public:
  // These traits mirror a real tool: the guide is taken from P1, the point guide is on, and the
  // drag guide is on only for one-click runs. The class adds nothing else, so the shared steps run
  // with nothing to build.
  explicit NothingBuiltDelegate(ClickKind clicks)
      : ElevationToolDelegate(MakeToolTraits("NothingBuiltDelegate", clicks, kLineObj,
                                             GuideFrom::kP1, /*pointGuide=*/true,
                                             /*dragGuide=*/clicks == ClickKind::kOneClick)) {}
  // Logs its destruction like a real delegate, so lifetime logging stays the same for every
  // delegate.
  ~NothingBuiltDelegate() override { logDestruction(); }
};

// Regression: a tool that makes nothing commits nothing, and must not sound as if it had.
TEST_F(ToolFrameworkTest, AToolThatMakesNothingCommitsNothingAndPlaysNoSound) {
  // Both click styles are covered, because one-click and two-click tools reach the commit through
  // different events.
  for (bool oneClick : {false, true}) {
    ToolRun run(std::make_unique<NothingBuiltDelegate>(oneClick ? ClickKind::kOneClick
                                                                : ClickKind::kTwoClick));
    kit::AudioCapture audio;
    runWhole(run, oneClick);
    // The run still ends normally even though nothing was built.
    EXPECT_FALSE(run.driver().running()) << "one click " << oneClick;
    EXPECT_TRUE(run.driver().committed().empty()) << "one click " << oneClick;
    // No insert sound may play when nothing was committed.
    EXPECT_TRUE(audio.names().empty()) << "one click " << oneClick;
  }
}

struct GuideCase {
  int number;
  std::vector<PDTLine<double>> withGuides;
  std::vector<PDTLine<double>> withoutGuides;
};

TEST_F(ToolFrameworkTest, GuidesFollowTheSettingAndTheDragGuideShowsAlways) {
  // Default base lines: the plan base line is horizontal at v 141.73228346456693.
  const double baseV = 141.73228346456693;
  // A guide from a point drops to the plan base line. It keeps the point's h and takes the base
  // line's v, so from kP0 it runs to (k50, 50).
  const PDTLine<double> fromP0(kP0, PDTPoint<double>(baseV, kP0.h));
  const PDTLine<double> fromP1(kP1, PDTPoint<double>(baseV, kP1.h));
  const PDTLine<double> points(kP0, kP1);
  // The drag guide is centred on kP0: it runs from the mirror of kP1 through kP0, that is from
  // (80, -50), to kP1 at (120, 150).
  const PDTLine<double> drag(kP0 * 2.0 - kP1, kP1);
  // Only the fixed-size tools 12, 16 and 19 keep a guide when guides are switched off, and that
  // guide is always their drag guide.
  const std::vector<GuideCase> cases = {
      {2, {fromP0}, {}},
      {3, {fromP1, points}, {}},
      {4, {fromP0}, {}},
      {5, {fromP1, points}, {}},
      {6, {fromP1, points}, {}},
      {8, {fromP0}, {}},
      {12, {drag, fromP0}, {drag}},
      {16, {drag, fromP1, points}, {drag}},
      {19, {drag, fromP1}, {drag}},
  };
  for (bool guides : {true, false}) {
    // The setting is changed before the tools are built, and each tool reads it during tracking.
    SetGuideVisibili(guides);
    for (const GuideCase& c : cases) {
      const DrawingTool& entry = drawingTool(c.number);
      ToolRun run(entry.factory());
      run.driver().press(kP0);
      run.driver().move(kP1);
      std::vector<PDTLine<double>> lines;
      // Only the geometry of the construction lines is kept, in the order they were added. The
      // order is part of what is compared.
      for (const PDConstructionLine& line : run.driver().constructionLines()) {
        lines.push_back(line.Line());
      }
      EXPECT_EQ(lines, guides ? c.withGuides : c.withoutGuides)
          << entry.className << " guides " << guides;
    }
  }
}

// What a tool commits, as the lines and points of its objects in order.
struct Committed {
  std::vector<PDTLine<double>> lines;
  std::vector<PDTPoint<double>> points;
  // The default == compares lines and points element by element, in order.
  bool operator==(const Committed&) const = default;
};

// Option moves the rise of the slope line (06) to the first click, and runs the base line of
// the slope pair (10) back from the second click to the first, so that its ends trade places
// along the elevation while each keeps its height; every other tool ignores it.
TEST_F(ToolFrameworkTest, OptionChangesNothingButTheSlopeLine) {
  // A non-zero angle is set, so that moving the rise of tool 6 changes where its line ends.
  SetAngoloLineaInclinataAngolo(0.5);
  SetAngoloLineaParallInclinataAngolo(0.5);
  for (const BuiltTool& built : kBuiltTools) {
    const DrawingTool& entry = drawingTool(built.number);
    std::vector<Committed> runs;
    for (bool option : {false, true}) {
      // The modifier state is set before the run is built. Every pass sets it explicitly, so a
      // true left from the previous tool cannot carry over.
      kit::setModifierFlags(option ? kit::kOptionKeyMask : 0);
      ToolRun run(entry.factory());
      runWhole(run, entry.oneClick);
      // Both runs must commit the full count before their results are compared.
      ASSERT_EQ(run.driver().committed().size(), built.count) << entry.className;
      Committed committed;
      for (const PDObject& object : run.driver().committed()) {
        committed.lines.push_back(object.Line());
        committed.points.push_back(object.DataPoint());
      }
      runs.push_back(committed);
    }
    // A difference anywhere in any committed line or data point counts as a change.
    const bool changes = runs[0] != runs[1];
    EXPECT_EQ(changes, built.number == 6 || built.number == 10) << entry.className;
    if (built.number == 10) {
      const PDTLine<double>& plain = runs[0].lines[0];
      const PDTLine<double>& swapped = runs[1].lines[0];
      // With Option, each end keeps its own v and takes the other end's h. Plain ends (v1, h1) and
      // (v2, h2) become (v1, h2) and (v2, h1).
      expectNear(swapped.first, PDTPoint<double>(plain.first.v, plain.second.h), "10, first end");
      expectNear(swapped.second, PDTPoint<double>(plain.second.v, plain.first.h), "10, second end");
    }
  }
}

struct CursorCase {
  int number;
  int code;
  const char* cursor;  // after cursorUpdate; "host:0" when no cursor was set
};

TEST_F(ToolFrameworkTest, TheAnchorCodePicksTheCursorAndCodesOutsideTheTableSetNone) {
  // Fixed-shape tools map codes in their table to named cursors and set nothing outside it,
  // leaving "host:0". Tool 7 and the tools with no anchor setting, 3 and 11, show "host:608"
  // instead. For tool 8, the code -3 gives the same cursor as 3.
  const std::vector<CursorCase> cases = {
      {12, 0, "RectTopLeftCursor"},
      {12, 4, "RectMiddleCenterCursor"},
      {12, 8, "RectBottomRightCursor"},
      {12, 9, "host:0"},
      {12, -1, "host:0"},
      {12, -128, "host:0"},
      {14, 6, "RectBottomLeftCursor"},
      {7, 1, "MiddleCursor"},
      {7, 5, "host:608"},
      {7, -1, "host:608"},
      {8, 2, "RightCursor"},
      {8, 3, "LeftCursor"},
      {8, -3, "LeftCursor"},
      {10, 2, "TopCursor"},
      {15, 11, "PolyRegTopVertex2SX"},
      {15, 12, "host:0"},
      {16, 5, "PolyRegBottomVertex1"},
      {19, 4, "CerchioRightCursor"},
      {17, 3, "host:0"},
      {27, 3, "CerchioLeftCursor"},
      {25, 2, "CerchioTopCursor"},
      {22, 7, "ArcoFDwBottomCursor"},
      {20, 4, "host:0"},
      {23, 1, "SettoreUpTopCursor"},
      {24, 11, "ArcoFDwBottomCursor"},
      {32, 12, "host:0"},
      {31, -1, "host:0"},
      {3, 0, "host:608"},
      {11, 0, "host:608"},
  };
  for (const CursorCase& c : cases) {
    // The code is narrowed to std::int8_t, the type of the anchor settings. Every value in the
    // table, down to -128, fits.
    const auto code = static_cast<std::int8_t>(c.code);
    // Each tool's code is written through its own anchor setter. Tools 3 and 11 have no anchor key
    // and fall through to default.
    switch (c.number) {
      case 7:
        SetAncoraggioLineaParallOrizzontale(code);
        break;
      case 8:
        SetAncoraggioLineaParallVerticale(code);
        break;
      case 10:
        SetAncoraggioLineaParallInclinataAngolo(code);
        break;
      case 12:
        SetAncoraggioRettangoloFisso(code);
        break;
      case 14:
        SetAncoraggioRettangoloArrotondatoFisso(code);
        break;
      case 15:
        SetAncoraggioPoligonoRegolare(code);
        break;
      case 16:
        SetAncoraggioPoligonoRegolareFisso(code);
        break;
      case 17:
        SetAncoraggioCerchioXDiametro(code);
        break;
      case 19:
        SetAncoraggioCerchioFisso(code);
        break;
      case 20:
        SetAncoraggioArcoCerchioXDiametro(code);
        break;
      case 22:
        SetAncoraggioArcoCerchioFisso(code);
        break;
      case 23:
        SetAncoraggioSettoreCircolare(code);
        break;
      case 24:
        SetAncoraggioSettoreCircolareFisso(code);
        break;
      case 25:
        SetAncoraggioEllisseXDiametro(code);
        break;
      case 27:
        SetAncoraggioEllisseFissa(code);
        break;
      case 31:
        SetAncoraggioSettoreEllisse(code);
        break;
      case 32:
        SetAncoraggioSettoreEllisseFissa(code);
        break;
      default:
        break;
    }
    // A fresh delegate is built after the write, so the cursor it picks comes from the stored
    // code.
    auto delegate = drawingTool(c.number).factory();
    // The host cursor is reset first, so a cursorUpdate that sets nothing shows as "host:0".
    kit::setHostCursor(0);
    delegate->cursorUpdate();
    EXPECT_EQ(kit::currentCursorName(), c.cursor) << "tool " << c.number << " code " << c.code;
  }
}

TEST_F(ToolFrameworkTest, ADrawingToolShowsItsAnchorCursorWhileItRuns) {
  // Code 2 is expected to show RectTopRightCursor while the tool draws.
  SetAncoraggioRettangoloFisso(2);
  ToolRun run(drawingTool(12).factory());
  run.driver().press(kP0);
  kit::setHostCursor(0);
  run.tool().clearConstructionLines();
  // createObjects is called directly in the tracking phase to show that drawing itself sets the
  // anchor cursor, not only cursorUpdate.
  run.delegate().createObjects(kPDPhaseTracking);
  EXPECT_EQ(kit::currentCursorName(), "RectTopRightCursor");
  // Outside the table nothing is set while the tool draws either.
  SetAncoraggioRettangoloFisso(-5);
  kit::setHostCursor(0);
  run.delegate().createObjects(kPDPhaseTracking);
  EXPECT_EQ(kit::currentCursorName(), "host:0");
}

TEST_F(ToolFrameworkTest, TheFixedPolygonShowsOnlyItsCentredCursorsWhileItRuns) {
  ToolRun run(drawingTool(16).factory());
  run.driver().press(kP0);
  // Codes 0 and 3 are expected to set a cursor. Codes 4 and 11 are expected to leave the host
  // cursor untouched.
  for (int code : {0, 3, 4, 11}) {
    SetAncoraggioPoligonoRegolareFisso(static_cast<std::int8_t>(code));
    kit::setHostCursor(0);
    run.delegate().createObjects(kPDPhaseTracking);
    EXPECT_EQ(kit::currentCursorName() == "host:0", code > 3) << "code " << code;
  }
}

TEST_F(ToolFrameworkTest, EveryDelegateLogsItsConstructionAndDestructionByName) {
  for (const DrawingTool& entry : kDrawingTools) {
    kit::LogCapture log;
    // Builds the delegate and destroys it at once. The log must then hold exactly one construction
    // line and one destruction line, named after the class.
    entry.factory().reset();
    const std::string name = entry.className;
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{name + "::" + name + "()", name + "::~" + name + "()"}));
  }
  kit::LogCapture log;
  // The origins delegate and the cursor viewer delegate, which are not in the drawing tool table,
  // must log their lifetime the same way.
  std::make_unique<OriginiDelegate>().reset();
  std::make_unique<ToolDelegate>().reset();
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "OriginiDelegate::OriginiDelegate()",
                             "OriginiDelegate::~OriginiDelegate()",
                             "ToolDelegate::ToolDelegate()",
                             "ToolDelegate::~ToolDelegate()",
                         }));
}

TEST_F(ToolFrameworkTest, ThePanelAndThePopoverAreTwoInstancesMadeOnce) {
  for (int number : {2, 6, 12, 32}) {
    ToolRun run(drawingTool(number).factory());
    kit::ViewController* panel = run.delegate().toolSettingsViewController();
    kit::ViewController* popover = run.delegate().toolSettingsPopoverViewController();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(popover, nullptr);
    // The panel and the popover are separate instances.
    EXPECT_NE(panel, popover);
    // Asking again returns the same pointers, so each controller is made on the first request and
    // kept.
    EXPECT_EQ(run.delegate().toolSettingsViewController(), panel);
    EXPECT_EQ(run.delegate().toolSettingsPopoverViewController(), popover);
  }
}

// Regression: a delegate asked for objects before the host gives its tool a drawing must not
// reach through a null drawing.
TEST_F(ToolFrameworkTest, WithoutADrawingEveryToolReturnsAnEmptyList) {
  // Delegates are kept in a vector so each one can be checked both before and after a tool wraps
  // it.
  std::vector<std::unique_ptr<CPDDrawingToolDelegate>> delegates;
  for (int number : {2, 6, 12, 32}) {
    delegates.push_back(drawingTool(number).factory());
  }
  delegates.push_back(std::make_unique<OriginiDelegate>());
  for (auto& delegate : delegates) {
    // With no tool around it, the delegate must return an empty list rather than fail.
    EXPECT_TRUE(delegate->createObjects(kPDPhaseTracking).empty());  // not even wrapped
    // The tool wraps the delegate but is never given a drawing.
    CPDDrawingTool tool(delegate.get());
    // A point is acquired, so the delegate has input to work from but still no drawing.
    PDDrawingToolEvents::acquirePoint(tool, kP0);
    // Every phase, including the commit, must return an empty list while there is no drawing.
    for (PDDrawingPhase phase : {kPDPhaseStart, kPDPhaseTracking, kPDPhaseCommit}) {
      EXPECT_TRUE(delegate->createObjects(phase).empty());
    }
  }
}

// The cursor images in the cursor viewer's order, as each setter shows them.
std::vector<std::string> cursorNamesInOrder() {
  std::vector<std::string> names;
  for (CursorSetter setter : kCursorSettersInOrder) {
    // The host cursor is reset before each setter, so a setter that sets nothing shows as
    // "host:0". Two such setters would then fail the uniqueness check.
    kit::setHostCursor(0);
    setter();
    names.push_back(kit::currentCursorName());
  }
  return names;
}

TEST_F(ToolFrameworkTest, TheCursorViewerStepsThroughEveryCursorBothWaysAcrossTheWrap) {
  const std::vector<std::string> names = cursorNamesInOrder();
  // The viewer steps through 63 cursors, and all their names must differ. Otherwise the position
  // found by name below would be ambiguous.
  ASSERT_EQ(names.size(), 63u);
  ASSERT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
  const long count = static_cast<long>(names.size());
  // The position shown now; the viewer's counter lives as long as the process.
  const auto shown = [&names] {
    return static_cast<long>(std::find(names.begin(), names.end(), kit::currentCursorName()) -
                             names.begin());
  };
  // ToolDelegate here is the cursor viewer. Each release steps to the next cursor instead of
  // drawing.
  ToolRun run(std::make_unique<ToolDelegate>());
  run.driver().press(kP0);
  // The viewer's counter outlives a test, so the starting position is read rather than assumed to
  // be 0.
  const long start = shown();
  ASSERT_LT(start, count);
  kit::AudioCapture audio;
  run.driver().move(kP1);
  // Moving the mouse alone does not step the cursor, and it draws no preview.
  EXPECT_EQ(shown(), start);
  EXPECT_TRUE(run.driver().lastPreview().empty());
  run.driver().release(kP1);
  EXPECT_FALSE(run.driver().running());
  EXPECT_TRUE(run.driver().committed().empty());
  // A release steps forward by one and wraps around. If start is 62, the cursor shown is now 0.
  EXPECT_EQ(shown(), (start + 1) % count);
  // Each step plays the drop sound, not the insert sound, because nothing is committed.
  EXPECT_EQ(audio.names(), std::vector<std::string>{"Drop Sound"});
  // Once round forward, then once round backward with Option: each way crosses 62 | 0.
  for (long step = 2; step <= count; ++step) {
    run.drag(kP0, kP1);
    EXPECT_EQ(shown(), (start + step) % count) << "forward step " << step;
  }
  // With Option held, each later release steps backward instead.
  run.driver().flagsChanged(kit::kOptionKeyMask);
  for (long step = 1; step <= count; ++step) {
    run.drag(kP0, kP1);
    // Stepping back wraps the other way. From start 0, step 1 gives (0 - 1 + 63) % 63 = 62.
    EXPECT_EQ(shown(), (start - step + count) % count) << "backward step " << step;
  }
  // The viewer never adds anything to the drawing.
  EXPECT_TRUE(run.db().Objects().empty());
}

struct DragCase {
  const char* what;
  double baseAngle;
  PDTPoint<double> p1;
  // The expected factor is the cosine of the angle between the drag and the plan base line's
  // direction, or 1 when there is no drag.
  double c;
};

TEST(FixedSizeDragTest, TheFactorFollowsTheDragAgainstThePlanBaseLine) {
  const PDTPoint<double> p0(100, 100);
  // acos(0.5) is the 60-degree angle, π/3.
  const double sixty = std::acos(0.5);
  // With base angle 0, the base line runs along h. The 60-degree drag moves 25 along h out of a
  // length of 50, giving 25 / 50 = 0.5. A pure v drag gives 0, and a drag toward smaller h gives
  // -1. With the base turned by π/2, a drag along v gives 1.
  const std::vector<DragCase> cases = {
      {"no drag", 0.0, p0, 1.0},
      {"no drag, turned base", 1.0, p0, 1.0},
      {"along the base line", 0.0, PDTPoint<double>(100, 150), 1.0},
      {"at 60 degrees", 0.0, PDTPoint<double>(100 + 50 * std::sin(sixty), 100 + 50 * 0.5), 0.5},
      {"at right angles", 0.0, PDTPoint<double>(150, 100), 0.0},
      {"against the base line", 0.0, PDTPoint<double>(100, 40), -1.0},
      {"along a turned base line", std::numbers::pi / 2, PDTPoint<double>(130, 100), 1.0},
  };
  for (const DragCase& c : cases) {
    const FixedDrag drag = FixedSizeDrag(p0, c.p1, c.baseAngle);
    EXPECT_NEAR(drag.c, c.c, 1e-12) << c.what;
    // With no drag, the guide collapses to the point p0 and the angle is the base angle unchanged.
    if (c.p1 == p0) {
      EXPECT_EQ(drag.guide, PDTLine<double>(p0, p0)) << c.what;
      EXPECT_EQ(drag.angle, c.baseAngle) << c.what;
    } else {
      // Otherwise the guide runs from the mirror of p1 through p0 to p1, so its midpoint is p0.
      EXPECT_EQ(drag.guide, PDTLine<double>(p0 * 2.0 - c.p1, c.p1)) << c.what;
      EXPECT_NEAR(drag.guide.MidPt().Distance(p0), 0.0, 1e-12) << c.what;
    }
  }
}

}  // namespace
}  // namespace pdtest
