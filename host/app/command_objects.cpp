// Script commands for objects the host places itself (walls of a plan, labels of a demo).
#include <numbers>

#include "host/app/command_registry.h"
#include "host/app/script_values.h"
#include "host/app/session.h"
#include "host/sdk/dimension.h"

namespace pdhost {
namespace {

// What the host's own objects start with: a black pen of width 1 and no fill.
PDAttributeRec styled(const Arguments& args, size_t firstStyleWord) {
  // styleArguments reads the optional style words from firstStyleWord on and fills the record that
  // starts with the defaults the comment above gives.
  PDAttributeRec attributes;
  styleArguments(args, firstStyleWord, attributes);
  return attributes;
}

void placeLine(Session& session, const Arguments& args) {
  // Casting -1 gives the largest size_t, so there is no upper bound on the count. Words after the
  // four coordinates are style words.
  args.expectCount(4, static_cast<size_t>(-1));
  PDObject line(kLineObj);
  // The two end points are arguments 0,1 and 2,3.
  line.SetLinePts(pointArgument(args, 0), pointArgument(args, 2));
  line.SetAttributes(styled(args, 4));
  session.drawing().AddObject(line);
}

void placeRect(Session& session, const Arguments& args) {
  args.expectCount(4, static_cast<size_t>(-1));
  PDObject rect(kRectObj);
  // The two points are opposite corners; the help text promises a rectangle from any such pair.
  rect.SetDataRect(PDTRect<double>(pointArgument(args, 0), pointArgument(args, 2)));
  rect.SetAttributes(styled(args, 4));
  session.drawing().AddObject(rect);
}

// A rectangle kind between the corners of arguments 0 to 3.
PDObject boxed(int type, const Arguments& args) {
  // Shared by rrect, oval and arc, which differ only in type and in what follows the four corner
  // numbers.
  PDObject object(type);
  object.SetDataRect(PDTRect<double>(pointArgument(args, 0), pointArgument(args, 2)));
  return object;
}

void placeRoundRect(Session& session, const Arguments& args) {
  args.expectCount(5, static_cast<size_t>(-1));
  PDObject rect = boxed(kRndRectObj, args);
  // The radius is the fifth number, in drawing units. Zero passes the check below.
  const double radius = args.number(4);
  if (radius < 0) {
    throw ScriptError("a corner radius must not be negative");
  }
  rect.SetOvalRad(radius);
  rect.SetAttributes(styled(args, 5));
  session.drawing().AddObject(rect);
}

void placeOval(Session& session, const Arguments& args) {
  args.expectCount(4, static_cast<size_t>(-1));
  PDObject oval = boxed(kOvalObj, args);
  oval.SetAttributes(styled(args, 4));
  session.drawing().AddObject(oval);
}

void placeArc(Session& session, const Arguments& args) {
  args.expectCount(6, static_cast<size_t>(-1));
  PDObject arc = boxed(kArcObj, args);
  // Radians per degree, so a START of 90 becomes 90 × π/180 = π/2.
  const double degrees = std::numbers::pi / 180;
  arc.SetStartAngle(args.number(4) * degrees);
  arc.SetArcAngle(args.number(5) * degrees);
  arc.SetAttributes(styled(args, 6));
  session.drawing().AddObject(arc);
}

void placePolygon(Session& session, const Arguments& args) {
  size_t numbers = 0;
  // Counts the leading words that parse as numbers and stops at the first that does not, such as
  // "closed" or "width".
  while (numbers < args.size() && parseNumber(args.word(numbers))) {
    ++numbers;
  }
  // At least two points and no odd coordinate left over. For example, "poly 0 0 10" has 3 numbers
  // and fails, while "poly 0 0 10 0" has 4 and passes.
  if (numbers < 4 || numbers % 2 != 0) {
    throw ScriptError("a polygon needs at least two points, each as x y (" +
                      std::to_string(numbers) + " numbers given)");
  }
  PDObject poly(kPolyObj);
  PDPolygonRef points;
  // Each step of 2 takes words i and i+1 as one point.
  for (size_t i = 0; i < numbers; i += 2) {
    points.Append(pointArgument(args, i));
  }
  poly.SetPolygonRef(points);
  size_t styleStart = numbers;
  // "closed" is recognised only right after the numbers; style words come after it.
  if (styleStart < args.size() && args.word(styleStart) == "closed") {
    poly.SetClosed(true);
    ++styleStart;
  }
  poly.SetAttributes(styled(args, styleStart));
  session.drawing().AddObject(poly);
}

void placeDimension(Session& session, const Arguments& args) {
  args.expectCount(4, static_cast<size_t>(-1));
  size_t styleStart = 4;
  unsigned flags = 0;
  // "upright" is recognised only as the fifth word, before any style words.
  if (args.size() > styleStart && args.word(styleStart) == "upright") {
    flags |= kDimTextHorizontal;
    ++styleStart;
  }
  PDDB& db = session.drawing();
  // Built with the drawing's own units, so the length shown as text is written in the drawing's
  // unit system.
  PDObject dim = PDMakeDimension(PDTLine<double>(pointArgument(args, 0), pointArgument(args, 2)),
                                 db.EffectiveUnits(), flags);
  dim.SetAttributes(styled(args, styleStart));
  db.AddObject(dim);
}

void placeText(Session& session, const Arguments& args) {
  args.expectCount(3, static_cast<size_t>(-1));
  const PDTPoint<double> at = pointArgument(args, 0);
  size_t styleStart = 3;
  PDTextStyleRecord style;
  // "size" is taken as the text size only when a fifth word follows it. "text 0 0 hi size" alone
  // leaves "size" to the style words.
  if (args.size() > 4 && args.word(3) == "size") {
    const double size = args.number(4);
    if (!(size > 0)) {
      throw ScriptError("a text size must be greater than 0");
    }
    style.SetFontSize(size);
    styleStart = 5;
  }
  PDAttributeRec attributes = styled(args, styleStart);
  PDObject text(kTextObj);
  text.SetAttributes(attributes);
  PDText& data = text.TextData();
  // Argument 2 is the text itself, after the point's two numbers.
  data.SetText(args.word(2));
  data.SetTextStyle(style, -1);
  // The box's top-left corner is the given point, as the help text promises. RecalcBounds is
  // called only after the text and style are set.
  data.SetBounds(PDTRect<double>(at.h, at.v, at.h + 1, at.v + 1), /*autoSize=*/true);
  data.RecalcBounds();
  session.drawing().AddObject(text);
}

const CommandRegistration lineCommand{{
    "line",
    "line x1 y1 x2 y2 [width W] [pen RRGGBB|none]",
    "Adds a line object between the two points to the drawing.",
    placeLine,
}};

const CommandRegistration rectCommand{{
    "rect",
    "rect x1 y1 x2 y2 [width W] [pen RRGGBB|none] [fill RRGGBB|white|none]",
    "Adds a rectangle object with the two points as opposite corners to the drawing.",
    placeRect,
}};

const CommandRegistration rrectCommand{{
    "rrect",
    "rrect x1 y1 x2 y2 RADIUS [width W] [pen RRGGBB|none] [fill RRGGBB|white|none]",
    "Adds a rounded rectangle with the two points as opposite corners and that corner radius "
    "(drawing units) to the drawing.",
    placeRoundRect,
}};

const CommandRegistration ovalCommand{{
    "oval",
    "oval x1 y1 x2 y2 [width W] [pen RRGGBB|none] [fill RRGGBB|white|none]",
    "Adds an oval inscribed in the rectangle of the two corners to the drawing.",
    placeOval,
}};

const CommandRegistration arcCommand{{
    "arc",
    "arc x1 y1 x2 y2 START SWEEP [width W] [pen RRGGBB|none] [fill RRGGBB|white|none]",
    "Adds an arc of the oval in the rectangle of the two corners: START and SWEEP in degrees, 0 "
    "at twelve o'clock, clockwise on screen (a negative sweep runs anticlockwise).",
    placeArc,
}};

const CommandRegistration polyCommand{{
    "poly",
    "poly x y x y ... [closed] [width W] [pen RRGGBB|none] [fill RRGGBB|white|none]",
    "Adds a polygon through the points (at least two) to the drawing; closed joins the last "
    "point to the first.",
    placePolygon,
}};

const CommandRegistration dimCommand{{
    "dim",
    "dim x1 y1 x2 y2 [upright] [width W] [pen RRGGBB|none]",
    "Adds a dimension measuring the line between the two points: the line, and its length in "
    "the drawing's units as text above its middle, along the line (upright: always level).",
    placeDimension,
}};

const CommandRegistration textCommand{{
    "text",
    "text x y TEXT [size S] [fill RRGGBB|white|none]",
    "Adds a text object (black, size 12 unless given) whose top-left corner is the point.",
    placeText,
}};

}  // namespace
}  // namespace pdhost
