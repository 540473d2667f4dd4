// Orvane Hub's entry functions: the only names the plug-in exports. The host binds them by name
// after loading the bundle and calls each once, on its main thread, in the order below. Strings
// returned stay owned by the plug-in until the process ends; the host copies what it keeps.
//
// Orvane Hub has no tools: it adds the suite's menu commands (update check, download page,
// documentation) and, once the host has launched, checks online for a newer version at once and
// every hour (see orvanehub/update/update_check.h).
#pragma once

#include "host/sdk/entry.h"

// host: once, first. Returns 1, the version of the entry interface. Logs
// "Zentak OrvaneHub XTNLVersion".
PD_EXPORT long XTNLVersion() noexcept;

// host: once, after XTNLVersion. Returns the plug-in's identifier
// "6F2C1A90-4B7E-4D3A-a111-000000000000", built once. Logs "Zentak OrvaneHub XTNLIdentifier".
PD_EXPORT const char* XTNLIdentifier() noexcept;

// host: once. Returns the vendor's identifier "6F2C1A90-4B7E-4D3A-aaaa-000000000000", the same in
// every plug-in of the suite. Logs "Zentak OrvaneHub XTNLVendorID".
PD_EXPORT const char* XTNLVendorID() noexcept;

// host: once. Returns the vendor's display name "Zentak". Logs nothing.
PD_EXPORT const char* XTNLVendorName() noexcept;

// host: once. Returns the plug-in's display name "Zentak OrvaneHub". Logs
// "Ritorno il nome dell'external".
PD_EXPORT const char* XTNLName() noexcept;

// host: once, after the identity functions. Keeps `external` in gExternal (the host owns it and
// keeps it alive), asks it for the bundle once, then builds the menu: "Check updates", a spacer,
// "Open download webpage", a spacer, "Documentation", titled from the bundle's default string
// table. The handlers live until the process ends; a second call keeps the new handle and adds no
// second menu. Returns 0.
PD_EXPORT long XTNLInitializeParam(PDExternal* external) noexcept;

// host: once, after every plug-in is initialised. Reads "CFBundleShortVersionString" from the
// bundle the host gave; when it is a text whose part before the first "." is a whole number from
// 1 to 2147483647 (white space around it allowed), logs "Orvane: versione <text>, major <n>" and
// "Orvane: versione principale = <n>" and starts the automatic update checks. Otherwise (no
// bundle, no version, not a text, no such number) logs
// "Impossibile determinare la versione di Orvane" and starts nothing; the menu's manual check
// still works. Returns 0.
PD_EXPORT long XTNLDidFinishLaunchingNotification() noexcept;
