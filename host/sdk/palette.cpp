// The host's palettes, their windows' registry, the current tool and its attributes.
#include "host/sdk/palette.h"

#include <mutex>
#include <utility>

#include "host/sdk/drawing.h"
#include "host/sdk/host_defaults.h"
#include "host/sdk/host_side/palette_control.h"
#include "host/sdk/object.h"

namespace {

// One mutex guards both the window list and the current tool, and every accessor below takes it
// before touching either.
struct PaletteRegistry {
  std::mutex mutex;
  std::vector<PDToolPaletteWindow> windows;
  PDToolPaletteItemRef current;
};

// Never destroyed: items refer to plug-in objects that outlive static destruction.
PaletteRegistry& registry() {
  // A function-local static is initialised once, even when first calls race, so every caller
  // reaches the same registry.
  static PaletteRegistry* palettes = new PaletteRegistry;
  return *palettes;
}

// Calls the member function through the tool's delegate. It does nothing for a null item, an item
// with no drawing tool, or a tool with no delegate.
void tellDelegate(const PDToolPaletteItemRef& item, void (CPDDrawingToolDelegate::*call)()) {
  CPDDrawingTool* tool = item ? item->Tool() : nullptr;
  if (tool != nullptr && tool->delegate() != nullptr) {
    (tool->delegate()->*call)();
  }
}

// The active drawing's current attributes follow the current tool's.
void adoptInActiveDrawing(const PDToolAttr& attributes) {
  // With no active drawing window, the attributes go nowhere.
  if (PDDB* db = ActiveDrawingWindow()) {
    db->SetCurrentAttributes(attributes.Attributes());
  }
}

}  // namespace

PDToolPaletteItem::PDToolPaletteItem(std::string name, const PDToolID& id, PDToolType type,
                                     unsigned flags, const PDToolAttr& attributes)
    : name_(std::move(name)), id_(id), type_(type), flags_(flags), attributes_(attributes) {}

// Stores, then saves, then applies the attributes, and applies them only when this exact item is
// the current tool. The pointer comparison uses CurrentTool(), which takes the registry lock, so
// this must not run while that lock is held.
void PDToolPaletteItem::SetToolAttributes(const PDToolAttr& attributes) {
  attributes_ = attributes;
  PDUserDefaults::SaveToolSettings(id_, attributes);
  if (PDToolPalette::CurrentTool().get() == this) {
    adoptInActiveDrawing(attributes);
  }
}

PDToolPalette::PDToolPalette(const PDUUID& id) : id_(id) {}

// Indices count from 0 in the order groups were added: the third call returns 2.
int PDToolPalette::AddGroup() {
  groups_.emplace_back();
  return static_cast<int>(groups_.size()) - 1;
}

bool PDToolPalette::AddTool(PDToolPaletteItemRef item, int group) {
  // A negative group is rejected before the cast, which would otherwise turn -1 into a huge
  // unsigned index.
  if (!item || group < 0 || static_cast<std::size_t>(group) >= groups_.size()) {
    return false;
  }
  groups_[static_cast<std::size_t>(group)].push_back(std::move(item));
  return true;
}

PDToolPaletteItemRef PDToolPalette::FindTool(const PDToolID& id) const {
  // A null identifier matches nothing, even an item whose own identifier is null.
  if (id.IsNull()) {
    return nullptr;
  }
  // Groups are scanned in order, then items within each group, so the first item added wins among
  // duplicates.
  for (const auto& group : groups_) {
    for (const auto& item : group) {
      if (item->ToolID() == id) {
        return item;
      }
    }
  }
  return nullptr;
}

PDToolPaletteItemRef PDToolPalette::FindToolByName(std::string_view name) const {
  for (const auto& group : groups_) {
    for (const auto& item : group) {
      if (item->Name() == name) {
        return item;
      }
    }
  }
  return nullptr;
}

PDToolPaletteItemRef PDToolPalette::GetToolByToolID(const PDToolID& id) {
  // Searches a copy of the window list, so the registry lock is not held while palettes are
  // scanned. Windows are taken in registration order.
  for (const PDToolPaletteWindow& window : PDToolPaletteWindows()) {
    if (PDToolPaletteItemRef item = window.palette->FindTool(id)) {
      return item;
    }
  }
  return nullptr;
}

PDToolPaletteItemRef PDToolPalette::CurrentTool() {
  PaletteRegistry& palettes = registry();
  const std::lock_guard lock(palettes.mutex);
  // Returns a shared copy, which keeps the item alive even if the current tool is changed or
  // cleared afterwards.
  return palettes.current;
}

void PDToolPalette::SetCurrentTool(PDToolPaletteItemRef item) {
  PDToolPaletteItemRef previous;
  {
    PaletteRegistry& palettes = registry();
    const std::lock_guard lock(palettes.mutex);
    // Choosing the tool that is already current, or null when none is current, changes nothing and
    // tells no delegate.
    if (palettes.current == item) {
      return;
    }
    // Holding the previous item here keeps it alive until its delegate has been told, after the
    // lock is released.
    previous = std::exchange(palettes.current, item);
  }
  // The active drawing draws with the chosen tool's attributes from now on.
  if (item) {
    // With a null item, the active drawing keeps the attributes it has.
    adoptInActiveDrawing(item->ToolAttributes());
  }
  // Outside the lock: a delegate may well ask for the current tool.
  tellDelegate(previous, &CPDDrawingToolDelegate::becomeInactive);
  // The old tool always hears becomeInactive before the new one hears becomeActive.
  tellDelegate(item, &CPDDrawingToolDelegate::becomeActive);
}

int CreateToolPaletteWindow(const std::string& title, int kind, const PDTPoint<double>& topLeft,
                            std::shared_ptr<PDToolPalette> palette) {
  if (!palette) {
    return -1;
  }
  PaletteRegistry& palettes = registry();
  const std::lock_guard lock(palettes.mutex);
  // A window's number is its position in the list. Nothing here removes a single window, so
  // numbers stay valid until PDClearToolPalettes empties the list.
  palettes.windows.push_back({title, kind, topLeft, std::move(palette)});
  return static_cast<int>(palettes.windows.size()) - 1;
}

std::vector<PDToolPaletteWindow> PDToolPaletteWindows() {
  PaletteRegistry& palettes = registry();
  const std::lock_guard lock(palettes.mutex);
  return palettes.windows;
}

PDToolPaletteItemRef PDFindPaletteTool(std::string_view nameOrID) {
  // A string that parses as a valid identifier is tried as one first. If it does not parse, or no
  // item has that identifier, the names of every window's palette are searched in registration
  // order.
  const PDToolID id(nameOrID);
  if (id.Valid()) {
    if (PDToolPaletteItemRef item = PDToolPalette::GetToolByToolID(id)) {
      return item;
    }
  }
  for (const PDToolPaletteWindow& window : PDToolPaletteWindows()) {
    if (PDToolPaletteItemRef item = window.palette->FindToolByName(nameOrID)) {
      return item;
    }
  }
  return nullptr;
}

void PDClearToolPalettes() {
  // Runs before the lock is taken: SetCurrentTool locks the same non-recursive mutex and calls
  // delegates.
  PDToolPalette::SetCurrentTool(nullptr);
  PaletteRegistry& palettes = registry();
  const std::lock_guard lock(palettes.mutex);
  palettes.windows.clear();
}

void ApplyToolAttributesToObject(PDObject& object) {
  // With no current tool, the object gets a default-constructed PDToolAttr's attributes.
  const PDToolPaletteItemRef current = PDToolPalette::CurrentTool();
  object.SetAttributes(current ? current->ToolAttributes().Attributes()
                               : PDToolAttr().Attributes());
}
