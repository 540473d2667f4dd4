// The rectangle tools' geometry.
#include "brevand/tools/rectangle_tools.h"

#include <optional>

#include "brevand/projection.h"
#include "brevand/settings.h"

namespace {

// A rectangle upright in the elevation: from corner k it reaches `width` along the elevation
// base line (back against it when negative) and `height` upward.
struct UprightRect {
  PDTPoint<double> k;
  double width;
  double height;
};

// Gives `object` the rectangle, with rounded corners of `radius` when it has one, turns it onto
// the elevation base line about k and emits it.
void emitRect(const ToolFrame& frame, const UprightRect& rect, std::optional<double> radius,
              PDObject& object, ToolOutput& out) {
  const PDTRect<double> corners(rect.k, PDTPoint<double>(rect.k).Offset(rect.width, -rect.height));
  if (radius) {
    object.SetUnRtRect(corners);
    object.SetOvalRad(*radius);
  } else {
    object.SetDataRect(corners);
  }
  object.Rotate(frame.db, GetProspettoBaseAngle(), rect.k);
  out.emit(object);
}

// Tools 11 and 13: from the first click's projection at q, as wide as the two clicks' projections
// lie apart, always toward the elevation base line's direction.
UprightRect twoClickRect(const ToolFrame& frame, double q, double height) {
  const PDTPoint<double> k = GetPtOnProspetto(frame.db, frame.p0, q, 0.0);
  const double width = k.Distance(GetPtOnProspetto(frame.db, frame.p1, q, 0.0));
  return {k, width, height};
}

// Tools 12 and 14: the typed width scaled by the drag factor, placed so that the anchor of the
// stored code lies on the press's projection at q.
UprightRect anchoredRect(const ToolFrame& frame, double q, double width, double height) {
  const double wc = frame.c * width;
  const RectAnchorRow& anchor = RectAnchor(frame.anchor);
  const PDTPoint<double> k =
      GetPtOnProspetto(frame.db, frame.p0, q - height * anchor.below, -wc * anchor.left);
  return {k, wc, height};
}

}  // namespace

const RectAnchorRow& RectAnchor(std::int8_t code) {
  const RectAnchorRow* row = AnchorRow(kRectAnchors, code);
  return row != nullptr ? *row : kRectOutsideAnchor;
}

void RettangoloDelegate::build(const ToolFrame& frame, PDObject& object, ToolOutput& out) {
  const double q = GetQuotaRettangolo() / frame.scale;
  const double height = GetAltezzaRettangolo() / frame.scale;
  emitRect(frame, twoClickRect(frame, q, height), std::nullopt, object, out);
}

void RettangoloFissoDelegate::build(const ToolFrame& frame, PDObject& object, ToolOutput& out) {
  const double q = GetQuotaRettangoloFisso() / frame.scale;
  const double height = GetAltezzaRettangoloFisso() / frame.scale;
  const double width = GetLarghezzaRettangoloFisso() / frame.scale;
  emitRect(frame, anchoredRect(frame, q, width, height), std::nullopt, object, out);
}

// The host takes the corner radius in drawing units, like the corners themselves, so the typed
// radius is scaled with them and the corners keep their proportion at every drawing scale.
void RettangoloArrotondatoDelegate::build(const ToolFrame& frame, PDObject& object,
                                          ToolOutput& out) {
  const double q = GetQuotaRettangoloArrotondato() / frame.scale;
  const double height = GetAltezzaRettangoloArrotondato() / frame.scale;
  const double radius = GetRaggioRettangoloArrotondato() / frame.scale;
  emitRect(frame, twoClickRect(frame, q, height), radius, object, out);
}

void RettangoloArrotondatoFissoDelegate::build(const ToolFrame& frame, PDObject& object,
                                               ToolOutput& out) {
  const double q = GetQuotaRettangoloArrotondatoFisso() / frame.scale;
  const double height = GetAltezzaRettangoloArrotondatoFisso() / frame.scale;
  const double width = GetLarghezzaRettangoloArrotondatoFisso() / frame.scale;
  const double radius = GetRaggioRettangoloArrotondatoFisso() / frame.scale;
  emitRect(frame, anchoredRect(frame, q, width, height), radius, object, out);
}
