// The host's driving of a drawing tool from mouse, modifier and numeric-entry events: the order
// in which it calls the delegate and its edit handler, the points it acquires, the preview it
// keeps and the objects it adds to the drawing.
//
// The calls of each event, in order. "track(p)" is createObjects(p) after the construction lines
// are cleared; its list becomes the preview. "after" is the edit handler's ValuesToDialog (while
// a run has a handler), then cursorUpdate. "filter" is the handler's ApplyEditFilter on the
// mouse point (while a run has a handler).
//
//   event     outside a run                          during a run
//   hover     mouse := point; track(0) with no       (move)
//   (move)    point acquired; after
//   move      as hover                               mouse := filter(point); track(1); after
//   press     button down; toolBeginEditing;         a press away from the mouse is first a
//             createEditHandler; mouse :=            move there; button down; mouse :=
//             filter(point); track(0); then as       filter(point); acquire
//             during a run from "acquire"
//   acquire   the point is added to pts(); every field is unlocked; AcquiredPointNotification;
//             track(1) with the new count; isDone (true: commit); after
//   release   button up; after                       a release away from the mouse is first a
//                                                    move there; button up; mouse :=
//                                                    filter(point); isDone (true: commit); after
//   click     press, then release at the same point
//   key       the platform's modifier flags are set; handleFlagsChanged(flags); after
//   type      (refused)                              field value := the text; field locked;
//                                                    Recalc(field); track(1); after
//   lock      (refused)                              field (un)locked; Recalc(field); track(1);
//                                                    after
//   Enter     (nothing)                              the handler's Enter; after. Its
//                                                    enterNewMousePt acquires the mouse point
//   Escape    (nothing)                              the handler's Escape, or without a handler
//                                                    the run is cancelled; after. Its
//                                                    cancelEditing ends the run uncommitted
//   commit    undo step opens; track(2) with the construction lines cleared; its objects are
//             added to the drawing; the step closes (one Undo takes back what the tool deleted
//             and added); toolEndEditing; pts() cleared; the handler is let go
//
// So pointAtIndex(pts().size()) is always the mouse, and at a press the press point; a tool that
// places a point from its last tracking call finds that call made at the point it then acquires.
// A two-click tool is driven by click, move, click; a one-click tool by press, move...,
// release. Hovering calls the tool at phase 0 with no point acquired, before toolBeginEditing.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "host/kit/export.h"
#include "host/sdk/drawing_tool.h"
#include "host/sdk/edit_handler.h"
#include "host/sdk/object_list.h"
#include "host/sdk/point.h"

class PDDB;

class PD_API PDToolDriver : private PDEditHandlerHost {
 public:
  // Drives `tool` in `db`: the tool works in that drawing while the driver lives. Both must
  // outlive the driver.
  PDToolDriver(PDDB& db, CPDDrawingTool& tool);
  ~PDToolDriver() override;
  PDToolDriver(const PDToolDriver&) = delete;
  PDToolDriver& operator=(const PDToolDriver&) = delete;

  void press(const PDTPoint<double>& point);
  void move(const PDTPoint<double>& point);
  void release(const PDTPoint<double>& point);
  // A press and a release at the same point.
  void click(const PDTPoint<double>& point);
  // The modifier keys changed: the platform's flags are set, and the delegate is told whether or
  // not a run is going on (a tap before a press counts).
  void flagsChanged(std::uint64_t flags);

  // Escape: through the edit handler's Escape when the run has one, else the run is cancelled.
  void escape();
  // Types into numeric field `field`: the text is read by the field's units and unit type; a
  // value locks the field and the handler recalculates and the tool tracks again. False, with
  // nothing changed, outside a run, without a handler, for a field out of range or for text
  // that is no value.
  bool typeIntoField(int field, std::string_view text);
  // Locks or unlocks a field as the user does with its lock; false where typeIntoField is.
  bool setFieldLocked(int field, bool locked);
  // Enter in the numeric panel: the handler's Enter (which may place the point).
  void enter();

  bool running() const { return running_; }
  CPDDrawingTool& tool() const { return tool_; }
  // The numeric-entry handler of the current run, or null.
  std::shared_ptr<EditHandler> editHandler() const { return handler_; }
  // The last list createObjects returned for phase 0 or 1, hovering included (kept after the run
  // ends).
  const PDObjectList& lastPreview() const { return preview_; }
  // The guides the tool added while it made that list.
  const std::vector<PDConstructionLine>& constructionLines() const { return lines_; }
  // Every object this driver added to the drawing, in order.
  const std::vector<PDObject>& committed() const { return committed_; }

 private:
  void enterNewMousePt() override;
  void cancelEditing() override;
  void trackPt() override;

  CPDDrawingToolDelegate* delegate() const { return tool_.delegate(); }
  void setMouse(const PDTPoint<double>& point);
  void startRun();
  void acquire(const PDTPoint<double>& point);
  void track(PDDrawingPhase phase);
  void finishIfDone();
  void commit();
  void endRun();
  void afterEvent();

  PDDB& db_;
  CPDDrawingTool& tool_;
  bool running_ = false;
  std::shared_ptr<EditHandler> handler_;
  PDObjectList preview_;
  std::vector<PDConstructionLine> lines_;
  std::vector<PDObject> committed_;
};
