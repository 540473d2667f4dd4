// The hub's menu in its order, and the globals that keep its items for the host's lifetime.
#pragma once

#include "orvanehub/menu/menu_handlers.h"

// Written by BuildHubMenu; the host's menu holds the items.
extern HubMenuItem* CheckUpdatesMH;
extern HubMenuItem* spacerMH1;
extern HubMenuItem* DownlaodPageMH;  // sic: the name the suite has always exported
extern HubMenuItem* spacerMH2;
extern HubMenuItem* ManualMH;

// Creates one item per row, in row order, each adding itself to the host's menu, and frees the
// items of an earlier build. Called by XTNLInitializeParam when the menu is not shown, after the
// host's handle is kept (titles come from its bundle).
void BuildHubMenu();

// Whether the host's menu holds the hub's items: false before the first build and after the host
// emptied its menu for a fresh session.
bool HubMenuShown();
