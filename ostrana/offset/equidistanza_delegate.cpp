// The delegate of the offset tool: the pick, the three sources of the distance, the taps, the
// preview and the commit.
#include "ostrana/offset/equidistanza_delegate.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <vector>

#include "foundation/sound/sound_cues.h"
#include "host/sdk/host_defaults.h"
#include "host/sdk/object_poly.h"
#include "ostrana/cursor/cursor_ot.h"
#include "ostrana/edit_handlers.h"
#include "ostrana/offset/equidistanza.h"
#include "ostrana/settings.h"
#include "ostrana/shared_distances.h"

bool selectedObjOK = false;

namespace {

constexpr int kAcceptedKinds[] = {kLineObj, kRectObj,   kRect5Obj,  kRndRectObj,
                                  kArc7Obj, kArcObj,    kOvalObj,   kRect10Obj,
                                  kPolyObj, kPoly12Obj, kPoly18Obj, kPoly20Obj};

// The preset cursors, by preset index; any other index shows the fixed cursor.
void (*const kPresetCursors[])() = {&SetParallel1Cursor, &SetParallel2Cursor, &SetParallel3Cursor,
                                    &SetParallel4Cursor};

void SetModeCursor() {
  if (GetInterattiva()) {
    SetIntrattivoCursor();
    return;
  }
  const short index = GetCurDistIndex();
  if (index >= 0 && index < static_cast<short>(std::size(kPresetCursors))) {
    kPresetCursors[index]();
  } else {
    SetFissoCursor();
  }
}

// The accepted object under p, or an invalid handle.
PDObjectSpec PickAccepted(PDDB* db, const PDTPoint<double>& p) {
  PDObjectSpec picked;
  if (!PickObject(db, p, picked) || !EquidistanzaAccepts(picked->ObjectType())) {
    picked.Reset();
  }
  return picked;
}

// The picked object as a polygon, the distance and its offset toward `side`.
struct Offset {
  PDObject source;  // the picked object as a polygon
  double distance;
  std::vector<PDObject> pieces;  // its offset polygons
};

// The picked object as a polygon; an arc of more than a full turn is flattened as one turn,
// which is all of it that shows.
PDObject SourcePolygon(const PDObject& picked) {
  const int kind = picked.ObjectType();
  if ((kind == kArcObj || kind == kArc7Obj) && std::abs(picked.ArcAngle()) > 2 * std::numbers::pi) {
    PDObject turn = picked.Copy();
    turn.SetArcAngle(std::copysign(2 * std::numbers::pi, picked.ArcAngle()));
    return ObjectToPoly(turn, PDUserDefaults::PolyError());
  }
  return ObjectToPoly(picked, PDUserDefaults::PolyError());
}

// The offset of the last call, reused when a call asks for it again with the very same source
// points, side, distance and options: the commit repeats the preview it follows, and a large
// outline's offset is the whole cost of either.
struct LastOffset {
  std::vector<PDTPoint<double>> points;
  bool closed = false;
  PDTPoint<double> side;
  double distance = 0;
  equidistanza::OffsetOptions options;
  std::vector<PDObject> pieces;
  bool valid = false;
};

std::vector<PDObject> SameOffset(const PDObject& source, const PDTPoint<double>& side,
                                 double distance) {
  thread_local LastOffset last;
  const equidistanza::OffsetOptions options = equidistanza::OffsetOptionsFromSettings();
  const std::vector<PDTPoint<double>>& points = source.PolygonRef()->Points();
  // Compared bit for bit, so that a NaN anywhere never matches and is computed afresh.
  const auto same = [](double a, double b) { return a == b; };
  if (last.valid && last.closed == source.Closed() && same(last.side.h, side.h) &&
      same(last.side.v, side.v) && same(last.distance, distance) &&
      last.options.smooth == options.smooth && last.options.removeLoops == options.removeLoops &&
      same(last.options.tolerance, options.tolerance) &&
      same(last.options.mitreLimit, options.mitreLimit) && last.points == points) {
    std::vector<PDObject> copies;
    for (const PDObject& piece : last.pieces) {
      copies.push_back(piece.Copy());
    }
    return copies;
  }
  last.valid = false;
  std::vector<PDObject> pieces = CreaEquidistanza(source, side, distance, options);
  last.points = points;
  last.closed = source.Closed();
  last.side = side;
  last.distance = distance;
  last.options = options;
  last.pieces.clear();
  for (const PDObject& piece : pieces) {
    last.pieces.push_back(piece.Copy());
  }
  last.valid = true;
  return pieces;
}

// The typed and locked distance wins over the preset or the mouse; otherwise the computed one
// becomes the distance the numeric field shows.
Offset OffsetOf(PDDB* db, const PDObject& picked, const PDTPoint<double>& side) {
  PDObject source = SourcePolygon(picked);
  double distance = distanzaSingola;
  if (!distanzaSingolaSetted) {
    distance = CalcolaDistanza(db, source, side);
    distanzaSingola = distance;
  }
  std::vector<PDObject> pieces = SameOffset(source, side, distance);
  for (PDObject& piece : pieces) {
    piece = piece.CopyWithTrackingAttributes();
  }
  return {std::move(source), distance, std::move(pieces)};
}

}  // namespace

bool EquidistanzaAccepts(int kind) {
  return std::find(std::begin(kAcceptedKinds), std::end(kAcceptedKinds), kind) !=
         std::end(kAcceptedKinds);
}

EquidistanzaDelegate::EquidistanzaDelegate() : WithPanelAndPopover("EquidistanzaDelegate") {}

EquidistanzaDelegate::~EquidistanzaDelegate() {
  logDestruction();
}

void EquidistanzaDelegate::handleFlagsChanged(unsigned long long flags) {
  OstranaDelegate::handleFlagsChanged(flags);
  shift.flagsChanged(flags);
  option.flagsChanged(flags);
}

void EquidistanzaDelegate::applyTaps() {
  if (shift.take()) {
    SetInterattiva(!GetInterattiva());
    PlaySwitchSound();
  }
  if (!GetInterattiva() && option.take()) {
    const short index = GetCurDistIndex();
    SetCurDistIndex(index < 3 ? static_cast<short>(index + 1) : 0);
    PlaySwitchSound();
  }
}

bool EquidistanzaDelegate::isDone() {
  const size_t n = tool != nullptr ? tool->pts().size() : 0;
  return (!selectedObjOK && n >= 1) || n >= 2;
}

void EquidistanzaDelegate::cursorUpdate() {
  SetModeCursor();
}

bool EquidistanzaDelegate::allowSnappingToEntryPoints() {
  return false;
}

std::shared_ptr<EditHandler> EquidistanzaDelegate::createEditHandler() {
  return MakeDistanceEditHandler<SingleDistEditHandler>(this);
}

PDObjectList EquidistanzaDelegate::createObjects(PDDrawingPhase phase) {
  applyTaps();
  SetModeCursor();
  PDDB* db = tool != nullptr ? tool->db() : nullptr;
  if (db == nullptr) {
    return {};
  }
  const size_t n = tool->pts().size();
  const PDTPoint<double> p0 = tool->pointAtIndex(0);
  PDObjectList list;
  if (n == 0) {
    distanzaSingolaSetted = false;
    // The flag follows the object under the mouse, nothing included: a click on empty paper
    // after hovering an object must still end the run at once.
    const PDObjectSpec picked = PickAccepted(db, p0);
    selectedObjOK = static_cast<bool>(picked);
    if (picked) {
      list.Append(nullptr, picked->CopyWithTrackingAttributes());
    }
    return list;
  }
  // The object is looked up under the first point on every call; nothing of it is kept.
  const PDObjectSpec picked = PickAccepted(db, p0);
  if (!picked) {
    return {};
  }
  selectedObjOK = true;
  const Offset offset = OffsetOf(db, *picked, tool->pointAtIndex(1));
  if (phase != kPDPhaseCommit) {
    list.Append(nullptr, picked->Copy());
    for (const PDObject& piece : offset.pieces) {
      if (piece.PolygonRef().size() > 0) {
        list.Append(nullptr, piece);
      }
    }
    return list;
  }
  // Every piece in the one commit; nothing left is the error cue, as for a shape turned inside
  // out.
  PDObjectList added;
  if (offset.pieces.empty()) {
    CreaOggettoEquidistanza(db, offset.source, PDObject(kPolyObj), picked, offset.distance);
    return added;
  }
  for (const PDObject& piece : offset.pieces) {
    const PDObject result =
        CreaOggettoEquidistanza(db, offset.source, piece, picked, offset.distance);
    if (result.ObjectType() != kNoObj) {
      added.Append(nullptr, result);
    }
    if (result.ObjectType() != kPolyObj && result.ObjectType() != kLineObj) {
      break;  // a shape of the picked kind stands for the whole offset
    }
  }
  return added;
}
