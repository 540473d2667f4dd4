// Brevand's 32 tools, one row each: the palette entry, the delegate and the traits of each tool.
// The delegate's settings panel follows from its number (brevand/tools/brevand_tool.h).
#pragma once

#include <span>
#include <string_view>

#include "brevand/tools/tool_traits.h"

class CPDDrawingToolDelegate;

struct BrevandTool {
  int number;                                 // palette number, 1 to 32; also its item number
  const char* nameKey;                        // the key of its name in the string table
  int group;                                  // the palette group, 0 to 8
  const char* icon;                           // the PDF resource of its icon, without extension
  CPDDrawingToolDelegate* (*makeDelegate)();  // a new delegate, never freed
  // The class name its delegate logs (traits.className) and, for tools 02 to 32, how it runs the
  // common steps. Tool 01 runs steps of its own: only its class name counts.
  ToolTraits traits;
};

// The 32 tools in palette order.
std::span<const BrevandTool> BrevandTools();

// The row of tool `number`, 1 to 32.
const BrevandTool& BrevandToolNumbered(int number);

// Every delegate class name ends so; what comes before is the tool's stem.
inline constexpr std::string_view kDelegateSuffix = "Delegate";

// The class name without kDelegateSuffix, "RettangoloFisso": the stem that the tool's settings
// accessors and its panel class and nib are named from.
constexpr std::string_view BrevandToolStem(const BrevandTool& tool) {
  std::string_view name = tool.traits.className;
  if (name.ends_with(kDelegateSuffix)) {
    name.remove_suffix(kDelegateSuffix.size());
  }
  return name;
}
