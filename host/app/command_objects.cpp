// Script commands for objects the host places itself (walls of a plan, labels of a demo).
#include "host/app/command_registry.h"
#include "host/app/script_values.h"
#include "host/app/session.h"

namespace pdhost {
namespace {

// What the host's own objects start with: a black pen of width 1 and no fill.
PDAttributeRec styled(const Arguments& args, size_t firstStyleWord) {
  PDAttributeRec attributes;
  styleArguments(args, firstStyleWord, attributes);
  return attributes;
}

void placeLine(Session& session, const Arguments& args) {
  args.expectCount(4, static_cast<size_t>(-1));
  PDObject line(kLineObj);
  line.SetLinePts(pointArgument(args, 0), pointArgument(args, 2));
  line.SetAttributes(styled(args, 4));
  session.drawing().AddObject(line);
}

void placeRect(Session& session, const Arguments& args) {
  args.expectCount(4, static_cast<size_t>(-1));
  PDObject rect(kRectObj);
  rect.SetDataRect(PDTRect<double>(pointArgument(args, 0), pointArgument(args, 2)));
  rect.SetAttributes(styled(args, 4));
  session.drawing().AddObject(rect);
}

void placeText(Session& session, const Arguments& args) {
  args.expectCount(3, static_cast<size_t>(-1));
  const PDTPoint<double> at = pointArgument(args, 0);
  size_t styleStart = 3;
  PDTextStyleRecord style;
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
  data.SetText(args.word(2));
  data.SetTextStyle(style, -1);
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

const CommandRegistration textCommand{{
    "text",
    "text x y TEXT [size S] [fill RRGGBB|white|none]",
    "Adds a text object (black, size 12 unless given) whose top-left corner is the point.",
    placeText,
}};

}  // namespace
}  // namespace pdhost
