// A tool delegate driven as the host drives it, in a drawing of its own, with the settings in a
// fresh defaults folder and the plug-in's built bundle registered (cursor images, sound cues).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/kit/bundle.h"
#include "host/kit/cursor.h"
#include "host/kit/events.h"
#include "host/sdk/drawing.h"
#include "host/sdk/drawing_tool.h"
#include "host/sdk/host_side/tool_driver.h"
#include "tests/support/built_bundle.h"
#include "tests/support/defaults_home.h"

namespace pdtest {

// Geometry is compared to this many drawing units.
inline constexpr double kTolerance = 1e-9;

// One delegate in one drawing of scale `scale`, driven by the host's tool driver.
class ToolRun {
 public:
  explicit ToolRun(std::unique_ptr<CPDDrawingToolDelegate> delegate, double scale = 1.0)
      : delegate_(std::move(delegate)), tool_(delegate_.get()) {
    PDUnitRecord units(PDUnitSystem::kMillimetres, scale);
    db_.SetEffectiveUnits(units);
    driver_ = std::make_unique<PDToolDriver>(db_, tool_);
  }

  PDDB& db() { return db_; }
  CPDDrawingTool& tool() { return tool_; }
  PDToolDriver& driver() { return *driver_; }
  CPDDrawingToolDelegate& delegate() { return *delegate_; }

  // Drives one whole object: a two-click tool by click, move, click; a one-click tool by press,
  // move, release.
  void twoClicks(const PDTPoint<double>& p0, const PDTPoint<double>& p1) {
    driver_->click(p0);
    driver_->move(p1);
    driver_->click(p1);
  }
  void drag(const PDTPoint<double>& p0, const PDTPoint<double>& p1) {
    driver_->press(p0);
    driver_->move(p1);
    driver_->release(p1);
  }

 private:
  std::unique_ptr<CPDDrawingToolDelegate> delegate_;
  PDDB db_;
  CPDDrawingTool tool_;
  std::unique_ptr<PDToolDriver> driver_;
};

// A clean start for the process-wide seams every tool reads, with the built bundle of the plug-in
// under test (`bundleName`, such as "Brevand") registered.
class PluginToolTest : public testing::Test {
 protected:
  explicit PluginToolTest(std::string bundleName) : bundleName_(std::move(bundleName)) {}

  void SetUp() override {
    ASSERT_NE(builtBundle(bundleName_), nullptr) << bundleName_;
    kit::setModifierFlags(0);
    kit::setPressedMouseButtons(0);
    kit::setHostCursor(0);
  }

  DefaultsHome home_;

 private:
  std::string bundleName_;
};

inline void expectNear(const PDTPoint<double>& actual, const PDTPoint<double>& expected,
                       const char* what) {
  EXPECT_NEAR(actual.v, expected.v, kTolerance) << what << ": " << actual;
  EXPECT_NEAR(actual.h, expected.h, kTolerance) << what << ": " << actual;
}

}  // namespace pdtest
