// pdhost's program: parses the command line, loads the bundles, plays the sessions, quits.
#include "host/app/app.h"

#include <memory>
#include <optional>
#include <system_error>

#include "host/app/device_audio_sink.h"
#include "host/app/options.h"
#include "host/app/player.h"
#include "host/app/session.h"
#include "host/app/session_hooks.h"
#include "host/kit/lazy_module.h"
#include "host/kit/log.h"
#include "host/kit/user_defaults.h"

namespace pdhost {
namespace {

// <folder of the running program>/../bundles, where the build lays the bundles out.
std::filesystem::path defaultBundlesFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    return "bundles";
  }
  return program.parent_path().parent_path() / "bundles";
}

void loadBundles(Session& session, const Options& options) {
  std::vector<std::filesystem::path> paths = options.bundles;
  if (paths.empty()) {
    const std::filesystem::path folder =
        options.bundlesFolder.empty() ? defaultBundlesFolder() : options.bundlesFolder;
    paths = findBundles(folder);
    if (paths.empty()) {
      kit::log("pdhost: no bundles in " + folder.string());
    }
  }
  for (const std::filesystem::path& path : paths) {
    session.loader().load(path);
  }
  session.loader().finishLaunching();
}

// The sound-device module's sink, or nullptr with one log line when the module cannot be opened:
// the cues are then only recorded, as when no device opens.
std::unique_ptr<kit::AudioSink> openDeviceAudioSink() {
  std::string error;
  auto* open = kit::moduleEntry<decltype(pdhost_device_audio_sink)>(
      kit::Module::soundDevice, "pdhost_device_audio_sink", error);
  return std::unique_ptr<kit::AudioSink>(open != nullptr ? open() : nullptr);
}

int play(const Options& options, std::ostream& out, std::ostream& errors) {
  Session session(out);
  session.setOutputFolder(options.outFolder);
  session.setTrace(options.trace);
  if (!options.logFile.empty()) {
    try {
      session.logTo(std::filesystem::absolute(options.logFile));
    } catch (const std::exception& error) {
      errors << "pdhost: " << error.what() << std::endl;
      return 2;
    }
  }
  // Cheap checks only: the modules themselves are opened at the first use of their feature.
  kit::reportMissingModules();
  // Before the hooks, so that a traced cue reaches the device through them.
  std::unique_ptr<kit::AudioSink> device;
  if (options.sound) {
    device = openDeviceAudioSink();
  }
  const SessionHooks hooks(session);
  loadBundles(session, options);
  int status = 0;
  for (const std::filesystem::path& script : options.sessions) {
    if (!playScriptFile(session, script, errors)) {
      status = 1;
      break;
    }
  }
  // The host writes its settings when it quits, also after a failed session.
  kit::flushAllDefaults();
  return status;
}

}  // namespace

int runPdhost(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors) {
  std::string error;
  const std::optional<Options> options = parseOptions(arguments, error);
  if (!options) {
    errors << "pdhost: " << error << "\n(pdhost --help describes the options)" << std::endl;
    return 2;
  }
  if (options->help) {
    out << helpText();
    return 0;
  }
  return play(*options, out, errors);
}

}  // namespace pdhost
