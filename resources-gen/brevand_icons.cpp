// Draws Brevand's 32 tool icons from one table: the tool's shape in plain line art, marked with
// how its size is given (a diameter, a radius, or a dimension line for a fixed size).
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "pdf_art.h"

namespace {

constexpr double kPage = 24.0;  // the icon's page, in points
constexpr double kWidth = 1.25;
constexpr double kThin = 0.75;
constexpr double kDot = 1.2;
constexpr double kPi = std::numbers::pi;

// Every icon's resource name: this prefix, " - ", then the tool's own words.
constexpr const char* kPrefix = "Brevand";

enum class Kind {
  Origins,
  Point,
  HorizontalLine,
  VerticalLine,
  SlantLine,
  SlopeLine,
  HorizontalParallels,
  VerticalParallels,
  SlantParallels,
  SlopeParallels,
  Rectangle,
  RoundRectangle,
  Polygon,
  Circle,
  CircleArc,
  CircleSector,
  Ellipse,
  EllipseArc,
  EllipseSector,
};

// How the tool takes its size.
enum class Size {
  Drawn,     // from the clicks
  Diameter,  // two clicks across the shape
  Radius,    // from the centre out
  Fixed,     // typed in the panel
};

struct Icon {
  const char* words;
  Kind kind;
  Size size;
};

// In palette order, tool 01 to 32.
const std::vector<Icon> kIcons = {
    {"Origini", Kind::Origins, Size::Drawn},
    {"Punto", Kind::Point, Size::Drawn},
    {"Linea Orizzontale", Kind::HorizontalLine, Size::Drawn},
    {"Linea Verticale", Kind::VerticalLine, Size::Drawn},
    {"Linea Inclinata", Kind::SlantLine, Size::Drawn},
    {"Linea Inclinata Angolo", Kind::SlopeLine, Size::Drawn},
    {"Parallele Orizzontali", Kind::HorizontalParallels, Size::Drawn},
    {"Parallele Verticali", Kind::VerticalParallels, Size::Drawn},
    {"Parallele Inclinate", Kind::SlantParallels, Size::Drawn},
    {"Parallele Inclinate Angolo", Kind::SlopeParallels, Size::Drawn},
    {"Rettangolo", Kind::Rectangle, Size::Drawn},
    {"Rettangolo Fisso", Kind::Rectangle, Size::Fixed},
    {"Rettangolo Arrotondato", Kind::RoundRectangle, Size::Drawn},
    {"Rettangolo Arrotondato Fisso", Kind::RoundRectangle, Size::Fixed},
    {"Poligono Regolare", Kind::Polygon, Size::Drawn},
    {"Poligono Regolare Fisso", Kind::Polygon, Size::Fixed},
    {"Cerchio per Diametro", Kind::Circle, Size::Diameter},
    {"Cerchio per Raggio", Kind::Circle, Size::Radius},
    {"Cerchio Fisso", Kind::Circle, Size::Fixed},
    {"Arco Cerchio per Diametro", Kind::CircleArc, Size::Diameter},
    {"Arco Cerchio per Raggio", Kind::CircleArc, Size::Radius},
    {"Arco Cerchio Fisso", Kind::CircleArc, Size::Fixed},
    {"Settore Circolare", Kind::CircleSector, Size::Drawn},
    {"Settore Circolare Fisso", Kind::CircleSector, Size::Fixed},
    {"Ellisse per Diametro", Kind::Ellipse, Size::Diameter},
    {"Ellisse per Raggio", Kind::Ellipse, Size::Radius},
    {"Ellisse Fissa", Kind::Ellipse, Size::Fixed},
    {"Arco Ellisse per Diametro", Kind::EllipseArc, Size::Diameter},
    {"Arco Ellisse per Raggio", Kind::EllipseArc, Size::Radius},
    {"Arco Ellisse Fissa", Kind::EllipseArc, Size::Fixed},
    {"Settore Ellisse", Kind::EllipseSector, Size::Drawn},
    {"Settore Ellisse Fissa", Kind::EllipseSector, Size::Fixed},
};

// The shape's square; the strip below it is left for a fixed size's dimension line.
constexpr art::Box kBox{3.0, 2.0, 18.0};

void line(cairo_t* cr, double u1, double v1, double u2, double v2, double width = kWidth) {
  art::line(cr, kBox.x(u1), kBox.y(v1), kBox.x(u2), kBox.y(v2), width);
}

void dot(cairo_t* cr, double u, double v) {
  art::dot(cr, kBox.x(u), kBox.y(v), kDot);
}

// A small arc at (u, v) from the horizontal up to the line's angle, marking a line by angle.
void angleMark(cairo_t* cr, double u, double v, double angle) {
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, kBox.x(u), kBox.y(v), 0.3 * kBox.size, 0.0, -angle);
  art::stroke(cr, kThin);
  line(cr, u, v, u + 0.4, v, kThin);
}

// An ellipse arc centred at (cu, cv) with radii ru, rv (unit square measures), from a1 to a2
// clockwise on the page; a sector runs in from and back to the centre.
void ellipse(cairo_t* cr, double cu, double cv, double ru, double rv, double a1, double a2,
             bool sector) {
  cairo_save(cr);
  cairo_translate(cr, kBox.x(cu), kBox.y(cv));
  cairo_scale(cr, ru * kBox.size, rv * kBox.size);
  if (sector) {
    cairo_move_to(cr, 0.0, 0.0);
  } else {
    cairo_new_sub_path(cr);
  }
  cairo_arc(cr, 0.0, 0.0, 1.0, a1, a2);
  if (sector) {
    cairo_close_path(cr);
  }
  cairo_restore(cr);
  art::stroke(cr, kWidth);
}

void polygon(cairo_t* cr, const std::vector<std::pair<double, double>>& pts) {
  cairo_move_to(cr, kBox.x(pts.front().first), kBox.y(pts.front().second));
  for (const auto& [u, v] : pts) {
    cairo_line_to(cr, kBox.x(u), kBox.y(v));
  }
  cairo_close_path(cr);
  art::stroke(cr, kWidth);
}

void roundRectangle(cairo_t* cr) {
  constexpr double r = 0.18;
  double left = kBox.x(0.05), top = kBox.y(0.2), right = kBox.x(0.95), bottom = kBox.y(0.8);
  double rr = r * kBox.size;
  cairo_new_sub_path(cr);
  cairo_arc(cr, right - rr, top + rr, rr, -0.5 * kPi, 0.0);
  cairo_arc(cr, right - rr, bottom - rr, rr, 0.0, 0.5 * kPi);
  cairo_arc(cr, left + rr, bottom - rr, rr, 0.5 * kPi, kPi);
  cairo_arc(cr, left + rr, top + rr, rr, kPi, 1.5 * kPi);
  cairo_close_path(cr);
  art::stroke(cr, kWidth);
}

// The plan base line above, the elevation base line below, and the projection between them.
void origins(cairo_t* cr) {
  line(cr, 0.0, 0.2, 1.0, 0.2);
  line(cr, 0.0, 0.85, 1.0, 0.85);
  static const double dashes[] = {1.5, 1.5};
  cairo_set_dash(cr, dashes, 2, 0.0);
  line(cr, 0.5, 0.2, 0.5, 0.85, kThin);
  cairo_set_dash(cr, nullptr, 0, 0.0);
  dot(cr, 0.5, 0.2);
  dot(cr, 0.5, 0.85);
}

void shape(cairo_t* cr, Kind kind) {
  constexpr double slope = 0.6;  // the angle of the inclined lines, in radians
  switch (kind) {
    case Kind::Origins:
      return origins(cr);
    case Kind::Point:
      line(cr, 0.3, 0.5, 0.7, 0.5, kThin);
      line(cr, 0.5, 0.3, 0.5, 0.7, kThin);
      return dot(cr, 0.5, 0.5);
    case Kind::HorizontalLine:
      return line(cr, 0.05, 0.5, 0.95, 0.5);
    case Kind::VerticalLine:
      return line(cr, 0.5, 0.05, 0.5, 0.95);
    case Kind::SlantLine:
      return line(cr, 0.1, 0.9, 0.9, 0.1);
    case Kind::SlopeLine:
      line(cr, 0.05, 0.85, 0.95, 0.85 - 0.9 * std::tan(slope));
      return angleMark(cr, 0.05, 0.85, slope);
    case Kind::HorizontalParallels:
      line(cr, 0.05, 0.3, 0.95, 0.3);
      return line(cr, 0.05, 0.7, 0.95, 0.7);
    case Kind::VerticalParallels:
      line(cr, 0.3, 0.05, 0.3, 0.95);
      return line(cr, 0.7, 0.05, 0.7, 0.95);
    case Kind::SlantParallels:
      line(cr, 0.05, 0.65, 0.65, 0.05);
      return line(cr, 0.35, 0.95, 0.95, 0.35);
    case Kind::SlopeParallels:
      line(cr, 0.05, 0.95, 0.95, 0.95 - 0.9 * std::tan(slope));
      line(cr, 0.05, 0.6, 0.7, 0.6 - 0.65 * std::tan(slope));
      return angleMark(cr, 0.05, 0.95, slope);
    case Kind::Rectangle:
      return polygon(cr, {{0.05, 0.2}, {0.95, 0.2}, {0.95, 0.8}, {0.05, 0.8}});
    case Kind::RoundRectangle:
      return roundRectangle(cr);
    case Kind::Polygon:
      return polygon(
          cr,
          {{0.05, 0.5}, {0.275, 0.11}, {0.725, 0.11}, {0.95, 0.5}, {0.725, 0.89}, {0.275, 0.89}});
    case Kind::Circle:
      return ellipse(cr, 0.5, 0.5, 0.45, 0.45, 0.0, 2.0 * kPi, false);
    case Kind::CircleArc:
      return ellipse(cr, 0.5, 0.75, 0.45, 0.45, kPi, 2.0 * kPi, false);
    case Kind::CircleSector:
      return ellipse(cr, 0.5, 0.75, 0.45, 0.45, 1.25 * kPi, 1.9 * kPi, true);
    case Kind::Ellipse:
      return ellipse(cr, 0.5, 0.5, 0.47, 0.3, 0.0, 2.0 * kPi, false);
    case Kind::EllipseArc:
      return ellipse(cr, 0.5, 0.75, 0.47, 0.55, kPi, 2.0 * kPi, false);
    case Kind::EllipseSector:
      return ellipse(cr, 0.5, 0.75, 0.47, 0.55, 1.25 * kPi, 1.9 * kPi, true);
  }
}

// Where the shape's centre and its horizontal half-width are, for the size marks.
struct Centre {
  double u, v, half;
};

Centre centreOf(Kind kind) {
  switch (kind) {
    case Kind::CircleArc:
    case Kind::CircleSector:
      return {0.5, 0.75, 0.45};
    case Kind::EllipseArc:
    case Kind::EllipseSector:
      return {0.5, 0.75, 0.47};
    case Kind::Ellipse:
      return {0.5, 0.5, 0.47};
    default:
      return {0.5, 0.5, 0.45};
  }
}

void sizeMark(cairo_t* cr, Kind kind, Size size) {
  Centre c = centreOf(kind);
  switch (size) {
    case Size::Drawn:
      return;
    case Size::Diameter:
      line(cr, c.u - c.half, c.v, c.u + c.half, c.v, kThin);
      dot(cr, c.u - c.half, c.v);
      return dot(cr, c.u + c.half, c.v);
    case Size::Radius:
      line(cr, c.u, c.v, c.u + c.half, c.v, kThin);
      dot(cr, c.u, c.v);
      return dot(cr, c.u + c.half, c.v);
    case Size::Fixed: {
      double v = 21.5;  // below the shape's square, in page points
      art::line(cr, kBox.x(0.05), v, kBox.x(0.95), v, kThin);
      art::line(cr, kBox.x(0.05), v - 1.5, kBox.x(0.05), v + 1.5, kThin);
      art::line(cr, kBox.x(0.95), v - 1.5, kBox.x(0.95), v + 1.5, kThin);
      return;
    }
  }
}

bool drawIcon(const Icon& icon, const std::filesystem::path& folder) {
  std::string name = std::string(kPrefix) + " - " + icon.words + ".pdf";
  art::PdfPage page((folder / name).string(), kPage, kPage);
  shape(page.context(), icon.kind);
  sizeMark(page.context(), icon.kind, icon.size);
  return page.finish();
}

}  // namespace

// Usage: pd_gen_brevand_icons FOLDER STAMP (see art::drawEachRow).
int main(int argc, char** argv) {
  return art::drawEachRow(argc, argv, kIcons, drawIcon, "tool icons");
}
