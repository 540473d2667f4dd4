// The numeric-entry panel's fields and the host's default edit-handler behaviour.
#include "host/sdk/edit_handler.h"

#include <utility>

#include "host/sdk/drawing.h"
#include "host/sdk/drawing_tool.h"
#include "host/sdk/validating_text_field.h"

namespace {

// Every per-field accessor goes through this test. With kFieldCount 4, fields 0 to 3 pass, and -1
// or 4 fail.
bool inRange(int field) {
  return field >= 0 && field < EditHandler::kFieldCount;
}

}  // namespace

// fields_ owns the kFieldCount fields, and fieldViews_ holds the same pointers in the same order.
// Both vectors therefore stay index-aligned with labels_ and locked_.
EditHandler::EditHandler(std::string title) : title_(std::move(title)) {
  for (int i = 0; i < kFieldCount; ++i) {
    fields_.push_back(std::make_unique<kit::ValidatingTextField>());
    fields_.back()->setUnitType(kit::kUnitTypeLength);
    fieldViews_.push_back(fields_.back().get());
  }
}

EditHandler::~EditHandler() = default;

void EditHandler::Enter() {}
void EditHandler::Escape() {}
void EditHandler::ValuesToDialog() {}
void EditHandler::ValuesFromDialog() {}
void EditHandler::AcquiredPointNotification() {}

void EditHandler::Recalc(unsigned long /*field*/) {
  // The field number is ignored: every typed value is read into the tool, then the tool's values
  // are written back. Overriding those two operations is enough for most handlers.
  ValuesFromDialog();
  ValuesToDialog();
}

void EditHandler::SetLabels() {}
bool EditHandler::EditFull() {
  return false;
}
void EditHandler::Track() {}

PDTPoint<double> EditHandler::ApplyEditFilter(const PDTPoint<double>& point) {
  return point;
}

void EditHandler::SetFieldLabel(int field, std::string text) {
  if (inRange(field)) {
    labels_[static_cast<std::size_t>(field)] = std::move(text);
  }
}

std::string EditHandler::FieldLabel(int field) const {
  return inRange(field) ? labels_[static_cast<std::size_t>(field)] : std::string();
}

bool EditHandler::Locked(int field) const {
  return inRange(field) && locked_[static_cast<std::size_t>(field)];
}

void EditHandler::SetLocked(int field, bool locked) {
  if (inRange(field)) {
    locked_[static_cast<std::size_t>(field)] = locked;
  }
}

void EditHandler::ClearFields() {
  // fields_ has kFieldCount entries by construction, so indexing labels_ with the same i stays in
  // range.
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    labels_[i].clear();
    fields_[i]->setUnitValue(0.0);
  }
}

// Only the delegate passed in is set, and the other pointer keeps its null default.
PDToolDelegateEditHandler::PDToolDelegateEditHandler(const std::string& title, PDDB* db,
                                                     CPDDrawingToolDelegate* delegate)
    : EditHandler(title), db_(db), delegate_(delegate) {}

PDToolDelegateEditHandler::PDToolDelegateEditHandler(const std::string& title, PDDB* db,
                                                     PDDrawingToolDelegate* delegate)
    : EditHandler(title), db_(db), protocolDelegate_(delegate) {}

PDToolDelegateEditHandler::~PDToolDelegateEditHandler() = default;

void PDToolDelegateEditHandler::Enter() {
  // The base EditFull answers false, so Enter places a point only in a handler that overrides it.
  if (EditFull()) {
    enterNewMousePt();
  }
}

void PDToolDelegateEditHandler::Escape() {
  cancelEditing();
}

void PDToolDelegateEditHandler::Track() {
  trackPt();
}

const std::vector<PDTPoint<double>>& PDToolDelegateEditHandler::pts() const {
  static const std::vector<PDTPoint<double>> kNone;
  // The tool is looked up on each call, preferring the CPDDrawingToolDelegate, so it follows
  // whichever tool the delegate serves now.
  const CPDDrawingTool* tool = delegate_ != nullptr           ? delegate_->tool
                               : protocolDelegate_ != nullptr ? protocolDelegate_->drawingTool()
                                                              : nullptr;
  // A reference to a static empty vector is returned rather than a temporary, so a caller may keep
  // it.
  return tool != nullptr ? tool->pts() : kNone;
}

PDUnitRecord PDToolDelegateEditHandler::Units() const {
  return db_ != nullptr ? db_->EffectiveUnits() : PDUnitRecord();
}

void PDToolDelegateEditHandler::enterNewMousePt() {
  // host_ stays null until SetHost, and the request is then dropped.
  if (host_ != nullptr) {
    host_->enterNewMousePt();
  }
}

void PDToolDelegateEditHandler::cancelEditing() {
  if (host_ != nullptr) {
    host_->cancelEditing();
  }
}

void PDToolDelegateEditHandler::trackPt() {
  if (host_ != nullptr) {
    host_->trackPt();
  }
}
