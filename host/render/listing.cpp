// The plain-text listing of drawing objects.
#include "host/render/listing.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <sstream>

namespace render {
namespace {

std::string point(const PDTPoint<double>& p) {
  return listingNumber(p.h) + "," + listingNumber(p.v);
}

std::string rect(const PDTRect<double>& r) {
  return listingNumber(r.left) + "," + listingNumber(r.top) + "," + listingNumber(r.right) + "," +
         listingNumber(r.bottom);
}

std::string degrees(double radians) {
  return listingNumber(radians * 180.0 / std::numbers::pi);
}

// Clamps to 0..1 and rounds: 0.5 gives lround(127.5) = 128, 1.2 gives 255, and NaN or infinity
// gives 0.
int component(double unit) {
  const double clamped = std::isfinite(unit) ? std::fmin(std::fmax(unit, 0.0), 1.0) : 0.0;
  return static_cast<int>(std::lround(clamped * 255.0));
}

std::string colour(const PDColor& c) {
  // Eight bytes hold "#rrggbb" and its terminator, since every component is within 0..255 and
  // prints as two hex digits.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", component(c.Red()), component(c.Green()),
                component(c.Blue()));
  return text;
}

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    // Only quotes, backslashes and newlines are escaped; every other byte passes through, so a"b
    // becomes "a\"b".
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out + "\"";
}

const char* kindName(int type) {
  switch (type) {
    case kLineObj:
      return "line";
    case kRectObj:
      return "rect";
    case kRect5Obj:
      return "rect5";
    case kRndRectObj:
      return "roundrect";
    case kArc7Obj:
      return "arc7";
    case kArcObj:
      return "arc";
    case kOvalObj:
      return "oval";
    case kRect10Obj:
      return "rect10";
    case kPolyObj:
      return "polygon";
    case kPoly12Obj:
      return "poly12";
    case kGroupObj:
      return "group";
    case kPoly18Obj:
      return "poly18";
    case kPointObj:
      return "point";
    case kPoly20Obj:
      return "poly20";
    case kContainerObj:
      return "container";
    case kDimObj:
      return "dim";
    case kTextObj:
      return "text";
    default:
      return "unknown";
  }
}

const char* alignName(int align) {
  switch (align) {
    // Any alignment value other than center or right is listed as left.
    case PDTextStyleRecord::kAlignCenter:
      return "center";
    case PDTextStyleRecord::kAlignRight:
      return "right";
    default:
      return "left";
  }
}

void writeGeometry(std::ostream& out, const PDObject& o) {
  const int type = o.ObjectType();
  const std::string rot = " rot=" + degrees(o.Rotation());
  // The first matching test wins, so round rectangles and arcs get their own fields ahead of the
  // general rectangle branch; a type that matches no test writes no geometry.
  if (type == kLineObj) {
    out << " a=" << point(o.Line().first) << " b=" << point(o.Line().second);
  } else if (type == kPointObj) {
    out << " at=" << point(o.DataPoint());
  } else if (o.IsContainer()) {
    out << " children=" << o.GroupList()->size();
  } else if (o.IsPolyKind()) {
    const PDPolygonRef polygon = o.PolygonRef();
    out << (o.Closed() ? " closed" : " open") << " points=" << polygon.size();
    for (const PDTPoint<double>& p : polygon->Points()) {
      out << ' ' << point(p);
    }
  } else if (type == kRndRectObj) {
    out << " rect=" << rect(o.UnRtRect()) << " radius=" << listingNumber(o.OvalRad()) << rot;
  } else if (o.IsArcKind()) {
    out << " rect=" << rect(o.UnRtRect()) << " start=" << degrees(o.StartAngle())
        << " sweep=" << degrees(o.ArcAngle()) << rot;
  } else if (o.IsRectKind()) {
    out << " rect=" << rect(o.UnRtRect()) << rot;
  } else if (type == kDimObj) {
    out << " a=" << point(o.Line().first) << " b=" << point(o.Line().second)
        << " flags=" << o.DimFlags() << " textrect=" << rect(o.DimTextRect())
        << " text=" << quoted(o.TextData().Text());
  } else if (type == kTextObj) {
    const PDText& text = o.TextData();
    const PDTextStyleRecord& style = text.TextStyle();
    out << " rect=" << rect(text.Bounds()) << rot << " size=" << listingNumber(style.FontSize())
        << " align=" << alignName(style.Align()) << " color=" << colour(style.FontColor())
        << " text=" << quoted(text.Text());
  }
}

std::string patterned(const PDPattern& pattern, const PDColor& c) {
  // A solid pattern prints its colour; the none and white patterns print their names.
  switch (pattern.kind()) {
    case PDPattern::Kind::kNone:
      return "none";
    case PDPattern::Kind::kWhite:
      return "white";
    case PDPattern::Kind::kSolid:
      break;
  }
  return colour(c);
}

void writeAttributes(std::ostream& out, const PDAttributeRec& a) {
  out << " pen=" << patterned(a.penPattern, a.penColor);
  // Pen opacity is colour alpha times pen alpha: 0.5 and 1 give alpha=0.5, and a product of
  // exactly 1 is left out.
  const double penOpacity = a.penColor.Alpha() * a.penAlpha;
  if (penOpacity != 1.0) {
    out << " alpha=" << listingNumber(penOpacity);
  }
  out << " width=" << listingNumber(a.penWidth);
  out << " fill=" << patterned(a.fillPattern, a.fillColor);
  // A white fill has no colour alpha, so only fillAlpha counts; when the fill is none, no
  // fillalpha is written at all.
  const double fillOpacity =
      (a.fillPattern.kind() == PDPattern::Kind::kSolid ? a.fillColor.Alpha() : 1.0) * a.fillAlpha;
  if (!a.fillPattern.IsNone() && fillOpacity != 1.0) {
    out << " fillalpha=" << listingNumber(fillOpacity);
  }
  if (a.dash != 0) {
    out << " dash=" << a.dash;
  }
  if (a.shadow) {
    const PDShadow& s = *a.shadow;
    out << " shadow=" << listingNumber(s.opacity) << ',' << listingNumber(s.offset.h) << ','
        << listingNumber(s.offset.v) << ',' << listingNumber(s.blur) << ',' << colour(s.color);
  }
}

void writeObjects(std::ostream& out, const PDObjectList& objects, int depth) {
  for (const PDObject& object : objects) {
    // Indentation is two spaces per depth level, and a container's children follow its own line
    // directly.
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << listingLine(object) << '\n';
    if (object.IsContainer()) {
      writeObjects(out, *object.GroupList(), depth + 1);
    }
  }
}

}  // namespace

std::string listingNumber(double value) {
  if (!std::isfinite(value)) {
    return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
  }
  char text[400];  // room for the widest finite double in fixed notation
  // %.6f rounds to six decimals before the zeros are trimmed: 2.5 prints "2.500000", which is
  // trimmed to "2.5", and 12 prints "12.000000", which becomes "12." and then "12".
  std::snprintf(text, sizeof text, "%.6f", value);
  std::string s = text;
  // Fixed notation always writes a decimal point here, so trimming stops at that point and never
  // reaches the integer digits.
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') {
    s.pop_back();
  }
  // A tiny negative value such as -1e-9 prints "-0.000000" and trims to "-0", so it is listed as
  // 0.
  return s == "-0" ? "0" : s;
}

std::string listingLine(const PDObject& object) {
  std::ostringstream out;
  // The line starts with the type number and then the kind name, for example "9 oval".
  out << object.ObjectType() << ' ' << kindName(object.ObjectType());
  writeGeometry(out, object);
  // Container lines carry no attribute fields, only their child count.
  if (!object.IsContainer()) {
    writeAttributes(out, object.Attributes());
  }
  return out.str();
}

void writeListing(std::ostream& out, const PDObjectList& objects) {
  writeObjects(out, objects, 0);
}

std::string listing(const PDObjectList& objects) {
  std::ostringstream out;
  writeListing(out, objects);
  return out.str();
}

}  // namespace render
