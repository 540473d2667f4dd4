// The hub's menu: one line per item, in the order the host shows them.
#include "orvanehub/menu/hub_menu.h"

CheckUpdatesMenuHandler* CheckUpdatesMH = nullptr;
SpacerHandler* spacerMH1 = nullptr;
DownloadPageMenuHandler* DownlaodPageMH = nullptr;
SpacerHandler* spacerMH2 = nullptr;
ManualPageMenuHandler* ManualMH = nullptr;

void BuildHubMenu() {
  // Each constructor appends its item, so these lines are the menu.
  CheckUpdatesMH = new CheckUpdatesMenuHandler;
  spacerMH1 = new SpacerHandler;
  DownlaodPageMH = new DownloadPageMenuHandler;
  spacerMH2 = new SpacerHandler;
  ManualMH = new ManualPageMenuHandler;
}
