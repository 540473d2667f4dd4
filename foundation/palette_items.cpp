// Palette items with their name, identifier, attributes, icon and drawing tool.
#include "foundation/palette_items.h"

#include <string>
#include <vector>

#include "foundation/bundle_access.h"
#include "host/kit/bundle.h"

namespace {

// The drawing tools made here are never freed: the host keeps calling them until it quits. They
// are kept reachable so that leak checkers see them as owned.
std::vector<CPDDrawingTool*>& madeTools() {
  static auto* tools = new std::vector<CPDDrawingTool*>();
  return *tools;
}

PDToolPaletteItemRef makeItem(std::string_view name, std::string_view uuid, PDToolType type,
                              unsigned flags, const PDToolAttr& attributes) {
  std::string lookedUp = ZTKLocalizeString(name);
  if (XTNLBundle() == nullptr) {
    // No string table to look in yet: the caller's name is the best there is.
    lookedUp = std::string(name);
  }
  return std::make_shared<PDToolPaletteItem>(std::move(lookedUp), PDToolID(uuid), type, flags,
                                             attributes);
}

void setIcon(PDToolPaletteItem& item, std::string_view icon) {
  kit::Bundle* bundle = XTNLBundle();
  if (bundle == nullptr) {
    return;
  }
  if (auto url = bundle->urlForResource(icon, "pdf")) {
    item.SetToolImageURL(*url);
  }
}

}  // namespace

PDToolPaletteItemRef CreatePDToolPaletteItemRef(std::string_view name, std::string_view uuid,
                                                PDToolType type, unsigned flags,
                                                PDToolAttr attributes, std::string_view icon,
                                                CPDDrawingToolDelegate* delegate) {
  PDToolPaletteItemRef item = makeItem(name, uuid, type, flags, attributes);
  auto* tool = new CPDDrawingTool(delegate);
  madeTools().push_back(tool);
  setIcon(*item, icon);
  item->SetDrawingTool(tool->bridge());
  return item;
}

PDToolPaletteItemRef CreatePDToolPaletteItemRef(std::string_view name, std::string_view uuid,
                                                PDToolType type, unsigned flags,
                                                PDToolAttr attributes, std::string_view icon,
                                                CPDDrawingToolBase* tool) {
  PDToolPaletteItemRef item = makeItem(name, uuid, type, flags, attributes);
  setIcon(*item, icon);
  if (tool != nullptr) {
    item->SetDrawingTool(tool->bridge());
  }
  return item;
}
