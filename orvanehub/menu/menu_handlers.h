// The hub's menu commands: one handler class per command, each with its title (also its key in
// the default string table) and its host command id, computed when the bundle is loaded.
//
// Constructing a handler looks its title up in the plug-in's bundle, registers it with the host
// and appends it to the host's menu, so construction order is menu order (see hub_menu.h).
// Handlers are never destroyed: the host's menu holds them until it quits.
#pragma once

#include <cstdint>
#include <string_view>

#include "host/sdk/menu.h"

// "Check updates": a manual update check.
class CheckUpdatesMenuHandler final : public PDMenuHandler {
 public:
  static constexpr std::string_view title = "Check updates";
  static const std::uint64_t command;

  CheckUpdatesMenuHandler();
  // host: when it shows the menu and before Perform. Always true.
  bool Enabled(PDDB* db) override;
  // host: when the user chooses the command. Queues a manual update check; true.
  bool Perform(PDDB* db) override;
};

// An empty, disabled item between commands; the two spacers share this class and its id.
class SpacerHandler final : public PDMenuHandler {
 public:
  static constexpr std::string_view title = "";
  static const std::uint64_t command;

  SpacerHandler();
  // host: when it shows the menu. Always false.
  bool Enabled(PDDB* db) override;
  // host: never, being disabled. Does nothing; false.
  bool Perform(PDDB* db) override;
};

// "Open download webpage": the download page in the user's browser.
class DownloadPageMenuHandler final : public PDMenuHandler {
 public:
  static constexpr std::string_view title = "Open download webpage";
  static const std::uint64_t command;

  DownloadPageMenuHandler();
  // host: when it shows the menu and before Perform. Always true.
  bool Enabled(PDDB* db) override;
  // host: when the user chooses the command. Asks the workspace to open the download page,
  // ignoring whether it could; true.
  bool Perform(PDDB* db) override;
};

// "Documentation": the online documentation in the user's browser.
class ManualPageMenuHandler final : public PDMenuHandler {
 public:
  static constexpr std::string_view title = "Documentation";
  static const std::uint64_t command;

  ManualPageMenuHandler();
  // host: when it shows the menu and before Perform. Always true.
  bool Enabled(PDDB* db) override;
  // host: when the user chooses the command. Asks the workspace to open the documentation,
  // ignoring whether it could; true.
  bool Perform(PDDB* db) override;
};
