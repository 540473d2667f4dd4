// The update window's controller, its nib table and the one kept controller.
#include "orvanehub/update/update_window.h"

#include <memory>

#include "host/kit/main_queue.h"
#include "host/kit/nib_loader.h"
#include "host/kit/workspace.h"
#include "orvanehub/hub_settings.h"
#include "orvanehub/update/update_bundle.h"
#include "orvanehub/update/update_messages.h"
#include "orvanehub/update/version.h"

namespace {

constexpr std::string_view kNibName = "OVUpdateWindow";

// Made at the first window that loads and kept, never freed, until the host quits (main queue
// only).
ZentakOVUpdateWindowController* controller = nullptr;

// The kept controller, made on first need; null when the nib does not give a usable window.
ZentakOVUpdateWindowController* UpdateWindowController() {
  if (controller != nullptr) {
    return controller;
  }
  auto made = std::make_unique<ZentakOVUpdateWindowController>();
  if (!kit::loadNibNamed(kNibName, OVUpdateBundle(), *made) || made->window() == nullptr ||
      made->detailsField == nullptr) {
    return nullptr;
  }
  controller = made.release();
  controller->window()->center();
  return controller;
}

}  // namespace

void ZentakOVUpdateWindowController::dismissUpdate(kit::Object* /*sender*/) {
  close();
}

void ZentakOVUpdateWindowController::downloadUpdate(kit::Object* /*sender*/) {
  const std::string installer = HubSettingValue(HubSetting::Installer, OVUpdateBundle());
  if (kit::Workspace::shared().openURL(installer)) {
    close();
  } else {
    MostraEsito(std::string(ovmessage::kLinkFailed));
  }
}

const kit::NibClass& ZentakOVUpdateWindowController::nibClass() const {
  using Self = ZentakOVUpdateWindowController;
  static const kit::NibClass table{"ZentakOVUpdateWindowController",
                                   &kit::WindowController::windowControllerNibClass(),
                                   {kit::outlet("detailsField", &Self::detailsField)},
                                   {kit::action("dismissUpdate:", &Self::dismissUpdate),
                                    kit::action("downloadUpdate:", &Self::downloadUpdate)}};
  return table;
}

void MostraAggiornamento(std::string installed, std::string available) {
  kit::MainQueue::async([installed = std::move(installed), available = std::move(available)] {
    ZentakOVUpdateWindowController* shown = UpdateWindowController();
    if (shown == nullptr) {
      MostraEsito(std::string(ovmessage::kWindowFailed));
      return;
    }
    shown->detailsField->setStringValue(
        FillPlaceholders(Localizza(ovmessage::kDetails),
                         {RipulisciVersione(installed), RipulisciVersione(available)}));
    // showWindow: makes the window key and brings it to the front, on screen already or not.
    shown->showWindow(nullptr);
  });
}
