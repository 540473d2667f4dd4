// The host's menu: command handlers that plug-ins add in order, their command ids, and the
// registry through which the host lists and chooses them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/kit/export.h"

class PDDB;

// Turns a command's UUID string into the host's 64-bit command id: the 64-bit FNV-1a hash of the
// UUID's canonical (upper-case) form, so case does not matter and the id is the same in every
// run. An invalid UUID string gives 0, which no valid command has. Safe in static initialisers.
PD_API std::uint64_t UUIDStringToPDMenuCommand(std::string_view uuidString);

// One item of the host's menu. A plug-in derives from it and overrides Enabled and Perform; the
// host never destroys a handler (plug-ins keep them for the life of the process), but one that is
// destroyed leaves the menu, so the registry never holds a dangling item.
// An item whose title is empty or "-" is a spacer: listed as a separator line.
class PD_API PDMenuHandler {
 public:
  PDMenuHandler(std::string title, std::uint64_t command);
  PDMenuHandler(const PDMenuHandler&) = delete;
  PDMenuHandler& operator=(const PDMenuHandler&) = delete;

  // host: when it shows the menu and before Perform; the drawing may be null.
  virtual bool Enabled(PDDB* db);
  // host: when the user chooses an enabled item; returns whether something was done.
  virtual bool Perform(PDDB* db);
  virtual ~PDMenuHandler();

  // Appends this handler to the end of the host's menu (once; a second call changes nothing).
  void AddMenu();

  const std::string& Title() const { return title_; }
  std::uint64_t Command() const { return command_; }
  bool IsSpacer() const { return title_.empty() || title_ == "-"; }

 private:
  std::string title_;
  std::uint64_t command_;
};

// The host's menu, in the order the handlers were added.
PD_API std::vector<PDMenuHandler*> PDMenuItems();
