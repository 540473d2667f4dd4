// The host's event driver of a drawing tool.
#include "host/sdk/host_side/tool_driver.h"

#include <optional>

#include "host/kit/events.h"
#include "host/sdk/drawing.h"
#include "host/sdk/host_side/drawing_tool_events.h"
#include "host/sdk/unit_value_text.h"
#include "host/sdk/validating_text_field.h"

namespace {

PDToolDelegateEditHandler* toolHandler(const std::shared_ptr<EditHandler>& handler) {
  return dynamic_cast<PDToolDelegateEditHandler*>(handler.get());
}

void setPrimaryButton(bool down) {
  const std::uint64_t buttons = kit::pressedMouseButtons();
  kit::setPressedMouseButtons(down ? buttons | kit::kPrimaryMouseButton
                                   : buttons & ~kit::kPrimaryMouseButton);
}

}  // namespace

PDToolDriver::PDToolDriver(PDDB& db, CPDDrawingTool& tool) : db_(db), tool_(tool) {
  tool_.setDB(&db_);
}

PDToolDriver::~PDToolDriver() {
  // Neither the handler nor the tool may keep a way back to a driver or drawing that is gone.
  if (PDToolDelegateEditHandler* handler = toolHandler(handler_)) {
    handler->SetHost(nullptr);
  }
  if (tool_.db() == &db_) {
    tool_.setDB(nullptr);
  }
}

void PDToolDriver::press(const PDTPoint<double>& point) {
  // A tool that places its point from its last tracking call must have tracked this one.
  if (delegate() != nullptr && running_ && point != tool_.mouse()) {
    move(point);
  }
  setPrimaryButton(true);
  if (delegate() == nullptr) {
    return;
  }
  if (!running_) {
    startRun();
    setMouse(point);
    track(kPDPhaseStart);
  } else {
    setMouse(point);
  }
  acquire(point);
  afterEvent();
}

void PDToolDriver::move(const PDTPoint<double>& point) {
  if (delegate() == nullptr) {
    return;
  }
  setMouse(point);
  // Hovering reaches the tool with no point acquired, at the phase of the press that would start
  // a run there: a tool may show what it would pick, and what a tool does before a press (a tap
  // it applies at phase 0) happens no later than at that press.
  track(running_ ? kPDPhaseTracking : kPDPhaseStart);
  afterEvent();
}

void PDToolDriver::release(const PDTPoint<double>& point) {
  if (delegate() != nullptr && running_ && point != tool_.mouse()) {
    move(point);
  }
  setPrimaryButton(false);
  if (delegate() == nullptr) {
    return;
  }
  setMouse(point);
  if (running_) {
    finishIfDone();
  }
  afterEvent();
}

void PDToolDriver::click(const PDTPoint<double>& point) {
  press(point);
  release(point);
}

void PDToolDriver::flagsChanged(std::uint64_t flags) {
  kit::setModifierFlags(flags);
  if (delegate() == nullptr) {
    return;
  }
  delegate()->handleFlagsChanged(flags);
  afterEvent();
}

void PDToolDriver::escape() {
  if (!running_) {
    return;
  }
  // Held here: the handler may end the run, which lets go of it, while its Escape still runs.
  const std::shared_ptr<EditHandler> handler = handler_;
  if (handler) {
    handler->Escape();
  } else {
    cancelEditing();
  }
  afterEvent();
}

bool PDToolDriver::typeIntoField(int field, std::string_view text) {
  const std::shared_ptr<EditHandler> handler = handler_;
  if (!running_ || !handler || field < 0 || field >= EditHandler::kFieldCount) {
    return false;
  }
  kit::ValidatingTextField* box = handler->EditFields()[static_cast<std::size_t>(field)];
  const std::optional<double> value = kit::parseUnitValue(text, box->units(), box->unitType());
  if (!value) {
    return false;
  }
  box->setUnitValue(*value);
  handler->SetLocked(field, true);
  handler->Recalc(static_cast<unsigned long>(field));
  trackPt();
  afterEvent();
  return true;
}

bool PDToolDriver::setFieldLocked(int field, bool locked) {
  const std::shared_ptr<EditHandler> handler = handler_;
  if (!running_ || !handler || field < 0 || field >= EditHandler::kFieldCount) {
    return false;
  }
  handler->SetLocked(field, locked);
  handler->Recalc(static_cast<unsigned long>(field));
  trackPt();
  afterEvent();
  return true;
}

void PDToolDriver::enter() {
  const std::shared_ptr<EditHandler> handler = handler_;
  if (!running_ || !handler) {
    return;
  }
  handler->Enter();
  afterEvent();
}

void PDToolDriver::enterNewMousePt() {
  if (running_ && delegate() != nullptr) {
    acquire(tool_.mouse());
  }
}

void PDToolDriver::cancelEditing() {
  if (running_ && delegate() != nullptr) {
    endRun();
  }
}

void PDToolDriver::trackPt() {
  if (running_ && delegate() != nullptr) {
    track(kPDPhaseTracking);
  }
}

void PDToolDriver::setMouse(const PDTPoint<double>& point) {
  PDDrawingToolEvents::setMouse(tool_, handler_ ? handler_->ApplyEditFilter(point) : point);
}

void PDToolDriver::startRun() {
  running_ = true;
  tool_.clearPoints();
  delegate()->toolBeginEditing();
  handler_ = delegate()->createEditHandler();
  if (!handler_) {
    return;
  }
  // The panel shows and reads lengths in the drawing's units until the handler says otherwise.
  for (kit::ValidatingTextField* field : handler_->EditFields()) {
    field->setUnitValue(field->unitValue(), db_.EffectiveUnits(), field->unitType());
  }
  if (PDToolDelegateEditHandler* handler = toolHandler(handler_)) {
    handler->SetHost(this);
  }
}

void PDToolDriver::acquire(const PDTPoint<double>& point) {
  PDDrawingToolEvents::acquirePoint(tool_, point);
  if (const std::shared_ptr<EditHandler> handler = handler_) {
    // A typed value served the point just placed; the next one starts free.
    for (int i = 0; i < EditHandler::kFieldCount; ++i) {
      handler->SetLocked(i, false);
    }
    handler->AcquiredPointNotification();
  }
  track(kPDPhaseTracking);
  finishIfDone();
}

void PDToolDriver::track(PDDrawingPhase phase) {
  tool_.clearConstructionLines();
  preview_ = delegate()->createObjects(phase);
  lines_ = tool_.constructionLines();
}

void PDToolDriver::finishIfDone() {
  if (running_ && delegate()->isDone()) {
    commit();
  }
}

void PDToolDriver::commit() {
  tool_.clearConstructionLines();
  // What the tool deletes while it commits and what it returns are one step for Undo.
  db_.BeginUndoStep();
  const PDObjectList result = delegate()->createObjects(kPDPhaseCommit);
  // Copied out first: a list that shares the drawing's own objects would grow while it is read.
  const std::vector<PDObject> objects(result.begin(), result.end());
  for (const PDObject& object : objects) {
    if (db_.AddObject(object)) {
      committed_.push_back(object);
    }
  }
  db_.EndUndoStep();
  endRun();
}

void PDToolDriver::endRun() {
  running_ = false;
  delegate()->toolEndEditing();
  tool_.clearPoints();
  if (PDToolDelegateEditHandler* handler = toolHandler(handler_)) {
    handler->SetHost(nullptr);
  }
  handler_.reset();
}

void PDToolDriver::afterEvent() {
  if (delegate() == nullptr) {
    return;
  }
  if (running_ && handler_) {
    handler_->ValuesToDialog();
  }
  delegate()->cursorUpdate();
}
