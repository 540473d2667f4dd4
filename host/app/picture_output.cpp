// Saving pictures through the rendering module.
#include "host/app/picture_output.h"

#include "host/kit/lazy_module.h"
#include "host/render/render_module.h"

namespace pdhost {

bool savePicture(const render::Picture& picture, const std::filesystem::path& file,
                 double pixelsPerUnit, std::string& error) {
  // Looks the render entry point up in the rendering module, opening the module on first use. A
  // null result leaves the reason in `error`, and the && then skips the call.
  auto* render = kit::moduleEntry<decltype(pdhost_render_to_file)>(kit::Module::rendering,
                                                                   "pdhost_render_to_file", error);
  return render != nullptr && render(&picture, file.c_str(), pixelsPerUnit, &error);
}

}  // namespace pdhost
