// What Ostrana's tool delegates share beyond the suite's delegate base: the modal-options pair.
#pragma once

#include "foundation/tool_delegate_base.h"

class OstranaDelegate : public ToolDelegateBase {
 public:
  ~OstranaDelegate() override = default;

  // Not virtual, and no host calls them: kept for the host's modal-options request, which
  // reaches the tools through no slot of the delegate interface.
  bool hasModalOptions() const { return true; }
  // Plays the no-object cue and answers true.
  bool modalOptions();

 protected:
  using ToolDelegateBase::ToolDelegateBase;
};
