// The point and line tools' geometry.
#include "brevand/tools/point_line_tools.h"

#include <cmath>
#include <string>

#include "brevand/projection.h"
#include "brevand/settings.h"
#include "host/kit/log.h"

namespace {

// proj(P, h): the elevation point of plan point p at height h.
PDTPoint<double> proj(const ToolFrame& frame, const PDTPoint<double>& p, double height) {
  return GetPtOnProspetto(frame.db, p, height, 0.0);
}

void emitLine(PDObject& line, const PDTPoint<double>& a, const PDTPoint<double>& b,
              ToolOutput& out) {
  line.SetLinePts(a, b);
  out.emit(line);
}

}  // namespace

void PuntoDelegate::callStarts(PDDrawingPhase phase) {
  kit::log("pahse = " + std::to_string(static_cast<int>(phase)));
}

void PuntoDelegate::callEnds(bool inserting) {
  // A commit whose point was refused (not finite) inserts nothing and must not say it did.
  kit::log(inserting ? kPuntoInseritoLog : "Punto NON Inserito");
}

void PuntoDelegate::build(const ToolFrame& frame, PDObject& object, ToolOutput& out) {
  object.SetDataPoint(proj(frame, frame.p0, GetQuotaPunto() / frame.scale));
  out.emit(object);
}

void LineaOrizzontaleDelegate::build(const ToolFrame& frame, PDObject& object, ToolOutput& out) {
  const double q = GetQuotaLineaOrizzontale() / frame.scale;
  emitLine(object, proj(frame, frame.p0, q), proj(frame, frame.p1, q), out);
}

void LineaVerticaleDelegate::build(const ToolFrame& frame, PDObject& object, ToolOutput& out) {
  const double q = GetQuotaLineaVerticale() / frame.scale;
  const double length = GetLunghezzaLineaVerticale() / frame.scale;
  emitLine(object, proj(frame, frame.p0, q), proj(frame, frame.p0, q + length), out);
}

void LineaInclinataDelegate::build(const ToolFrame& frame, PDObject& object, ToolOutput& out) {
  const double q1 = GetQuota1LineaInclinata() / frame.scale;
  const double q2 = GetQuota2LineaInclinata() / frame.scale;
  emitLine(object, proj(frame, frame.p0, q1), proj(frame, frame.p1, q2), out);
}

void LineaInclinataAngoloDelegate::build(const ToolFrame& frame, PDObject& object,
                                         ToolOutput& out) {
  const double q = GetQuotaLineaInclinataAngolo() / frame.scale;
  // The rise of a line of that slope over its true horizontal length, the plan distance.
  const double rise =
      PDTLine<double>(frame.p0, frame.p1).Length() * std::tan(GetAngoloLineaInclinataAngolo());
  if (frame.optionDown) {
    emitLine(object, proj(frame, frame.p0, q + rise), proj(frame, frame.p1, q), out);
  } else {
    emitLine(object, proj(frame, frame.p0, q), proj(frame, frame.p1, q + rise), out);
  }
}
