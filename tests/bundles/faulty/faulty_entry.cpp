// A plug-in with a fault the host must survive, built once per fault into a bundle kept outside
// the default bundles folder: PD_FAULT_MISSING_VENDOR_NAME leaves out a required entry function,
// PD_FAULT_THROWING_INIT throws out of XTNLInitializeParam, PD_FAULT_OTHER_VERSION answers another
// XTNLVersion and throws when asked anything more.
#include <stdexcept>

#include "host/sdk/entry.h"

PD_EXPORT long XTNLVersion() {
#ifdef PD_FAULT_OTHER_VERSION
  return kXTNLVersion + 1;
#else
  return kXTNLVersion;
#endif
}

PD_EXPORT const char* XTNLIdentifier() {
#ifdef PD_FAULT_OTHER_VERSION
  throw std::runtime_error("a plug-in of another version was asked for its identifier");
#endif
  return "6F2C1A90-4B7E-4D3A-ffff-000000000099";
}

PD_EXPORT const char* XTNLVendorID() {
  return "6F2C1A90-4B7E-4D3A-aaaa-000000000000";
}

#ifndef PD_FAULT_MISSING_VENDOR_NAME
PD_EXPORT const char* XTNLVendorName() {
  return "Zentak";
}
#endif

PD_EXPORT long XTNLInitializeParam(PDExternal*) {
#ifdef PD_FAULT_THROWING_INIT
  throw std::runtime_error("faulty plug-in refuses to start");
#endif
  return 0;
}
