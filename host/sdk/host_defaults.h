// The host's own preferences that plug-ins read: the saved attributes of each tool, and the
// tolerance within which curves are flattened into polygons.
#pragma once

#include <string>

#include "host/kit/export.h"
#include "host/sdk/tool_attr.h"
#include "host/sdk/uuid.h"

class PD_API PDUserDefaults {
 public:
  // Fills `attributes` with the settings the host saved for the tool and answers true. Without
  // saved settings, or when they cannot be read (damaged data, a null id), `attributes` is left
  // as it was and the answer is false, so the caller falls back to its own defaults.
  static bool GetToolSettings(const PDToolID& tool, PDToolAttr& attributes);

  // Saves a tool's attributes, as the host does when the user changes them. They live in the
  // host application's own defaults domain, one key per tool ("PDToolSettings <UUID>"), as data
  // in the tool-attribute stream form. A null id saves nothing.
  static void SaveToolSettings(const PDToolID& tool, const PDToolAttr& attributes);

  // The greatest distance, in drawing units, between a curve and the polygon that stands for it.
  static double PolyError();

  // The defaults key of a tool's saved settings.
  static std::string ToolSettingsKey(const PDToolID& tool);
};
