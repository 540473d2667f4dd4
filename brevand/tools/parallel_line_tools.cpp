// The parallel-line tools: the geometry of their pairs.
#include "brevand/tools/parallel_line_tools.h"

#include <cmath>

#include "brevand/projection.h"
#include "brevand/settings.h"
#include "foundation/line_geometry.h"

namespace {

// proj(P, h, a): the elevation point of plan point p at height h, moved a along the base line.
PDTPoint<double> proj(const ToolFrame& frame, const PDTPoint<double>& p, double height,
                      double along = 0.0) {
  return GetPtOnProspetto(frame.db, p, height, along);
}

// The same line object takes each line's ends in turn; each list keeps its own copy.
void emitPair(PDObject& line, const PDTLine<double>& first, const PDTLine<double>& second,
              ToolOutput& out) {
  line.SetLinePts(first.first, first.second);
  out.emit(line);
  line.SetLinePts(second.first, second.second);
  out.emit(line);
}

// The parallel of `base` `rise` above it, for a base drawn toward +h (a positive offset of
// ParallelToLine lands below such a line). The anchored line is the base itself, untouched.
PDTLine<double> raised(const PDTLine<double>& base, double rise) {
  return rise == 0.0 ? base : ParallelToLine(base, -rise);
}

// Tools 09 and 10: the pair the anchor row places about the slanting base line.
void emitParallels(const PDTLine<double>& base, double d, std::int8_t code, PDObject& line,
                   ToolOutput& out) {
  const PairAnchorRow& row = PairAnchor(kLevelAnchors, code);
  emitPair(line, raised(base, row.first * d), raised(base, row.second * d), out);
}

}  // namespace

const PairAnchorRow& PairAnchor(const std::array<PairAnchorRow, 3>& table, std::int8_t code) {
  const PairAnchorRow* row = AnchorRow(table, code);
  return row != nullptr ? *row : table[0];
}

void LineaParallOrizzontaleDelegate::build(const ToolFrame& frame, PDObject& object,
                                           ToolOutput& out) {
  const double q = GetQuotaLineaParallOrizzontale() / frame.scale;
  const double d = GetDistanzaLineaParallOrizzontale() / frame.scale;
  const PairAnchorRow& row = PairAnchor(kLevelAnchors, frame.anchor);
  const auto level = [&](double height) {
    return PDTLine<double>(proj(frame, frame.p0, height), proj(frame, frame.p1, height));
  };
  emitPair(object, level(q + row.first * d), level(q + row.second * d), out);
}

void LineaParallVerticaleDelegate::build(const ToolFrame& frame, PDObject& object,
                                         ToolOutput& out) {
  const double q = GetQuotaLineaParallVerticale() / frame.scale;
  const double length = GetLunghezzaLineaParallVerticale() / frame.scale;
  const double d = GetDistanzaLineaParallVerticale() / frame.scale;
  const PairAnchorRow& row = PairAnchor(kSideAnchors, frame.anchor);
  const auto upright = [&](double along) {
    return PDTLine<double>(proj(frame, frame.p0, q, along),
                           proj(frame, frame.p0, q + length, along));
  };
  emitPair(object, upright(row.first * d), upright(row.second * d), out);
}

void LineaParallInclinataDelegate::build(const ToolFrame& frame, PDObject& object,
                                         ToolOutput& out) {
  const double q1 = GetQuota1LineaParallInclinata() / frame.scale;
  const double q2 = GetQuota2LineaParallInclinata() / frame.scale;
  const double d = GetDistanzaLineaParallInclinata() / frame.scale;
  const PDTLine<double> base(proj(frame, frame.p0, q1), proj(frame, frame.p1, q2));
  emitParallels(base, d, frame.anchor, object, out);
}

void LineaParallInclinataAngoloDelegate::build(const ToolFrame& frame, PDObject& object,
                                               ToolOutput& out) {
  const double q = GetQuotaLineaParallInclinataAngolo() / frame.scale;
  const double d = GetDistanzaLineaParallInclinataAngolo() / frame.scale;
  // The rise of a line of that slope over its true horizontal length, the plan distance.
  const double rise = PDTLine<double>(frame.p0, frame.p1).Length() *
                      std::tan(GetAngoloLineaParallInclinataAngolo());
  // With Option the base runs back from the second click, so its parallels change side as well.
  const PDTLine<double> base =
      frame.optionDown ? PDTLine<double>(proj(frame, frame.p1, q), proj(frame, frame.p0, q + rise))
                       : PDTLine<double>(proj(frame, frame.p0, q), proj(frame, frame.p1, q + rise));
  emitParallels(base, d, frame.anchor, object, out);
}
