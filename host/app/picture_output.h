// Pictures saved through the rendering module, which pdhost opens at the first save.
#pragma once

#include <filesystem>
#include <string>

#include "host/render/picture.h"

namespace pdhost {

// Writes `picture` to `file` (SVG, PNG or PDF by its extension). False, with the reason in
// `error`, when the file cannot be written or the rendering module cannot be opened.
bool savePicture(const render::Picture& picture, const std::filesystem::path& file,
                 double pixelsPerUnit, std::string& error);

}  // namespace pdhost
