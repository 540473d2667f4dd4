// Picture file kinds by extension.
#include "host/render/file_kind.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace render {

// Each extension byte goes through unsigned char before std::tolower, so bytes above 127 stay
// valid input; "Photo.PNG" gives kPng, while a name with no extension or another one gives
// nullopt.
std::optional<FileKind> fileKindOf(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (ext == ".svg") {
    return FileKind::kSvg;
  }
  if (ext == ".png") {
    return FileKind::kPng;
  }
  if (ext == ".pdf") {
    return FileKind::kPdf;
  }
  return std::nullopt;
}

}  // namespace render
