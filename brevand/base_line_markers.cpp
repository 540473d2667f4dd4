// Builds the base-line markers that every Brevand tool shows and the origins tool can drop.
#include "brevand/base_line_markers.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>

#include "brevand/settings.h"
#include "foundation/tolerances.h"
#include "host/sdk/drawing.h"
#include "host/sdk/tool_attr.h"

namespace {

// The head at the base point: five unit offsets (dh, dv), the last closing the outline, and the
// half size they are multiplied by.
struct MarkerHead {
  std::array<PDTPoint<double>, 5> unitOffsets;  // as (v = dv, h = dh)
  double halfSize;
};

constexpr MarkerHead kDiamond{{{{0, 1}, {-1, 0}, {0, -1}, {1, 0}, {0, 1}}}, kMarkerDiamondHalf};
constexpr MarkerHead kSquare{{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}, {-1, -1}}}, kMarkerSquareHalf};

// The outline, the shaft, the two barbs and the canvas guide.
constexpr std::size_t kMarkerParts = 5;

// A fresh copy of `from` moved by (dh, dv), then turned by `angle` about `from`.
PDTPoint<double> offsetTurned(const PDTPoint<double>& from, double dh, double dv, double angle) {
  PDTPoint<double> p = from;
  return p.Offset(dh, dv).Rotate(angle, from);
}

void styleFeedback(PDObject& object, const RGBColor& colour, double zoom) {
  object.SetPenColor(PDColor(colour));
  object.SetLineWidth(static_cast<double>(GetSpessoreLineeBase()) / zoom);
  object.SetPenAlpha(GetTransparentBaseLineValue());
}

bool onCanvas(const PDTRect<double>& r, const PDTPoint<double>& p) {
  return r.top - kGuideTolerance <= p.v && p.v <= r.bottom + kGuideTolerance &&
         r.left - kGuideTolerance <= p.h && p.h <= r.right + kGuideTolerance;
}

// The part of the carrier of `line` inside the canvas: from the first edge crossing that lies on
// the canvas (edges taken top, right, bottom, left) to the next one on it at another place. Only
// crossings actually found count, and a carrier that meets the canvas at a single corner (found
// twice there) gives none.
std::optional<PDTLine<double>> canvasGuide(const PDTRect<double>& r, const PDTLine<double>& line) {
  const std::array<PDTLine<double>, 4> edges = {
      PDTLine<double>(r.TopLeft(), r.TopRight()),
      PDTLine<double>(r.TopRight(), r.BottomRight()),
      PDTLine<double>(r.BottomRight(), r.BottomLeft()),
      PDTLine<double>(r.BottomLeft(), r.TopLeft()),
  };
  std::array<PDTPoint<double>, 4> found;
  size_t count = 0;
  for (const PDTLine<double>& edge : edges) {
    if (edge.Intersects(line, found[count])) {
      ++count;
    }
  }
  for (size_t i = 0; i < count; ++i) {
    if (!onCanvas(r, found[i])) {
      continue;
    }
    for (size_t j = i + 1; j < count; ++j) {
      if (onCanvas(r, found[j]) && found[i].Distance(found[j]) > kGuideTolerance) {
        return PDTLine<double>(found[i], found[j]);
      }
    }
    return std::nullopt;
  }
  return std::nullopt;
}

PDObject drawMarker(const PDTPoint<double>& base, double angle, double zoom, bool real,
                    const RGBColor& colour, const MarkerHead& head) {
  // Every size is divided by the zoom; a zero or damaged zoom must not turn them into infinities.
  const double z = std::isfinite(zoom) && zoom > 0 ? zoom : 1.0;
  PDObject group(kGroupObj);
  PDObject line(kLineObj);
  PDObject outline(kPolyObj);
  if (real) {
    ApplyToolAttributesToObject(line);
    ApplyToolAttributesToObject(outline);
    outline.SetFillColor(PDColor(colour));
    outline.SetFillPattern(kBlackPat());
  } else {
    styleFeedback(line, colour, z);
    styleFeedback(outline, colour, z);
    outline.SetFillPattern(kNonePat());
  }

  // Made on every mouse move: room for every part first, and the outline handed over whole.
  PDObjectList& parts = *group.GroupList();
  parts.reserve(kMarkerParts);
  const double size = head.halfSize / z;
  const PDPolygonRef points = outline.PolygonRef();
  points->Points().reserve(head.unitOffsets.size());
  for (const PDTPoint<double>& unit : head.unitOffsets) {
    points->Append(offsetTurned(base, unit.h * size, unit.v * size, angle));
  }
  outline.SetClosed(true);
  parts.Append(nullptr, std::move(outline));

  const PDTPoint<double> tip = offsetTurned(base, kMarkerShaft / z, 0, angle);
  line.SetLine(PDTLine<double>(base, tip));
  parts.Append(nullptr, line);
  for (const double side : {-1.0, 1.0}) {
    const double dv = side * kMarkerBarbHalfWidth / z;
    line.SetLine(PDTLine<double>(tip, offsetTurned(tip, -kMarkerBarbLength / z, dv, angle)));
    parts.Append(nullptr, line);
  }

  if (PDDB* active = ActiveDrawingWindow(); active != nullptr && !real) {
    line.SetLineWidth(kMarkerGuideWidth / z);
    if (const auto guide = canvasGuide(active->CanvasRect(), PDTLine<double>(base, tip))) {
      line.SetLine(*guide);
      parts.Append(nullptr, line);
    }
  }
  return group;
}

}  // namespace

PDObject DrawPiantaBaseLine(PDDB* /*db*/, PDTPoint<double> base, double angle, double zoom,
                            bool real) {
  return drawMarker(base, angle, zoom, real, verde, kDiamond);
}

PDObject DrawPiantaBaseLine(PDDB* db, double zoom, bool real) {
  return DrawPiantaBaseLine(db, GetPiantaBasePt(), GetPiantaBaseAngle(), zoom, real);
}

PDObject DrawProspettoBaseLine(PDDB* /*db*/, PDTPoint<double> base, double angle, double zoom,
                               bool real) {
  return drawMarker(base, angle, zoom, real, rosso, kSquare);
}

PDObject DrawProspettoBaseLine(PDDB* db, double zoom, bool real) {
  return DrawProspettoBaseLine(db, GetProspettoBasePt(), GetProspettoBaseAngle(), zoom, real);
}
