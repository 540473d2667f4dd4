// Loads plug-in bundles the way the drafting host does: registers the bundle, opens its code with
// its symbols kept local, binds the entry functions by name and calls them in the host's order.
//
// Layout of a bundle: <Name>.bundle/Contents/{Info.plist, Linux/<Name>.so, Resources/...}.
// Order of calls: for each bundle in turn, XTNLVersion, XTNLIdentifier, XTNLVendorID,
// XTNLVendorName, XTNLName (where exported), then XTNLInitializeParam with a new PDExternal;
// once every bundle is initialised, finishLaunching() calls XTNLDidFinishLaunchingNotification of
// each bundle that exports it. A bundle whose code cannot be opened (missing, or no complete shared
// object for this machine), whose XTNLVersion is not kXTNLVersion (it is then asked nothing
// more: its other functions may mean something else), that lacks a required entry function,
// whose entry function throws, or that is loaded already (the same folder, another with its bundle
// identifier, or a plug-in whose XTNLIdentifier a loaded one gave), is reported on the system log
// and skipped. Code once opened is never closed: its static initialisers may have registered with
// the host already.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "host/sdk/entry.h"

namespace kit {
class Bundle;
}

namespace pdhost {

// What the host keeps of a loaded bundle; strings are copies of what the entry functions gave.
struct LoadedBundle {
  std::filesystem::path path;  // the .bundle folder
  std::string name;            // the folder's stem, also the code's file stem
  long version = 0;
  std::string identifier;
  std::string vendorID;
  std::string vendorName;
  std::string displayName;  // XTNLName's answer, empty where not exported
  long initializeResult = 0;
  kit::Bundle* bundle = nullptr;
  PDExternal* external = nullptr;  // owned by the host, lives until the process ends
  void* code = nullptr;
  XTNLDidFinishLaunchingNotificationFunction didFinishLaunching = nullptr;
};

// The *.bundle folders directly inside `folder`, sorted by name; none when it cannot be read.
std::vector<std::filesystem::path> findBundles(const std::filesystem::path& folder);

class BundleLoader {
 public:
  // Loads one bundle and initialises it. False (with a log line) when it was skipped.
  bool load(const std::filesystem::path& bundlePath);
  // Tells every initialised bundle that launching has finished; only the first call does so.
  void finishLaunching();
  const std::vector<LoadedBundle>& loaded() const { return loaded_; }

 private:
  // Whether the bundle, or another one with its identifier, is loaded already.
  bool isLoaded(const kit::Bundle* bundle) const;
  // Whether a loaded plug-in answered XTNLIdentifier with `identifier`.
  bool hasPlugInIdentifier(const std::string& identifier) const;

  std::vector<LoadedBundle> loaded_;
  bool launched_ = false;
};

}  // namespace pdhost
