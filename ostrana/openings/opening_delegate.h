// The delegate of an opening tool, written once for the door and the window: the host's calls
// handed to the shared opening flow. What differs between the two tools is in the template's
// arguments.
#pragma once

#include <memory>

#include "foundation/with_panels.h"
#include "ostrana/edit_handlers.h"
#include "ostrana/openings/opening_tool.h"
#include "ostrana/ostrana_delegate.h"

// `Name` is the class name the delegate logs, `Panel` and `Popover` the classes of its settings
// panel and its popover, and `MakeKind` makes its opening kind from a settings block.
template <class Panel, class Popover, const char* Name, auto MakeKind>
class OpeningDelegate final : public WithPanelAndPopover<Panel, Popover, OstranaDelegate> {
 public:
  // Logs "<Name>::<Name>()". The kind reads its block from the settings at every call.
  OpeningDelegate()
      : WithPanelAndPopover<Panel, Popover, OstranaDelegate>(Name), flow_(MakeKind({})) {}
  // Logs "<Name>::~<Name>()" first thing, before the panels go.
  ~OpeningDelegate() override { this->logDestruction(); }

  // host: at the press that starts an opening. Forgets the picked walls, takes Option.
  void toolBeginEditing() override {
    flow_.toolBeginEditing();
    OstranaDelegate::toolBeginEditing();
  }
  // host: the opening tools take no entry points for their clicks.
  bool allowSnappingToEntryPoints() override { return false; }
  // host: at the press that starts an opening: the distance field.
  std::shared_ptr<EditHandler> createEditHandler() override {
    return MakeDistanceEditHandler<DistEditHandler>(this);
  }
  // host: on every mouse event (0, 1) and once at the commit (2).
  PDObjectList createObjects(PDDrawingPhase phase) override {
    return flow_.createObjects(this->tool, phase);
  }
  // host: after each click.
  bool isDone() override { return flow_.isDone(this->tool); }
  // host: after every event.
  void cursorUpdate() override { flow_.cursorUpdate(this->tool); }

  const OpeningTool& flow() const { return flow_; }

 private:
  OpeningTool flow_;
};
