// Drawings: settings, selection and undoable deletion, the host's angle constraint and the
// active drawing.
#include "host/sdk/drawing.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "host/kit/log.h"
#include "host/sdk/object_finite.h"

namespace {

// Not owned here: SetActiveDrawingWindow stores the pointer and ActiveDrawingWindow returns it
// unchanged.
PDDB* gActiveDrawing = nullptr;

// The 24 directions of the constraint, exact on the axes and diagonals.
std::array<PDCosSin, 24> ConstraintDirections() {
  // Entry k points at k * 15 degrees.
  std::array<PDCosSin, 24> directions{};
  for (int k = 0; k < 24; ++k) {
    directions[static_cast<size_t>(k)] = PDCosSinOf(k * std::numbers::pi / 12);
  }
  const double d = std::sqrt(0.5);
  // Entries 3, 9, 15 and 21 are the diagonals (45, 135, 225 and 315 degrees), set to sqrt(0.5)
  // exactly.
  directions[3] = {d, d};
  directions[9] = {-d, d};
  directions[15] = {-d, -d};
  directions[21] = {d, -d};
  return directions;
}

}  // namespace

bool PDDB::AddObject(const PDObject& object) {
  if (!PDObjectIsFinite(object)) {
    kit::log("pdhost: an object of type " + std::to_string(object.ObjectType()) +
             " was not added to the drawing: a coordinate is not finite");
    return false;
  }
  objects_.Append(object);
  if (openSteps_ > 0) {
    // Records the index and the serial of the copy that was just appended, so that Undo can find
    // that copy again.
    undo_.back().push_back({true, objects_.size() - 1, objects_.LastObject()->Serial(), {}});
  }
  return true;
}

void PDDB::SetZoom(double zoom) {
  if (std::isfinite(zoom) && zoom > 0) {
    zoom_ = zoom;
  }
}

void PDDB::UnselectAll() {
  for (PDObject& object : objects_) {
    object.Select(false);
  }
}

size_t PDDB::DeleteUndoSelected() {
  UndoStep deletion;
  // Walks from the top down so that each erasure leaves the indices still to be visited unchanged.
  // For [A,B,C] with B and C selected, C is recorded at 2 and B at 1; Undo replays them in
  // reverse, inserting B at 1 and then C at 2.
  for (size_t i = objects_.size(); i-- > 0;) {
    if (objects_[i].Selected()) {
      deletion.push_back({false, i, 0, objects_[i]});
      objects_.Erase(i);
    }
  }
  const size_t count = deletion.size();
  if (count == 0) {
    return 0;
  }
  if (openSteps_ > 0) {
    undo_.back().insert(undo_.back().end(), deletion.begin(), deletion.end());
  } else {
    undo_.push_back(std::move(deletion));
  }
  return count;
}

void PDDB::BeginUndoStep() {
  // Only the outermost Begin opens a step; inner calls just count.
  if (openSteps_++ == 0) {
    undo_.emplace_back();
  }
}

void PDDB::EndUndoStep() {
  // An End without a matching Begin is ignored.
  if (openSteps_ == 0) {
    return;
  }
  if (--openSteps_ == 0 && undo_.back().empty()) {
    undo_.pop_back();
  }
}

bool PDDB::Undo() {
  // While a step is open, undo_.back() is the step being recorded, so undoing is refused.
  if (undo_.empty() || openSteps_ > 0) {
    return false;
  }
  const UndoStep step = std::move(undo_.back());
  undo_.pop_back();
  // Taken back in the reverse order of the changes, so that each finds the list as it left it.
  for (auto it = step.rbegin(); it != step.rend(); ++it) {
    if (!it->added) {
      objects_.Insert(it->index, it->object);
      continue;
    }
    const std::uint64_t serial = it->serial;
    size_t at = it->index;
    // The recorded index is tried first; a serial mismatch falls back to a search by serial.
    if (at >= objects_.size() || objects_[at].Serial() != serial) {
      // Objects added later outside any step do not move it; look for it all the same.
      at = objects_.size();
      for (size_t i = 0; i < objects_.size(); ++i) {
        if (objects_[i].Serial() == serial) {
          at = i;
          break;
        }
      }
    }
    objects_.Erase(at);
  }
  return true;
}

void PDDB::Restrict(const PDTPoint<double>& p0, PDTPoint<double>& p1) const {
  static const std::array<PDCosSin, 24> kDirections = ConstraintDirections();
  const PDTLine<double> drag(p0, p1);
  // A drag of zero length has no direction and leaves p1 as it is.
  if (drag.IsEmpty()) {
    return;
  }
  const double step = std::numbers::pi / 12;
  // % keeps the sign of a negative quotient, so negative values are moved into 0..23. For an angle
  // of -0.3 radians, -0.3 / 0.2618 rounds to -1, which becomes 23 (345 degrees).
  long k = std::lround(drag.Angle() / step) % 24;
  if (k < 0) {
    k += 24;
  }
  const PDCosSin& dir = kDirections[static_cast<size_t>(k)];
  const double length = drag.Length();
  // The sine goes to v and the cosine to h, matching the order in which PDTPoint takes its
  // coordinates.
  p1 = PDTPoint<double>(p0.v + length * dir.sin, p0.h + length * dir.cos);
}

PDDB* ActiveDrawingWindow() {
  return gActiveDrawing;
}
void SetActiveDrawingWindow(PDDB* db) {
  gActiveDrawing = db;
}

// An index past the end gives serial 0, which Object treats as designating nothing.
PDObjectSpec::PDObjectSpec(const PDObjectList& list, size_t index)
    : list_(list), index_(index), serial_(index < list.size() ? list[index].Serial() : 0) {}

void PDObjectSpec::Reset() {
  list_.reset();
  index_ = 0;
  serial_ = 0;
}

PDObject* PDObjectSpec::Object() const {
  if (!list_ || serial_ == 0) {
    return nullptr;
  }
  PDObjectList& list = *list_;
  if (index_ < list.size() && list[index_].Serial() == serial_) {
    return &list[index_];
  }
  // Objects below it may have gone: follow it to its new place.
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].Serial() == serial_) {
      // The index is mutable and is updated here, so the next lookup succeeds at once.
      index_ = i;
      return &list[i];
    }
  }
  return nullptr;
}

PDObject* PDObjectSpec::operator->() const {
  if (PDObject* object = Object()) {
    return object;
  }
  // A fresh empty object is made on each call, so changes made through an earlier invalid handle
  // do not carry over.
  empty_ = PDObject();
  return &empty_;
}
