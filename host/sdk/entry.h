// The entry functions a plug-in exports and the host binds by name after loading its bundle.
//
// The host calls them once each, on the main thread, in this order: the identity functions
// (XTNLVersion, XTNLIdentifier, XTNLVendorID, XTNLVendorName, XTNLName where exported), then
// XTNLInitializeParam, then XTNLDidFinishLaunchingNotification where exported. A plug-in whose
// XTNLVersion is not kXTNLVersion is asked nothing more. Strings returned
// stay owned by the plug-in and valid until the process ends; the host copies what it keeps.
// PDExternal is owned by the host and lives until the process ends.
#pragma once

class PDExternal;

// The version of these entry functions: what XTNLVersion answers in a plug-in built against them,
// and the one version the host loads.
inline constexpr long kXTNLVersion = 1;

#define PD_EXPORT extern "C" __attribute__((visibility("default")))

extern "C" {
using XTNLVersionFunction = long (*)();
using XTNLIdentifierFunction = const char* (*)();
using XTNLVendorIDFunction = const char* (*)();
using XTNLVendorNameFunction = const char* (*)();
using XTNLNameFunction = const char* (*)();
using XTNLInitializeParamFunction = long (*)(PDExternal* external);
using XTNLDidFinishLaunchingNotificationFunction = long (*)();
}
