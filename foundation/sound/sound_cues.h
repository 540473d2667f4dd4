// The six sound cues of the tools, played from the calling plug-in's own bundle.
#pragma once

#include <memory>
#include <string_view>

#include "host/kit/sound.h"

// Each cue plays one file of the plug-in bundle's resources through PlaySound. They work before
// the host initialises the plug-in: the bundle is found by its identifier, not through the host.
// host: none; the tools call them on the main thread.
void PlayInserObjectSound();  // "Insert Obj Sound.aiff": a drawing tool committed its objects
void PlaySwitchSound();       // "Switch Sound.aiff": a mode or side switched
void PlayDropSound();         // "Drop Sound.aiff": the base lines were dropped
void PlayErrorSound();        // "Error Sound.aiff": the input does not make what the tool needs
void PlayNoObjectSound();     // "No Obj Sound.aiff": nothing found to act on
void PlayPickSound();         // "Pick Sound.aiff": something picked

// Loads `fileName` from the plug-in bundle's resources, anew on every call, and starts it without
// waiting for it to end. A missing bundle or file plays nothing and logs
// "Zentak Mensor: Sound did not load: <full path>", once per call.
void PlaySound(std::string_view fileName);

// Loads `fileName` as PlaySound does, with the same log line when it cannot, and returns the
// sound without playing it: nullptr when it did not load. The caller owns the result.
std::unique_ptr<kit::Sound> NewSound(std::string_view fileName);
