// Brevand's palette tools for the default attributes writer.
#include "brevand/palette.h"
#include "default_attributes.h"

std::vector<std::string> PaletteToolIdentifiers() {
  std::vector<std::string> identifiers;
  for (const BrevandTool& tool : BrevandTools()) {
    identifiers.push_back(BrevandToolIdentifier(tool));
  }
  return identifiers;
}
