// The popover slot of a tool whose options popover is not there yet: it makes none, so the host
// shows no popover, as for a tool that offers none.
#pragma once

#include <memory>

#include "host/kit/view_controller.h"

class CPDDrawingTool;

class PendingPopover : public kit::ViewController {
 public:
  PendingPopover() = delete;

  // Always nullptr; the delegate's getter then answers none and asks again next time.
  static std::unique_ptr<PendingPopover> controllerForTool(CPDDrawingTool*) { return nullptr; }
};
