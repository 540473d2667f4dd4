// Cursors made from an image in the resources of a bundle named by its identifier.
#pragma once

#include <memory>
#include <string_view>

#include "host/kit/cursor.h"

// Makes a cursor of the image "<name>.pdf" in the resources of the bundle with identifier
// `bundleIdentifier`, with the hot spot (x, y). A missing bundle or image, or a file that is no
// image, logs "Image did not load: <path>" (the full path when the bundle is found, else the file
// name) and gives nullptr. The caller owns the result.
std::unique_ptr<kit::Cursor> NewCursor(std::string_view name, std::string_view bundleIdentifier,
                                       short x, short y);

// The same from "<name>.tiff", with the first form of "<name>@2X.tiff" added when that file loads
// too; without it the cursor keeps the single resolution, and nothing is logged for it.
std::unique_ptr<kit::Cursor> NewCursorTIFF(std::string_view name, std::string_view bundleIdentifier,
                                           short x, short y);
