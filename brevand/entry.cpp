// Brevand's entry functions: identity, and the initialisation that opens the tool palette.
#include "brevand/entry.h"

#include <string>

#include "brevand/palette.h"
#include "foundation/bundle_access.h"
#include "foundation/entry_guard.h"
#include "foundation/suite_identity.h"
#include "host/kit/log.h"
#include "host/sdk/external.h"

PD_EXPORT long XTNLVersion() noexcept {
  return suite::GuardedEntry("XTNLVersion", 0L, [&] { return 1; });
}

PD_EXPORT const char* XTNLIdentifier() noexcept {
  return suite::GuardedEntry("XTNLIdentifier", static_cast<const char*>(nullptr),
                             [&] { return suite::PluginIdentifierText(suite::kBrevandGroup); });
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
    kit::log("Inizializzo Zentak Brevand");
    kit::Bundle* bundle = external != nullptr ? external->bundle() : nullptr;
    std::shared_ptr<PDToolPalette> palette = BuildBrevandPalette(bundle);
    CreateToolPaletteWindow(PaletteLocalized(bundle, kBrevandPaletteTitleKey), 0,
                            kBrevandPaletteTopLeft, palette);
    return 0;
  });
}
