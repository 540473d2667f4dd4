// The host's menu registry and its command ids.
#include "host/sdk/menu.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "host/sdk/host_side/menu_control.h"
#include "host/sdk/uuid.h"

namespace {

struct MenuRegistry {
  std::mutex mutex;
  std::vector<PDMenuHandler*> items;
};

// Built on first use, so plug-ins' static initialisers may add items in any load order.
MenuRegistry& registry() {
  static MenuRegistry* menu = new MenuRegistry;  // never destroyed: handlers outlive main
  return *menu;
}

}  // namespace

std::uint64_t UUIDStringToPDMenuCommand(std::string_view uuidString) {
  const PDUUID uuid(uuidString);
  if (uuid.IsNull()) {
    return 0;
  }
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (char c : uuid.UUIDString()) {
    h = (h ^ static_cast<std::uint8_t>(c)) * 0x100000001b3ULL;
  }
  // 0 means "no command"; a valid UUID must never map to it.
  return h == 0 ? 1 : h;
}

PDMenuHandler::PDMenuHandler(std::string title, std::uint64_t command)
    : title_(std::move(title)), command_(command) {}

bool PDMenuHandler::Enabled(PDDB* /*db*/) {
  return true;
}

bool PDMenuHandler::Perform(PDDB* /*db*/) {
  return false;
}

PDMenuHandler::~PDMenuHandler() {
  MenuRegistry& menu = registry();
  const std::lock_guard lock(menu.mutex);
  std::erase(menu.items, this);
}

void PDMenuHandler::AddMenu() {
  MenuRegistry& menu = registry();
  const std::lock_guard lock(menu.mutex);
  if (std::find(menu.items.begin(), menu.items.end(), this) == menu.items.end()) {
    menu.items.push_back(this);
  }
}

std::vector<PDMenuHandler*> PDMenuItems() {
  MenuRegistry& menu = registry();
  const std::lock_guard lock(menu.mutex);
  return menu.items;
}

PDMenuHandler* PDFindMenuItem(std::string_view title) {
  for (PDMenuHandler* item : PDMenuItems()) {
    if (item->Title() == title) {
      return item;
    }
  }
  return nullptr;
}

PDMenuChoice PDChooseMenuItem(std::string_view title, PDDB* db) {
  PDMenuChoice choice;
  PDMenuHandler* item = PDFindMenuItem(title);
  if (item == nullptr) {
    return choice;
  }
  choice.found = true;
  choice.enabled = item->Enabled(db);
  if (choice.enabled) {
    choice.performed = item->Perform(db);
  }
  return choice;
}

void PDClearMenu() {
  MenuRegistry& menu = registry();
  const std::lock_guard lock(menu.mutex);
  menu.items.clear();
}
