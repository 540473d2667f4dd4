// Draws Ostrana's nine cursor images, named and hot-spotted by the plug-in's own cursor table: a
// crosshair at the hot spot beside a small sign of what the next click does.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ostrana/cursor/cursor_table.h"
#include "pdf_art.h"

namespace {

constexpr double kPage = 16.0;  // the cursor image's page, in points
constexpr double kWidth = 1.0;
constexpr double kThin = 0.75;
constexpr double kDotRadius = 0.9;

enum class Sign {
  FixedWidth,   // a dimension line with its end ticks: the width comes from the settings
  Interactive,  // a double arrow: the width follows the mouse
  Hand,         // a pointing hand: the click picks a side
  Parallel1,    // parallels with one to four dots: the offset preset slot
  Parallel2,
  Parallel3,
  Parallel4,
  ParallelFree,  // parallels with a double arrow between them: an offset by the mouse
  Hammer,        // a hammer: the click places the label
};

struct CursorArt {
  const char* image;
  double hotX, hotY;
};

// The sign of each image of the table; the names are the image resource names as stored.
Sign signOf(const char* image, bool& known) {
  const std::pair<const char*, Sign> signs[] = {
      {"FissoCursor", Sign::FixedWidth},     {"InterattivoCursor", Sign::Interactive},
      {"HandPositioningCursor", Sign::Hand}, {"Parallel1Cursor", Sign::Parallel1},
      {"Parallel2Cursor", Sign::Parallel2},  {"Parallel3Cursor", Sign::Parallel3},
      {"Parallel4Cursor", Sign::Parallel4},  {"ParelleInterattivaCursor", Sign::ParallelFree},
      {"HammerCursor", Sign::Hammer},
  };
  for (const auto& [name, sign] : signs) {
    if (std::strcmp(name, image) == 0) {
      known = true;
      return sign;
    }
  }
  known = false;
  return Sign::FixedWidth;
}

std::vector<CursorArt> cursorsOfTheTable() {
  std::vector<CursorArt> cursors;
#define PD_CURSOR_ART(method, Image, hotX, hotY, Setter) cursors.push_back({#Image, hotX, hotY});
  OSTRANA_CURSORS(PD_CURSOR_ART)
#undef PD_CURSOR_ART
  return cursors;
}

void arrowHead(cairo_t* cr, double x, double y, double dx) {
  cairo_move_to(cr, x + dx, y - 1.5);
  cairo_line_to(cr, x, y);
  cairo_line_to(cr, x + dx, y + 1.5);
  art::stroke(cr, kThin);
}

// A horizontal double arrow from x1 to x2 at height y.
void doubleArrow(cairo_t* cr, double x1, double x2, double y) {
  art::line(cr, x1, y, x2, y, kThin);
  arrowHead(cr, x1, y, 1.5);
  arrowHead(cr, x2, y, -1.5);
}

// Two slanted parallels in the top-right corner.
void parallels(cairo_t* cr) {
  art::line(cr, 10.0, 6.0, 15.0, 1.0, kWidth);
  art::line(cr, 12.0, 7.0, 15.5, 3.5, kWidth);
}

void dots(cairo_t* cr, int count) {
  for (int i = 0; i < count; ++i) {
    art::dot(cr, 2.0 + 3.0 * i, 14.0, kDotRadius);
  }
}

void sign(cairo_t* cr, Sign what) {
  switch (what) {
    case Sign::FixedWidth:
      art::line(cr, 1.5, 14.0, 14.5, 14.0, kThin);
      art::line(cr, 1.5, 12.5, 1.5, 15.5, kThin);
      art::line(cr, 14.5, 12.5, 14.5, 15.5, kThin);
      return;
    case Sign::Interactive:
      return doubleArrow(cr, 1.5, 14.5, 14.0);
    case Sign::Hand:
      // A finger up to just below the hot spot, and the palm under it.
      cairo_rectangle(cr, 7.0, 4.5, 2.0, 5.0);
      cairo_rectangle(cr, 5.0, 9.5, 7.0, 5.5);
      return art::stroke(cr, kWidth);
    case Sign::Parallel1:
    case Sign::Parallel2:
    case Sign::Parallel3:
    case Sign::Parallel4:
      parallels(cr);
      return dots(cr, 1 + static_cast<int>(what) - static_cast<int>(Sign::Parallel1));
    case Sign::ParallelFree:
      parallels(cr);
      return doubleArrow(cr, 1.5, 14.5, 14.0);
    case Sign::Hammer:
      // The head upright, its face just right of the hot spot, the handle running right.
      cairo_rectangle(cr, 5.0, 4.0, 3.5, 8.0);
      art::stroke(cr, kWidth);
      return art::line(cr, 8.5, 8.0, 15.5, 8.0, 1.5);
  }
}

bool drawCursor(const CursorArt& cursor, const std::filesystem::path& folder) {
  bool known = false;
  const Sign what = signOf(cursor.image, known);
  if (!known) {
    std::fprintf(stderr, "ostrana_cursors: no drawing for %s\n", cursor.image);
    return false;
  }
  art::PdfPage page((folder / (std::string(cursor.image) + ".pdf")).string(), kPage, kPage);
  art::crosshair(page.context(), cursor.hotX, cursor.hotY, 2.5, kThin);
  sign(page.context(), what);
  return page.finish();
}

}  // namespace

// Usage: pd_gen_ostrana_cursors FOLDER STAMP (see art::drawEachRow). A cursor of the table
// without a drawing stops the build.
int main(int argc, char** argv) {
  return art::drawEachRow(argc, argv, cursorsOfTheTable(), drawCursor, "cursor images");
}
