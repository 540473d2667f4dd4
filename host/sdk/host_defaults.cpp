// The host's saved tool settings, kept in the host application's own defaults domain.
#include "host/sdk/host_defaults.h"

#include <string>

#include "host/kit/log.h"
#include "host/kit/user_defaults.h"
#include "host/sdk/tolerances.h"

std::string PDUserDefaults::ToolSettingsKey(const PDToolID& tool) {
  // Each tool gets its own entry: the fixed prefix, a space, then the tool's UUID string.
  return "PDToolSettings " + tool.UUIDString();
}

bool PDUserDefaults::GetToolSettings(const PDToolID& tool, PDToolAttr& attributes) {
  // A null tool ID has no entry; the caller's attributes are left untouched.
  if (tool.IsNull()) {
    return false;
  }
  const std::optional<kit::Value> saved =
      kit::UserDefaults::standard().objectForKey(ToolSettingsKey(tool));
  if (!saved) {
    return false;
  }
  const kit::Value::Data* data = saved->data();
  // The settings are read into a local copy, so a failed Get leaves the caller's attributes as
  // they were.
  PDToolAttr read;
  if (data != nullptr) {
    PDSimpleStream stream(*data, PDSimpleStream::kWithHeader);
    if (read.Get(stream)) {
      attributes = read;
      return true;
    }
  }
  // Reached both when the stored value is not data and when it fails to parse; the stored value
  // itself stays in the defaults.
  kit::log("pdhost: the saved settings of tool " + tool.UUIDString() +
           " cannot be read; they are ignored");
  return false;
}

void PDUserDefaults::SaveToolSettings(const PDToolID& tool, const PDToolAttr& attributes) {
  if (tool.IsNull()) {
    return;
  }
  // The header mode matches the kWithHeader stream that GetToolSettings reads with.
  PDSimpleStream stream(PDSimpleStream::kWithHeader);
  attributes.Put(stream);
  kit::UserDefaults::standard().setObject(kit::Value(stream.StreamData()), ToolSettingsKey(tool));
}

double PDUserDefaults::PolyError() {
  return kPolyError;
}
