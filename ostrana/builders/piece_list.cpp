// Scratch piece lists of the opening builders and their delivery into a group.
#include "ostrana/builders/piece_list.h"

#include <cmath>
#include <utility>

#include "foundation/object_bounds.h"
#include "host/sdk/tool_attr.h"

namespace {

bool finite(const PDTPoint<double>& p) {
  return std::isfinite(p.v) && std::isfinite(p.h);
}

bool finite(const PDTRect<double>& r) {
  return std::isfinite(r.top) && std::isfinite(r.left) && std::isfinite(r.bottom) &&
         std::isfinite(r.right);
}

}  // namespace

PieceList::PieceList() : line_(kLineObj) {
  objects_.reserve(kUsualPieces);
  ApplyToolAttributesToObject(line_);
}

PieceList::PieceList(const PDAttributeRec& wall) : line_(kLineObj) {
  objects_.reserve(kUsualPieces);
  line_.SetAttributes(wall);
}

void PieceList::AddLine(const PDTPoint<double>& a, const PDTPoint<double>& b) {
  line_.SetLine(PDTLine<double>(a, b));
  objects_.Append(line_);
}

void PieceList::AddPath(std::initializer_list<PDTPoint<double>> points) {
  const PDTPoint<double>* previous = nullptr;
  for (const PDTPoint<double>& p : points) {
    if (previous != nullptr) {
      AddLine(*previous, p);
    }
    previous = &p;
  }
}

void PieceList::Add(const PDObject& piece) {
  objects_.Append(piece);
}

void PieceList::Rotate(PDDB* db, double angle, const PDTPoint<double>& pivot, std::size_t from) {
  for (std::size_t i = from; i < objects_.size(); ++i) {
    objects_[i].Rotate(db, angle, pivot);
  }
}

bool IsFiniteObject(const PDObject& object) {
  const PDTLine<double> line = object.Line();
  if (!finite(line.first) || !finite(line.second) || !finite(object.DataPoint()) ||
      !finite(object.DataRect()) || !finite(object.TextData().Bounds())) {
    return false;
  }
  if (!std::isfinite(object.Rotation()) || !std::isfinite(object.StartAngle()) ||
      !std::isfinite(object.ArcAngle())) {
    return false;
  }
  // Read without making the handles: most pieces are lines, with neither points nor children.
  const PDPolygon* polygon = object.PolygonIfMade();
  if (object.IsPolyKind() && polygon != nullptr) {
    for (const PDTPoint<double>& p : polygon->Points()) {
      if (!finite(p)) {
        return false;
      }
    }
  }
  if (const PDObjectList* children = object.GroupListIfMade()) {
    for (const PDObject& child : *children) {
      if (!IsFiniteObject(child)) {
        return false;
      }
    }
  }
  return true;
}

bool AllFinite(const PieceList& pieces) {
  for (const PDObject& piece : pieces.Objects()) {
    if (!IsFiniteObject(piece)) {
      return false;
    }
  }
  return true;
}

namespace {

// The delivery of both forms: `hand` appends one piece, copied or handed over.
template <typename Hand>
bool deliver(PDObject& group, const PieceList& pieces, Hand hand) {
  if (!AllFinite(pieces)) {
    return false;
  }
  PDObjectList* list = group.GroupList();
  list->reserve(list->size() + pieces.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    hand(*list, i);
    list->LastObject()->Select();
  }
  CheckObjectBounds(group);
  return true;
}

}  // namespace

bool DeliverPieces(PDObject& group, const PieceList& pieces) {
  return deliver(group, pieces, [&](PDObjectList& list, std::size_t i) {
    list.Append(nullptr, pieces.Objects()[i]);
  });
}

bool DeliverPieces(PDObject& group, PieceList&& pieces) {
  return deliver(group, pieces, [&](PDObjectList& list, std::size_t i) {
    list.Append(nullptr, std::move(pieces.objects_[i]));
  });
}
