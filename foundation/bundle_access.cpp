// The host handle, the bundle cache and the string-table lookups of one plug-in.
#include "foundation/bundle_access.h"

#include "host/kit/bundle.h"
#include "host/sdk/external.h"

PDExternal* gExternal = nullptr;

kit::Bundle* XTNLBundle() {
  static kit::Bundle* xtnlBundle = nullptr;
  // Until the host's handle is stored there is no host to ask, so this returns nullptr and leaves
  // the cached bundle as it was.
  if (gExternal == nullptr) {
    return nullptr;
  }
  xtnlBundle = gExternal->bundle();
  return xtnlBundle;
}

std::string GetLocalizedStrZTK(std::string_view key, std::string_view /*unused*/,
                               kit::Bundle* bundle) {
  if (bundle == nullptr) {
    return {};
  }
  // The empty third argument names no table, so the lookup is in the bundle's default string
  // table.
  return bundle->localizedString(std::string(key), "", "");
}

std::string ZTKLocalizeString(std::string_view key) {
  return GetLocalizedStrZTK(key, {}, XTNLBundle());
}

std::string ZTKLocalizeString(std::string_view key, std::string_view table) {
  kit::Bundle* bundle = XTNLBundle();
  // The bundle is checked here because GetLocalizedStrZTK would pass no table name.
  if (bundle == nullptr) {
    return {};
  }
  return bundle->localizedString(std::string(key), "", std::string(table));
}
