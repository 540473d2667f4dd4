// A plug-in that exists only for the tests: it carries the foundation and exports the entry
// functions, so the loader and the per-bundle statics can be checked on real bundles. Built twice,
// as ProbeA and ProbeB, which differ only in their bundle identifier.
#include <string>
#include <string_view>

#include "foundation/bundle_access.h"
#include "host/kit/bundle.h"
#include "host/kit/log.h"
#include "host/sdk/entry.h"
#include "host/sdk/external.h"
#include "tests/bundles/probe/probe.h"

namespace {

constexpr std::string_view kBundleIdentifier = PD_BUNDLE_IDENTIFIER;
// "ProbeA" or "ProbeB": the last component of the bundle identifier.
constexpr std::string_view kName = kBundleIdentifier.substr(kBundleIdentifier.rfind('.') + 1);
// The value each probe stores at initialisation: 1 for ProbeA, 2 for ProbeB.
constexpr long kOwnValue = kName.back() - 'A' + 1;

long probeValue = 0;

std::string prefix() {
  return std::string(kName) + ": ";
}

std::string bundleIdentifier() {
  kit::Bundle* bundle = XTNLBundle();
  return bundle != nullptr ? bundle->identifier() : std::string("none");
}

}  // namespace

PD_EXPORT void ProbeSetValue(long value) {
  probeValue = value;
}

PD_EXPORT long ProbeValue() {
  return probeValue;
}

PD_EXPORT long XTNLVersion() {
  return 1;
}

PD_EXPORT const char* XTNLIdentifier() {
  static const std::string identifier =
      "6F2C1A90-4B7E-4D3A-ffff-00000000000" + std::to_string(kOwnValue);
  return identifier.c_str();
}

PD_EXPORT const char* XTNLVendorID() {
  return "6F2C1A90-4B7E-4D3A-aaaa-000000000000";
}

PD_EXPORT const char* XTNLVendorName() {
  return "Zentak";
}

PD_EXPORT const char* XTNLName() {
  static const std::string name(kName);
  return name.c_str();
}

// host: once, after the identity functions.
PD_EXPORT long XTNLInitializeParam(PDExternal* external) {
  gExternal = external;
  ProbeSetValue(kOwnValue);
  kit::log(prefix() + "initialised with bundle " + bundleIdentifier() + ", greeting \"" +
           ZTKLocalizeString("Greeting") + "\"");
  return 0;
}

// host: once, after every bundle is initialised. Reports what this plug-in's statics hold now, so
// that a second bundle overwriting them would show.
PD_EXPORT long XTNLDidFinishLaunchingNotification() {
  kit::log(prefix() + "value " + std::to_string(ProbeValue()) + ", bundle " + bundleIdentifier());
  return 0;
}
