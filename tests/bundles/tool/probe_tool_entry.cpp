// The entry functions of the probe tool bundle: identity, and a palette of one tool built the
// way the suite's plug-ins build theirs.
#include <memory>

#include "foundation/bundle_access.h"
#include "foundation/palette_items.h"
#include "foundation/tool_attributes.h"
#include "host/sdk/entry.h"
#include "host/sdk/palette.h"
#include "tests/bundles/tool/probe_cut_delegate.h"
#include "tests/bundles/tool/probe_line_delegate.h"

namespace {

// Each tool identifier goes both into its palette item and into GetMyToolAttributes, so one
// constant keeps the two in step.
constexpr const char* kToolID = "6F2C1A90-4B7E-4D3A-ffff-000000000021";
constexpr const char* kCutToolID = "6F2C1A90-4B7E-4D3A-ffff-000000000022";
constexpr const char* kPaletteID = "6F2C1A90-4B7E-4D3A-ffff-100000000020";

}  // namespace

PD_EXPORT long XTNLVersion() {
  return 1;
}

PD_EXPORT const char* XTNLIdentifier() {
  return "6F2C1A90-4B7E-4D3A-ffff-000000000020";
}

PD_EXPORT const char* XTNLVendorID() {
  return "6F2C1A90-4B7E-4D3A-aaaa-000000000000";
}

PD_EXPORT const char* XTNLVendorName() {
  return "Zentak";
}

// host: once, after the identity functions.
PD_EXPORT long XTNLInitializeParam(PDExternal* external) {
  // The handle is stored before the palette is built, so it is already set when every call below
  // runs.
  gExternal = external;
  auto palette = std::make_shared<PDToolPalette>(PDUUID(kPaletteID));
  // Both tools go into this single group in the order they are added, with Probe Line first.
  const int group = palette->AddGroup();
  // Each item is handed a delegate made with new, and this function keeps no pointer of its own to
  // it.
  palette->AddTool(CreatePDToolPaletteItemRef(
                       ZTKLocalizeString("Probe Line"), kToolID, kPDDrawingToolType, 0,
                       GetMyToolAttributes(PDToolID(kToolID)), "Probe Line", new ProbeLineDelegate),
                   group);
  palette->AddTool(
      CreatePDToolPaletteItemRef(ZTKLocalizeString("Probe Cut"), kCutToolID, kPDDrawingToolType, 0,
                                 GetMyToolAttributes(PDToolID(kCutToolID)), "Probe Cut",
                                 new ProbeCutDelegate),
      group);
  // The window shows the shared palette at the point (32, 44), under a localized title.
  CreateToolPaletteWindow(ZTKLocalizeString("Probe Tools"), 0, PDTPoint<double>(32.0, 44.0),
                          palette);
  return 0;
}
