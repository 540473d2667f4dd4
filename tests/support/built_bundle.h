// A plug-in bundle from the build, registered as the host registers a bundle it loads.
#pragma once

#include <string>
#include <string_view>

#include "host/kit/bundle.h"

namespace pdtest {

// The built bundle "<name>.bundle" (name "Brevand", "Ostrana", ...), registered on the first call
// and the same object after; nullptr when it is not built. Registering it lets the plug-in's code
// in a test binary find its cursor images, cues and nibs by its identifier.
inline kit::Bundle* builtBundle(std::string_view name) {
  return kit::Bundle::load(std::string(PD_BUNDLES_DIR) + "/" + std::string(name) + ".bundle");
}

}  // namespace pdtest
