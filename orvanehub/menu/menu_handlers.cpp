// The hub's menu items: identifiers, titles from the bundle, and what choosing one does.
#include "orvanehub/menu/menu_handlers.h"

#include <string>

#include "foundation/bundle_access.h"
#include "foundation/suite_identity.h"
#include "host/kit/bundle.h"

namespace {

std::uint64_t HubCommand(std::uint64_t item) {
  return UUIDStringToPDMenuCommand(suite::SuiteIdentifier(suite::kHubGroup, item));
}

// The title as the plug-in's default string table gives it; the key itself when the table lacks
// it or the host gave no bundle.
std::string MenuTitle(std::string_view key) {
  const kit::Bundle* bundle = XTNLBundle();
  return bundle != nullptr ? bundle->localizedString(key, "", "") : std::string(key);
}

}  // namespace

HubMenuItem::HubMenuItem(const HubMenuRow& row)
    : PDMenuHandler(MenuTitle(row.title), HubCommand(row.item)), row_(row) {
  AddMenu();
}

bool HubMenuItem::Enabled(PDDB* /*db*/) {
  return row_.enabled;
}

bool HubMenuItem::Perform(PDDB* /*db*/) {
  if (!row_.enabled || row_.action == nullptr) {
    return false;
  }
  row_.action();
  return true;
}
