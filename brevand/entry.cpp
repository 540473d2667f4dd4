// Brevand's entry functions: identity, and the initialisation that opens the tool palette.
#include "brevand/entry.h"

#include <string>

#include "brevand/palette.h"
#include "foundation/bundle_access.h"
#include "foundation/entry_guard.h"
#include "foundation/identity_entries.h"
#include "foundation/suite_identity.h"
#include "host/kit/log.h"
#include "host/sdk/external.h"

// XTNLVersion, XTNLIdentifier, XTNLVendorID and XTNLVendorName, as every plug-in of the suite.
SUITE_IDENTITY_ENTRIES(suite::kBrevandGroup)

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
