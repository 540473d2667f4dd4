// The host's drawing (PDDB), the active drawing, object specs and picking, and object scaling.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "host/kit/export.h"
#include "host/sdk/attributes.h"
#include "host/sdk/geometry.h"
#include "host/sdk/object.h"
#include "host/sdk/object_list.h"
#include "host/sdk/text.h"
#include "host/sdk/tolerances.h"
#include "host/sdk/units.h"

// A drawing: its units and scale, zoom, canvas, objects and the current tool attributes. Used
// on the host's main thread only.
class PD_API PDDB {
 public:
  PDDB() = default;
  PDDB(const PDDB&) = delete;
  PDDB& operator=(const PDDB&) = delete;

  // A copy: callers change it freely without touching the drawing.
  PDUnitRecord EffectiveUnits() const { return units_; }
  void SetEffectiveUnits(const PDUnitRecord& units) { units_ = units; }

  double Zoom() const { return zoom_; }
  // Ignores a zoom that is not a positive finite number: feedback sizes are divided by it.
  void SetZoom(double zoom);

  PDTRect<double> CanvasRect() const { return canvas_; }
  void SetCanvasRect(const PDTRect<double>& rect) { canvas_ = rect; }

  // The drawing's objects, bottom first; the handle shares them.
  PDObjectList Objects() const { return objects_; }
  // Adds a copy on top; while an undo step is open, as part of that step. Refuses, with a log line,
  // an object with a coordinate, size or angle that is not finite (children included): nothing
  // could draw, pick or save it. True when added.
  bool AddObject(const PDObject& object);

  bool GridSnap() const { return gridSnap_; }
  void SetGridSnap(bool on) { gridSnap_ = on; }

  bool VerticalAxisFlipped() const { return verticalAxisFlipped_; }
  void SetVerticalAxisFlipped(bool flipped) { verticalAxisFlipped_ = flipped; }

  // The attributes that the current tool draws with.
  const PDAttributeRec& CurrentAttributes() const { return attributes_; }
  void SetCurrentAttributes(const PDAttributeRec& attributes) { attributes_ = attributes; }

  void UnselectAll();
  // Removes the selected objects (top level) as one undoable step, or as part of the open one;
  // returns how many.
  size_t DeleteUndoSelected();
  // host: what happens between these two calls is one undo step: the objects deleted with
  // DeleteUndoSelected and those added with AddObject come back or go away together. Steps do
  // not nest: an inner pair joins the outer step. A step in which nothing happened is dropped.
  void BeginUndoStep();
  void EndUndoStep();
  // Takes back the last undo step: removes the objects it added and puts back those it deleted
  // at their places. False when there is none, or while a step is open.
  bool Undo();

  // The host's constraint: turns p1 about p0 to the nearest multiple of 15 degrees, keeping
  // its distance. Axis and diagonal directions come out exact.
  void Restrict(const PDTPoint<double>& p0, PDTPoint<double>& p1) const;

 private:
  // One change of an undo step: an object added at, or deleted from, a place of the list.
  struct Change {
    bool added;
    size_t index;
    std::uint64_t serial;  // of an added object (a copy would carry its own)
    PDObject object;       // a deleted object
  };
  using UndoStep = std::vector<Change>;

  PDUnitRecord units_;
  double zoom_ = 1.0;
  PDTRect<double> canvas_{0, 0, 2384, 1684};  // A2 landscape in points
  PDObjectList objects_;
  bool gridSnap_ = false;
  bool verticalAxisFlipped_ = false;
  PDAttributeRec attributes_;
  std::vector<UndoStep> undo_;
  int openSteps_ = 0;
};

// The drawing in the front window, or nullptr when there is none. The host sets it; tests too.
PD_API PDDB* ActiveDrawingWindow();
PD_API void SetActiveDrawingWindow(PDDB* db);

// Designates one object of a drawing's list. It goes invalid when that object leaves the list;
// `->` on an invalid handle gives a harmless empty object rather than a dangling one.
class PD_API PDObjectSpec {
 public:
  PDObjectSpec() = default;
  PDObjectSpec(const PDObjectList& list, size_t index);

  void Reset();
  bool Valid() const { return Object() != nullptr; }
  explicit operator bool() const { return Valid(); }
  // The designated object, or nullptr.
  PDObject* Object() const;
  PDObject* operator->() const;
  PDObject& operator*() const { return *operator->(); }

 private:
  mutable std::optional<PDObjectList> list_;
  mutable size_t index_ = 0;
  std::uint64_t serial_ = 0;
  mutable PDObject empty_;
};

// Finds the topmost object of the drawing under p: within kPickTolerance / zoom of its outline,
// inside it when it is filled, inside a text's box, or any child of a container so. Fills
// `picked` and returns true, or resets it and returns false.
PD_API bool PickObject(PDDB* db, const PDTPoint<double>& p, PDObjectSpec& picked);

// True when `object` lies under p within `tolerance` (see PickObject).
PD_API bool ObjectHitTest(const PDObject& object, const PDTPoint<double>& p, double tolerance);

// Scales `object` by fx horizontally and fy vertically about `origin`. scaleLineWidths also
// scales pen widths (by the geometric mean of the factors). Shapes kept as a rectangle plus a
// rotation scale their size in their own frame; negative factors mirror them.
PD_API void ScaleObject(PDDB* db, PDObject& object, bool scaleLineWidths, double fx, double fy,
                        const PDTPoint<double>& origin);
