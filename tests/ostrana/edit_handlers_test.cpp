// The numeric-entry edit handlers: labels and values by point count, what a typed value and its
// lock do to the shared distances and to placement, Enter and Escape, and both constructors.
#include "ostrana/edit_handlers.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>

#include "foundation/bundle_access.h"
#include "host/sdk/external.h"
#include "host/sdk/host_side/drawing_tool_events.h"
#include "host/sdk/host_side/tool_driver.h"
#include "host/sdk/validating_text_field.h"
#include "tests/ostrana/placement_fixture.h"
#include "tests/support/geometry_expect.h"

namespace pdtest {
namespace {

// Absolute tolerance for comparing distances and field values that pass through unit conversion.
constexpr double kTolerance = 1e-9;

// A door tool cut down to its placement: the first two clicks stand for picking the wall lines,
// then the first jamb and the second follow the mouse; four points end the run.
class JambDelegate : public CPDDrawingToolDelegate {
 public:
  // The delegate keeps its own copies of the two wall specs and passes them to each placement
  // call.
  JambDelegate(const PDObjectSpec& muro1, const PDObjectSpec& muro2)
      : muro1_(muro1), muro2_(muro2) {}

  // The acquired count picks the stage. With two points (both wall clicks) the point at index 2
  // places the first jamb into p1 and p3. With three, the point at index 3 places the second jamb
  // and fills p1 to p4. Any other count returns an empty list.
  PDObjectList createObjects(PDDrawingPhase /*phase*/) override {
    PDObjectList list;
    const std::size_t n = tool->pts().size();
    if (n == 2) {
      GetPosizioneDaMuroInterattiva(tool, list, muro1_, muro2_, tool->pointAtIndex(2), p1, p3, 0,
                                    reset_);
    } else if (n == 3) {
      GetPosizioneDaMazzetta(tool, list, muro1_, muro2_, tool->pointAtIndex(3), p1, p2, p3, p4,
                             reset_);
    }
    return list;
  }
  // The run ends once four points are acquired: two wall picks and two jambs.
  bool isDone() override { return tool->pts().size() >= 4; }
  // This is the same factory the tools use, so the host-driven tests below exercise a
  // DistEditHandler built as a real tool would build it.
  std::shared_ptr<EditHandler> createEditHandler() override {
    return MakeDistanceEditHandler<DistEditHandler>(this);
  }

  // These are public so the tests can read where the jambs landed. p1 is the point the
  // typed-distance tests check.
  Pt p1;
  Pt p2;
  Pt p3;
  Pt p4;

 private:
  PDObjectSpec muro1_;
  PDObjectSpec muro2_;
  bool reset_ = true;
};

// A delegate of the platform's kind: it only names its drawing tool.
class ProtocolDelegate : public PDDrawingToolDelegate {
 public:
  // The pointer is only stored, never owned. The handler's second constructor reaches the points
  // through drawingTool().
  explicit ProtocolDelegate(CPDDrawingTool* tool) : tool_(tool) {}
  CPDDrawingTool* drawingTool() const override { return tool_; }

 private:
  CPDDrawingTool* tool_;
};

class EditHandlersTest : public PlacementTest {
 protected:
  // The bundle is set at construction so that localized keys resolve. The global pointer is set
  // only between SetUp and TearDown, and it is cleared before the base class tears down.
  EditHandlersTest() { external_.setBundle(ostranaBundle()); }
  void SetUp() override {
    PlacementTest::SetUp();
    gExternal = &external_;
  }
  void TearDown() override {
    gExternal = nullptr;
    PlacementTest::TearDown();
  }

  // Gives the fixture's tool exactly n acquired points.
  void setPointCount(std::size_t n) {
    // Old points are cleared first, so the count is exactly n. Each point gets a distinct v; the
    // positions themselves do not matter here.
    tool_.clearPoints();
    for (std::size_t i = 0; i < n; ++i) {
      PDDrawingToolEvents::acquirePoint(tool_, Pt(0, double(i)));
    }
  }

  static std::string localized(const char* key) { return ZTKLocalizeString(key); }
  // Only field 0 carries a value in these handlers, so the tests read just its unit value.
  static double field0(const EditHandler& handler) { return handler.EditFields()[0]->unitValue(); }

  PDExternal external_{nullptr};
};

TEST_F(EditHandlersTest, DistEditHandlerShowsTheDistanceOrTheWidthByPointCount) {
  // Two points show the wall distance and three show the width. At 0, 1 and 4 points the label is
  // blank and the value is 0. The two distances are given different values, so the check also
  // shows which one was read.
  DistEditHandler handler(EditDistanceTitle(), &db_, &delegate_);
  distanzaDaMuro = 120;
  distanzaDaMazzetta = 300;
  struct Case {
    std::size_t n;
    const char* labelKey;
    double shown;
  } const cases[] = {
      {0, nullptr, 0},          {1, nullptr, 0}, {2, kDistanceLabelKey, 120},
      {3, kWidthLabelKey, 300}, {4, nullptr, 0},
  };
  for (const Case& c : cases) {
    setPointCount(c.n);
    // A stale 77 is planted before each refresh, so a count that shows nothing must actively reset
    // the field to 0.
    handler.EditFields()[0]->setUnitValue(77);
    handler.ValuesToDialog();
    EXPECT_EQ(handler.FieldLabel(0), c.labelKey != nullptr ? localized(c.labelKey) : "") << c.n;
    EXPECT_EQ(field0(handler), c.shown) << c.n;
    for (int field = 1; field < EditHandler::kFieldCount; ++field) {
      EXPECT_EQ(handler.FieldLabel(field), "");
    }
  }
  // If these keys resolved to empty or identical strings, the label checks above would pass
  // without telling the stages apart.
  EXPECT_FALSE(localized(kDistanceLabelKey).empty());
  EXPECT_NE(localized(kDistanceLabelKey), localized(kWidthLabelKey));
  EXPECT_EQ(handler.EditFields()[0]->unitType(), kit::kUnitTypeLength);
}

TEST_F(EditHandlersTest, SingleDistEditHandlerShowsItsDistanceAtOnePointOnly) {
  // The single-distance handler has one active stage: only at exactly one point does it label and
  // fill its field.
  SingleDistEditHandler handler(EditDistanceTitle(), &db_, &delegate_);
  distanzaSingola = 45;
  for (const std::size_t n : {0u, 1u, 2u}) {
    setPointCount(n);
    handler.ValuesToDialog();
    EXPECT_EQ(handler.FieldLabel(0), n == 1 ? localized(kDistanceLabelKey) : "") << n;
    EXPECT_EQ(field0(handler), n == 1 ? 45 : 0) << n;
  }
}

TEST_F(EditHandlersTest, ValuesFromDialogTakesTheValueAndTheLockOfTheShownField) {
  DistEditHandler handler(EditDistanceTitle(), &db_, &delegate_);
  for (const std::size_t n : {1u, 2u, 3u, 4u}) {
    // Distances are reset on each pass, so a write at the wrong point count would show as a
    // non-zero value or a set flag. Only two points write the wall distance, only three write the
    // width, and counts 1 and 4 write nothing.
    ResetDistanze();
    setPointCount(n);
    handler.EditFields()[0]->setUnitValue(250);
    handler.SetLocked(0, true);
    handler.ValuesFromDialog();
    EXPECT_EQ(distanzaDaMuro, n == 2 ? 250 : 0) << n;
    EXPECT_EQ(distanzaDaMuroSetted, n == 2) << n;
    EXPECT_EQ(distanzaDaMazzetta, n == 3 ? 250 : 0) << n;
    EXPECT_EQ(distanzaDaMazzettaSetted, n == 3) << n;
  }
  // Recalc reads, then shows: an unlocked field clears the flag and keeps its value.
  setPointCount(2);
  // The lock is off this time, so the value 80 is still taken but the flag is cleared. The field
  // then shows 80 again under the distance label.
  handler.EditFields()[0]->setUnitValue(80);
  handler.SetLocked(0, false);
  handler.Recalc(0);
  EXPECT_EQ(distanzaDaMuro, 80);
  EXPECT_FALSE(distanzaDaMuroSetted);
  EXPECT_EQ(handler.FieldLabel(0), localized(kDistanceLabelKey));
  EXPECT_EQ(field0(handler), 80);
}

// A value that is no length would put the jamb nowhere: the stored distance stays.
TEST_F(EditHandlersTest, AValueThatIsNotFiniteIsNotTaken) {
  // Both NaN and infinity are tried. The locked DistEditHandler keeps 120, and the unlocked single
  // handler keeps 45.
  DistEditHandler handler(EditDistanceTitle(), &db_, &delegate_);
  SingleDistEditHandler single(EditDistanceTitle(), &db_, &delegate_);
  distanzaDaMuro = 120;
  distanzaSingola = 45;
  for (const double bad :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    setPointCount(2);
    handler.EditFields()[0]->setUnitValue(bad);
    handler.SetLocked(0, true);
    handler.ValuesFromDialog();
    EXPECT_EQ(distanzaDaMuro, 120);
    setPointCount(1);
    single.EditFields()[0]->setUnitValue(bad);
    single.ValuesFromDialog();
    EXPECT_EQ(distanzaSingola, 45);
  }
}

TEST_F(EditHandlersTest, EditFullFollowsTheShownFieldsFlag) {
  DistEditHandler dist(EditDistanceTitle(), &db_, &delegate_);
  SingleDistEditHandler single(EditDistanceTitle(), &db_, &delegate_);
  // From the rows: at 0, 1 and 4 points either distance flag makes the handler full, at 2 only the
  // wall flag counts, and at 3 only the width flag. The single flag never affects DistEditHandler.
  struct Case {
    bool muro;
    bool mazzetta;
    bool singola;
    bool full[5];  // DistEditHandler at 0 to 4 points
  } const cases[] = {
      {false, false, false, {false, false, false, false, false}},
      {true, false, false, {true, true, true, false, true}},
      {false, true, false, {true, true, false, true, true}},
      {false, false, true, {false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    distanzaDaMuroSetted = c.muro;
    distanzaDaMazzettaSetted = c.mazzetta;
    distanzaSingolaSetted = c.singola;
    for (std::size_t n = 0; n < 5; ++n) {
      setPointCount(n);
      EXPECT_EQ(dist.EditFull(), c.full[n]) << n;
      // The offset tool's flag binds even before the source object is picked.
      EXPECT_EQ(single.EditFull(), c.singola) << n;
    }
  }
}

TEST_F(EditHandlersTest, TheSecondConstructorReadsThePointsOfTheProtocolsTool) {
  // Built from a platform-style delegate, the handler still reads the point count of tool_ through
  // drawingTool(). Delegate() stays null while ProtocolDelegate() returns the given object.
  ProtocolDelegate protocol(&tool_);
  DistEditHandler dist(EditDistanceTitle(), &db_, &protocol);
  SingleDistEditHandler single(EditDistanceTitle(), &db_, &protocol);
  setPointCount(3);
  dist.ValuesToDialog();
  EXPECT_EQ(dist.FieldLabel(0), localized(kWidthLabelKey));
  setPointCount(1);
  single.ValuesToDialog();
  EXPECT_EQ(single.FieldLabel(0), localized(kDistanceLabelKey));
  EXPECT_EQ(dist.Delegate(), nullptr);
  EXPECT_EQ(dist.ProtocolDelegate(), &protocol);
}

TEST_F(EditHandlersTest, ToolsMakeTheirHandlerWithTheTitleAndTheToolsDrawing) {
  // The factory takes only the delegate, yet it fills in the localized title and the fixture's
  // drawing on its own.
  const std::shared_ptr<EditHandler> made =
      MakeDistanceEditHandler<SingleDistEditHandler>(&delegate_);
  auto* handler = dynamic_cast<SingleDistEditHandler*>(made.get());
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->Title(), localized(kEditDistanceTitleKey));
  EXPECT_FALSE(handler->Title().empty());
  EXPECT_EQ(handler->DB(), &db_);
  EXPECT_EQ(handler->Delegate(), &delegate_);
}

// The handler driven by the host with a tool that places the jambs.
class TypedDistanceTest : public EditHandlersTest {
 protected:
  // The delegate is built first, then the tool that points at it, then the driver over both.
  // TearDown frees them in reverse, so none outlives what it points at. The two clicks leave the
  // tool at two points, in the first-jamb stage.
  void SetUp() override {
    EditHandlersTest::SetUp();
    jambs_ = std::make_unique<JambDelegate>(muro1_, muro2_);
    jambTool_ = std::make_unique<CPDDrawingTool>(jambs_.get());
    driver_ = std::make_unique<PDToolDriver>(db_, *jambTool_);
    // The wall lines are picked.
    driver_->click(Pt(-5, 600));
    driver_->click(Pt(40, 600));
  }
  void TearDown() override {
    driver_.reset();
    jambTool_.reset();
    jambs_.reset();
    EditHandlersTest::TearDown();
  }

  // The handler is the one the driver obtained from the tool, so field edits here go through the
  // host's path.
  EditHandler& handler() { return *driver_->editHandler(); }
  std::size_t points() const { return jambTool_->pts().size(); }
  // What "100" typed into the field means in the drawing's units.
  double typed100() const { return StringToUnits(db_.EffectiveUnits(), "100").value_or(0); }

  std::unique_ptr<JambDelegate> jambs_;
  std::unique_ptr<CPDDrawingTool> jambTool_;
  std::unique_ptr<PDToolDriver> driver_;
};

TEST_F(TypedDistanceTest, ALockedValueHoldsTheJambUntilTheFieldIsUnlocked) {
  // Untyped, the jamb lands at v 120 rather than at the mouse's 123, and the field shows that same
  // 120.
  driver_->move(Pt(-5, 123));
  ExpectNear(jambs_->p1, Pt(0, 120));
  EXPECT_EQ(handler().FieldLabel(0), localized(kDistanceLabelKey));
  EXPECT_NEAR(field0(handler()), 120, kTolerance);

  // Typing locks the field: the wall distance takes the typed value and its flag is set. Mouse
  // moves to 123, 700 and 40 then leave the jamb where it is.
  ASSERT_TRUE(driver_->typeIntoField(0, "100"));
  EXPECT_TRUE(distanzaDaMuroSetted);
  EXPECT_NEAR(distanzaDaMuro, typed100(), kTolerance);
  for (const double h : {123.0, 700.0, 40.0}) {
    driver_->move(Pt(-5, h));
    ExpectNear(jambs_->p1, Pt(0, typed100()));
    EXPECT_NEAR(distanzaDaMuro, typed100(), kTolerance);
  }
  EXPECT_EQ(driver_->constructionLines().size(), 1u) << "no ruler for a typed distance";

  // Unlocking clears the flag, so the next move again puts the jamb where the mouse alone does.
  ASSERT_TRUE(driver_->setFieldLocked(0, false));
  EXPECT_FALSE(distanzaDaMuroSetted);
  driver_->move(Pt(-5, 123));
  ExpectNear(jambs_->p1, Pt(0, 120));
}

TEST_F(TypedDistanceTest, EnterPlacesThePointOnlyForATypedValue) {
  // Enter without a typed value acquires nothing, so the count stays at 2. After typing, Enter
  // adds the third point and the field moves on to the width.
  driver_->move(Pt(-5, 123));
  driver_->enter();
  EXPECT_EQ(points(), 2u);
  ASSERT_TRUE(driver_->typeIntoField(0, "100"));
  driver_->enter();
  EXPECT_EQ(points(), 3u);
  EXPECT_EQ(handler().FieldLabel(0), localized(kWidthLabelKey));
  // The width is free until it is typed, whatever the first jamb's flag says.
  EXPECT_FALSE(handler().EditFull());
  driver_->move(Pt(-5, 600));
  // In the width stage, the field tracks the width that the mouse sets.
  EXPECT_NEAR(field0(handler()), distanzaDaMazzetta, kTolerance);
}

TEST_F(TypedDistanceTest, EscapeEndsTheRun) {
  // Only the two objects the fixture put in the drawing remain, so escaping commits neither jamb.
  driver_->escape();
  EXPECT_FALSE(driver_->running());
  EXPECT_EQ(db_.Objects().size(), 2u) << "nothing committed";
}

}  // namespace
}  // namespace pdtest
