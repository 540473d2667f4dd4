// Script command that makes the active drawing: units, scale, zoom and canvas.
#include <cmath>
#include <set>

#include "host/app/command_registry.h"
#include "host/app/session.h"

namespace pdhost {
namespace {

const std::pair<const char*, PDUnitSystem> kUnitWords[] = {
    {"mm", PDUnitSystem::kMillimetres},  {"cm", PDUnitSystem::kCentimetres},
    {"m", PDUnitSystem::kMetres},        {"in", PDUnitSystem::kInches},
    {"ftin", PDUnitSystem::kFeetInches},
};

PDUnitSystem unitSystem(const Arguments& args, size_t i) {
  const std::string& word = args.choice(i, {"mm", "cm", "m", "in", "ftin"});
  for (const auto& [name, system] : kUnitWords) {
    if (word == name) {
      return system;
    }
  }
  return PDUnitSystem::kMillimetres;
}

double positive(const Arguments& args, size_t i) {
  const double value = args.number(i);
  if (!(value > 0)) {
    throw ScriptError("\"" + args.word(i) + "\" must be greater than 0");
  }
  return value;
}

PDTRect<double> canvas(const Arguments& args, size_t i) {
  const PDTRect<double> rect(args.number(i), args.number(i + 1), args.number(i + 2),
                             args.number(i + 3));
  if (rect.IsEmpty()) {
    throw ScriptError("a canvas needs right > left and bottom > top");
  }
  // Each edge is finite, but their distance may not be: no page can be that size.
  if (!std::isfinite(rect.Width()) || !std::isfinite(rect.Height())) {
    throw ScriptError("a canvas must have a finite width and height");
  }
  return rect;
}

void makeDrawing(Session& session, const Arguments& args) {
  PDUnitRecord units;
  double zoom = 1.0;
  std::optional<PDTRect<double>> canvasRect;
  std::set<std::string> seen;
  for (size_t i = 0; i < args.size();) {
    const std::string& key = args.choice(i, {"units", "scale", "zoom", "canvas"});
    if (!seen.insert(key).second) {
      throw ScriptError("\"" + key + "\" given twice");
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
    } else {
      canvasRect = canvas(args, i + 1);
      i += 5;
    }
  }
  PDDB& db = session.newDrawing(canvasRect.has_value());
  db.SetEffectiveUnits(units);
  db.SetZoom(zoom);
  if (canvasRect) {
    db.SetCanvasRect(*canvasRect);
  }
}

const CommandRegistration drawingCommand{{
    "drawing",
    "drawing [units mm|cm|m|in|ftin] [scale N] [zoom Z] [canvas L T R B]",
    "Makes a new drawing the active one (default: millimetres, scale 1, zoom 1). Scale 50 is "
    "1:50. The canvas is given as left top right bottom in drawing units; when it is given, "
    "pictures of the drawing show the canvas, otherwise what is drawn plus a margin.",
    makeDrawing,
}};

}  // namespace
}  // namespace pdhost
