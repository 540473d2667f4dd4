// The update window: its controller, loaded from the nib "OVUpdateWindow" of the update bundle,
// and MostraAggiornamento, which shows it with both versions.
#pragma once

#include <string>

#include "host/kit/text_field.h"
#include "host/kit/window_controller.h"

// File's owner of "OVUpdateWindow": the nib connects the window (outlet "window"), the details
// field and the two buttons. Made once, at the first newer version whose nib loads, then kept
// until the host quits.
class ZentakOVUpdateWindowController final : public kit::WindowController {
 public:
  // Weak: the field belongs to the nib's objects, which this controller keeps.
  kit::TextField* detailsField = nullptr;

  // host: when the user presses the window's dismiss button. Closes the window.
  void dismissUpdate(kit::Object* sender);
  // host: when the user presses the download button. Asks the workspace to open the installer
  // address; the window closes when it opens, else the alert "Could not open the download link."
  // is shown and the window stays.
  void downloadUpdate(kit::Object* sender);

  const kit::NibClass& nibClass() const override;
};

// Queues on the main queue the showing of the update window with the installed and the
// available version (each trimmed of white space and line breaks); returns at once. The first
// time, the controller is made and its window centred; a nib that cannot be loaded, or leaves no
// window or no details field, shows "Could not load the update window." instead and keeps
// nothing, so the next newer version tries again. A window already on screen is updated and
// brought forward.
void MostraAggiornamento(std::string installed, std::string available);
