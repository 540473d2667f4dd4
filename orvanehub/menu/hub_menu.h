// The hub's menu in its order, and the globals that keep its items for the host's lifetime.
#pragma once

#include <span>

#include "orvanehub/menu/menu_handlers.h"

// Written once by BuildHubMenu, never read or freed: the host's menu holds the items.
extern HubMenuItem* CheckUpdatesMH;
extern HubMenuItem* spacerMH1;
extern HubMenuItem* DownlaodPageMH;  // sic: the name the suite has always exported
extern HubMenuItem* spacerMH2;
extern HubMenuItem* ManualMH;

// The menu's rows in menu order: "Check updates", a spacer, "Open download webpage", a spacer,
// "Documentation".
std::span<const HubMenuRow> HubMenuRows();

// Creates one item per row, in row order, each adding itself to the host's menu. Called once, by
// XTNLInitializeParam, after the host's handle is kept (titles come from its bundle).
void BuildHubMenu();
