// The rendering module's entry: pictures written with cairo, opened by pdhost at the first save.
#pragma once

#include <string>

#include "host/kit/lazy_module.h"
#include "host/render/picture.h"

// Writes `picture` to `file` as renderToFile does; false with the reason in `error`.
extern "C" PD_MODULE_ENTRY bool pdhost_render_to_file(const render::Picture* picture,
                                                      const char* file, double pixelsPerUnit,
                                                      std::string* error);
