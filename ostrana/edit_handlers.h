// The numeric-entry edit handlers of Ostrana's tools: one length field that shows and takes the
// shared distances (shared_distances.h), its label and meaning following the tool's point count.
#pragma once

#include <memory>
#include <string>

#include "host/sdk/drawing_tool.h"
#include "host/sdk/edit_handler.h"
#include "ostrana/shared_distances.h"

// String-table keys of the panel's title and the field's labels.
inline constexpr const char* kEditDistanceTitleKey = "Edit - Distance";
inline constexpr const char* kDistanceLabelKey = "Distance:";
inline constexpr const char* kWidthLabelKey = "Width:";

// The door's and the window's handler. With the two wall lines picked (2 points) the field is
// "Distance:", the first jamb's distanzaDaMuro; with the first jamb placed (3 points) it is
// "Width:", distanzaDaMazzetta. Locking the field sets the value's Setted flag.
class DistEditHandler : public PDToolDelegateEditHandler {
 public:
  // Only hand their arguments to the host's base.
  DistEditHandler(const std::string& title, PDDB* db, CPDDrawingToolDelegate* delegate);
  DistEditHandler(const std::string& title, PDDB* db, PDDrawingToolDelegate* delegate);
  ~DistEditHandler() override;

  // host: Enter in the panel: places the point when the shown value is typed and locked.
  void Enter() override;
  // host: Escape: the run ends without committing.
  void Escape() override;
  // host: after every event of the run: shows the current value under the current label.
  void ValuesToDialog() override;
  // Takes field 0 and its lock into the value of the current point count.
  void ValuesFromDialog() override;
  // host: after a point is acquired: nothing.
  void AcquiredPointNotification() override;
  // host: after the user typed or changed a lock: ValuesFromDialog, then ValuesToDialog.
  void Recalc(unsigned long field) override;
  // Clears the fields and labels field 0 for the current point count.
  void SetLabels() override;
  // The shown value is typed and locked; outside 2 and 3 points, either one is.
  bool EditFull() override;
  // Tracks again at the mouse.
  void Track() override;
  // host: on every mouse event: the point unchanged (placement reads the values itself).
  PDTPoint<double> ApplyEditFilter(const PDTPoint<double>& point) override;
};

// The offset tool's handler: at one point the field is "Distance:", distanzaSingola.
class SingleDistEditHandler : public PDToolDelegateEditHandler {
 public:
  SingleDistEditHandler(const std::string& title, PDDB* db, CPDDrawingToolDelegate* delegate);
  SingleDistEditHandler(const std::string& title, PDDB* db, PDDrawingToolDelegate* delegate);
  ~SingleDistEditHandler() override;

  // host: as DistEditHandler's, for the one field at one point.
  void Enter() override;
  void Escape() override;
  void ValuesToDialog() override;
  void ValuesFromDialog() override;
  void AcquiredPointNotification() override;
  void Recalc(unsigned long field) override;
  void SetLabels() override;
  // distanzaSingolaSetted, whatever the point count (so even before the source is picked).
  bool EditFull() override;
  void Track() override;
  PDTPoint<double> ApplyEditFilter(const PDTPoint<double>& point) override;
};

// What a tool's createEditHandler returns: a Handler titled with the localised "Edit - Distance"
// in the delegate's drawing. The host owns it from then on.
template <class Handler>
std::shared_ptr<EditHandler> MakeDistanceEditHandler(CPDDrawingToolDelegate* delegate);

// The localised panel title.
std::string EditDistanceTitle();

template <class Handler>
std::shared_ptr<EditHandler> MakeDistanceEditHandler(CPDDrawingToolDelegate* delegate) {
  PDDB* db = delegate != nullptr && delegate->tool != nullptr ? delegate->tool->db() : nullptr;
  return std::make_shared<Handler>(EditDistanceTitle(), db, delegate);
}
