// The parallel-line tools' geometry: where each anchor code puts the pair about its base line,
// with the default base lines and turned ones, the Option side swap and the preview order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "brevand/settings.h"
#include "brevand/tools/parallel_line_tools.h"
#include "host/kit/sound.h"
#include "tests/brevand/base_lines.h"
#include "tests/brevand/tool_run.h"

namespace pdtest {
namespace {

// The drawing scale 1:50. The table settings are real sizes and are divided by 50 for drawing
// lengths, as q and d are in pairTools.
constexpr double kScale = 50;

const BaseLines& kDefault = kDefaultBaseLines;
// A second set of base lines with other origins and angles (π/3 and π/2), so the expected geometry
// is checked away from the defaults too.
const BaseLines kTurned{PDTPoint<double>(50, 60), std::numbers::pi / 3, PDTPoint<double>(500, 80),
                        std::numbers::pi / 2};

// The segment moved `rise` to the left of its direction on screen: above a line drawn toward +h.
PDTLine<double> raised(const PDTLine<double>& line, double rise) {
  // Shifts both ends by the unit perpendicular scaled by rise, so the segment keeps its length and
  // direction. For delta.h = 10 and delta.v = 0, the length is 10 and up gets -rise from -delta.h
  // / length and 0 from delta.v.
  const PDTPoint<double> delta = line.second - line.first;
  const double length = std::hypot(delta.h, delta.v);
  const PDTPoint<double> up(-delta.h / length * rise, delta.v / length * rise);
  return PDTLine<double>(line.first + up, line.second + up);
}

void expectLine(const PDTLine<double>& actual, const PDTLine<double>& expected,
                const std::string& what) {
  // Compares each end within expectNear's tolerance and labels which end failed.
  expectNear(actual.first, expected.first, (what + ", first end").c_str());
  expectNear(actual.second, expected.second, (what + ", second end").c_str());
}

// commit drags (press, move, release) for one-click tools and uses two clicks otherwise. The
// resize keeps the indices [0] and [1] in range even after the size check has failed.
class ParallelLineToolsTest : public ToolTest {
 protected:
  // Runs the tool over p0 and p1 and returns its committed pair (empty lines if it is not one).
  std::vector<PDObject> commit(std::unique_ptr<CPDDrawingToolDelegate> delegate,
                               const PDTPoint<double>& p0, const PDTPoint<double>& p1,
                               bool oneClick, double scale = 1.0) {
    ToolRun run(std::move(delegate), scale);
    if (oneClick) {
      run.drag(p0, p1);
    } else {
      run.twoClicks(p0, p1);
    }
    std::vector<PDObject> pair = run.driver().committed();
    EXPECT_EQ(pair.size(), 2u);
    pair.resize(2);
    return pair;
  }
};

using Factory = std::function<std::unique_ptr<CPDDrawingToolDelegate>()>;

template <class Delegate>
Factory make() {
  // Each call to the factory gives a fresh delegate, so no state carries over from one run to the
  // next.
  return [] { return std::make_unique<Delegate>(); };
}

// One parallel-line tool for the table-driven test. oneClick chooses a drag or two clicks,
// setAnchor stores the tool's anchor code, and line is the expected-geometry oracle, given k
// distances from the anchored line.
struct PairTool {
  const char* name;
  Factory factory;
  bool oneClick;
  std::function<void(std::int8_t)> setAnchor;
  bool sideAnchor;  // tool 08: left, centre, right instead of bottom, middle, top
  // The tool's line placed `k` distances from its anchored line, from the base lines and the two
  // plan points, with the settings that the test stores below.
  std::function<PDTLine<double>(const BaseLines&, PDTPoint<double>, PDTPoint<double>, double k)>
      line;
};

// Settings of the table: real sizes, read at 1:50.
constexpr double kQuota = kOneMetre;
// The second height differs from the first, so the inclined tool's line really slopes.
constexpr double kQuota2 = 3 * kOneMetre;
constexpr double kDistanza = kOneMetre / 2;
constexpr double kLunghezza = 2 * kOneMetre;
// The slope angle in radians; tan(0.3) ≈ 0.3093.
constexpr double kAngolo = 0.3;

// Stores every setting that the four oracles in pairTools assume, at real size.
void storeTableSettings() {
  SetQuotaLineaParallOrizzontale(kQuota);
  SetDistanzaLineaParallOrizzontale(kDistanza);
  SetQuotaLineaParallVerticale(kQuota);
  SetLunghezzaLineaParallVerticale(kLunghezza);
  SetDistanzaLineaParallVerticale(kDistanza);
  SetQuota1LineaParallInclinata(kQuota);
  SetQuota2LineaParallInclinata(kQuota2);
  SetDistanzaLineaParallInclinata(kDistanza);
  SetQuotaLineaParallInclinataAngolo(kQuota);
  SetDistanzaLineaParallInclinataAngolo(kDistanza);
  SetAngoloLineaParallInclinataAngolo(kAngolo);
}

const std::vector<PairTool>& pairTools() {
  // At 1:50, q is the height and d the spacing in drawing units. Each oracle offsets by k·d, where
  // k comes from the anchor cases (0, ±0.5, ±1).
  constexpr double q = kQuota / kScale;
  constexpr double d = kDistanza / kScale;
  static const std::vector<PairTool> tools = {
      {"07 horizontal", make<LineaParallOrizzontaleDelegate>(), false,
       SetAncoraggioLineaParallOrizzontale, false,
       [](const BaseLines& b, auto p0, auto p1, double k) {
         // Horizontal: both ends sit at height q + k·d, projected from each plan point.
         return PDTLine<double>(b.proj(p0, q + k * d), b.proj(p1, q + k * d));
       }},
      {"08 vertical", make<LineaParallVerticaleDelegate>(), true, SetAncoraggioLineaParallVerticale,
       true,
       [](const BaseLines& b, auto p0, auto, double k) {
         // Vertical: only p0 is used. The line runs from height q to q + kLunghezza / 50 and is
         // offset k·d sideways through proj's third argument.
         return PDTLine<double>(b.proj(p0, q, k * d), b.proj(p0, q + kLunghezza / kScale, k * d));
       }},
      {"09 inclined", make<LineaParallInclinataDelegate>(), false,
       SetAncoraggioLineaParallInclinata, false,
       [](const BaseLines& b, auto p0, auto p1, double k) {
         // Inclined: height q at p0 rising to kQuota2 / 50 at p1, then the whole line is shifted
         // perpendicular by k·d.
         return raised(PDTLine<double>(b.proj(p0, q), b.proj(p1, kQuota2 / kScale)), k * d);
       }},
      {"10 by slope", make<LineaParallInclinataAngoloDelegate>(), false,
       SetAncoraggioLineaParallInclinataAngolo, false,
       [](const BaseLines& b, auto p0, auto p1, double k) {
         // The rise is the plan distance times tan(0.3), so a plan distance of 100 gives a rise of
         // about 30.93 above q at p1.
         const double rise = p0.Distance(p1) * std::tan(kAngolo);
         return raised(PDTLine<double>(b.proj(p0, q), b.proj(p1, q + rise)), k * d);
       }},
  };
  return tools;
}

// Code 1 centres the pair on the anchored line (-0.5, 0.5). Code 2 puts the anchored line second
// (-1, 0). The vertical tool is checked against sideCursor and the others against levelCursor.
struct AnchorCase {
  int code;
  double first;   // the first line's place from the anchored line, in distances
  double second;  // the second line's
  const char* levelCursor;
  const char* sideCursor;
};

// Runs 2 base-line sets × 4 tools × 5 codes, which is 40 runs. The cursor is reset before each
// run, so the cursor name read afterwards comes from that run.
TEST_F(ParallelLineToolsTest, TheAnchorCodePlacesThePairAndShowsItsCursor) {
  const std::vector<AnchorCase> cases = {
      {0, 0, 1, "BottomCursor", "LeftCursor"},
      {1, -0.5, 0.5, "MiddleCursor", "CenterCursor"},
      {2, -1, 0, "TopCursor", "RightCursor"},
      // Outside the pop-up's codes: the geometry of code 0, with the tool's fallback cursor.
      {5, 0, 1, "host:608", "LeftCursor"},
      {-1, 0, 1, "host:608", "LeftCursor"},
  };
  storeTableSettings();
  const PDTPoint<double> p0(180, 120);
  const PDTPoint<double> p1(230, 310);
  for (const BaseLines* bases : {&kDefault, &kTurned}) {
    // Stores the base lines that the delegates and the oracles both read.
    bases->store();
    for (const PairTool& tool : pairTools()) {
      for (const AnchorCase& c : cases) {
        // The codes are stored as int8_t, so -1 and 5 reach the tool as they stand.
        tool.setAnchor(static_cast<std::int8_t>(c.code));
        const std::string what = std::string(tool.name) + " code " + std::to_string(c.code) +
                                 (bases == &kDefault ? "" : " turned");
        ToolRun run(tool.factory(), kScale);
        kit::setHostCursor(0);
        if (tool.oneClick) {
          run.drag(p0, p1);
        } else {
          run.twoClicks(p0, p1);
        }
        EXPECT_EQ(kit::currentCursorName(), tool.sideAnchor ? c.sideCursor : c.levelCursor) << what;
        const std::vector<PDObject>& pair = run.driver().committed();
        ASSERT_EQ(pair.size(), 2u) << what;
        EXPECT_EQ(pair[0].ObjectType(), kLineObj) << what;
        EXPECT_EQ(pair[1].ObjectType(), kLineObj) << what;
        expectLine(pair[0].Line(), tool.line(*bases, p0, p1, c.first), what + " first line");
        expectLine(pair[1].Line(), tool.line(*bases, p0, p1, c.second), what + " second line");
      }
    }
  }
}

TEST_F(ParallelLineToolsTest, MiddleAnchorWithNoDistanceLaysBothHorizontalLinesAtTheHeight) {
  // With distance 0, the middle code's offsets of -0.5·0 and 0.5·0 are both 0. commit runs at
  // scale 1, so 40 is already in drawing units. The ends take the clicks' h values, 100 and 250,
  // and their v values are replaced by kElevationV - 40.
  SetQuotaLineaParallOrizzontale(40);
  SetDistanzaLineaParallOrizzontale(0);
  SetAncoraggioLineaParallOrizzontale(1);
  const std::vector<PDObject> pair =
      commit(std::make_unique<LineaParallOrizzontaleDelegate>(), PDTPoint<double>(100, 100),
             PDTPoint<double>(90, 250), false);
  const PDTLine<double> atQuota(PDTPoint<double>(kElevationV - 40, 100),
                                PDTPoint<double>(kElevationV - 40, 250));
  EXPECT_EQ(pair[0].Line(), atQuota);
  EXPECT_EQ(pair[1].Line(), atQuota);
}

TEST_F(ParallelLineToolsTest, TheVerticalPairStandsAtThePressWhateverTheDrag) {
  // The pair depends only on the press point, so a 1-point drag and a long drag must commit
  // identical lines. Expected: from kElevationV - 10 to kElevationV - 210 (10 + 200), at h 120 and
  // at h 150 (120 + 30).
  SetQuotaLineaParallVerticale(10);
  SetLunghezzaLineaParallVerticale(200);
  SetDistanzaLineaParallVerticale(30);
  const PDTPoint<double> p0(180, 120);
  const std::vector<PDObject> shortDrag = commit(std::make_unique<LineaParallVerticaleDelegate>(),
                                                 p0, PDTPoint<double>(181, 121), true);
  const std::vector<PDObject> longDrag =
      commit(std::make_unique<LineaParallVerticaleDelegate>(), p0, PDTPoint<double>(20, 700), true);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(shortDrag[i].Line(), longDrag[i].Line()) << "line " << i;
  }
  // Upright, 200 long from height 10, 30 apart along the elevation base line.
  EXPECT_EQ(longDrag[0].Line(), PDTLine<double>(PDTPoint<double>(kElevationV - 10, 120),
                                                PDTPoint<double>(kElevationV - 210, 120)));
  EXPECT_EQ(longDrag[1].Line(), PDTLine<double>(PDTPoint<double>(kElevationV - 10, 150),
                                                PDTPoint<double>(kElevationV - 210, 150)));
}

struct SideCase {
  const char* what;
  PDTPoint<double> p0;
  PDTPoint<double> p1;
  double secondV;  // the second line of code 0, at one height throughout
};

TEST_F(ParallelLineToolsTest, TheInclinedPairChangesSideWithTheClickDirection) {
  // Both heights are 0, so the first line lies on the elevation line. The second line lies 10 away
  // with code 0: at kElevationV - 10 when the clicks run toward +h, and at kElevationV + 10 when
  // they run back.
  SetQuota1LineaParallInclinata(0);
  SetQuota2LineaParallInclinata(0);
  SetDistanzaLineaParallInclinata(10);
  SetAncoraggioLineaParallInclinata(0);
  const std::vector<SideCase> cases = {
      {"left to right", PDTPoint<double>(100, 100), PDTPoint<double>(100, 300), kElevationV - 10},
      {"right to left", PDTPoint<double>(100, 300), PDTPoint<double>(100, 100), kElevationV + 10},
  };
  for (const SideCase& c : cases) {
    const std::vector<PDObject> pair =
        commit(std::make_unique<LineaParallInclinataDelegate>(), c.p0, c.p1, false);
    EXPECT_EQ(pair[0].Line(), PDTLine<double>(PDTPoint<double>(kElevationV, c.p0.h),
                                              PDTPoint<double>(kElevationV, c.p1.h)))
        << c.what;
    EXPECT_NEAR(pair[1].Line().first.v, c.secondV, kTolerance) << c.what;
    EXPECT_NEAR(pair[1].Line().second.v, c.secondV, kTolerance) << c.what;
  }
}

struct SlopeCase {
  const char* what;
  bool option;
  PDTLine<double> base;  // the first line, code 0
  bool secondAbove;      // the second line lies above the base line (smaller v)
};

TEST_F(ParallelLineToolsTest, TheSlopePairRisesOverThePlanDistanceAndOptionSwapsItsSide) {
  // With an angle of π/4, tan is 1, so the plan distance of 100 between the clicks gives a rise of
  // 100. Without Option the base line runs from h 100 to h 200. With Option it runs from h 200
  // back to h 100, and the second line lies on the other side.
  SetQuotaLineaParallInclinataAngolo(0);
  SetDistanzaLineaParallInclinataAngolo(10);
  SetAngoloLineaParallInclinataAngolo(std::numbers::pi / 4);
  SetAncoraggioLineaParallInclinataAngolo(0);
  const PDTPoint<double> p0(100, 100);
  const PDTPoint<double> p1(100, 200);
  const std::vector<SlopeCase> cases = {
      {"without Option", false,
       PDTLine<double>(PDTPoint<double>(kElevationV, 100),
                       PDTPoint<double>(kElevationV - 100, 200)),
       true},
      {"with Option", true,
       PDTLine<double>(PDTPoint<double>(kElevationV, 200),
                       PDTPoint<double>(kElevationV - 100, 100)),
       false},
  };
  for (const SlopeCase& c : cases) {
    // Set before commit so the tool sees Option held throughout the run.
    kit::setModifierFlags(c.option ? kit::kOptionKeyMask : 0);
    const std::vector<PDObject> pair =
        commit(std::make_unique<LineaParallInclinataAngoloDelegate>(), p0, p1, false);
    expectLine(pair[0].Line(), c.base, c.what);
    const PDTLine<double> second = pair[1].Line();
    // Parallel, 10 away, on the side the direction of the base line gives.
    EXPECT_NEAR(second.Length(), c.base.Length(), kTolerance) << c.what;
    EXPECT_NEAR(second.Angle(), c.base.Angle(), kTolerance) << c.what;
    // A distance of 10 to the base's first end together with hypot(10, length) to its far end
    // holds only if the offset is perpendicular to the base.
    EXPECT_NEAR(second.first.Distance(c.base.first), 10, kTolerance) << c.what;
    EXPECT_NEAR(second.first.Distance(c.base.second), std::hypot(10.0, c.base.Length()), kTolerance)
        << c.what;
    EXPECT_EQ(second.first.v < c.base.first.v, c.secondAbove) << c.what;
  }
}

TEST_F(ParallelLineToolsTest, OptionPressedWhileTheSlopePairTracksFlipsItAtTheNextMove) {
  SetAngoloLineaParallInclinataAngolo(std::numbers::pi / 4);
  // Default settings at scale 1, with a tan of 1, so the base line rises 100 over the 100 of plan
  // distance.
  ToolRun run(std::make_unique<LineaParallInclinataAngoloDelegate>());
  run.driver().click(PDTPoint<double>(100, 100));
  run.driver().move(PDTPoint<double>(100, 200));
  EXPECT_NEAR(run.driver().lastPreview()[0].Line().second.v, kElevationV - 100, kTolerance);
  EXPECT_EQ(run.driver().lastPreview()[0].Line().second.h, 200);
  // After Option, the move to the same point must rebuild the preview: the second end's h goes
  // from 200 to 100 while its height stays at kElevationV - 100.
  run.driver().flagsChanged(kit::kOptionKeyMask);
  run.driver().move(PDTPoint<double>(100, 200));
  // The base line now runs back to the first click, raised there.
  EXPECT_NEAR(run.driver().lastPreview()[0].Line().second.v, kElevationV - 100, kTolerance);
  EXPECT_EQ(run.driver().lastPreview()[0].Line().second.h, 100);
}

struct OrderCase {
  const char* what;
  Factory factory;
  bool oneClick;
  std::vector<int> previewTypes;
};

TEST_F(ParallelLineToolsTest, ThePreviewListsThePairAfterTheMarkersButForTheSlopePair) {
  // For tools 07 to 09 the two marker groups come first and the line pair last; tool 10 lists the
  // lines first.
  const std::vector<OrderCase> cases = {
      {"07",
       make<LineaParallOrizzontaleDelegate>(),
       false,
       {kGroupObj, kGroupObj, kLineObj, kLineObj}},
      {"08",
       make<LineaParallVerticaleDelegate>(),
       true,
       {kGroupObj, kGroupObj, kLineObj, kLineObj}},
      {"09",
       make<LineaParallInclinataDelegate>(),
       false,
       {kGroupObj, kGroupObj, kLineObj, kLineObj}},
      {"10",
       make<LineaParallInclinataAngoloDelegate>(),
       false,
       {kLineObj, kLineObj, kGroupObj, kGroupObj}},
  };
  for (const OrderCase& c : cases) {
    ToolRun run(c.factory());
    // Records the sounds played during this run only, so exactly one insert sound can be asserted.
    kit::AudioCapture audio;
    if (c.oneClick) {
      run.driver().press(PDTPoint<double>(100, 50));
    } else {
      run.driver().click(PDTPoint<double>(100, 50));
    }
    run.driver().move(PDTPoint<double>(120, 150));
    std::vector<int> types;
    for (const PDObject& object : run.driver().lastPreview()) {
      types.push_back(object.ObjectType());
    }
    EXPECT_EQ(types, c.previewTypes) << c.what;
    if (c.oneClick) {
      run.driver().release(PDTPoint<double>(120, 150));
    } else {
      run.driver().click(PDTPoint<double>(120, 150));
    }
    // The commit holds the pair alone, first line first, and sounds once.
    ASSERT_EQ(run.driver().committed().size(), 2u) << c.what;
    const PDObjectList& preview = run.driver().lastPreview();
    // The pair's place in the preview: index 0 for the slope tool, index 2 for the others. The
    // committed lines must equal those preview lines in order.
    const size_t firstLine = c.previewTypes[0] == kLineObj ? 0 : 2;
    EXPECT_EQ(run.driver().committed()[0].Line(), preview[firstLine].Line()) << c.what;
    EXPECT_EQ(run.driver().committed()[1].Line(), preview[firstLine + 1].Line()) << c.what;
    EXPECT_EQ(audio.names(), std::vector<std::string>{"Insert Obj Sound"}) << c.what;
  }
}

struct GuideCase {
  const char* what;
  Factory factory;
  bool fromP1;  // the reference guide of the second point, then the point guide
};

TEST_F(ParallelLineToolsTest, GuidesFollowTheSettingFromTheSecondPointOrThePress) {
  // With guides on, the tools whose fromP1 is set show the reference line from p1 to v = baseV at
  // p1's h, then p0→p1. Tool 08 shows only the line from the press to baseV. With guides off, no
  // construction lines are expected.
  const PDTPoint<double> p0(100, 50);
  const PDTPoint<double> p1(120, 150);
  const double baseV = 141.73228346456693;
  const std::vector<GuideCase> cases = {
      {"07", make<LineaParallOrizzontaleDelegate>(), true},
      {"08", make<LineaParallVerticaleDelegate>(), false},
      {"09", make<LineaParallInclinataDelegate>(), true},
      {"10", make<LineaParallInclinataAngoloDelegate>(), true},
  };
  for (bool guides : {true, false}) {
    SetGuideVisibili(guides);
    for (const GuideCase& c : cases) {
      ToolRun run(c.factory());
      run.driver().press(p0);
      run.driver().move(p1);
      std::vector<PDTLine<double>> lines;
      for (const PDConstructionLine& line : run.driver().constructionLines()) {
        lines.push_back(line.Line());
      }
      std::vector<PDTLine<double>> expected;
      if (guides && c.fromP1) {
        expected = {PDTLine<double>(p1, PDTPoint<double>(baseV, p1.h)), PDTLine<double>(p0, p1)};
      } else if (guides) {
        expected = {PDTLine<double>(p0, PDTPoint<double>(baseV, p0.h))};
      }
      EXPECT_EQ(lines, expected) << c.what << " guides " << guides;
    }
  }
}

}  // namespace
}  // namespace pdtest
