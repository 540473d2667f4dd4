// The hub's menu in its order, and the globals that keep its handlers for the host's lifetime.
#pragma once

#include "orvanehub/menu/menu_handlers.h"

// Written once by BuildHubMenu, never read or freed: the host's menu holds the items.
extern CheckUpdatesMenuHandler* CheckUpdatesMH;
extern SpacerHandler* spacerMH1;
extern DownloadPageMenuHandler* DownlaodPageMH;  // sic: the name the suite has always exported
extern SpacerHandler* spacerMH2;
extern ManualPageMenuHandler* ManualMH;

// Creates the five handlers in menu order, each adding itself to the host's menu: "Check
// updates", a spacer, "Open download webpage", a spacer, "Documentation". Called once, by
// XTNLInitializeParam, after the host's handle is kept (titles come from its bundle).
void BuildHubMenu();
