// The host's drawing object: a value made by type number, with its geometry and attributes.
#pragma once

#include <cstdint>

#include "host/kit/export.h"
#include "host/sdk/attributes.h"
#include "host/sdk/geometry.h"
#include "host/sdk/lazy_handle.h"
#include "host/sdk/object_list.h"
#include "host/sdk/polygon.h"
#include "host/sdk/text.h"

class PDDB;

// The host's type numbers. Kinds 5, 7, 10, 12, 18 and 20 are known to the suite by number only:
// the stand-in draws 5 and 10 as rectangles, 7 as an arc, and 12, 18 and 20 as point lists.
enum PDObjectKind : int {
  kNoObj = 0,
  kLineObj = 2,
  kRectObj = 4,
  kRect5Obj = 5,
  kRndRectObj = 6,
  kArc7Obj = 7,
  kArcObj = 8,
  kOvalObj = 9,
  kRect10Obj = 10,
  kPolyObj = 11,
  kPoly12Obj = 12,
  kGroupObj = 16,
  kPoly18Obj = 18,
  kPointObj = 19,
  kPoly20Obj = 20,
  kContainerObj = 24,
  kDimObj = 30,
  kTextObj = 43,
};

class PDObject;

// A view of a rounded rectangle's own data inside its object; `->` reaches the same members.
class PD_API PDRoundRectDataRef {
 public:
  explicit PDRoundRectDataRef(PDObject* object) : object_(object) {}
  PDRoundRectDataRef* operator->() { return this; }

  PDTRect<double> UnRtRect() const;
  void SetUnRtRect(const PDTRect<double>& rect);
  // The corner radius in drawing units, the same number as PDObject::OvalRad.
  double CornerRad() const;
  void SetCornerRad(double radius);

 private:
  PDObject* object_;
};

// A drawing object. Copies are independent: the point list and the children are copied too.
//
// Lines, points and point lists turn by moving their points; every other shape (rectangles,
// rounded rectangles, ovals, arcs, texts) keeps its unrotated rectangle plus a rotation about
// that rectangle's middle. Arc angles: 0 at twelve o'clock, positive clockwise on screen, so an
// arc angle is the line angle of the same direction plus pi/2.
class PD_API PDObject {
 public:
  PDObject();  // no object (type 0)
  explicit PDObject(int type);
  PDObject(const PDObject& other);
  PDObject& operator=(const PDObject& other);
  PDObject(PDObject&& other) noexcept = default;
  PDObject& operator=(PDObject&& other) noexcept = default;
  ~PDObject() = default;

  int ObjectType() const { return type_; }
  bool IsContainer() const { return type_ == kGroupObj || type_ == kContainerObj; }
  // Kinds kept as an unrotated rectangle plus a rotation.
  bool IsRectKind() const;
  // Kinds kept as a list of points.
  bool IsPolyKind() const;
  bool IsArcKind() const { return type_ == kArcObj || type_ == kArc7Obj; }

  // Lines.
  void SetLine(const PDTLine<double>& line);
  void SetLinePts(const PDTPoint<double>& a, const PDTPoint<double>& b);
  PDTLine<double> Line() const { return line_; }

  // Points.
  void SetDataPoint(const PDTPoint<double>& p);
  PDTPoint<double> DataPoint() const { return point_; }

  // Rectangle kinds. The data rectangle and the unrotated rectangle are the same rectangle in
  // the stand-in; setting it keeps the rotation.
  void SetDataRect(const PDTRect<double>& rect);
  PDTRect<double> DataRect() const { return rect_; }
  void SetUnRtRect(const PDTRect<double>& rect) { SetDataRect(rect); }
  PDTRect<double> UnRtRect() const { return rect_; }
  double Rotation() const { return rotation_; }
  void SetRotation(double angle);

  // Rounded rectangles: the corner radius in drawing units.
  void SetOvalRad(double radius);
  double OvalRad() const { return cornerRadius_; }
  PDRoundRectDataRef RoundRectData() { return PDRoundRectDataRef(this); }

  // Arcs: start and sweep (negative sweeps run anticlockwise).
  void SetStartAngle(double angle);
  double StartAngle() const { return startAngle_; }
  void SetArcAngle(double angle);
  double ArcAngle() const { return arcAngle_; }

  // Point lists. The object shares the handle it is given until it is copied.
  void SetPolygonRef(const PDPolygonRef& polygon);
  PDPolygonRef PolygonRef() const { return polygon_.get(); }
  void SetClosed(bool closed);
  bool Closed() const { return closed_; }

  // Groups (16) and second containers (24) hold their children here. Every object has the
  // list, so a call on another kind is harmless; only containers draw and walk it.
  PDObjectList* GroupList() { return &children_.get(); }
  const PDObjectList* GroupList() const { return &children_.get(); }

  // The points and the children as they stand, or nullptr when the object never made the handle
  // (its contents are then empty). Unlike PolygonRef and GroupList these make nothing: checks run
  // over every object a tool builds on every mouse move.
  const PDPolygon* PolygonIfMade() const {
    const PDPolygonRef* polygon = polygon_.ifMade();
    return polygon != nullptr ? &**polygon : nullptr;
  }
  const PDObjectList* GroupListIfMade() const { return children_.ifMade(); }

  // Dimensions (30): the measured line is Line(); the text is TextData(), whose bounds are the
  // text rectangle, kept unrotated and drawn turned about its middle by GetDimTextAngle of the
  // flags and the line (dimension.h).
  unsigned DimFlags() const { return dimFlags_; }
  void SetDimFlags(unsigned flags);
  PDTRect<double> DimTextRect() const { return text_.Bounds(); }

  // Texts (43).
  PDText& TextData() { return text_; }
  const PDText& TextData() const { return text_; }
  // The text's rectangle measured now with its style (unrotated).
  PDTRect<double> TextRect() const { return text_.TextRect(); }

  // Attributes. What the object takes is clamped to what it can draw: opacities to 0..1 (NaN to
  // the default), the pen width and shadow blur to finite and not negative, the dash style to 0
  // or more, a non-finite shadow offset to 0. Colours clamp themselves.
  const PDAttributeRec& Attributes() const { return attributes_; }
  void SetAttributes(const PDAttributeRec& attributes);
  void SetPenColor(const PDColor& color);
  void SetPenAlpha(double alpha);
  void SetLineWidth(double width);
  void SetPenPattern(const PDPattern& pattern);
  void SetFillColor(const PDColor& color);
  void SetFillPattern(const PDPattern& pattern);
  void SetFillAlpha(double alpha);
  void SetDash(int dash);
  void SetShadow(const PDShadow& shadow);

  // Turns the object by `angle` (clockwise on screen) about `pivot`; exactly 0 is a no-op. The
  // drawing is not consulted.
  void Rotate(PDDB* db, double angle, const PDTPoint<double>& pivot);
  // Moves the object by a point taken as (dv, dh).
  void Offset(PDDB* db, const PDTPoint<double>& delta);
  void Offset(PDDB* db, double dh, double dv);

  // The smallest upright rectangle holding the shape, rotation included; (0,0,0,0) for an empty
  // container or no object.
  PDTRect<double> Bounds(PDDB* db = nullptr) const;
  // Bounds widened by half the pen width and by the shadow: what drawing the object touches.
  PDTRect<double> Extents(PDDB* db = nullptr) const;

  void SetChanged() { changed_ = true; }
  bool Changed() const { return changed_; }
  void ClearChanged() { changed_ = false; }
  void Select(bool selected = true) { selected_ = selected; }
  bool Selected() const { return selected_; }

  PDObject Copy() const { return *this; }
  // A copy in the host's look for tracking feedback: the tracking blue pen, no fill, no shadow,
  // children too.
  PDObject CopyWithTrackingAttributes() const;

  // A number that no other live object carries: copies get their own. Object specs use it to
  // refuse a slot that now holds a different object.
  std::uint64_t Serial() const { return serial_; }

 private:
  static std::uint64_t NextSerial();

  int type_ = kNoObj;
  PDAttributeRec attributes_;
  PDTLine<double> line_;
  PDTPoint<double> point_;
  PDTRect<double> rect_;
  double rotation_ = 0;
  double cornerRadius_ = 0;
  double startAngle_ = 0;
  double arcAngle_ = 0;
  PDLazyHandle<PDPolygonRef> polygon_;
  bool closed_ = false;
  PDLazyHandle<PDObjectList> children_;
  PDText text_;
  unsigned dimFlags_ = 0;
  bool changed_ = false;
  bool selected_ = false;
  std::uint64_t serial_ = 0;
};

// The pen colour of tracking feedback.
PD_API PDColor kTrackingColor();

// Makes `object` a rectangle between a and b, or centred on a when fromCentre is set.
PD_API void SetRectObj(PDObject& object, const PDTPoint<double>& a, const PDTPoint<double>& b,
                       bool fromCentre);
