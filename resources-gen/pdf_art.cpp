// One-page PDF files drawn with cairo, and the plain strokes of the generated line art.
#include "pdf_art.h"

#include <cairo-pdf.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>

namespace art {

// Owns both the PDF surface written at path and the context drawing on it; width and height are
// the page size in points.
PdfPage::PdfPage(const std::string& path, double width, double height)
    : path_(path),
      surface_(cairo_pdf_surface_create(path.c_str(), width, height)),
      context_(cairo_create(surface_)) {
  // Set once here, so every stroke on this page gets round caps and joins.
  cairo_set_line_cap(context_, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(context_, CAIRO_LINE_JOIN_ROUND);
}

// The context goes first, before the surface it draws on.
PdfPage::~PdfPage() {
  cairo_destroy(context_);
  cairo_surface_destroy(surface_);
}

// Only finishing the surface writes the file, so a cairo error, including a path that could not be
// opened, shows up only in this status.
bool PdfPage::finish() {
  cairo_show_page(context_);
  cairo_surface_finish(surface_);
  cairo_status_t status = cairo_surface_status(surface_);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "cannot write %s: %s\n", path_.c_str(), cairo_status_to_string(status));
    return false;
  }
  return true;
}

// Every stroke is solid black, and cairo_stroke clears the path for the next shape.
void stroke(cairo_t* cr, double width) {
  cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void line(cairo_t* cr, double x1, double y1, double x2, double y2, double width) {
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  stroke(cr, width);
}

// The new sub-path keeps the circle from joining a current point left by earlier drawing.
void dot(cairo_t* cr, double x, double y, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0.0, 2.0 * std::numbers::pi);
  cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
  cairo_fill(cr);
}

void crosshair(cairo_t* cr, double x, double y, double arm, double width) {
  line(cr, x - arm, y, x + arm, y, width);
  line(cr, x, y - arm, x, y + arm, width);
}

std::optional<std::filesystem::path> outputFolder(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FOLDER STAMP\n", argv[0]);
    return std::nullopt;
  }
  std::filesystem::path folder = argv[1];
  std::error_code error;
  // A failure here is not reported through error.
  std::filesystem::create_directories(folder, error);
  return folder;
}

int finishRun(const char* stamp, std::size_t count, const char* what) {
  // The stamp holds the count and the word, as in "32 tool icons".
  std::ofstream(stamp) << count << " " << what << "\n";
  // Leaves nothing of cairo's for the leak checker of a sanitizer build.
  cairo_debug_reset_static_data();
  return 0;
}

}  // namespace art
