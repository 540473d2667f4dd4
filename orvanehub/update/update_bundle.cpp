// Finding the update check's bundle from the address of its own code.
#include "orvanehub/update/update_bundle.h"

#include "foundation/bundle_access.h"
#include "host/kit/bundle.h"

namespace {

// Something of the update check's own, whose address tells which code file it lives in.
const char kCodeAnchor = 0;

}  // namespace

kit::Bundle* OVUpdateBundle() {
  if (kit::Bundle* own = kit::Bundle::forAddress(&kCodeAnchor)) {
    return own;
  }
  return XTNLBundle();
}

std::optional<kit::Value> OVInstalledVersion() {
  const kit::Bundle* bundle = OVUpdateBundle();
  if (bundle == nullptr) {
    return std::nullopt;
  }
  if (std::optional<kit::Value> preferred = bundle->infoValue("OVUpdateVersion")) {
    return preferred;
  }
  return bundle->infoValue("CFBundleShortVersionString");
}
