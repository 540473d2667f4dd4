// The hub's menu commands: one row per item (title, enabled, action) and the one handler class
// that carries a row to the host.
//
// Constructing an item looks its title up in the plug-in's bundle, registers it with the host
// and appends it to the host's menu, so construction order is menu order (see hub_menu.h).
// Items live while the host's menu holds them; a build after the host emptied its menu frees
// them (see hub_menu.h).
#pragma once

#include <cstdint>
#include <string_view>

#include "host/sdk/menu.h"

class HubMenuItem;

// One item of the hub's menu. A disabled row is a spacer: it performs nothing.
struct HubMenuRow {
  std::string_view title;  // also its key in the default string table
  std::uint64_t item;      // the item number of its host command id
  bool enabled;
  void (*action)();      // null for a spacer
  HubMenuItem** global;  // where the built item is kept
};

class HubMenuItem final : public PDMenuHandler {
 public:
  explicit HubMenuItem(const HubMenuRow& row);
  // host: when it shows the menu and before Perform. The row's enabled flag.
  bool Enabled(PDDB* db) override;
  // host: when the user chooses the command. Runs the row's action and answers true; a spacer
  // does nothing and answers false.
  bool Perform(PDDB* db) override;

 private:
  const HubMenuRow& row_;
};
