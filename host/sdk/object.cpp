// Drawing objects: construction, copying, setters and moves.
#include "host/sdk/object.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

namespace {

// Keeps an accumulated rotation within (-pi, pi] once it leaves that range.
double NormalizedRotation(double angle) {
  // Angles already inside the range come back untouched, so they pick up no rounding. Outside it,
  // std::remainder gives a value in [-pi, pi]: for 3pi/2 that is -pi/2, and for 3pi the tie rounds
  // to an even quotient, which gives -pi. That -pi is then turned into +pi, the end the range
  // keeps.
  if (angle > std::numbers::pi || angle <= -std::numbers::pi) {
    angle = std::remainder(angle, 2 * std::numbers::pi);
    if (angle <= -std::numbers::pi) {
      angle += 2 * std::numbers::pi;
    }
  }
  return angle;
}

// An opacity within 0 to 1; NaN, which no range holds, gives `fallback`.
double Opacity(double alpha, double fallback) {
  // The NaN test comes first because std::clamp hands a NaN back unchanged. For example, 1.5 gives
  // 1.0, -0.2 gives 0.0, and NaN gives `fallback`.
  return std::isnan(alpha) ? fallback : std::clamp(alpha, 0.0, 1.0);
}

// A length that is finite and not negative; NaN or an infinity gives `fallback`.
double Extent(double length, double fallback) {
  // std::isfinite rejects NaN as well as both infinities. A finite negative length becomes 0, not
  // the fallback.
  return std::isfinite(length) ? std::max(length, 0.0) : fallback;
}

// Used for shadow offsets, where a non-finite coordinate becomes 0 instead of moving the shadow
// nowhere.
double Finite(double x) {
  return std::isfinite(x) ? x : 0.0;
}

// Settings files and plug-ins may hand over any number; an object keeps only what it can draw.
PDShadow Clamped(const PDShadow& shadow) {
  // A NaN or out-of-range opacity and a negative or non-finite blur are corrected. The colour
  // passes through as given.
  return PDShadow(Opacity(shadow.opacity, 0.0),
                  PDTPoint<double>(Finite(shadow.offset.v), Finite(shadow.offset.h)),
                  Extent(shadow.blur, 0.0), shadow.color);
}

// The fallbacks come from a default-constructed record, so a NaN pen alpha returns to the default
// pen alpha. A shadow is clamped only when one is present.
PDAttributeRec Clamped(PDAttributeRec a) {
  const PDAttributeRec defaults;
  a.penAlpha = Opacity(a.penAlpha, defaults.penAlpha);
  a.fillAlpha = Opacity(a.fillAlpha, defaults.fillAlpha);
  a.penWidth = Extent(a.penWidth, defaults.penWidth);
  a.dash = std::max(a.dash, 0);
  if (a.shadow) {
    a.shadow = Clamped(*a.shadow);
  }
  return a;
}

}  // namespace

// Each thread hands out the numbers of a block of its own, so that making an object takes one
// shared atomic step per block rather than per object: tools make their objects on every mouse
// move. Blocks never overlap, so a number is still never handed out twice.
std::uint64_t PDObject::NextSerial() {
  // For example, the first call in a thread finds next == blockEnd == 0 and takes block 0. It
  // hands out 1 to 1024, and at 1025 it takes the next free block. Another thread meanwhile holds
  // a block such as 1025 to 2048. Relaxed order is enough because fetch_add alone keeps the block
  // numbers distinct.
  constexpr std::uint64_t kBlock = 1024;
  static std::atomic<std::uint64_t> nextBlock{0};
  [[gnu::tls_model("initial-exec")]] thread_local std::uint64_t next = 0;
  [[gnu::tls_model("initial-exec")]] thread_local std::uint64_t blockEnd = 0;
  if (next == blockEnd) {
    // Block b holds b * kBlock + 1 to (b + 1) * kBlock: 0 is never a serial.
    next = nextBlock.fetch_add(1, std::memory_order_relaxed) * kBlock + 1;
    blockEnd = next + kBlock;
  }
  return next++;
}

PDObject::PDObject() : serial_(NextSerial()) {}

PDObject::PDObject(int type) : type_(type), serial_(NextSerial()) {}

// The polygon and the children are cloned, so editing the copy's points or children never changes
// the source. The serial is drawn fresh rather than copied, so a copy counts as a different
// object.
PDObject::PDObject(const PDObject& other)
    : type_(other.type_),
      attributes_(other.attributes_),
      line_(other.line_),
      point_(other.point_),
      rect_(other.rect_),
      rotation_(other.rotation_),
      cornerRadius_(other.cornerRadius_),
      startAngle_(other.startAngle_),
      arcAngle_(other.arcAngle_),
      polygon_(other.polygon_.clone()),
      closed_(other.closed_),
      children_(other.children_.clone()),
      text_(other.text_),
      dimFlags_(other.dimFlags_),
      changed_(other.changed_),
      selected_(other.selected_),
      serial_(NextSerial()) {}

// The whole copy, clones included, is built before *this is overwritten.
PDObject& PDObject::operator=(const PDObject& other) {
  if (this != &other) {
    PDObject copy(other);
    *this = std::move(copy);
  }
  return *this;
}

bool PDObject::IsRectKind() const {
  switch (type_) {
    case kRectObj:
    case kRect5Obj:
    case kRndRectObj:
    case kArc7Obj:
    case kArcObj:
    case kOvalObj:
    case kRect10Obj:
      return true;
    default:
      return false;
  }
}

bool PDObject::IsPolyKind() const {
  return type_ == kPolyObj || type_ == kPoly12Obj || type_ == kPoly18Obj || type_ == kPoly20Obj;
}

// Each geometry setter marks the object changed. The single-attribute setters further down do not.
void PDObject::SetLine(const PDTLine<double>& line) {
  line_ = line;
  SetChanged();
}

void PDObject::SetLinePts(const PDTPoint<double>& a, const PDTPoint<double>& b) {
  SetLine(PDTLine<double>(a, b));
}

void PDObject::SetDataPoint(const PDTPoint<double>& p) {
  point_ = p;
  SetChanged();
}

void PDObject::SetDataRect(const PDTRect<double>& rect) {
  rect_ = rect;
  SetChanged();
}

void PDObject::SetDimFlags(unsigned flags) {
  dimFlags_ = flags;
  SetChanged();
}

// Stored normalised: 3pi/2 is kept as -pi/2.
void PDObject::SetRotation(double angle) {
  rotation_ = NormalizedRotation(angle);
  SetChanged();
}

void PDObject::SetOvalRad(double radius) {
  cornerRadius_ = radius;
  SetChanged();
}

void PDObject::SetStartAngle(double angle) {
  startAngle_ = angle;
  SetChanged();
}

void PDObject::SetArcAngle(double angle) {
  arcAngle_ = angle;
  SetChanged();
}

// The object now shares the caller's polygon, so later edits through either handle show in both.
// Only copying the object clones it.
void PDObject::SetPolygonRef(const PDPolygonRef& polygon) {
  polygon_.set(polygon);
  SetChanged();
}

void PDObject::SetClosed(bool closed) {
  closed_ = closed;
  SetChanged();
}

// The whole record is clamped and the object is marked changed. The single-attribute setters clamp
// their one field in the same way but leave the changed mark alone.
void PDObject::SetAttributes(const PDAttributeRec& attributes) {
  attributes_ = Clamped(attributes);
  SetChanged();
}

void PDObject::SetPenColor(const PDColor& color) {
  attributes_.penColor = color;
}
void PDObject::SetPenAlpha(double alpha) {
  attributes_.penAlpha = Opacity(alpha, PDAttributeRec().penAlpha);
}
void PDObject::SetLineWidth(double width) {
  attributes_.penWidth = Extent(width, PDAttributeRec().penWidth);
}
void PDObject::SetPenPattern(const PDPattern& pattern) {
  attributes_.penPattern = pattern;
}
void PDObject::SetFillColor(const PDColor& color) {
  attributes_.fillColor = color;
}
void PDObject::SetFillPattern(const PDPattern& pattern) {
  attributes_.fillPattern = pattern;
}
void PDObject::SetFillAlpha(double alpha) {
  attributes_.fillAlpha = Opacity(alpha, PDAttributeRec().fillAlpha);
}
// A negative dash index becomes 0.
void PDObject::SetDash(int dash) {
  attributes_.dash = std::max(dash, 0);
}
void PDObject::SetShadow(const PDShadow& shadow) {
  attributes_.shadow = Clamped(shadow);
}

// A zero turn returns before SetChanged, so it leaves the object unmarked. Kinds are tested in
// this order, and any kind not named falls to the rectangle branch at the end.
void PDObject::Rotate(PDDB* db, double angle, const PDTPoint<double>& pivot) {
  if (angle == 0) {
    return;
  }
  if (type_ == kLineObj) {
    line_.Rotate(angle, pivot);
  } else if (type_ == kPointObj) {
    point_.Rotate(angle, pivot);
  } else if (IsPolyKind()) {
    // ifMade avoids creating an empty polygon just to walk it; with no handle there are no points
    // to turn.
    if (const PDPolygonRef* polygon = polygon_.ifMade()) {
      for (PDTPoint<double>& p : (*polygon)->Points()) {
        p.Rotate(angle, pivot);
      }
    }
  } else if (IsContainer()) {
    if (PDObjectList* children = children_.ifMade()) {
      for (PDObject& child : *children) {
        child.Rotate(db, angle, pivot);
      }
    }
  } else if (type_ == kDimObj) {
    // The text follows the line's angle by itself: only its place turns.
    line_.Rotate(angle, pivot);
    // Only the centre of the text's box is carried around the pivot. rotation_ stays as it was,
    // since the label takes its angle from the line.
    const PDTRect<double> box = text_.Bounds();
    const PDTPoint<double> moved = box.MidPt().Rotated(angle, pivot) - box.MidPt();
    text_.Offset(moved.h, moved.v);
  } else if (type_ == kTextObj) {
    const PDTRect<double> box = text_.Bounds();
    const PDTPoint<double> moved = box.MidPt().Rotated(angle, pivot) - box.MidPt();
    text_.Offset(moved.h, moved.v);
    rotation_ = NormalizedRotation(rotation_ + angle);
  } else {
    // The rectangle itself stays unrotated. Its centre is carried around the pivot and the turn is
    // added to rotation_, so its size never changes.
    const PDTPoint<double> moved = rect_.MidPt().Rotated(angle, pivot) - rect_.MidPt();
    rect_.Offset(moved.h, moved.v);
    rotation_ = NormalizedRotation(rotation_ + angle);
  }
  SetChanged();
}

void PDObject::Offset(PDDB* db, const PDTPoint<double>& delta) {
  Offset(db, delta.h, delta.v);
}

// Every geometry field is shifted whatever the kind, which needs no kind test. The polygon and
// children are shifted only where they were made.
void PDObject::Offset(PDDB* db, double dh, double dv) {
  line_.Offset(dh, dv);
  point_.Offset(dh, dv);
  rect_.Offset(dh, dv);
  if (const PDPolygonRef* polygon = polygon_.ifMade()) {
    for (PDTPoint<double>& p : (*polygon)->Points()) {
      p.Offset(dh, dv);
    }
  }
  if (PDObjectList* children = children_.ifMade()) {
    for (PDObject& child : *children) {
      child.Offset(db, dh, dv);
    }
  }
  text_.Offset(dh, dv);
  SetChanged();
}

PDColor kTrackingColor() {
  return PDColor(0.0, 0.45, 1.0);
}

// Gives the preview look: an opaque pen in the tracking colour, a solid pen pattern, no fill
// pattern and no shadow. Children get the same treatment recursively. The copy has its own serial
// and cloned polygon and children.
PDObject PDObject::CopyWithTrackingAttributes() const {
  PDObject copy(*this);
  copy.attributes_.penColor = kTrackingColor();
  copy.attributes_.penAlpha = 1.0;
  copy.attributes_.penPattern = kBlackPat();
  copy.attributes_.fillPattern = kNonePat();
  copy.attributes_.shadow.reset();
  if (PDObjectList* children = copy.children_.ifMade()) {
    for (PDObject& child : *children) {
      child = child.CopyWithTrackingAttributes();
    }
  }
  return copy;
}

// Each call reads or writes the referenced object directly and caches nothing.
PDTRect<double> PDRoundRectDataRef::UnRtRect() const {
  return object_->UnRtRect();
}
void PDRoundRectDataRef::SetUnRtRect(const PDTRect<double>& rect) {
  object_->SetUnRtRect(rect);
}
double PDRoundRectDataRef::CornerRad() const {
  return object_->OvalRad();
}
void PDRoundRectDataRef::SetCornerRad(double radius) {
  object_->SetOvalRad(radius);
}

// With fromCentre, a is the centre and b a corner, so 2a - b is the opposite corner. For example,
// a (10, 10) and b (15, 12) give start (5, 8).
void SetRectObj(PDObject& object, const PDTPoint<double>& a, const PDTPoint<double>& b,
                bool fromCentre) {
  const PDTPoint<double> start = fromCentre ? a * 2.0 - b : a;
  object.SetDataRect(PDTRect<double>(start, b));
}
