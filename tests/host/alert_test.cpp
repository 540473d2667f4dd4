// Alerts: what the presenter is shown and what runModal answers.
#include "host/kit/alert.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Presses a chosen button.
class PressingPresenter final : public kit::AlertPresenter {
 public:
  // The index given here is answered as the pressed button for every alert.
  explicit PressingPresenter(std::size_t index) : index_(index) {}
  // Taking itself out on destruction keeps the global presenter from pointing at a dead object.
  ~PressingPresenter() override { kit::removeAlertPresenter(this); }
  std::size_t present(const kit::ShownAlert&) override { return index_; }

 private:
  std::size_t index_;
};

kit::Alert updateAlert() {
  kit::Alert alert;
  alert.setMessageText("Orvane Update");
  alert.setInformativeText("Could not read the online version file.");
  alert.addButtonWithTitle("OK");
  return alert;
}

TEST(Alert, TheRecorderSeesTheAlertAndPressesTheFirstButton) {
  kit::RecordingAlertPresenter recorder;
  kit::setAlertPresenter(&recorder);
  EXPECT_EQ(updateAlert().runModal(), kit::kAlertFirstButtonReturn);
  const std::vector<kit::ShownAlert> expected{
      {"Orvane Update", "Could not read the online version file.", {"OK"}}};
  EXPECT_EQ(recorder.alerts(), expected);
}

TEST(Alert, WithoutAPresenterTheDefaultRecorderAnswers) {
  // With no presenter installed the default recorder answers; it is cleared before and after so
  // the count is this test's alone and nothing is left for others.
  kit::setAlertPresenter(nullptr);
  kit::defaultAlertPresenter().clear();
  EXPECT_EQ(updateAlert().runModal(), kit::kAlertFirstButtonReturn);
  EXPECT_EQ(kit::defaultAlertPresenter().alerts().size(), 1u);
  kit::defaultAlertPresenter().clear();
}

// An alert given no buttons is shown with a single "OK".
TEST(Alert, AnAlertWithoutButtonsGetsOk) {
  kit::RecordingAlertPresenter recorder;
  kit::setAlertPresenter(&recorder);
  kit::Alert alert;
  alert.setMessageText("Title");
  alert.runModal();
  ASSERT_EQ(recorder.alerts().size(), 1u);
  EXPECT_EQ(recorder.alerts()[0].buttons, std::vector<std::string>{"OK"});
}

struct PressCase {
  std::size_t pressed;
  kit::ModalResponse answer;

  // Lets gtest name a failing case by its pressed index instead of dumping bytes.
  friend void PrintTo(const PressCase& c, std::ostream* out) { *out << "pressed " << c.pressed; }
};

class AlertPress : public ::testing::TestWithParam<PressCase> {};

TEST_P(AlertPress, AnswersThePressedButtonOrTheFirstWhenOutOfRange) {
  PressingPresenter presenter(GetParam().pressed);
  kit::setAlertPresenter(&presenter);
  kit::Alert alert = updateAlert();
  alert.addButtonWithTitle("Cancel");
  EXPECT_EQ(alert.runModal(), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(Buttons, AlertPress,
                         ::testing::Values(PressCase{0, 1000}, PressCase{1, 1001},
                                           PressCase{2, 1000}, PressCase{99, 1000}));

// Pins: a presenter destroyed while installed must not be called afterwards.
TEST(Alert, APresenterUninstallsItselfWhenDestroyed) {
  kit::setAlertPresenter(nullptr);
  {
    kit::RecordingAlertPresenter shortLived;
    kit::setAlertPresenter(&shortLived);
  }
  // Nothing is left installed, because shortLived took itself out when it went out of scope.
  EXPECT_EQ(kit::setAlertPresenter(nullptr), nullptr);
}

}  // namespace
