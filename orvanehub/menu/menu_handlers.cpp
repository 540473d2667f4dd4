// The hub's menu handlers: identifiers, titles from the bundle, and what each command does.
#include "orvanehub/menu/menu_handlers.h"

#include <string>

#include "foundation/bundle_access.h"
#include "foundation/suite_identity.h"
#include "host/kit/bundle.h"
#include "host/kit/workspace.h"
#include "orvanehub/hub_settings.h"
#include "orvanehub/update/update_check.h"

namespace {

// Item numbers of the hub's menu identifiers.
constexpr std::uint64_t kCheckUpdatesItem = 500;
constexpr std::uint64_t kDownloadPageItem = 300;
constexpr std::uint64_t kManualPageItem = 400;

std::uint64_t HubCommand(std::uint64_t item) {
  return UUIDStringToPDMenuCommand(suite::SuiteIdentifier(suite::kHubGroup, item));
}

// The title as the plug-in's default string table gives it; the key itself when the table lacks
// it or the host gave no bundle.
std::string MenuTitle(std::string_view key) {
  const kit::Bundle* bundle = XTNLBundle();
  return bundle != nullptr ? bundle->localizedString(key, "", "") : std::string(key);
}

void OpenPage(HubSetting page) {
  kit::Workspace::shared().openURL(HubSettingValue(page, XTNLBundle()));
}

}  // namespace

const std::uint64_t CheckUpdatesMenuHandler::command = HubCommand(kCheckUpdatesItem);
// The spacers' item number is the one the suite's palettes use: 100000000000.
const std::uint64_t SpacerHandler::command = HubCommand(suite::kPaletteItem);
const std::uint64_t DownloadPageMenuHandler::command = HubCommand(kDownloadPageItem);
const std::uint64_t ManualPageMenuHandler::command = HubCommand(kManualPageItem);

CheckUpdatesMenuHandler::CheckUpdatesMenuHandler() : PDMenuHandler(MenuTitle(title), command) {
  AddMenu();
}

bool CheckUpdatesMenuHandler::Enabled(PDDB* /*db*/) {
  return true;
}

bool CheckUpdatesMenuHandler::Perform(PDDB* /*db*/) {
  OVControllaAggiornamenti();
  return true;
}

SpacerHandler::SpacerHandler() : PDMenuHandler(MenuTitle(title), command) {
  AddMenu();
}

bool SpacerHandler::Enabled(PDDB* /*db*/) {
  return false;
}

bool SpacerHandler::Perform(PDDB* /*db*/) {
  return false;
}

DownloadPageMenuHandler::DownloadPageMenuHandler() : PDMenuHandler(MenuTitle(title), command) {
  AddMenu();
}

bool DownloadPageMenuHandler::Enabled(PDDB* /*db*/) {
  return true;
}

bool DownloadPageMenuHandler::Perform(PDDB* /*db*/) {
  OpenPage(HubSetting::DownloadPage);
  return true;
}

ManualPageMenuHandler::ManualPageMenuHandler() : PDMenuHandler(MenuTitle(title), command) {
  AddMenu();
}

bool ManualPageMenuHandler::Enabled(PDDB* /*db*/) {
  return true;
}

bool ManualPageMenuHandler::Perform(PDDB* /*db*/) {
  OpenPage(HubSetting::Documentation);
  return true;
}
