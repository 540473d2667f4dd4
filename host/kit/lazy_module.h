// The host's modules: each carries one heavy library (libcurl, libsndfile, cairo, PulseAudio) and
// is opened at the first use of its feature, so that start-up maps none of them.
#pragma once

#include <filesystem>
#include <string>

#include "host/kit/export.h"

// Marks a module's entry function, the one name the host looks up in it.
#define PD_MODULE_ENTRY __attribute__((visibility("default")))

namespace kit {

enum class Module {
  urlLoading,   // libpdhost_curl.so: libcurl
  soundFiles,   // libpdhost_sndfile.so: libsndfile
  rendering,    // libpdhost_render.so: cairo
  soundDevice,  // libpdhost_pulse.so: PulseAudio
};

// host: once at start, after the log is set up. Checks cheaply (no loading) that every module's
// file and the main library it needs are present, and logs one line for each one that is not,
// naming the file and the feature that will fail. Returns how many are missing.
PD_API int reportMissingModules();

// The entry function `symbol` of `module`, opening the module at the first call. When it cannot
// be opened (missing, damaged, its library missing, no such entry) the first call logs one line
// naming the feature, and every call returns nullptr with the reason in `error`. Thread-safe.
PD_API void* moduleEntry(Module module, const char* symbol, std::string& error);

template <class Function>
Function* moduleEntry(Module module, const char* symbol, std::string& error) {
  return reinterpret_cast<Function*>(moduleEntry(module, symbol, error));
}

// The folder the modules are looked for in: libpdhost's own folder, never one named from outside.
PD_API std::filesystem::path moduleFolder();

// Test-only: while it lives, modules are looked for in `folder`, and none opened before counts.
// Modules already opened stay mapped (code from them may still run).
class PD_API ModuleFolderForTesting {
 public:
  explicit ModuleFolderForTesting(std::filesystem::path folder);
  ~ModuleFolderForTesting();
  ModuleFolderForTesting(const ModuleFolderForTesting&) = delete;
  ModuleFolderForTesting& operator=(const ModuleFolderForTesting&) = delete;

 private:
  std::filesystem::path previous_;
};

}  // namespace kit
