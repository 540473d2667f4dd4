// The probe cut tool's delegate and its numeric-entry handler.
#include "tests/bundles/tool/probe_cut_delegate.h"

#include <cmath>

#include "host/kit/unit_text.h"
#include "host/sdk/edit_handler.h"
#include "host/sdk/validating_text_field.h"

namespace {

// Numeric entry for the cut: the single "Cut at:" length field exists only while exactly one
// point, the pick, is acquired; it shows and writes back the delegate's distance and lock.
class ProbeCutHandler final : public PDToolDelegateEditHandler {
 public:
  explicit ProbeCutHandler(ProbeCutDelegate* delegate)
      : PDToolDelegateEditHandler("Cut", delegate->tool->db(), delegate), cut_(delegate) {}

  void SetLabels() override {
    ClearFields();
    if (pts().size() == 1) {
      SetFieldLabel(0, "Cut at:");
    }
  }
  void ValuesToDialog() override {
    SetLabels();
    if (pts().size() == 1) {
      // The field shows the delegate's current distance, so the value tracked from the mouse is
      // what the user sees before typing.
      EditFields()[0]->setUnitValue(cut_->distance, Units(), kit::kUnitTypeLength);
    }
  }
  void ValuesFromDialog() override {
    if (pts().size() == 1) {
      // A locked value makes createObjects keep this typed distance instead of recomputing it from
      // the mouse.
      cut_->distance = EditFields()[0]->unitValue();
      cut_->distanceLocked = Locked(0);
    }
  }
  bool EditFull() override { return cut_->distanceLocked; }

 private:
  ProbeCutDelegate* cut_;
};

}  // namespace

PDObjectList ProbeCutDelegate::createObjects(PDDrawingPhase phase) {
  PDObjectList list;
  PDDB* db = tool->db();
  const size_t n = tool->pts().size();
  // Hovering or the starting press: the lock is cleared so a new run follows the mouse again, and
  // only a line under the point is highlighted.
  if (n == 0) {
    distanceLocked = false;
    PDObjectSpec under;
    if (PickObject(db, tool->pointAtIndex(0), under) && under->ObjectType() == kLineObj) {
      list.Append(under->CopyWithTrackingAttributes());
    }
    return list;
  }
  // Once set, picked_ is kept for the rest of the run; a non-line pick is dropped, so isDone ends
  // the run at the first click.
  if (!picked_ && PickObject(db, tool->pointAtIndex(0), picked_) &&
      picked_->ObjectType() != kLineObj) {
    picked_.Reset();
  }
  if (!picked_) {
    return list;
  }
  const PDTLine<double> line = picked_->Line();
  // Distance runs from the line's first end to the foot of the perpendicular from the mouse; with
  // a grid step of 10, 23.4 becomes round(2.34) * 10 = 20, and the step > 0 test keeps a zero step
  // from dividing.
  if (!distanceLocked) {
    const PDTPoint<double> foot = line.PerpendicularPt(tool->pointAtIndex(1));
    distance = PDTLine<double>(line.first, foot).Length();
    const double step = db->EffectiveUnits().GridSize().second;
    if (db->GridSnap() && step > 0) {
      distance = std::round(distance / step) * step;
    }
  }
  const PDTPoint<double> cut = line.CalcPtFromEnd(distance, true);
  PDObject piece = picked_->Copy();
  piece.SetLinePts(line.first, cut);
  list.Append(piece);
  piece.SetLinePts(cut, line.second);
  list.Append(piece);
  // At the commit only the picked line is selected and deleted with undo, so the two returned
  // pieces take its place.
  if (phase == kPDPhaseCommit) {
    db->UnselectAll();
    picked_->Select();
    db->DeleteUndoSelected();
  }
  return list;
}

bool ProbeCutDelegate::isDone() {
  const size_t n = tool->pts().size();
  // One point with no line picked ends at once; otherwise a second point is needed.
  return (n == 1 && !picked_) || n >= 2;
}

// Forgetting the pick lets the next run pick a new line instead of cutting the previous one.
void ProbeCutDelegate::toolBeginEditing() {
  picked_.Reset();
}

std::shared_ptr<EditHandler> ProbeCutDelegate::createEditHandler() {
  return std::make_shared<ProbeCutHandler>(this);
}
