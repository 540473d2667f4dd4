// Bundles: the process-wide registry of loaded bundles, their Info.plist values, resources and
// string tables.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "host/kit/export.h"
#include "host/kit/value.h"

namespace kit {

// A bundle folder laid out as <Name>.bundle/Contents/{Info.plist, Linux/<Name>.so, Resources/}.
// Bundles are registered once per folder and live until the process ends, so a Bundle* stays
// valid everywhere. Every member is safe to call from any thread.
class PD_API Bundle {
 public:
  // Reads <path>/Contents/Info.plist, registers the bundle and returns it; the same object for
  // the same folder. nullptr and a log line when the Info.plist is missing or damaged.
  static Bundle* load(const std::filesystem::path& path);

  // The registered bundle whose CFBundleIdentifier is `identifier`, or nullptr. When two folders
  // claim one identifier, the first registered keeps it.
  static Bundle* withIdentifier(std::string_view identifier);

  // The bundle whose code (Contents/Linux/*.so) holds `address`, such as a function or a static of
  // a plug-in, loading it when not yet registered. nullptr when the address lies outside any
  // bundle's code (the host program, libpdhost, a test binary): a plug-in must not mistake the
  // host's bundle for its own.
  static Bundle* forAddress(const void* address);

  const std::string& identifier() const { return identifier_; }  // empty when the plist has none
  const std::string& bundlePath() const { return bundlePath_; }
  const std::string& resourcePath() const { return resourcePath_; }
  // Contents/Linux/<CFBundleExecutable>.so; empty when the plist names no executable.
  std::string executablePath() const;

  // One value of the Info.plist (nullopt when absent).
  std::optional<Value> infoValue(std::string_view key) const;

  // The path of resource `name` with extension `type` (empty when `name` carries it), found in
  // Resources/ and then Resources/en.lproj/; nullopt when missing or when the name would leave
  // the Resources folder.
  std::optional<std::string> pathForResource(std::string_view name, std::string_view type) const;
  // The same resource as a file:// URL (see fileURLFromPath).
  std::optional<std::string> urlForResource(std::string_view name,
                                            std::string_view extension) const;

  // The text of `key` in string table `table` (empty: "Localizable"), read from
  // Resources/en.lproj/<table>.strings, an XML property list of strings, once and then cached.
  // A key missing from the table gives `value` when it is non-empty, else the key itself.
  std::string localizedString(std::string_view key, std::string_view value,
                              std::string_view table) const;

  Bundle(const Bundle&) = delete;
  Bundle& operator=(const Bundle&) = delete;
  ~Bundle();

 private:
  Bundle(std::string path, Value::Dictionary info);
  const Value::Dictionary& table(const std::string& name) const;

  std::string bundlePath_;
  std::string resourcePath_;
  std::string identifier_;
  Value::Dictionary info_;
  mutable std::mutex tablesMutex_;
  mutable std::map<std::string, std::unique_ptr<const Value::Dictionary>, std::less<>> tables_;
};

// "file://" and the absolute path, with every byte outside the unreserved set and "/"
// percent-encoded ("default attributes.plist" becomes "default%20attributes.plist").
PD_API std::string fileURLFromPath(const std::filesystem::path& path);

// The path of a file:// URL (percent-decoded), or nullopt when the URL is not a local file URL.
PD_API std::optional<std::filesystem::path> pathFromFileURL(std::string_view url);

}  // namespace kit
