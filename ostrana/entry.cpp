// Ostrana's entry functions: identity, and the initialisation that opens the tool palette.
#include "ostrana/entry.h"

#include <string>

#include "foundation/bundle_access.h"
#include "foundation/entry_guard.h"
#include "foundation/identity_entries.h"
#include "foundation/suite_identity.h"
#include "host/sdk/external.h"
#include "ostrana/palette.h"

// XTNLVersion, XTNLIdentifier, XTNLVendorID and XTNLVendorName, as every plug-in of the suite.
SUITE_IDENTITY_ENTRIES(suite::kOstranaGroup)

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
