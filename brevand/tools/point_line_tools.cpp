// The point and line tools: their traits and their geometry.
#include "brevand/tools/point_line_tools.h"

#include <cmath>
#include <string>

#include "brevand/projection.h"
#include "brevand/settings.h"
#include "host/kit/log.h"

namespace {

// The shape these tools share: no anchor, no drag guide, the host's cursor 608; a two-click tool
// guides from its second click and shows the line between the two.
constexpr ToolTraits lineTraits(const char* className, int number, ClickKind clicks, int object,
                                AppendForm append) {
  const bool twoClicks = clicks == ClickKind::kTwoClick;
  return MakeToolTraits(className, number, clicks, object,
                        twoClicks ? GuideFrom::kP1 : GuideFrom::kP0, /*pointGuide=*/twoClicks,
                        /*dragGuide=*/false, append);
}

constexpr ToolTraits puntoTraits() {
  ToolTraits traits =
      lineTraits("PuntoDelegate", 2, ClickKind::kOneClick, kPointObj, AppendForm::kNoDrawing);
  traits.appliesAttributes = false;
  return traits;
}

constexpr ToolTraits kPunto = puntoTraits();
constexpr ToolTraits kLineaOrizzontale = lineTraits(
    "LineaOrizzontaleDelegate", 3, ClickKind::kTwoClick, kLineObj, AppendForm::kNoDrawing);
constexpr ToolTraits kLineaVerticale =
    lineTraits("LineaVerticaleDelegate", 4, ClickKind::kOneClick, kLineObj, AppendForm::kNoDrawing);
constexpr ToolTraits kLineaInclinata = lineTraits("LineaInclinataDelegate", 5, ClickKind::kTwoClick,
                                                  kLineObj, AppendForm::kOneArgument);
constexpr ToolTraits kLineaInclinataAngolo = lineTraits(
    "LineaInclinataAngoloDelegate", 6, ClickKind::kTwoClick, kLineObj, AppendForm::kOneArgument);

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

PuntoDelegate::PuntoDelegate() : WithPanels(kPunto) {}
PuntoDelegate::~PuntoDelegate() {
  logDestruction();
}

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

LineaOrizzontaleDelegate::LineaOrizzontaleDelegate() : WithPanels(kLineaOrizzontale) {}
LineaOrizzontaleDelegate::~LineaOrizzontaleDelegate() {
  logDestruction();
}

void LineaOrizzontaleDelegate::build(const ToolFrame& frame, PDObject& object, ToolOutput& out) {
  const double q = GetQuotaLineaOrizzontale() / frame.scale;
  emitLine(object, proj(frame, frame.p0, q), proj(frame, frame.p1, q), out);
}

LineaVerticaleDelegate::LineaVerticaleDelegate() : WithPanels(kLineaVerticale) {}
LineaVerticaleDelegate::~LineaVerticaleDelegate() {
  logDestruction();
}

void LineaVerticaleDelegate::build(const ToolFrame& frame, PDObject& object, ToolOutput& out) {
  const double q = GetQuotaLineaVerticale() / frame.scale;
  const double length = GetLunghezzaLineaVerticale() / frame.scale;
  emitLine(object, proj(frame, frame.p0, q), proj(frame, frame.p0, q + length), out);
}

LineaInclinataDelegate::LineaInclinataDelegate() : WithPanels(kLineaInclinata) {}
LineaInclinataDelegate::~LineaInclinataDelegate() {
  logDestruction();
}

void LineaInclinataDelegate::build(const ToolFrame& frame, PDObject& object, ToolOutput& out) {
  const double q1 = GetQuota1LineaInclinata() / frame.scale;
  const double q2 = GetQuota2LineaInclinata() / frame.scale;
  emitLine(object, proj(frame, frame.p0, q1), proj(frame, frame.p1, q2), out);
}

LineaInclinataAngoloDelegate::LineaInclinataAngoloDelegate() : WithPanels(kLineaInclinataAngolo) {}
LineaInclinataAngoloDelegate::~LineaInclinataAngoloDelegate() {
  logDestruction();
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
