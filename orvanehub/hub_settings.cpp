// The hub's settings as one table: Info.plist key, environment override and built-in default.
#include "orvanehub/hub_settings.h"

#include <cstdlib>
#include <optional>
#include <string_view>

#include "foundation/suite_identity.h"
#include "host/kit/bundle.h"

namespace {

// environmentVariable is a C string because std::getenv takes one; the other texts view literals.
struct SettingRow {
  HubSetting setting;
  std::string_view infoKey;
  const char* environmentVariable;  // nullptr: no override
  std::string_view fallback;
};

// Row order does not matter, since RowOf searches by setting. ReverseDomain's null variable means
// it can come only from Info.plist or the default.
constexpr SettingRow kSettings[] = {
    {HubSetting::VersionFile, "OVVersionFileURL", "ORVANE_VERSION_URL",
     "https://zentak.example/orvane/version.txt"},
    {HubSetting::DownloadPage, "OVDownloadPageURL", "ORVANE_DOWNLOAD_URL",
     "https://zentak.example/orvane/download"},
    {HubSetting::Documentation, "OVDocumentationURL", "ORVANE_DOCS_URL",
     "https://zentak.example/orvane/docs"},
    {HubSetting::Installer, "OVInstallerURL", "ORVANE_INSTALLER_URL",
     "https://zentak.example/orvane/Orvane-installer"},
    {HubSetting::ReverseDomain, "OVReverseDomain", nullptr, suite::kReverseDomain},
};

const SettingRow& RowOf(HubSetting setting) {
  for (const SettingRow& row : kSettings) {
    if (row.setting == setting) {
      return row;
    }
  }
  return kSettings[0];  // unreachable: every setting has its row
}

std::optional<std::string> FromEnvironment(const SettingRow& row) {
  const char* value =
      row.environmentVariable != nullptr ? std::getenv(row.environmentVariable) : nullptr;
  // An empty variable counts as unset, so exporting it as "" cannot blank an address.
  if (value == nullptr || *value == '\0') {
    return std::nullopt;
  }
  return std::string(value);
}

std::optional<std::string> FromInfoPlist(const SettingRow& row, const kit::Bundle* bundle) {
  if (bundle == nullptr) {
    return std::nullopt;
  }
  // A value whose string() is null (not a text) is treated like a missing or empty key.
  const std::optional<kit::Value> value = bundle->infoValue(row.infoKey);
  const std::string* text = value ? value->string() : nullptr;
  if (text == nullptr || text->empty()) {
    return std::nullopt;
  }
  return *text;
}

}  // namespace

// Precedence is environment, then Info.plist, then the default, read afresh with nothing cached.
// For example, with ORVANE_DOCS_URL set, Documentation returns it whatever the bundle holds.
std::string HubSettingValue(HubSetting setting, const kit::Bundle* bundle) {
  const SettingRow& row = RowOf(setting);
  if (std::optional<std::string> value = FromEnvironment(row)) {
    return *value;
  }
  if (std::optional<std::string> value = FromInfoPlist(row, bundle)) {
    return *value;
  }
  return std::string(row.fallback);
}
