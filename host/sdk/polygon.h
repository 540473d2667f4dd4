// The host's polygon point list, handed around as a shared handle (PDPolygonRef).
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "host/kit/export.h"
#include "host/sdk/geometry.h"

// The points of a polygon object. A closed shape's list repeats its first point at the end,
// as the host's conversions of closed shapes do.
class PD_API PDPolygon {
 public:
  size_t size() const { return points_.size(); }
  bool empty() const { return points_.empty(); }
  // The point at `index`; (0, 0) for an index past the end.
  PDTPoint<double> GetPoint(size_t index) const;
  // Replaces the point at `index`; false (nothing changes) past the end.
  bool SetPoint(size_t index, const PDTPoint<double>& p);
  void Append(const PDTPoint<double>& p) { points_.push_back(p); }
  // Removes `count` points from `first`, clipped to the list.
  void Delete(size_t first, size_t count);
  void clear() { points_.clear(); }
  // The smallest rectangle holding every point ((0, 0, 0, 0) when empty).
  PDTRect<double> Bounds() const;
  // True when p lies inside the polygon taken as closed (even-odd rule) or on its outline.
  bool Contains(const PDTPoint<double>& p) const;

  const std::vector<PDTPoint<double>>& Points() const { return points_; }
  std::vector<PDTPoint<double>>& Points() { return points_; }

  bool operator==(const PDPolygon&) const = default;

 private:
  std::vector<PDTPoint<double>> points_;
};

// A handle to a point list: copies share it. `->` reaches the list as well as the handle's own
// forwarding members, since host code uses both forms.
class PD_API PDPolygonRef {
 public:
  PDPolygonRef() : polygon_(std::make_shared<PDPolygon>()) {}
  // Copying shares; there is no move, so a moved-from handle still shares rather than dangles.
  PDPolygonRef(const PDPolygonRef& other) = default;
  PDPolygonRef& operator=(const PDPolygonRef& other) = default;

  PDPolygon* operator->() const { return polygon_.get(); }
  PDPolygon& operator*() const { return *polygon_; }

  size_t size() const { return polygon_->size(); }
  bool empty() const { return polygon_->empty(); }
  PDTPoint<double> GetPoint(size_t index) const { return polygon_->GetPoint(index); }
  bool SetPoint(size_t index, const PDTPoint<double>& p) const {
    return polygon_->SetPoint(index, p);
  }
  void Append(const PDTPoint<double>& p) const { polygon_->Append(p); }
  void Delete(size_t first, size_t count) const { polygon_->Delete(first, count); }
  PDTRect<double> Bounds() const { return polygon_->Bounds(); }
  bool Contains(const PDTPoint<double>& p) const { return polygon_->Contains(p); }

  // A handle to a fresh copy of the points, shared with nobody.
  PDPolygonRef Clone() const {
    PDPolygonRef copy;
    *copy.polygon_ = *polygon_;
    return copy;
  }
  // True when both handles share one list.
  bool SharesWith(const PDPolygonRef& other) const { return polygon_ == other.polygon_; }

 private:
  std::shared_ptr<PDPolygon> polygon_;
};
