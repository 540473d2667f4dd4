// The numeric-entry edit handlers: which shared distance each point count shows, and the
// handlers' operations on it.
#include "ostrana/edit_handlers.h"

#include <cmath>
#include <cstddef>
#include <span>

#include "foundation/bundle_access.h"
#include "host/kit/unit_text.h"
#include "host/sdk/validating_text_field.h"

namespace {

// The distance that field 0 shows at one point count.
struct DistanceField {
  // The point count at which field 0 shows this distance.
  std::size_t pointCount;
  const char* labelKey;
  // Member pointers into OstranaDistanze, read and written on the shared gDistanze: the value and
  // whether its field is locked.
  double OstranaDistanze::*value;
  bool OstranaDistanze::*setted;
};

// At two points field 0 shows distanzaDaMuro, at three distanzaDaMazzetta; the counts are
// distinct, so each count has at most one field.
constexpr DistanceField kDistFields[] = {
    {2, kDistanceLabelKey, &OstranaDistanze::distanzaDaMuro,
     &OstranaDistanze::distanzaDaMuroSetted},
    {3, kWidthLabelKey, &OstranaDistanze::distanzaDaMazzetta,
     &OstranaDistanze::distanzaDaMazzettaSetted},
};
// The single-distance handler shows distanzaSingola at one point.
constexpr DistanceField kSingleDistFields[] = {
    {1, kDistanceLabelKey, &OstranaDistanze::distanzaSingola,
     &OstranaDistanze::distanzaSingolaSetted},
};

// The field of the handler's current point count, or null: other counts show nothing.
const DistanceField* fieldFor(std::span<const DistanceField> table,
                              const PDToolDelegateEditHandler& handler) {
  const std::size_t n = handler.pts().size();
  // The first entry with the current count wins.
  for (const DistanceField& field : table) {
    if (field.pointCount == n) {
      return &field;
    }
  }
  return nullptr;
}

void setLabels(std::span<const DistanceField> table, PDToolDelegateEditHandler& handler) {
  // Fields are cleared first, so a count with no entry leaves no label behind.
  handler.ClearFields();
  if (const DistanceField* field = fieldFor(table, handler)) {
    handler.SetFieldLabel(0, ZTKLocalizeString(field->labelKey));
  }
}

void valuesToDialog(std::span<const DistanceField> table, PDToolDelegateEditHandler& handler) {
  const PDUnitRecord units = handler.Units();
  // Labels are set through the handler's own SetLabels before the value, so both follow the same
  // point count.
  handler.SetLabels();
  if (const DistanceField* field = fieldFor(table, handler)) {
    handler.EditFields()[0]->setUnitValue(gDistanze.*field->value, units, kit::kUnitTypeLength);
  }
}

void valuesFromDialog(std::span<const DistanceField> table, PDToolDelegateEditHandler& handler) {
  if (const DistanceField* field = fieldFor(table, handler)) {
    // A value that is no length (infinite, NaN) would put a jamb nowhere: the old one stays.
    const double typed = handler.EditFields()[0]->unitValue();
    if (std::isfinite(typed)) {
      gDistanze.*field->value = typed;
    }
    // The lock is stored even when the typed value was refused.
    gDistanze.*field->setted = handler.Locked(0);
  }
}

}  // namespace

std::string EditDistanceTitle() {
  return ZTKLocalizeString(kEditDistanceTitleKey);
}

DistEditHandler::DistEditHandler(const std::string& title, PDDB* db,
                                 CPDDrawingToolDelegate* delegate)
    : PDToolDelegateEditHandler(title, db, delegate) {}
DistEditHandler::DistEditHandler(const std::string& title, PDDB* db,
                                 PDDrawingToolDelegate* delegate)
    : PDToolDelegateEditHandler(title, db, delegate) {}
DistEditHandler::~DistEditHandler() = default;

void DistEditHandler::Enter() {
  // The mouse point is entered only when the shown distance is locked; otherwise Enter does
  // nothing.
  if (EditFull()) {
    enterNewMousePt();
  }
}
void DistEditHandler::Escape() {
  cancelEditing();
}
void DistEditHandler::ValuesToDialog() {
  valuesToDialog(kDistFields, *this);
}
void DistEditHandler::ValuesFromDialog() {
  valuesFromDialog(kDistFields, *this);
}
void DistEditHandler::AcquiredPointNotification() {}
void DistEditHandler::Recalc(unsigned long /*field*/) {
  // Reading then writing back puts the stored value in the field again, so a refused entry shows
  // the old distance.
  ValuesFromDialog();
  ValuesToDialog();
}
void DistEditHandler::SetLabels() {
  setLabels(kDistFields, *this);
}
bool DistEditHandler::EditFull() {
  // At two points distanzaDaMuroSetted decides, at three distanzaDaMazzettaSetted; at any other
  // count either one being set is enough.
  switch (pts().size()) {
    case 2:
      return distanzaDaMuroSetted;
    case 3:
      return distanzaDaMazzettaSetted;
    default:
      return distanzaDaMuroSetted || distanzaDaMazzettaSetted;
  }
}
void DistEditHandler::Track() {
  trackPt();
}
PDTPoint<double> DistEditHandler::ApplyEditFilter(const PDTPoint<double>& point) {
  // Points pass unchanged: the typed distance is not applied here.
  return point;
}

SingleDistEditHandler::SingleDistEditHandler(const std::string& title, PDDB* db,
                                             CPDDrawingToolDelegate* delegate)
    : PDToolDelegateEditHandler(title, db, delegate) {}
SingleDistEditHandler::SingleDistEditHandler(const std::string& title, PDDB* db,
                                             PDDrawingToolDelegate* delegate)
    : PDToolDelegateEditHandler(title, db, delegate) {}
SingleDistEditHandler::~SingleDistEditHandler() = default;

void SingleDistEditHandler::Enter() {
  // As for the two-field handler, Enter acts only while distanzaSingolaSetted is set.
  if (EditFull()) {
    enterNewMousePt();
  }
}
void SingleDistEditHandler::Escape() {
  cancelEditing();
}
void SingleDistEditHandler::ValuesToDialog() {
  valuesToDialog(kSingleDistFields, *this);
}
void SingleDistEditHandler::ValuesFromDialog() {
  valuesFromDialog(kSingleDistFields, *this);
}
void SingleDistEditHandler::AcquiredPointNotification() {}
void SingleDistEditHandler::Recalc(unsigned long /*field*/) {
  // The same read-then-write round trip as the two-field handler.
  ValuesFromDialog();
  ValuesToDialog();
}
void SingleDistEditHandler::SetLabels() {
  setLabels(kSingleDistFields, *this);
}
bool SingleDistEditHandler::EditFull() {
  return distanzaSingolaSetted;
}
void SingleDistEditHandler::Track() {
  trackPt();
}
PDTPoint<double> SingleDistEditHandler::ApplyEditFilter(const PDTPoint<double>& point) {
  // Points pass unchanged.
  return point;
}
