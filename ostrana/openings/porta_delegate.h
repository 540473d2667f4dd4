// The delegate of the door tool: the host's calls handed to the shared opening flow.
#pragma once

#include <memory>

#include "foundation/with_panels.h"
#include "ostrana/openings/opening_tool.h"
#include "ostrana/ostrana_delegate.h"
#include "ostrana/panels/porta_view_controller.h"
#include "ostrana/popovers/porta_popover.h"

class PortaDelegate
    : public WithPanelAndPopover<PortaViewController, PortaPopoverViewController, OstranaDelegate> {
 public:
  PortaDelegate();
  ~PortaDelegate() override;

  // host: at the press that starts an opening. Forgets the picked walls, takes Option.
  void toolBeginEditing() override;
  // host: the door tool takes no entry points for its clicks.
  bool allowSnappingToEntryPoints() override { return false; }
  // host: at the press that starts an opening: the distance field.
  std::shared_ptr<EditHandler> createEditHandler() override;
  // host: on every mouse event (0, 1) and once at the commit (2).
  PDObjectList createObjects(PDDrawingPhase phase) override;
  // host: after each click.
  bool isDone() override;
  // host: after every event.
  void cursorUpdate() override;

  const OpeningTool& flow() const { return flow_; }

 private:
  OpeningTool flow_;
};
