// Damaged or hand-edited settings never put a shape with a non-finite number into the preview or
// the drawing: a size that is not a number or infinite reads as its default, and for sizes so
// large that the geometry overflows the tool shows the markers and guides that are finite and,
// at commit, adds nothing and sounds the error cue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "brevand/settings.h"
#include "brevand/tools/delegates.h"
#include "host/kit/log.h"
#include "host/kit/sound.h"
#include "host/sdk/object_finite.h"
#include "tests/brevand/tool_run.h"

namespace pdtest {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

bool finite(const PDTLine<double>& line) {
  return std::isfinite(line.first.v) && std::isfinite(line.first.h) &&
         std::isfinite(line.second.v) && std::isfinite(line.second.h);
}

struct FamilyTool {
  const char* family;
  std::function<std::unique_ptr<CPDDrawingToolDelegate>()> make;
  bool oneClick;
  std::function<void(double)> store;  // the tool's sizes, all set to the hostile value
};

template <class Delegate>
std::unique_ptr<CPDDrawingToolDelegate> make() {
  return std::make_unique<Delegate>();
}

// One tool of each family, with the settings a damaged file would spoil.
const std::vector<FamilyTool> kFamilies = {
    {"vertical line", make<LineaVerticaleDelegate>, true,
     [](double x) {
       SetQuotaLineaVerticale(x);
       SetLunghezzaLineaVerticale(x);
     }},
    {"parallel lines", make<LineaParallOrizzontaleDelegate>, false,
     [](double x) { SetDistanzaLineaParallOrizzontale(x); }},
    {"fixed rectangle", make<RettangoloFissoDelegate>, true,
     [](double x) { SetLarghezzaRettangoloFisso(x); }},
    {"fixed polygon", make<PoligonoRegolareFissoDelegate>, true,
     [](double x) { SetDimensionePoligonoRegolareFisso(x); }},
    {"fixed circle", make<CerchioFissoDelegate>, true,
     [](double x) { SetDiametroCerchioFisso(x); }},
    {"fixed arc", make<ArcoCerchioFissoDelegate>, true,
     [](double x) { SetDiametroArcoCerchioFisso(x); }},
    {"elliptical sector", make<SettoreEllisseDelegate>, false,
     [](double x) {
       SetQuotaSettoreEllisse(x);
       SetAltezzaSettoreEllisse(x);
     }},
};

struct HostileValue {
  const char* what;
  double value;
  bool nonFinite;  // the stored value itself is not finite: it reads as the default
};

const std::vector<HostileValue> kHostileValues = {
    {"NaN", std::numeric_limits<double>::quiet_NaN(), true},
    {"+inf", kInf, true},
    {"-inf", -kInf, true},
    {"1e300", 1e300, false},
    {"1.7e308", 1.7e308, false},
};

class HostileSettingsTest : public ToolTest {};

TEST_F(HostileSettingsTest, NothingNonFiniteReachesThePreviewOrTheDrawing) {
  const PDTPoint<double> p0(100, 200);
  const PDTPoint<double> p1(160, 200);
  for (const FamilyTool& tool : kFamilies) {
    for (const HostileValue& hostile : kHostileValues) {
      const std::string what = std::string(tool.family) + ", " + hostile.what;
      tool.store(hostile.value);
      ToolRun run(tool.make());
      kit::AudioCapture audio;
      tool.oneClick ? run.driver().press(p0) : run.driver().click(p0);
      run.driver().move(p1);
      const PDObjectList preview = run.driver().lastPreview();
      for (const PDObject& object : preview) {
        EXPECT_TRUE(PDObjectIsFinite(object)) << what;
      }
      // The stored base lines are sound: both markers stay.
      ASSERT_GE(preview.size(), 2u) << what;
      EXPECT_EQ(preview[0].ObjectType(), kGroupObj) << what;
      EXPECT_EQ(preview[1].ObjectType(), kGroupObj) << what;
      if (hostile.nonFinite) {
        EXPECT_GT(preview.size(), 2u) << what << ": the shape at its default sizes";
      }
      for (const PDConstructionLine& guide : run.driver().constructionLines()) {
        EXPECT_TRUE(finite(guide.Line())) << what;
      }
      if (tool.oneClick) {
        run.driver().release(p1);
      } else {
        run.driver().click(p1);
      }
      ASSERT_FALSE(run.driver().running()) << what;
      for (const PDObject& object : run.db().Objects()) {
        EXPECT_TRUE(PDObjectIsFinite(object)) << what;
      }
      if (hostile.nonFinite) {
        EXPECT_FALSE(run.db().Objects().empty()) << what;
      }
      const std::vector<std::string> sound = {run.db().Objects().empty() ? "Error Sound"
                                                                         : "Insert Obj Sound"};
      EXPECT_EQ(audio.names(), sound) << what;
    }
  }
}

// Regression: 1.7e308 for both the height and the length of a vertical line overflowed its top
// end to infinity, and the line was committed.
TEST_F(HostileSettingsTest, AnOverflowingSumCommitsNothingAndSoundsTheErrorCue) {
  SetQuotaLineaVerticale(1.7e308);
  SetLunghezzaLineaVerticale(1.7e308);
  ToolRun run(std::make_unique<LineaVerticaleDelegate>());
  kit::AudioCapture audio;
  run.drag(PDTPoint<double>(100, 200), PDTPoint<double>(100, 200));
  EXPECT_TRUE(run.db().Objects().empty());
  EXPECT_TRUE(run.driver().committed().empty());
  EXPECT_EQ(audio.names(), std::vector<std::string>{"Error Sound"});
}

// A plan base angle that is not a number reads as its default: the horizontal line is the one
// the default angle gives.
TEST_F(HostileSettingsTest, ADamagedBaseAngleReadsAsItsDefault) {
  const PDTPoint<double> p0(100, 200);
  const PDTPoint<double> p1(100, 260);
  const auto drawn = [&] {
    ToolRun run(std::make_unique<LineaOrizzontaleDelegate>());
    run.driver().click(p0);
    run.driver().move(p1);
    run.driver().click(p1);
    EXPECT_EQ(run.db().Objects().size(), 1u);
    return run.db().Objects().empty() ? PDTLine<double>() : run.db().Objects()[0].Line();
  };
  const PDTLine<double> sound = drawn();
  SetPiantaBaseAngle(std::numeric_limits<double>::quiet_NaN());
  kit::LogCapture log;
  EXPECT_EQ(drawn(), sound);
  EXPECT_TRUE(std::isfinite(GetPiantaBaseAngle()));
  const std::vector<std::string> lines = log.lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) {
                            return line.find("ZTK-BV-") != std::string::npos &&
                                   line.find("not a finite number") != std::string::npos;
                          }),
            1);
}

}  // namespace
}  // namespace pdtest
