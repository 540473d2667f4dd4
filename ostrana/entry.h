// Ostrana's entry functions: the only names the plug-in exports. The host binds them by name
// after loading the bundle and calls each on its main thread, in the order below.
#pragma once

#include "host/sdk/entry.h"

// host: once, first. Returns 1, the version of the entry interface.
PD_EXPORT long XTNLVersion() noexcept;

// host: once, after XTNLVersion. Returns the plug-in's identifier
// "6F2C1A90-4B7E-4D3A-a002-000000000000". The string is built once and stays owned by the
// plug-in until the process ends; the host copies it.
PD_EXPORT const char* XTNLIdentifier() noexcept;

// host: once. Returns the vendor's identifier "6F2C1A90-4B7E-4D3A-aaaa-000000000000", the same in
// every plug-in of the suite. Owned by the plug-in, as above.
PD_EXPORT const char* XTNLVendorID() noexcept;

// host: once. Returns the vendor's display name "Zentak". Owned by the plug-in, as above.
PD_EXPORT const char* XTNLVendorName() noexcept;

// host: once, after the identity functions and before any tool is used. Keeps `external` in
// gExternal (the host owns it and keeps it alive), builds the palette of the door, window and
// offset tools in three groups and opens its window titled by the key "Ostrana" at 32 from the
// top and 44 from the left. Writes nothing to the log. The palette, its delegates, drawing tools
// and items live until the process ends. Returns 0 in every case.
PD_EXPORT long XTNLInitializeParam(PDExternal* external) noexcept;
