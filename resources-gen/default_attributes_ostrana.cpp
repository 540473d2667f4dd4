// Ostrana's palette tools for the default attributes writer.
#include "default_attributes.h"
#include "foundation/suite_identity.h"
#include "foundation/tool_palette.h"
#include "ostrana/palette.h"

std::vector<std::string> PaletteToolIdentifiers() {
  std::vector<std::string> identifiers;
  for (const PaletteTool& tool : OstranaTools()) {
    identifiers.push_back(PaletteToolIdentifier(suite::kOstranaGroup, tool));
  }
  return identifiers;
}
