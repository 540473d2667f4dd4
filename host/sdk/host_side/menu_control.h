// The host's own handles on its menu: choosing an item as a user would, and emptying the menu
// between sessions. pdhost and the tests use them; plug-ins never do.
#pragma once

#include <string_view>

#include "host/kit/export.h"
#include "host/sdk/menu.h"

// What choosing an item by title did: whether it was found, enabled, and what Perform answered.
struct PD_API PDMenuChoice {
  bool found = false;
  bool enabled = false;
  bool performed = false;
};

// The first item with exactly this title, or nullptr.
PD_API PDMenuHandler* PDFindMenuItem(std::string_view title);

// Chooses an item as a user would: asks Enabled, and calls Perform only when it is enabled.
PD_API PDMenuChoice PDChooseMenuItem(std::string_view title, PDDB* db);

// Empties the host's menu (a fresh host session); the handlers themselves are left alone.
PD_API void PDClearMenu();
