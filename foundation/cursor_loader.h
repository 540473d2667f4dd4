// Cursors made from an image in the resources of a bundle named by its identifier, and the
// plug-in's own cursors, made once from its own bundle and kept.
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

// The plug-in-bundle forms: the same from the resources of the calling plug-in's own bundle,
// found by the identifier the plug-in is built with.
std::unique_ptr<kit::Cursor> NewCursor(std::string_view name, short x, short y);
std::unique_ptr<kit::Cursor> NewCursorTIFF(std::string_view name, short x, short y);

// The cursor kept in `slot`: made with the plug-in form of NewCursor on the first call, then the
// same object every time. While the image does not load the slot stays empty, so each call tries
// (and logs) again. A kept cursor is never freed: it may be current for as long as the process
// runs.
kit::Cursor* KeptCursor(kit::Cursor*& slot, std::string_view name, short x, short y);

// Makes `cursor` current; nothing changes when it is nullptr (an image that did not load).
void MakeCursorCurrent(const kit::Cursor* cursor);
