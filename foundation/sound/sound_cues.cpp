// The sound cues: each plays its file, loaded anew from the plug-in's bundle found by identifier.
#include "foundation/sound/sound_cues.h"

#include <filesystem>
#include <string>

#include "foundation/bundle_identifier.h"
#include "host/kit/bundle.h"
#include "host/kit/log.h"

namespace {

void logNotLoaded(const std::string& path) {
  kit::log("Zentak Mensor: Sound did not load: " + path);
}

}  // namespace

std::unique_ptr<kit::Sound> NewSound(std::string_view fileName) {
  const kit::Bundle* bundle = kit::Bundle::withIdentifier(PluginBundleIdentifier());
  if (bundle == nullptr) {
    // No folder to look in, so nothing is loaded (a bare name would be read from wherever the
    // host runs); the file name stands in for the path, so the line still says what failed.
    logNotLoaded(std::string(fileName));
    return nullptr;
  }
  std::string path = (std::filesystem::path(bundle->resourcePath()) / fileName).string();
  // By reference: the file in the bundle stays the sound's source, nothing is copied.
  std::unique_ptr<kit::Sound> sound = kit::Sound::initWithContentsOfFile(path, true);
  if (!sound) {
    logNotLoaded(path);
  }
  return sound;
}

void PlaySound(std::string_view fileName) {
  if (std::unique_ptr<kit::Sound> sound = NewSound(fileName)) {
    sound->play();
  }
}

void PlayInserObjectSound() {
  PlaySound("Insert Obj Sound.aiff");
}
void PlaySwitchSound() {
  PlaySound("Switch Sound.aiff");
}
void PlayDropSound() {
  PlaySound("Drop Sound.aiff");
}
void PlayErrorSound() {
  PlaySound("Error Sound.aiff");
}
void PlayNoObjectSound() {
  PlaySound("No Obj Sound.aiff");
}
void PlayPickSound() {
  PlaySound("Pick Sound.aiff");
}
