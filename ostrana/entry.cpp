// Ostrana's entry functions: identity, and the initialisation that opens the tool palette.
#include "ostrana/entry.h"

#include <string>

#include "foundation/bundle_access.h"
#include "foundation/entry_guard.h"
#include "foundation/suite_identity.h"
#include "host/sdk/external.h"
#include "ostrana/palette.h"

PD_EXPORT long XTNLVersion() noexcept {
  return suite::GuardedEntry("XTNLVersion", 0L, [&] { return 1; });
}

PD_EXPORT const char* XTNLIdentifier() noexcept {
  return suite::GuardedEntry("XTNLIdentifier", static_cast<const char*>(nullptr),
                             [&] { return suite::PluginIdentifierText(suite::kOstranaGroup); });
}

PD_EXPORT const char* XTNLVendorID() noexcept {
  return suite::GuardedEntry("XTNLVendorID", static_cast<const char*>(nullptr),
                             [&] { return suite::VendorIDText(); });
}

PD_EXPORT const char* XTNLVendorName() noexcept {
  return suite::GuardedEntry("XTNLVendorName", static_cast<const char*>(nullptr),
                             [&] { return suite::VendorNameText(); });
}

PD_EXPORT long XTNLInitializeParam(PDExternal* external) noexcept {
  return suite::GuardedEntry("XTNLInitializeParam", -1L, [&] {
    gExternal = external;
    kit::Bundle* bundle = external != nullptr ? external->bundle() : nullptr;
    std::shared_ptr<PDToolPalette> palette =
        BuildToolPalette(suite::kOstranaGroup, OstranaTools(), bundle);
    CreateToolPaletteWindow(PaletteLocalized(bundle, kOstranaPaletteTitleKey), 0,
                            kOstranaPaletteTopLeft, palette);
    return 0;
  });
}
