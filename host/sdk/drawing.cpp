// Drawings: settings, selection and undoable deletion, the host's angle constraint and the
// active drawing.
#include "host/sdk/drawing.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "host/kit/log.h"

namespace {

PDDB* gActiveDrawing = nullptr;

// The 24 directions of the constraint, exact on the axes and diagonals.
std::array<PDCosSin, 24> ConstraintDirections() {
  std::array<PDCosSin, 24> directions{};
  for (int k = 0; k < 24; ++k) {
    directions[static_cast<size_t>(k)] = PDCosSinOf(k * std::numbers::pi / 12);
  }
  const double d = std::sqrt(0.5);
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
  Deletion deletion;
  for (size_t i = objects_.size(); i-- > 0;) {
    if (objects_[i].Selected()) {
      deletion.emplace_back(i, objects_[i]);
      objects_.Erase(i);
    }
  }
  const size_t count = deletion.size();
  if (count > 0) {
    undo_.push_back(std::move(deletion));
  }
  return count;
}

bool PDDB::Undo() {
  if (undo_.empty()) {
    return false;
  }
  const Deletion deletion = std::move(undo_.back());
  undo_.pop_back();
  // Taken from the top down, so put back from the bottom up.
  for (auto it = deletion.rbegin(); it != deletion.rend(); ++it) {
    objects_.Insert(it->first, it->second);
  }
  return true;
}

void PDDB::Restrict(const PDTPoint<double>& p0, PDTPoint<double>& p1) const {
  static const std::array<PDCosSin, 24> kDirections = ConstraintDirections();
  const PDTLine<double> drag(p0, p1);
  if (drag.IsEmpty()) {
    return;
  }
  const double step = std::numbers::pi / 12;
  long k = std::lround(drag.Angle() / step) % 24;
  if (k < 0) {
    k += 24;
  }
  const PDCosSin& dir = kDirections[static_cast<size_t>(k)];
  const double length = drag.Length();
  p1 = PDTPoint<double>(p0.v + length * dir.sin, p0.h + length * dir.cos);
}

PDDB* ActiveDrawingWindow() {
  return gActiveDrawing;
}
void SetActiveDrawingWindow(PDDB* db) {
  gActiveDrawing = db;
}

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
  empty_ = PDObject();
  return &empty_;
}
