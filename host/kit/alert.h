// Alerts: a message, an informative text and buttons, run modally through a presenter seam.
#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "host/kit/export.h"

namespace kit {

// The answer of runModal: the first button gives kAlertFirstButtonReturn, the next one more.
using ModalResponse = long;
constexpr ModalResponse kAlertFirstButtonReturn = 1000;

// What a presenter is shown.
struct PD_API ShownAlert {
  std::string messageText;
  std::string informativeText;
  std::vector<std::string> buttons;

  friend bool operator==(const ShownAlert&, const ShownAlert&) = default;
};

class PD_API AlertPresenter {
 public:
  virtual ~AlertPresenter() = default;
  // host: once per runModal, on its thread (the main thread). Returns the index of the button
  // pressed; an index out of range counts as the first button.
  virtual std::size_t present(const ShownAlert& alert) = 0;
};

// Records every alert and presses its first button. The default presenter is one of these
// (pdhost prints its list); tests install their own. Uninstalls itself when destroyed.
class PD_API RecordingAlertPresenter final : public AlertPresenter {
 public:
  RecordingAlertPresenter() = default;
  ~RecordingAlertPresenter() override;
  RecordingAlertPresenter(const RecordingAlertPresenter&) = delete;
  RecordingAlertPresenter& operator=(const RecordingAlertPresenter&) = delete;

  std::size_t present(const ShownAlert& alert) override;
  std::vector<ShownAlert> alerts() const;
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<ShownAlert> alerts_;
};

// Installs a presenter; nullptr restores the default recorder. The caller keeps ownership.
// Returns the previous presenter (nullptr when it was the default).
PD_API AlertPresenter* setAlertPresenter(AlertPresenter* presenter);
// Restores the default if `presenter` is the current one (a presenter being destroyed).
PD_API void removeAlertPresenter(const AlertPresenter* presenter);
// The recorder used when no presenter is installed.
PD_API RecordingAlertPresenter& defaultAlertPresenter();

class PD_API Alert {
 public:
  void setMessageText(std::string text) { shown_.messageText = std::move(text); }
  void setInformativeText(std::string text) { shown_.informativeText = std::move(text); }
  void addButtonWithTitle(std::string title) { shown_.buttons.push_back(std::move(title)); }
  const std::string& messageText() const { return shown_.messageText; }
  const std::string& informativeText() const { return shown_.informativeText; }
  const std::vector<std::string>& buttons() const { return shown_.buttons; }

  // Shows the alert through the current presenter and answers the button pressed. An alert
  // without buttons gets one titled "OK", as on the platform.
  ModalResponse runModal();

 private:
  ShownAlert shown_;
};

}  // namespace kit
