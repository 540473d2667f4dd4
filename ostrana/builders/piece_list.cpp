// Scratch piece lists of the opening builders and their delivery into a group.
#include "ostrana/builders/piece_list.h"

#include <utility>

#include "foundation/finite_shape.h"
#include "foundation/object_bounds.h"
#include "host/sdk/tool_attr.h"

PieceList::PieceList() : line_(kLineObj) {
  // Room is taken up front so the usual builder's appends, made on every mouse move, need not grow
  // the list piece by piece.
  objects_.reserve(kUsualPieces);
  ApplyToolAttributesToObject(line_);
}

PieceList::PieceList(const PDAttributeRec& wall) : line_(kLineObj) {
  objects_.reserve(kUsualPieces);
  line_.SetAttributes(wall);
}

// line_ is one template reused for every line: each call rewrites only its geometry, so the
// attributes and pen width set before carry over to all later lines.
void PieceList::AddLine(const PDTPoint<double>& a, const PDTPoint<double>& b) {
  line_.SetLine(PDTLine<double>(a, b));
  objects_.Append(line_);
}

// Each point after the first closes a line with the one before it: {a, b, c} gives a-b and b-c,
// and fewer than two points give no line.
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
  // A `from` at or past the end turns nothing.
  for (std::size_t i = from; i < objects_.size(); ++i) {
    objects_[i].Rotate(db, angle, pivot);
  }
}

bool AllFinite(const PieceList& pieces) {
  for (const PDObject& piece : pieces.Objects()) {
    if (!IsFiniteShape(piece)) {
      return false;
    }
  }
  return true;
}

namespace {

// The delivery of both forms: `hand` appends one piece, copied or handed over.
template <typename Hand>
bool deliver(PDObject& group, const PieceList& pieces, Hand hand) {
  // Every piece is checked before the group is touched, so a delivery is all or nothing.
  if (!AllFinite(pieces)) {
    return false;
  }
  PDObjectList* list = group.GroupList();
  list->reserve(list->size() + pieces.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    hand(*list, i);
    // The last object is the piece just appended, so every delivered piece ends up selected.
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
