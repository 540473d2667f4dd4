// Alerts and their presenters.
#include "host/kit/alert.h"

#include "host/kit/seam.h"

namespace kit {
namespace {

Seam<AlertPresenter> installedPresenter;

}  // namespace

// Uninstalls itself only if current, so the seam is not left pointing at a destroyed recorder.
RecordingAlertPresenter::~RecordingAlertPresenter() {
  removeAlertPresenter(this);
}

std::size_t RecordingAlertPresenter::present(const ShownAlert& alert) {
  // present, alerts and clear share one mutex, so a copy of the list is never taken during an
  // append.
  std::lock_guard<std::mutex> lock(mutex_);
  alerts_.push_back(alert);
  return 0;
}

std::vector<ShownAlert> RecordingAlertPresenter::alerts() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return alerts_;
}

void RecordingAlertPresenter::clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  alerts_.clear();
}

AlertPresenter* setAlertPresenter(AlertPresenter* presenter) {
  return installedPresenter.set(presenter);
}

void removeAlertPresenter(const AlertPresenter* presenter) {
  installedPresenter.remove(presenter);
}

RecordingAlertPresenter& defaultAlertPresenter() {
  // Never destroyed, so an alert shown while the process exits still has somewhere to go.
  static RecordingAlertPresenter* const recorder = new RecordingAlertPresenter;
  return *recorder;
}

ModalResponse Alert::runModal() {
  // Copied so the added OK button does not change the alert's own button list.
  ShownAlert shown = shown_;
  if (shown.buttons.empty()) {
    shown.buttons.push_back("OK");
  }
  AlertPresenter* presenter = installedPresenter.get();
  const std::size_t pressed =
      (presenter != nullptr ? *presenter : defaultAlertPresenter()).present(shown);
  // A presenter answering 5 for two buttons gives index 0 and so 1000; answering 1 gives 1001.
  const std::size_t index = pressed < shown.buttons.size() ? pressed : 0;
  return kAlertFirstButtonReturn + static_cast<ModalResponse>(index);
}

}  // namespace kit
