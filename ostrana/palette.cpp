// Ostrana's three tools, their groups, flags, identifiers and icons.
#include "ostrana/palette.h"

#include <array>

#include "ostrana/offset/equidistanza_delegate.h"
#include "ostrana/openings/finestra_delegate.h"
#include "ostrana/openings/porta_delegate.h"

namespace {

// Icon resources: the one prefix "Ostrana - " and the tool's own word.
constexpr std::array<PaletteTool, 3> kTools = {{
    {"OT Door", 1, 1, 0, "Ostrana - Porta", MakeDelegate<PortaDelegate>},
    {"OT Window", 2, 1, 1, "Ostrana - Finestra", MakeDelegate<FinestraDelegate>},
    {"OT Equidistance", 3, 0, 2, "Ostrana - Equidistanza", MakeDelegate<EquidistanzaDelegate>},
}};

}  // namespace

std::span<const PaletteTool> OstranaTools() {
  return kTools;
}
