// The host's object list: a handle to a shared sequence of drawing objects.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "host/kit/export.h"

class PDDB;
class PDObject;

// Copies of a list share its contents: a list passed by value and appended to reaches the
// caller. Append always stores an object of the list's own, so an object changed and appended
// twice gives two different objects: a copy of an object the caller keeps, or the object itself
// when the caller hands it over as an rvalue, points and children included (what is left behind
// shares none of them; a handle taken from the object before, by PolygonRef or GroupList, now
// reaches the stored object). References and LastObject() stay valid until the next Append,
// Insert or Erase.
class PD_API PDObjectList {
 public:
  PDObjectList();
  // Copying shares; there is no move, so a moved-from list still shares rather than dangles.
  PDObjectList(const PDObjectList& other) = default;
  PDObjectList& operator=(const PDObjectList& other) = default;

  void Append(const PDObject& object);
  void Append(PDObject&& object);
  // The drawing argument (or nullptr) is accepted as the host's other forms are; the object is
  // stored the same way.
  void Append(PDDB* db, const PDObject& object);
  void Append(PDDB* db, PDObject&& object);
  void Insert(size_t index, const PDObject& object);
  // Removes the object at `index`; false past the end.
  bool Erase(size_t index);
  void clear();
  // Makes room for `count` objects in all, so that appending up to that many moves none.
  void reserve(size_t count);

  size_t size() const;
  bool empty() const;
  PDObject& operator[](size_t index);
  const PDObject& operator[](size_t index) const;
  // The last object, or nullptr when the list is empty.
  PDObject* LastObject();

  PDObject* begin();
  PDObject* end();
  const PDObject* begin() const;
  const PDObject* end() const;

  // A list with copies of the objects, shared with nobody.
  PDObjectList Clone() const;
  bool SharesWith(const PDObjectList& other) const { return objects_ == other.objects_; }

 private:
  std::shared_ptr<std::vector<PDObject>> objects_;
};

#include "host/sdk/object.h"  // so that users of a list can use its objects
