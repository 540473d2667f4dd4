// Draws Brevand's 63 cursor images from one table: a crosshair at the hot spot beside a small
// outline of the shape, with a dot at the point of the shape that lands on the click.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "brevand/cursor/cursor_table.h"
#include "pdf_art.h"

namespace {

constexpr double kPage = 16.0;  // the cursor image's page, in points
constexpr double kShapeWidth = 1.0;
constexpr double kCrossWidth = 0.75;
constexpr double kDotRadius = 1.1;
constexpr double kPi = std::numbers::pi;
constexpr double kNone = -1.0;  // no spoke

enum class Shape {
  PlanBase,       // the plan base line: the next drag sets it
  ElevationBase,  // the elevation base line: the next drag sets it
  Drop,           // Option: the base-line markers are dropped into the drawing
  HorizontalPair,
  VerticalPair,
  Rectangle,
  HexagonFlat,    // sides at top and bottom, vertices left and right
  HexagonPointy,  // vertices at top and bottom
  Circle,
  ArcUp,  // the upper half of a circle, its chord below
  ArcDown,
  SectorUp,
  SectorDown,
  QuarterUpRight,
  QuarterUpLeft,
  QuarterDownLeft,
  QuarterDownRight,
};

struct CursorArt {
  const char* name;
  Shape shape;
  double u, v;            // the anchor in the shape's unit square
  double spokeU, spokeV;  // where a line from the anchor points to, for centre anchors
};

// The plug-in's own cursor table gives each image's hot spot, so the crosshair drawn here and the
// hot spot the cursor is made with cannot drift apart.
struct CursorEntry {
  const char* image;
  double hotX, hotY;
};
constexpr CursorEntry kCursorTable[] = {
#define PD_CURSOR_ENTRY(method, Image, hotX, hotY) {#Image, hotX, hotY},
    BREVAND_CURSORS(PD_CURSOR_ENTRY)
#undef PD_CURSOR_ENTRY
};

// Points of the flat hexagon: its height is sqrt(3)/2 of its width, centred in the square.
constexpr double kHexTop = 0.067;
constexpr double kHexBottom = 0.933;

// In the order of Brevand's cursor methods; names are the image resource names.
const std::vector<CursorArt> kCursors = {
    {"PiantaCursor", Shape::PlanBase, kNone, kNone, kNone, kNone},
    {"ProspettoCursor", Shape::ElevationBase, kNone, kNone, kNone, kNone},
    {"DumpCursor", Shape::Drop, kNone, kNone, kNone, kNone},
    {"BottomCursor", Shape::HorizontalPair, 0.5, 0.8, kNone, kNone},
    {"MiddleCursor", Shape::HorizontalPair, 0.5, 0.5, kNone, kNone},
    {"TopCursor", Shape::HorizontalPair, 0.5, 0.2, kNone, kNone},
    {"LeftCursor", Shape::VerticalPair, 0.2, 0.5, kNone, kNone},
    {"CenterCursor", Shape::VerticalPair, 0.5, 0.5, kNone, kNone},
    {"RightCursor", Shape::VerticalPair, 0.8, 0.5, kNone, kNone},
    {"RectBottomCenterCursor", Shape::Rectangle, 0.5, 0.85, kNone, kNone},
    {"RectBottomLeftCursor", Shape::Rectangle, 0.0, 0.85, kNone, kNone},
    {"RectBottomRightCursor", Shape::Rectangle, 1.0, 0.85, kNone, kNone},
    {"RectMiddleCenterCursor", Shape::Rectangle, 0.5, 0.5, kNone, kNone},
    {"RectMiddleLeftCursor", Shape::Rectangle, 0.0, 0.5, kNone, kNone},
    {"RectMiddleRightCursor", Shape::Rectangle, 1.0, 0.5, kNone, kNone},
    {"RectTopCenterCursor", Shape::Rectangle, 0.5, 0.15, kNone, kNone},
    {"RectTopLeftCursor", Shape::Rectangle, 0.0, 0.15, kNone, kNone},
    {"RectTopRightCursor", Shape::Rectangle, 1.0, 0.15, kNone, kNone},
    {"PolyRegCentroBottomLato", Shape::HexagonFlat, 0.5, 0.5, 0.5, kHexBottom},
    {"PolyRegCentroTopLato", Shape::HexagonFlat, 0.5, 0.5, 0.5, kHexTop},
    {"PolyRegCentroVertexDX", Shape::HexagonFlat, 0.5, 0.5, 1.0, 0.5},
    {"PolyRegCentroVertexSX", Shape::HexagonFlat, 0.5, 0.5, 0.0, 0.5},
    {"PolyRegBottomLato", Shape::HexagonFlat, 0.5, kHexBottom, kNone, kNone},
    {"PolyRegBottomVertex1", Shape::HexagonPointy, 0.5, 1.0, kNone, kNone},
    {"PolyRegTopLato", Shape::HexagonFlat, 0.5, kHexTop, kNone, kNone},
    {"PolyRegTopVertex1", Shape::HexagonPointy, 0.5, 0.0, kNone, kNone},
    {"PolyRegBottomVertex2SX", Shape::HexagonFlat, 0.25, kHexBottom, kNone, kNone},
    {"PolyRegBottomVertex2DX", Shape::HexagonFlat, 0.75, kHexBottom, kNone, kNone},
    {"PolyRegTopVertex2SX", Shape::HexagonFlat, 0.25, kHexTop, kNone, kNone},
    {"PolyRegTopVertex2DX", Shape::HexagonFlat, 0.75, kHexTop, kNone, kNone},
    {"CerchioBottomCursor", Shape::Circle, 0.5, 1.0, kNone, kNone},
    {"CerchioCenterCursor", Shape::Circle, 0.5, 0.5, kNone, kNone},
    {"CerchioTopCursor", Shape::Circle, 0.5, 0.0, kNone, kNone},
    {"CerchioLeftCursor", Shape::Circle, 0.0, 0.5, kNone, kNone},
    {"CerchioRightCursor", Shape::Circle, 1.0, 0.5, kNone, kNone},
    {"ArcoUpBottomCursor", Shape::ArcUp, 0.5, 0.75, kNone, kNone},
    {"ArcoUpTopCursor", Shape::ArcUp, 0.5, 0.25, kNone, kNone},
    {"ArcoDwTopCursor", Shape::ArcDown, 0.5, 0.25, kNone, kNone},
    {"ArcoDwBottomCursor", Shape::ArcDown, 0.5, 0.75, kNone, kNone},
    {"ArcoFUpBottomLeftCursor", Shape::ArcUp, 0.0, 0.75, kNone, kNone},
    {"ArcoFUpBottomCenterCursor", Shape::ArcUp, 0.5, 0.75, kNone, kNone},
    {"ArcoFUpBottomRightCursor", Shape::ArcUp, 1.0, 0.75, kNone, kNone},
    {"ArcoFUpTopCursor", Shape::ArcUp, 0.5, 0.25, kNone, kNone},
    {"ArcoFDwTopLeftCursor", Shape::ArcDown, 0.0, 0.25, kNone, kNone},
    {"ArcoFDwTopCenterCursor", Shape::ArcDown, 0.5, 0.25, kNone, kNone},
    {"ArcoFDwTopRightCursor", Shape::ArcDown, 1.0, 0.25, kNone, kNone},
    {"ArcoFDwBottomCursor", Shape::ArcDown, 0.5, 0.75, kNone, kNone},
    {"SettoreUpBottomCursor", Shape::SectorUp, 0.5, 0.75, kNone, kNone},
    {"SettoreUpTopCursor", Shape::SectorUp, 0.5, 0.25, kNone, kNone},
    {"SettoreDwTopCursor", Shape::SectorDown, 0.5, 0.25, kNone, kNone},
    {"SettoreDwBottomCursor", Shape::SectorDown, 0.5, 0.75, kNone, kNone},
    {"SettoreFissoCentro1Cursor", Shape::QuarterUpRight, 0.0, 1.0, kNone, kNone},
    {"SettoreFissoCentro2Cursor", Shape::QuarterUpLeft, 1.0, 1.0, kNone, kNone},
    {"SettoreFissoCentro3Cursor", Shape::QuarterDownLeft, 1.0, 0.0, kNone, kNone},
    {"SettoreFissoCentro4Cursor", Shape::QuarterDownRight, 0.0, 0.0, kNone, kNone},
    {"SettoreFissoEstremo1Cursor", Shape::QuarterUpRight, 0.0, 0.0, kNone, kNone},
    {"SettoreFissoEstremo2Cursor", Shape::QuarterUpRight, 1.0, 1.0, kNone, kNone},
    {"SettoreFissoEstremo3Cursor", Shape::QuarterUpLeft, 0.0, 1.0, kNone, kNone},
    {"SettoreFissoEstremo4Cursor", Shape::QuarterUpLeft, 1.0, 0.0, kNone, kNone},
    {"SettoreFissoEstremo5Cursor", Shape::QuarterDownLeft, 1.0, 1.0, kNone, kNone},
    {"SettoreFissoEstremo6Cursor", Shape::QuarterDownLeft, 0.0, 0.0, kNone, kNone},
    {"SettoreFissoEstremo7Cursor", Shape::QuarterDownRight, 1.0, 0.0, kNone, kNone},
    {"SettoreFissoEstremo8Cursor", Shape::QuarterDownRight, 0.0, 1.0, kNone, kNone},
};

// The shapes sit above and right of the crosshair, clear of its arms.
constexpr art::Box kShapeBox{7.6, 1.2, 7.2};

void polygon(cairo_t* cr, const art::Box& box, const std::vector<std::pair<double, double>>& pts) {
  cairo_move_to(cr, box.x(pts.front().first), box.y(pts.front().second));
  for (const auto& [u, v] : pts) {
    cairo_line_to(cr, box.x(u), box.y(v));
  }
  cairo_close_path(cr);
}

// An arc of the circle centred at (cu, cv) of radius r (unit square measures), from angle a1 to
// a2 clockwise on the page; as a sector it runs in from and back to the centre.
void arc(cairo_t* cr, const art::Box& box, double cu, double cv, double r, double a1, double a2,
         bool sector) {
  if (sector) {
    cairo_move_to(cr, box.x(cu), box.y(cv));
  } else {
    cairo_new_sub_path(cr);
  }
  cairo_arc(cr, box.x(cu), box.y(cv), r * box.size, a1, a2);
  if (sector) {
    cairo_close_path(cr);
  }
}

void outline(cairo_t* cr, Shape shape, const art::Box& b) {
  switch (shape) {
    case Shape::HorizontalPair:
      art::line(cr, b.x(0), b.y(0.2), b.x(1), b.y(0.2), kShapeWidth);
      art::line(cr, b.x(0), b.y(0.8), b.x(1), b.y(0.8), kShapeWidth);
      return;
    case Shape::VerticalPair:
      art::line(cr, b.x(0.2), b.y(0), b.x(0.2), b.y(1), kShapeWidth);
      art::line(cr, b.x(0.8), b.y(0), b.x(0.8), b.y(1), kShapeWidth);
      return;
    case Shape::Rectangle:
      polygon(cr, b, {{0, 0.15}, {1, 0.15}, {1, 0.85}, {0, 0.85}});
      break;
    case Shape::HexagonFlat:
      polygon(cr, b,
              {{0, 0.5},
               {0.25, kHexTop},
               {0.75, kHexTop},
               {1, 0.5},
               {0.75, kHexBottom},
               {0.25, kHexBottom}});
      break;
    case Shape::HexagonPointy:
      polygon(cr, b,
              {{0.5, 0},
               {kHexBottom, 0.25},
               {kHexBottom, 0.75},
               {0.5, 1},
               {kHexTop, 0.75},
               {kHexTop, 0.25}});
      break;
    case Shape::Circle:
      arc(cr, b, 0.5, 0.5, 0.5, 0, 2 * kPi, false);
      break;
    case Shape::ArcUp:
      arc(cr, b, 0.5, 0.75, 0.5, kPi, 2 * kPi, false);
      break;
    case Shape::ArcDown:
      arc(cr, b, 0.5, 0.25, 0.5, 0, kPi, false);
      break;
    case Shape::SectorUp:
      arc(cr, b, 0.5, 0.75, 0.5, kPi, 2 * kPi, true);
      break;
    case Shape::SectorDown:
      arc(cr, b, 0.5, 0.25, 0.5, 0, kPi, true);
      break;
    case Shape::QuarterUpRight:
      arc(cr, b, 0, 1, 1, 1.5 * kPi, 2 * kPi, true);
      break;
    case Shape::QuarterUpLeft:
      arc(cr, b, 1, 1, 1, kPi, 1.5 * kPi, true);
      break;
    case Shape::QuarterDownLeft:
      arc(cr, b, 1, 0, 1, 0.5 * kPi, kPi, true);
      break;
    case Shape::QuarterDownRight:
      arc(cr, b, 0, 0, 1, 0, 0.5 * kPi, true);
      break;
    case Shape::PlanBase:
    case Shape::ElevationBase:
    case Shape::Drop:
      return;
  }
  art::stroke(cr, kShapeWidth);
}

// The origins tool's three cursors: a base line along the foot of the image, and above it a
// floor plan, a house front, or an arrow dropping onto the line.
void baseLineGlyph(cairo_t* cr, Shape shape) {
  art::line(cr, 1.0, 14.5, 15.0, 14.5, kShapeWidth);
  art::line(cr, 1.0, 13.0, 1.0, 14.5, kShapeWidth);
  art::line(cr, 15.0, 13.0, 15.0, 14.5, kShapeWidth);
  const art::Box corner{11.5, 0.5, 4.0};
  if (shape == Shape::PlanBase) {
    polygon(cr, corner, {{0, 0}, {1, 0}, {1, 1}, {0.5, 1}, {0.5, 0.6}, {0, 0.6}});
  } else if (shape == Shape::ElevationBase) {
    polygon(cr, corner, {{0, 0.45}, {0.5, 0}, {1, 0.45}, {1, 1}, {0, 1}});
  } else {
    const art::Box arrow{0.5, 0.5, 5.0};
    art::line(cr, arrow.x(0.5), arrow.y(0), arrow.x(0.5), arrow.y(1), kShapeWidth);
    polygon(cr, arrow, {{0.2, 0.7}, {0.5, 1}, {0.8, 0.7}});
  }
  art::stroke(cr, kShapeWidth);
}

const CursorEntry* tableEntry(const char* image) {
  for (const CursorEntry& entry : kCursorTable) {
    if (std::strcmp(entry.image, image) == 0) {
      return &entry;
    }
  }
  return nullptr;
}

// True when the drawings and the plug-in's table name the same images in the same order; else
// says which position differs, so that a cursor added to one and not the other stops the build.
bool matchesCursorTable() {
  if (kCursors.size() != std::size(kCursorTable)) {
    std::fprintf(stderr, "brevand_cursors: %zu drawings for %zu cursors\n", kCursors.size(),
                 std::size(kCursorTable));
    return false;
  }
  for (std::size_t i = 0; i < kCursors.size(); ++i) {
    if (std::strcmp(kCursors[i].name, kCursorTable[i].image) != 0) {
      std::fprintf(stderr, "brevand_cursors: position %zu draws %s, the table holds %s\n", i,
                   kCursors[i].name, kCursorTable[i].image);
      return false;
    }
  }
  return true;
}

bool drawCursor(const CursorArt& cursor, const std::filesystem::path& folder) {
  const CursorEntry* entry = tableEntry(cursor.name);
  if (entry == nullptr) {
    return false;
  }
  art::PdfPage page((folder / (std::string(cursor.name) + ".pdf")).string(), kPage, kPage);
  cairo_t* cr = page.context();
  art::crosshair(cr, entry->hotX, entry->hotY, 2.5, kCrossWidth);
  if (cursor.u == kNone) {
    baseLineGlyph(cr, cursor.shape);
    return page.finish();
  }
  outline(cr, cursor.shape, kShapeBox);
  if (cursor.spokeU != kNone) {
    art::line(cr, kShapeBox.x(cursor.u), kShapeBox.y(cursor.v), kShapeBox.x(cursor.spokeU),
              kShapeBox.y(cursor.spokeV), kCrossWidth);
  }
  art::dot(cr, kShapeBox.x(cursor.u), kShapeBox.y(cursor.v), kDotRadius);
  return page.finish();
}

}  // namespace

// Usage: pd_gen_brevand_cursors FOLDER STAMP (see art::drawEachRow).
int main(int argc, char** argv) {
  if (!matchesCursorTable()) {
    return 1;
  }
  return art::drawEachRow(argc, argv, kCursors, drawCursor, "cursor images");
}
