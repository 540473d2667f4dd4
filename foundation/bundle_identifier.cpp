// The calling plug-in's bundle identifier, compiled into each plug-in with its own definition.
#include "foundation/bundle_identifier.h"

#ifndef PD_BUNDLE_IDENTIFIER
#error "each plug-in is built with its own PD_BUNDLE_IDENTIFIER"
#endif

std::string_view PluginBundleIdentifier() {
  return PD_BUNDLE_IDENTIFIER;
}
