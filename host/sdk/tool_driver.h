// The host's driving of a drawing tool from mouse, modifier and numeric-entry events: the order
// in which it calls the delegate, the points it acquires, the preview it keeps and the objects
// it adds to the drawing.
//
// One run of a tool, as the host drives it:
//   press    the first press of a run calls toolBeginEditing and createEditHandler, then
//            createObjects(0) with no point acquired yet (the mouse, and so pointAtIndex(0), is
//            the press point). Every press then acquires its point, unlocks the numeric fields
//            (AcquiredPointNotification), calls createObjects(1) so that the tool sees the new
//            point count, and asks isDone.
//   move     createObjects(1) while a run is going on; before a run only cursorUpdate.
//   release  a release away from the last mouse point is a move there first; then the primary
//            button goes up and isDone is asked again (this ends one-click tools).
//   done     once isDone answers true: createObjects(2); its objects are added to the drawing
//            and recorded; then toolEndEditing, and the acquired points are cleared.
// After every event: the edit handler's ValuesToDialog (while a run goes on) and cursorUpdate.
// Construction lines are cleared before every createObjects call, so those kept belong to the
// last preview. A two-click tool is driven by click, move, click; a one-click tool by press,
// move..., release.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "host/sdk/drawing_tool.h"
#include "host/sdk/edit_handler.h"
#include "host/sdk/object_list.h"
#include "host/sdk/point.h"

class PDDB;

class PDToolDriver : private PDEditHandlerHost {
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
  // The last list createObjects returned for phase 0 or 1 (kept after the run ends).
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
