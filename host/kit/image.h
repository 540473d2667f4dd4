// Images of the platform stand-in: a PDF (or TIFF) file checked and measured, never rendered.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/kit/export.h"

namespace kit {

// A width and a height in points.
struct PD_API ImageSize {
  double width = 0.0;
  double height = 0.0;
};

// One stored form of an image: the file it comes from and the size it has there.
struct PD_API ImageRepresentation {
  std::string path;
  ImageSize size;
};

// An image made from a file. It keeps the file's path and size, which is all that cursors and
// palette icons need of it here; drawing is the renderer's business.
class PD_API Image {
 public:
  // Loads the image at `path`: a PDF (the "%PDF-" header, the first page's /MediaBox, a "%%EOF"
  // mark near the end) or a TIFF (its header and the first directory's width and height).
  // A missing, unreadable, damaged or foreign file gives nullopt. Nothing is logged: the caller
  // decides whether a missing image deserves a line.
  static std::optional<Image> initWithContentsOfFile(const std::string& path);

  // The path the image was loaded from.
  const std::string& path() const { return representations_.front().path; }
  // The file name without folder and extension ("RectTopLeftCursor"): the resource name.
  std::string name() const;
  // The size of the first representation, in points.
  ImageSize size() const { return representations_.front().size; }

  // Every stored form, the loaded file first; never empty.
  const std::vector<ImageRepresentation>& representations() const { return representations_; }
  // Adds another form of the same picture (a double-resolution file, for instance).
  void addRepresentation(ImageRepresentation representation);

 private:
  explicit Image(ImageRepresentation first);

  std::vector<ImageRepresentation> representations_;
};

// Reads the page size of a PDF held in `bytes`: nullopt unless the bytes start with "%PDF-",
// end with "%%EOF" (give or take trailing white space) and hold a /MediaBox of four numbers
// with a positive width and height.
PD_API std::optional<ImageSize> pdfPageSize(const std::string& bytes);

// Reads the pixel size of the first image of a TIFF held in `bytes` (either byte order):
// nullopt unless the header and the first directory are sound.
PD_API std::optional<ImageSize> tiffImageSize(const std::string& bytes);

}  // namespace kit
