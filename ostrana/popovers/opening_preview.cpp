// Building, fitting and drawing an opening's preview.
#include "ostrana/popovers/opening_preview.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "foundation/finite_shape.h"
#include "foundation/object_bounds.h"
#include "foundation/tolerances.h"
#include "host/kit/graphics_context.h"
#include "host/sdk/drawing.h"
#include "host/sdk/graphics_environment.h"
#include "host/sdk/tool_attr.h"
#include "ostrana/openings/opening_kinds.h"

namespace {

constexpr double kFitMargin = 40.0;  // 20 points on each side

// The fit factor of one direction; nothing (a zero or non-finite size) does not limit it.
double FitFactor(double room, double size) {
  const double factor = (room - kFitMargin) / size;
  return std::isfinite(factor) && factor > 0 ? factor : std::numeric_limits<double>::infinity();
}

void CollectTextMiddles(const PDObject& object, std::vector<PDTPoint<double>>& out) {
  if (object.IsContainer()) {
    for (const PDObject& child : *object.GroupList()) {
      CollectTextMiddles(child, out);
    }
  } else if (object.ObjectType() == kTextObj) {
    out.push_back(object.Bounds().MidPt());
  }
}

std::vector<PDTPoint<double>> TextMiddles(const PDObject& group) {
  std::vector<PDTPoint<double>> middles;
  CollectTextMiddles(group, middles);
  return middles;
}

// The scaler keeps texts at their size but sets them at its origin plus their own unscaled
// middle, which puts the centre line's label far outside the view: each text's middle goes
// where scaling about the origin takes it, its size unchanged.
void PlaceTextsScaled(PDDB* db, PDObject& object, const std::vector<PDTPoint<double>>& before,
                      size_t& next, double factor, const PDTPoint<double>& origin) {
  if (object.IsContainer()) {
    for (PDObject& child : *object.GroupList()) {
      PlaceTextsScaled(db, child, before, next, factor, origin);
    }
    return;
  }
  if (object.ObjectType() != kTextObj || next >= before.size()) {
    return;
  }
  const PDTPoint<double> wanted = origin + (before[next++] - origin) * factor;
  object.Offset(db, wanted - object.Bounds().MidPt());
}

}  // namespace

PDObject OpeningPreviewGroup(PDDB* db, const OpeningKind& kind, const kit::Rect& visible) {
  PDUnitRecord units = db->EffectiveUnits();
  units.SetScale(1.0);
  const OpeningRules rules = kind.Rules();
  const double width = rules.fixedWidth;
  const OpeningCorners corners{PDTPoint<double>(0, 0), PDTPoint<double>(0, width),
                               PDTPoint<double>(kPreviewWallDepth, 0),
                               PDTPoint<double>(kPreviewWallDepth, width)};

  PDObject G(kGroupObj);
  PDObject M(kGroupObj);
  PDObject S(kGroupObj);
  PDObject L(kLineObj);
  ApplyToolAttributesToObject(L);
  L.SetLineWidth(2.0);
  // A builder that refuses leaves its group empty; the preview shows what the others drew.
  kind.Symbol(db, 0, G, units, corners);
  if (rules.mezzeria != 0) {
    kind.Centre(db, M, units, corners, false);
  }
  OpeningCorners splayed = corners;
  kind.Jambs(db, S, units, L.Attributes(), splayed, 0);
  kind.Stubs(db, G, units, splayed);

  G.GroupList()->Append(M);
  G.GroupList()->LastObject()->Select();
  G.GroupList()->Append(S);
  G.GroupList()->LastObject()->Select();
  CheckObjectBounds(G);

  const double VW = visible.width;
  const double VH = visible.height;
  const PDTPoint<double> K(VH / 2, VW / 2);
  const PDTRect<double> bounds = G.Bounds(db);
  G.Offset(db, K.h - (bounds.left + bounds.right) / 2, K.v - (bounds.top + bounds.bottom) / 2);
  CheckObjectBounds(G);
  const double fx = FitFactor(VW, bounds.right - bounds.left);
  const double fy = FitFactor(VH, bounds.bottom - bounds.top);
  const double factor = std::min(fx, fy);
  // An empty or degenerate symbol is left unscaled rather than blown up to infinity.
  if (std::isfinite(factor)) {
    const std::vector<PDTPoint<double>> before = TextMiddles(G);
    ScalaOggettiEccettoTesti(db, G, false, factor, fy, K);
    size_t next = 0;
    PlaceTextsScaled(db, G, before, next, factor, K);
    CheckObjectBounds(G);
  }
  // The drawing's finiteness check: huge stored sizes can overflow in the fit even when each
  // builder's pieces were finite.
  if (!IsFiniteShape(G)) {
    return PDObject(kGroupObj);
  }
  return G;
}

void DrawOpeningPreview(const kit::View& view, const kit::Rect& dirty, PDDB* db,
                        const OpeningKind& kind) {
  kit::GraphicsContext* context = kit::GraphicsContext::current();
  if (context != nullptr) {
    context->fillRect(dirty, 1.0);
  }
  if (db == nullptr) {
    return;
  }
  const PDObject G = OpeningPreviewGroup(db, kind, view.visibleRect());
  const std::unique_ptr<PDGraphicsEnvironment> environment(
      PDGraphicsEnvironment::Create(context, 1.0, true, kPreviewFlatness));
  if (environment != nullptr && context->isDrawingToScreen()) {
    DrawItem(environment.get(), G, nullptr);
  }
}
