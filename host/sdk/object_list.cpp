// Object lists: a shared sequence of drawing objects that stores copies.
#include "host/sdk/object_list.h"

#include <utility>

PDObjectList::PDObjectList() : objects_(std::make_shared<std::vector<PDObject>>()) {}

void PDObjectList::Append(const PDObject& object) {
  // Copied first: `object` may live in this very list, and the push may move the storage.
  PDObject copy(object);
  objects_->push_back(std::move(copy));
}

void PDObjectList::Append(PDObject&& object) {
  // Taken out first for the same reason: it may live in this very list.
  PDObject taken(std::move(object));
  objects_->push_back(std::move(taken));
}

void PDObjectList::Append(PDDB* /*db*/, const PDObject& object) {
  Append(object);
}

void PDObjectList::Append(PDDB* /*db*/, PDObject&& object) {
  Append(std::move(object));
}

void PDObjectList::Insert(size_t index, const PDObject& object) {
  PDObject copy(object);
  const size_t at = index < objects_->size() ? index : objects_->size();
  objects_->insert(objects_->begin() + static_cast<std::ptrdiff_t>(at), std::move(copy));
}

bool PDObjectList::Erase(size_t index) {
  if (index >= objects_->size()) {
    return false;
  }
  objects_->erase(objects_->begin() + static_cast<std::ptrdiff_t>(index));
  return true;
}

void PDObjectList::clear() {
  objects_->clear();
}

void PDObjectList::reserve(size_t count) {
  objects_->reserve(count);
}

size_t PDObjectList::size() const {
  return objects_->size();
}
bool PDObjectList::empty() const {
  return objects_->empty();
}
PDObject& PDObjectList::operator[](size_t index) {
  return (*objects_)[index];
}
const PDObject& PDObjectList::operator[](size_t index) const {
  return (*objects_)[index];
}

PDObject* PDObjectList::LastObject() {
  return objects_->empty() ? nullptr : &objects_->back();
}

PDObject* PDObjectList::begin() {
  return objects_->data();
}
PDObject* PDObjectList::end() {
  return objects_->data() + objects_->size();
}
const PDObject* PDObjectList::begin() const {
  return objects_->data();
}
const PDObject* PDObjectList::end() const {
  return objects_->data() + objects_->size();
}

PDObjectList PDObjectList::Clone() const {
  PDObjectList copy;
  *copy.objects_ = *objects_;  // PDObject copies are deep
  return copy;
}
