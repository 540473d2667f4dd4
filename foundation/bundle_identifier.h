// The identifier of the plug-in bundle this copy of the foundation is linked into.
#pragma once

#include <string_view>

// The bundle identifier the calling plug-in is built with, by which its own bundle is found.
// The one piece of the foundation compiled per plug-in; the rest is compiled once and linked into
// every plug-in, each keeping its own copy.
std::string_view PluginBundleIdentifier();
