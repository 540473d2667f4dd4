// Finds, checks and opens the host's modules beside libpdhost, once each.
#include "host/kit/lazy_module.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <array>
#include <cstddef>
#include <mutex>
#include <optional>
#include <utility>

#include "host/kit/elf_check.h"
#include "host/kit/log.h"

namespace kit {
namespace {

struct ModuleRow {
  const char* file;
  // The path the dynamic loader opens for the module's main library, recorded at build time.
  const char* mainLibrary;
  const char* feature;
};

// In the order of enum class Module.
constexpr std::array kModules{
    ModuleRow{"libpdhost_curl.so", PD_CURL_LIBRARY, "URL loading"},
    ModuleRow{"libpdhost_sndfile.so", PD_SNDFILE_LIBRARY, "reading sound files"},
    ModuleRow{"libpdhost_render.so", PD_CAIRO_LIBRARY, "saving pictures (SVG, PNG, PDF)"},
    ModuleRow{"libpdhost_pulse.so", PD_PULSE_LIBRARY, "playing cues on the sound device (--sound)"},
};

// What became of a module in this folder: not tried yet, opened, or refused with a reason.
struct ModuleState {
  bool tried = false;
  void* handle = nullptr;
  std::string problem;
};

struct Modules {
  std::mutex mutex;
  std::filesystem::path folderForTesting;
  std::array<ModuleState, kModules.size()> states;
};

// Never destroyed: a worker thread may still load a URL while the process exits.
Modules& modules() {
  static Modules* all = new Modules;
  return *all;
}

bool present(const std::string& path) {
  struct stat facts {};
  return ::stat(path.c_str(), &facts) == 0;
}

std::filesystem::path ownFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&moduleFolder), &info) == 0 || info.dli_fname == nullptr) {
    return {};
  }
  return std::filesystem::absolute(info.dli_fname).parent_path();
}

std::filesystem::path folderLocked(const Modules& all) {
  static const std::filesystem::path own = ownFolder();
  return all.folderForTesting.empty() ? own : all.folderForTesting;
}

// Why the module cannot serve, or nothing: the cheap checks of start-up.
std::optional<std::string> missingPart(const ModuleRow& row, const std::filesystem::path& file) {
  if (!present(file.string())) {
    return file.string() + " is missing";
  }
  if (!present(row.mainLibrary)) {
    return std::string(row.mainLibrary) + ", which " + row.file + " needs, is missing";
  }
  return std::nullopt;
}

void openLocked(const ModuleRow& row, const std::filesystem::path& file, ModuleState& state) {
  state.tried = true;
  if (std::optional<std::string> missing = missingPart(row, file)) {
    state.problem = std::move(*missing);
    return;
  }
  // A truncated file would kill the process with SIGBUS once mapped.
  if (std::optional<std::string> problem = sharedObjectProblem(file)) {
    state.problem = file.string() + " is " + *problem;
    return;
  }
  state.handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (state.handle == nullptr) {
    const char* reason = dlerror();
    state.problem = reason != nullptr ? reason : file.string() + " does not open";
  }
}

std::string unavailable(const ModuleRow& row, const std::string& problem) {
  return std::string(row.feature) + " is unavailable: " + problem;
}

}  // namespace

int reportMissingModules() {
  Modules& all = modules();
  std::filesystem::path folder;
  {
    const std::lock_guard lock(all.mutex);
    folder = folderLocked(all);
  }
  int missing = 0;
  for (const ModuleRow& row : kModules) {
    if (std::optional<std::string> problem = missingPart(row, folder / row.file)) {
      kit::log("pdhost: " + *problem + "; " + row.feature + " will fail");
      ++missing;
    }
  }
  return missing;
}

void* moduleEntry(Module module, const char* symbol, std::string& error) {
  const auto index = static_cast<std::size_t>(module);
  const ModuleRow& row = kModules.at(index);
  Modules& all = modules();
  bool logged = true;
  void* entry = nullptr;
  {
    const std::lock_guard lock(all.mutex);
    ModuleState& state = all.states[index];
    if (!state.tried) {
      openLocked(row, folderLocked(all) / row.file, state);
      logged = false;
    }
    if (state.handle == nullptr) {
      error = unavailable(row, state.problem);
    } else if ((entry = dlsym(state.handle, symbol)) == nullptr) {
      // A module of another build: each call says so, as it should never happen.
      error = unavailable(row, std::string(row.file) + " has no entry " + symbol);
      logged = false;
    }
  }
  if (!logged && entry == nullptr) {
    kit::log("pdhost: " + error);
  }
  return entry;
}

std::filesystem::path moduleFolder() {
  Modules& all = modules();
  const std::lock_guard lock(all.mutex);
  return folderLocked(all);
}

ModuleFolderForTesting::ModuleFolderForTesting(std::filesystem::path folder) {
  Modules& all = modules();
  const std::lock_guard lock(all.mutex);
  previous_ = std::exchange(all.folderForTesting, std::move(folder));
  all.states = {};
}

ModuleFolderForTesting::~ModuleFolderForTesting() {
  Modules& all = modules();
  const std::lock_guard lock(all.mutex);
  all.folderForTesting = std::move(previous_);
  all.states = {};
}

}  // namespace kit
