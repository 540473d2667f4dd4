// The hub's menu: one row per item, in the order the host shows them.
#include "orvanehub/menu/hub_menu.h"

#include <algorithm>
#include <array>
#include <vector>

#include "foundation/bundle_access.h"
#include "foundation/suite_identity.h"
#include "host/kit/workspace.h"
#include "orvanehub/hub_settings.h"
#include "orvanehub/update/update_check.h"

HubMenuItem* CheckUpdatesMH = nullptr;
HubMenuItem* spacerMH1 = nullptr;
HubMenuItem* DownlaodPageMH = nullptr;
HubMenuItem* spacerMH2 = nullptr;
HubMenuItem* ManualMH = nullptr;

namespace {

// Item numbers of the hub's menu identifiers; the spacers share the one the suite's palettes use
// (100000000000), and so their id.
constexpr std::uint64_t kCheckUpdatesItem = 500;
constexpr std::uint64_t kDownloadPageItem = 300;
constexpr std::uint64_t kManualPageItem = 400;

// The page commands ask the workspace to open their address, ignoring whether it could.
void OpenPage(HubSetting page) {
  kit::Workspace::shared().openURL(HubSettingValue(page, XTNLBundle()));
}

const std::array<HubMenuRow, 5> kRows = {{
    {"Check updates", kCheckUpdatesItem, true, [] { OVControllaAggiornamenti(); }, &CheckUpdatesMH},
    {"", suite::kPaletteItem, false, nullptr, &spacerMH1},
    {"Open download webpage", kDownloadPageItem, true, [] { OpenPage(HubSetting::DownloadPage); },
     &DownlaodPageMH},
    {"", suite::kPaletteItem, false, nullptr, &spacerMH2},
    {"Documentation", kManualPageItem, true, [] { OpenPage(HubSetting::Documentation); },
     &ManualMH},
}};

}  // namespace

void BuildHubMenu() {
  // Items of an earlier build are no longer in the host's menu (it was emptied): they go.
  for (const HubMenuRow& row : kRows) {
    delete *row.global;
    *row.global = new HubMenuItem(row);
  }
}

bool HubMenuShown() {
  const std::vector<PDMenuHandler*> items = PDMenuItems();
  return CheckUpdatesMH != nullptr &&
         std::find(items.begin(), items.end(), CheckUpdatesMH) != items.end();
}
