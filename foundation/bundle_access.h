// The plug-in's handle of the host, its own bundle as the host reports it, and string lookup.
#pragma once

#include <string>
#include <string_view>

class PDExternal;
namespace kit {
class Bundle;
}

// The host's handle, empty until the plug-in's XTNLInitializeParam stores it; never cleared.
// Owned by the host, which keeps it alive until the process ends. Each plug-in has its own.
extern PDExternal* gExternal;

// The plug-in's bundle as the host reports it. While gExternal is empty: nullptr, and the cache
// is left as it was. Otherwise the host is asked anew on every call and its reply, nullptr
// included, replaces the cached bundle, which is returned. Bundles live until the process ends.
kit::Bundle* XTNLBundle();

// The text of `key` in the bundle's default string table; a key the table lacks comes back
// unchanged. Before the host has given a bundle there is nothing to look in: empty text.
std::string ZTKLocalizeString(std::string_view key);

// The same lookup in the named string table of the bundle.
std::string ZTKLocalizeString(std::string_view key, std::string_view table);

// The same lookup as ZTKLocalizeString(key) in `bundle` (empty text when it is nullptr);
// `unused` is accepted and ignored.
std::string GetLocalizedStrZTK(std::string_view key, std::string_view unused, kit::Bundle* bundle);
