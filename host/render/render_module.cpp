// The rendering module's entry, so that pdhost maps cairo only when it first saves a picture.
#include "host/render/render_module.h"

#include "host/render/renderer.h"

#include <exception>

bool pdhost_render_to_file(const render::Picture* picture, const char* file, double pixelsPerUnit,
                           std::string* error) {
  try {
    return render::renderToFile(*picture, file, *error, pixelsPerUnit);
  } catch (const std::exception& failure) {
    *error = failure.what();  // no exception crosses into the host through a module's entry
    return false;
  }
}
