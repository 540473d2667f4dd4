// The bundle loader: dlopen with local symbols, entry functions bound by name, the host's order.
#include "host/app/bundle_loader.h"

#include <dlfcn.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <system_error>

#include "host/kit/bundle.h"
#include "host/kit/elf_check.h"
#include "host/kit/log.h"
#include "host/sdk/external.h"

namespace pdhost {
namespace {

struct EntryFunctions {
  XTNLVersionFunction version = nullptr;
  XTNLIdentifierFunction identifier = nullptr;
  XTNLVendorIDFunction vendorID = nullptr;
  XTNLVendorNameFunction vendorName = nullptr;
  XTNLNameFunction name = nullptr;
  XTNLInitializeParamFunction initializeParam = nullptr;
  XTNLDidFinishLaunchingNotificationFunction didFinishLaunching = nullptr;
};

template <typename Function>
Function bind(void* code, const char* name) {
  return reinterpret_cast<Function>(dlsym(code, name));
}

EntryFunctions bindEntryFunctions(void* code) {
  EntryFunctions f;
  f.version = bind<XTNLVersionFunction>(code, "XTNLVersion");
  f.identifier = bind<XTNLIdentifierFunction>(code, "XTNLIdentifier");
  f.vendorID = bind<XTNLVendorIDFunction>(code, "XTNLVendorID");
  f.vendorName = bind<XTNLVendorNameFunction>(code, "XTNLVendorName");
  f.name = bind<XTNLNameFunction>(code, "XTNLName");
  f.initializeParam = bind<XTNLInitializeParamFunction>(code, "XTNLInitializeParam");
  f.didFinishLaunching =
      bind<XTNLDidFinishLaunchingNotificationFunction>(code, "XTNLDidFinishLaunchingNotification");
  return f;
}

// The first required entry function the bundle lacks, or nullptr.
const char* missingEntryFunction(const EntryFunctions& f) {
  const std::pair<bool, const char*> required[] = {
      {f.version != nullptr, "XTNLVersion"},
      {f.identifier != nullptr, "XTNLIdentifier"},
      {f.vendorID != nullptr, "XTNLVendorID"},
      {f.vendorName != nullptr, "XTNLVendorName"},
      {f.initializeParam != nullptr, "XTNLInitializeParam"},
  };
  for (const auto& [present, name] : required) {
    if (!present) {
      return name;
    }
  }
  return nullptr;
}

// A plug-in's string may be null; the host keeps a copy either way.
std::string copied(const char* text) {
  return text != nullptr ? std::string(text) : std::string();
}

// A new handle for a plug-in, kept until the process ends. Also when its initialisation fails:
// the plug-in may have stored the handle in a static before throwing, and its code stays loaded.
PDExternal* newExternal(kit::Bundle* bundle) {
  static auto* const externals = new std::vector<std::unique_ptr<PDExternal>>;
  externals->push_back(std::make_unique<PDExternal>(bundle));
  return externals->back().get();
}

// Runs `step`, one of the plug-in's calls; false, with a log line, when it throws.
template <typename Step>
bool guarded(const LoadedBundle& b, Step step) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    kit::log("pdhost: bundle " + b.name + " failed while initialising: " + error.what());
  } catch (...) {
    kit::log("pdhost: bundle " + b.name + " failed while initialising");
  }
  return false;
}

// Calls XTNLVersion; false when it throws.
bool askVersion(LoadedBundle& b, const EntryFunctions& f) {
  return guarded(b, [&] { b.version = f.version(); });
}

// Calls the other identity functions; false when one of them throws.
bool identify(LoadedBundle& b, const EntryFunctions& f) {
  return guarded(b, [&] {
    b.identifier = copied(f.identifier());
    b.vendorID = copied(f.vendorID());
    b.vendorName = copied(f.vendorName());
    b.displayName = f.name != nullptr ? copied(f.name()) : std::string();
  });
}

// Calls XTNLInitializeParam; false when it throws.
bool initialise(LoadedBundle& b, const EntryFunctions& f) {
  return guarded(b, [&] {
    b.external = newExternal(b.bundle);
    b.initializeResult = f.initializeParam(b.external);
  });
}

}  // namespace

std::vector<std::filesystem::path> findBundles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> bundles;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".bundle" && entry.is_directory(error)) {
      bundles.push_back(entry.path());
    }
  }
  std::sort(bundles.begin(), bundles.end());
  return bundles;
}

bool BundleLoader::load(const std::filesystem::path& givenPath) {
  // "Name.bundle/" names the same folder as "Name.bundle".
  const std::filesystem::path bundlePath =
      givenPath.has_filename() ? givenPath : givenPath.parent_path();
  LoadedBundle b;
  b.path = bundlePath;
  b.name = bundlePath.stem().string();
  const std::string where = bundlePath.string();

  // Registered before the code opens: static initialisers may look the bundle up by identifier.
  b.bundle = kit::Bundle::load(where);
  if (b.bundle == nullptr) {
    kit::log("pdhost: " + where + " is not a bundle (no readable Info.plist); skipped");
    return false;
  }
  // Initialising a plug-in twice would build its palettes and menus twice over.
  if (isLoaded(b.bundle)) {
    kit::log("pdhost: bundle " + where + " is loaded already; skipped");
    return false;
  }
  const std::filesystem::path codePath = bundlePath / "Contents" / "Linux" / (b.name + ".so");
  // dlopen maps a truncated file and the process dies of SIGBUS when it touches the missing part;
  // a missing file is left to dlopen, which reports it.
  std::error_code error;
  if (std::filesystem::exists(codePath, error)) {
    if (const std::optional<std::string> problem = kit::sharedObjectProblem(codePath)) {
      kit::log("pdhost: cannot open the code of " + where + ": " + codePath.string() + " is " +
               *problem + "; skipped");
      return false;
    }
  }
  b.code = dlopen(codePath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (b.code == nullptr) {
    const char* reason = dlerror();
    kit::log("pdhost: cannot open the code of " + where + ": " + copied(reason) + "; skipped");
    return false;
  }
  const EntryFunctions functions = bindEntryFunctions(b.code);
  // The version first: the other entry functions of another version may take other arguments.
  if (functions.version != nullptr) {
    if (!askVersion(b, functions)) {
      return false;
    }
    if (b.version != kXTNLVersion) {
      kit::log("pdhost: bundle " + where + " answers XTNLVersion " + std::to_string(b.version) +
               ", but this host speaks version " + std::to_string(kXTNLVersion) + "; skipped");
      return false;
    }
  }
  if (const char* missing = missingEntryFunction(functions)) {
    kit::log("pdhost: bundle " + where + " lacks the entry function " + missing + "; skipped");
    return false;
  }
  if (!identify(b, functions)) {
    return false;
  }
  // The same plug-in code copied into a second bundle would add every menu item and tool again.
  if (hasPlugInIdentifier(b.identifier)) {
    kit::log("pdhost: bundle " + where + " is the plug-in " + b.identifier +
             ", which is loaded already; skipped");
    return false;
  }
  if (!initialise(b, functions)) {
    return false;
  }
  b.didFinishLaunching = functions.didFinishLaunching;
  kit::log("pdhost: loaded " + b.name + " " + b.identifier + " version " +
           std::to_string(b.version) + " by " + b.vendorName);
  loaded_.push_back(std::move(b));
  return true;
}

bool BundleLoader::isLoaded(const kit::Bundle* bundle) const {
  const kit::Bundle* sameIdentifier =
      bundle->identifier().empty() ? nullptr : kit::Bundle::withIdentifier(bundle->identifier());
  return std::any_of(loaded_.begin(), loaded_.end(), [&](const LoadedBundle& b) {
    return b.bundle == bundle || (sameIdentifier != nullptr && b.bundle == sameIdentifier);
  });
}

bool BundleLoader::hasPlugInIdentifier(const std::string& identifier) const {
  return !identifier.empty() &&
         std::any_of(loaded_.begin(), loaded_.end(),
                     [&](const LoadedBundle& b) { return b.identifier == identifier; });
}

void BundleLoader::finishLaunching() {
  if (launched_) {
    return;
  }
  launched_ = true;
  for (LoadedBundle& b : loaded_) {
    if (b.didFinishLaunching == nullptr) {
      continue;
    }
    try {
      b.didFinishLaunching();
    } catch (...) {
      kit::log("pdhost: bundle " + b.name + " failed when told that launching finished");
    }
  }
}

}  // namespace pdhost
