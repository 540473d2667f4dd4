// Script command that makes the active drawing: units, scale, zoom and canvas.
#include <cmath>
#include <optional>
#include <set>
#include <utility>

#include "host/app/command_registry.h"
#include "host/app/quoting.h"
#include "host/app/session.h"

namespace pdhost {
namespace {

// Each script word paired with its unit system. The words must stay in step with the list that
// unitSystem passes to choice: a word in that list but not here would fall through to millimetres.
const std::pair<const char*, PDUnitSystem> kUnitWords[] = {
    {"mm", PDUnitSystem::kMillimetres},  {"cm", PDUnitSystem::kCentimetres},
    {"m", PDUnitSystem::kMetres},        {"in", PDUnitSystem::kInches},
    {"ftin", PDUnitSystem::kFeetInches},
};

// Reads argument i as one of the five unit words and returns the matching system from kUnitWords.
// For example, "ftin" gives kFeetInches.
PDUnitSystem unitSystem(const Arguments& args, size_t i) {
  const std::string& word = args.choice(i, {"mm", "cm", "m", "in", "ftin"});
  for (const auto& [name, system] : kUnitWords) {
    if (word == name) {
      return system;
    }
  }
  // Reached only if choice returns a word that kUnitWords lacks.
  return PDUnitSystem::kMillimetres;
}

double positive(const Arguments& args, size_t i) {
  const double value = args.number(i);
  // Written as !(value > 0) rather than value <= 0 so that NaN is rejected too, because every
  // comparison with NaN is false.
  if (!(value > 0)) {
    throw ScriptError(quotedInput(args.word(i)) + " must be greater than 0");
  }
  return value;
}

// Arguments i to i+3 are read in the order left, top, right, bottom, the order the help text
// gives.
PDTRect<double> canvas(const Arguments& args, size_t i) {
  const PDTRect<double> rect(args.number(i), args.number(i + 1), args.number(i + 2),
                             args.number(i + 3));
  // The message tells the user what a non-empty rectangle needs: right beyond left and bottom
  // beyond top.
  if (rect.IsEmpty()) {
    throw ScriptError("a canvas needs right > left and bottom > top");
  }
  // Each edge is finite, but their distance may not be: no page can be that size.
  if (!std::isfinite(rect.Width()) || !std::isfinite(rect.Height())) {
    // For example, left -1e308 and right 1e308 are both finite, but their difference, 2e308, is
    // beyond the largest double and becomes infinity.
    throw ScriptError("a canvas must have a finite width and height");
  }
  return rect;
}

// The grid of argument i: the major division as a real length in the drawing's units ("1 m",
// "1000"), then the number of steps within it.
std::pair<double, int> grid(const Arguments& args, size_t i, PDUnitSystem system) {
  // The record is built from the unit system alone, not from the drawing's scale, so "scale 50"
  // does not change the grid's length. A word that does not parse gives no value and is rejected
  // below.
  const std::optional<double> major =
      StringToUnits(PDUnitRecord(system), args.word(i));  // at scale 1: a real length
  // Also rejects a NaN length, for the same reason as in positive.
  if (!major || !(*major > 0)) {
    throw ScriptError("\"" + args.word(i) + "\" is not a length greater than 0");
  }
  const long divisions = args.integer(i + 1);
  // The range is checked on the long before narrowing, so the cast to int below cannot lose
  // digits.
  if (divisions < 1 || divisions > 1000) {
    throw ScriptError("a grid has 1 to 1000 divisions, not " + args.word(i + 1));
  }
  return {*major, static_cast<int>(divisions)};
}

// Parses key and value groups in any order, each key at most once. It builds the unit record, zoom
// and canvas first, and makes the new drawing only after every argument has passed. So any
// ScriptError leaves the session's current drawing as it was.
void makeDrawing(Session& session, const Arguments& args) {
  PDUnitRecord units;
  double zoom = 1.0;
  std::optional<PDTRect<double>> canvasRect;
  std::optional<size_t> gridAt;
  std::set<std::string> seen;
  // i moves by each group's size: 2 for units, scale and zoom, 3 for grid, 5 for canvas. For
  // example, "units m scale 50" reads keys at 0 and 2 and ends at 4.
  for (size_t i = 0; i < args.size();) {
    const std::string& key = args.choice(i, {"units", "scale", "zoom", "canvas", "grid"});
    // set::insert reports false in its second member when the key is already there, so "zoom 2
    // zoom 3" fails at the second zoom.
    if (!seen.insert(key).second) {
      throw ScriptError(quotedInput(key) + " given twice");
    }
    if (key == "units") {
      units.SetSystem(unitSystem(args, i + 1));
      i += 2;
    } else if (key == "scale") {
      units.SetScale(positive(args, i + 1));
      i += 2;
    } else if (key == "zoom") {
      zoom = positive(args, i + 1);
      i += 2;
    } else if (key == "grid") {
      // The value read here is discarded; grid reads both of the group's words after the loop.
      args.word(i + 2);
      gridAt = i + 1;  // read once the unit system is known
      i += 3;
    } else {
      // The only key left is canvas, followed by its four numbers.
      canvasRect = canvas(args, i + 1);
      i += 5;
    }
  }
  // Deferred until after the loop so that units given later still apply. For example, in "grid 1
  // 10 units m" the "1" is parsed in metres.
  if (gridAt) {
    const auto [major, divisions] = grid(args, *gridAt, units.System());
    units.SetGridSize(major, divisions);
  }
  // The drawing is told whether a canvas was given; the help text says pictures then show the
  // canvas instead of what is drawn plus a margin.
  PDDB& db = session.newDrawing(canvasRect.has_value());
  db.SetEffectiveUnits(units);
  db.SetZoom(zoom);
  if (canvasRect) {
    db.SetCanvasRect(*canvasRect);
  }
}

void snap(Session& session, const Arguments& args) {
  args.expectCount(1);
  // Exactly one word, and it must be on or off; anything else is left to choice.
  const bool on = args.choice(0, {"on", "off"}) == "on";
  session.drawing().SetGridSnap(on);
}

const CommandRegistration drawingCommand{{
    "drawing",
    "drawing [units mm|cm|m|in|ftin] [scale N] [zoom Z] [canvas L T R B] [grid MAJOR DIVISIONS]",
    "Makes a new drawing the active one (default: millimetres, scale 1, zoom 1, the unit "
    "system's own grid). Scale 50 is 1:50. The canvas is given as left top right bottom in "
    "drawing units; when it is given, pictures of the drawing show the canvas, otherwise what is "
    "drawn plus a margin. The grid's major division is a real length in the drawing's units "
    "(\"1 m\", \"1000\"), divided into DIVISIONS grid steps.",
    makeDrawing,
}};

const CommandRegistration snapCommand{{
    "snap",
    "snap on|off",
    "Switches the active drawing's snapping to the grid on or off (off when a drawing is made).",
    snap,
}};

}  // namespace
}  // namespace pdhost
