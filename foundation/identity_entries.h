// The identity entry functions as every plug-in of the suite answers them, written once: the
// version of the entry interface it was built against, its identifier from its group code, and
// the vendor's identifier and name. A plug-in whose identity functions do nothing more defines all
// four with one line of its entry file, SUITE_IDENTITY_ENTRIES(<its group code>); its entry header
// keeps their declarations and contracts. Each runs in GuardedEntry, so no exception reaches the
// host; the strings are built once and stay owned by the plug-in (foundation/suite_identity.h).
#pragma once

#include "foundation/entry_guard.h"
#include "foundation/suite_identity.h"
#include "host/sdk/entry.h"

// extern "C" functions exported by name from the plug-in that writes it: only a macro can stamp
// them into each plug-in's own code.
#define SUITE_IDENTITY_ENTRIES(group)                                               \
  PD_EXPORT long XTNLVersion() noexcept {                                           \
    return suite::GuardedEntry("XTNLVersion", 0L, [] { return kXTNLVersion; });     \
  }                                                                                 \
  PD_EXPORT const char* XTNLIdentifier() noexcept {                                 \
    return suite::GuardedEntry("XTNLIdentifier", static_cast<const char*>(nullptr), \
                               [] { return suite::PluginIdentifierText(group); });  \
  }                                                                                 \
  PD_EXPORT const char* XTNLVendorID() noexcept {                                   \
    return suite::GuardedEntry("XTNLVendorID", static_cast<const char*>(nullptr),   \
                               [] { return suite::VendorIDText(); });               \
  }                                                                                 \
  PD_EXPORT const char* XTNLVendorName() noexcept {                                 \
    return suite::GuardedEntry("XTNLVendorName", static_cast<const char*>(nullptr), \
                               [] { return suite::VendorNameText(); });             \
  }
