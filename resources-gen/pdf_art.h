// Small helpers the artwork generators share: one-page PDF files and the strokes drawn on them.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace art {

// A square area of the page that a shape is drawn into; shapes give their points in its unit
// square, (0, 0) at the top left, (1, 1) at the bottom right, v growing downward.
struct Box {
  double left;
  double top;
  double size;
  double x(double u) const { return left + u * size; }
  double y(double v) const { return top + v * size; }
};

// A PDF file of one page of the given size in points, written when finished.
class PdfPage {
 public:
  PdfPage(const std::string& path, double width, double height);
  ~PdfPage();
  PdfPage(const PdfPage&) = delete;
  PdfPage& operator=(const PdfPage&) = delete;

  cairo_t* context() const { return context_; }
  // Completes the file; false (with a message on stderr) when cairo could not write it.
  bool finish();

 private:
  std::string path_;
  cairo_surface_t* surface_;
  cairo_t* context_;
};

// Strokes the current path with the given width in black, round joins and caps.
void stroke(cairo_t* cr, double width);
// A straight line from (x1, y1) to (x2, y2).
void line(cairo_t* cr, double x1, double y1, double x2, double y2, double width);
// A filled dot of radius r.
void dot(cairo_t* cr, double x, double y, double r);
// A crosshair centred on (x, y) with arms of the given length.
void crosshair(cairo_t* cr, double x, double y, double arm, double width);

// The parts of drawEachRow below that do not depend on the table: the checked arguments' folder
// (nullopt, with the usage on stderr, on a wrong call), and the stamp and cairo's clean-up.
std::optional<std::filesystem::path> outputFolder(int argc, char** argv);
int finishRun(const char* stamp, std::size_t count, const char* what);

// The shared main of the artwork generators, called as PROGRAM FOLDER STAMP: draws one file per
// row of `table` with `draw(row, folder)` into FOLDER (created when missing), then writes STAMP,
// which the build tracks in place of the many files, naming how many `what` were drawn. Exit
// status 0; 1 when a file could not be written; 2 on a wrong call.
template <class Table, class Draw>
int drawEachRow(int argc, char** argv, const Table& table, Draw draw, const char* what) {
  const std::optional<std::filesystem::path> folder = outputFolder(argc, argv);
  if (!folder) {
    return 2;
  }
  for (const auto& row : table) {
    if (!draw(row, *folder)) {
      return 1;
    }
  }
  return finishRun(argv[2], table.size(), what);
}

}  // namespace art
