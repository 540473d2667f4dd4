// Draws Ostrana's three tool icons: a door and a window set into a wall seen in plan, and an
// outline with its offset copy.
#include <filesystem>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "pdf_art.h"

namespace {

constexpr double kPage = 24.0;  // the icon's page, in points
constexpr double kWidth = 1.25;
constexpr double kThin = 0.75;
constexpr double kPi = std::numbers::pi;

// Every icon's resource name: this prefix, " - ", then the tool's Italian word.
constexpr const char* kPrefix = "Ostrana";

enum class Kind { Door, Window, Offset };

struct Icon {
  const char* word;
  Kind kind;
};

// In palette order.
const std::vector<Icon> kIcons = {
    {"Porta", Kind::Door},
    {"Finestra", Kind::Window},
    {"Equidistanza", Kind::Offset},
};

constexpr art::Box kBox{2.0, 2.0, 20.0};

void line(cairo_t* cr, double u1, double v1, double u2, double v2, double width = kWidth) {
  art::line(cr, kBox.x(u1), kBox.y(v1), kBox.x(u2), kBox.y(v2), width);
}

void polyline(cairo_t* cr, const std::vector<std::pair<double, double>>& pts, double width) {
  cairo_move_to(cr, kBox.x(pts.front().first), kBox.y(pts.front().second));
  for (const auto& [u, v] : pts) {
    cairo_line_to(cr, kBox.x(u), kBox.y(v));
  }
  art::stroke(cr, width);
}

// A wall between the faces `top` and `bottom`, open from u = left to u = right, with its jambs.
void wallWithOpening(cairo_t* cr, double top, double bottom, double left, double right) {
  line(cr, 0.0, top, left, top);
  line(cr, right, top, 1.0, top);
  line(cr, 0.0, bottom, left, bottom);
  line(cr, right, bottom, 1.0, bottom);
  line(cr, left, top, left, bottom, kThin);
  line(cr, right, top, right, bottom, kThin);
}

// A hinged leaf on the lower face at the left jamb, open at a right angle, and its swing arc.
void door(cairo_t* cr) {
  constexpr double top = 0.1, bottom = 0.3, left = 0.2, right = 0.8;
  wallWithOpening(cr, top, bottom, left, right);
  line(cr, left, bottom, left, bottom + (right - left));
  cairo_new_sub_path(cr);
  cairo_arc(cr, kBox.x(left), kBox.y(bottom), (right - left) * kBox.size, 0.0, 0.5 * kPi);
  art::stroke(cr, kThin);
}

// A frame of two leaves across the opening: its outline, the glass in the middle and a post.
void window(cairo_t* cr) {
  constexpr double top = 0.35, bottom = 0.65, left = 0.15, right = 0.85;
  wallWithOpening(cr, top, bottom, left, right);
  line(cr, left, 0.42, right, 0.42, kThin);
  line(cr, left, 0.58, right, 0.58, kThin);
  line(cr, left, 0.5, right, 0.5, kThin);
  line(cr, 0.5, 0.42, 0.5, 0.58, kThin);
}

// An open outline and, dashed, its copy at a constant distance on the inside of the bend.
void offset(cairo_t* cr) {
  polyline(cr, {{0.05, 0.95}, {0.05, 0.05}, {0.95, 0.05}}, kWidth);
  static const double dashes[] = {1.5, 1.2};
  cairo_set_dash(cr, dashes, 2, 0.0);
  polyline(cr, {{0.35, 0.95}, {0.35, 0.35}, {0.95, 0.35}}, kWidth);
  cairo_set_dash(cr, nullptr, 0, 0.0);
  line(cr, 0.05, 0.65, 0.35, 0.65, kThin);
}

bool drawIcon(const Icon& icon, const std::filesystem::path& folder) {
  const std::string name = std::string(kPrefix) + " - " + icon.word + ".pdf";
  art::PdfPage page((folder / name).string(), kPage, kPage);
  switch (icon.kind) {
    case Kind::Door:
      door(page.context());
      break;
    case Kind::Window:
      window(page.context());
      break;
    case Kind::Offset:
      offset(page.context());
      break;
  }
  return page.finish();
}

}  // namespace

// Usage: pd_gen_ostrana_icons FOLDER STAMP (see art::drawEachRow).
int main(int argc, char** argv) {
  return art::drawEachRow(argc, argv, kIcons, drawIcon, "tool icons");
}
