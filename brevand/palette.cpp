// Brevand's 32 tools, their groups, identifiers and icons, and the palette built from them.
#include "brevand/palette.h"

#include <array>

#include "brevand/tools/delegates.h"
#include "foundation/bundle_access.h"
#include "foundation/palette_items.h"
#include "foundation/suite_identity.h"
#include "foundation/tool_attributes.h"

namespace {

template <class Delegate>
CPDDrawingToolDelegate* make() {
  return new Delegate();
}

// Palette tools are drawing tools (the host's type 1) with no item flags.
constexpr unsigned kItemFlags = 0;

// Icon resources: the one prefix "Brevand - " and the tool's own words.
constexpr std::array<BrevandTool, 32> kTools = {{
    {1, "B&V Origins", 1, 0, "Brevand - Origini", make<OriginiDelegate>},
    {2, "B&V Point", 2, 1, "Brevand - Punto", make<PuntoDelegate>},
    {3, "B&V Horizontal Line", 3, 2, "Brevand - Linea Orizzontale", make<LineaOrizzontaleDelegate>},
    {4, "B&V Vertical Line", 4, 2, "Brevand - Linea Verticale", make<LineaVerticaleDelegate>},
    {5, "B&V Slant Line", 5, 2, "Brevand - Linea Inclinata", make<LineaInclinataDelegate>},
    {6, "B&V Slope Line", 6, 2, "Brevand - Linea Inclinata Angolo",
     make<LineaInclinataAngoloDelegate>},
    {7, "B&V Horizontal Parallel Line", 7, 3, "Brevand - Parallele Orizzontali",
     make<LineaParallOrizzontaleDelegate>},
    {8, "B&V Vertical Parallel Line", 8, 3, "Brevand - Parallele Verticali",
     make<LineaParallVerticaleDelegate>},
    {9, "B&V Slant Parallel Line", 9, 3, "Brevand - Parallele Inclinate",
     make<LineaParallInclinataDelegate>},
    {10, "B&V Slope Parallel Line", 10, 3, "Brevand - Parallele Inclinate Angolo",
     make<LineaParallInclinataAngoloDelegate>},
    {11, "B&V Rectangle", 11, 4, "Brevand - Rettangolo", make<RettangoloDelegate>},
    {12, "B&V Fixed Rectangle", 12, 4, "Brevand - Rettangolo Fisso", make<RettangoloFissoDelegate>},
    {13, "B&V Round Rectangle", 13, 4, "Brevand - Rettangolo Arrotondato",
     make<RettangoloArrotondatoDelegate>},
    {14, "B&V Fixed Round Rectangle", 14, 4, "Brevand - Rettangolo Arrotondato Fisso",
     make<RettangoloArrotondatoFissoDelegate>},
    {15, "B&V Regular Polygon", 15, 4, "Brevand - Poligono Regolare",
     make<PoligonoRegolareDelegate>},
    {16, "B&V Fixed Regular Polygon", 16, 4, "Brevand - Poligono Regolare Fisso",
     make<PoligonoRegolareFissoDelegate>},
    {17, "B&V Circle by Diameter", 17, 5, "Brevand - Cerchio per Diametro",
     make<CerchioXDiametroDelegate>},
    {18, "B&V Circle by Radius", 18, 5, "Brevand - Cerchio per Raggio",
     make<CerchioXRaggioDelegate>},
    {19, "B&V Fixed Circle", 19, 5, "Brevand - Cerchio Fisso", make<CerchioFissoDelegate>},
    {20, "B&V Circle Arc by Diameter", 20, 6, "Brevand - Arco Cerchio per Diametro",
     make<ArcoCerchioXDiametroDelegate>},
    {21, "B&V Circle Arc by Radius", 21, 6, "Brevand - Arco Cerchio per Raggio",
     make<ArcoCerchioXRaggioDelegate>},
    {22, "B&V Fixed Circle Arc", 22, 6, "Brevand - Arco Cerchio Fisso",
     make<ArcoCerchioFissoDelegate>},
    {23, "B&V Circular Sector", 23, 6, "Brevand - Settore Circolare",
     make<SettoreCircolareDelegate>},
    {24, "B&V Fixed Circular Sector", 24, 6, "Brevand - Settore Circolare Fisso",
     make<SettoreCircolareFissoDelegate>},
    {25, "B&V Ellips by Diameter", 25, 7, "Brevand - Ellisse per Diametro",
     make<EllisseXDiametroDelegate>},
    {26, "B&V Ellips by Radius", 26, 7, "Brevand - Ellisse per Raggio",
     make<EllisseXRaggioDelegate>},
    {27, "B&V Fixed Ellips", 27, 7, "Brevand - Ellisse Fissa", make<EllisseFissaDelegate>},
    {28, "B&V Ellips Arc by Diameter", 28, 8, "Brevand - Arco Ellisse per Diametro",
     make<ArcoEllisseXDiametroDelegate>},
    {29, "B&V Ellips Arc by Radius", 29, 8, "Brevand - Arco Ellisse per Raggio",
     make<ArcoEllisseXRaggioDelegate>},
    {30, "B&V Fixed Ellips Arc", 30, 8, "Brevand - Arco Ellisse Fissa",
     make<ArcoEllisseFissaDelegate>},
    {31, "B&V Ellipical Sector", 31, 8, "Brevand - Settore Ellisse", make<SettoreEllisseDelegate>},
    {32, "B&V Fixed Ellipical Sector", 32, 8, "Brevand - Settore Ellisse Fissa",
     make<SettoreEllisseFissaDelegate>},
}};

void addTool(PDToolPalette& palette, const BrevandTool& tool, kit::Bundle* names) {
  const std::string name = BrevandLocalized(names, tool.nameKey);
  const std::string identifier = BrevandToolIdentifier(tool);
  const PDToolAttr attributes = GetMyToolAttributes(PDToolID(identifier));
  CPDDrawingToolDelegate* delegate = tool.makeDelegate();
  palette.AddTool(CreatePDToolPaletteItemRef(name, identifier, kPDDrawingToolType, kItemFlags,
                                             attributes, tool.icon, delegate),
                  tool.group);
}

}  // namespace

std::span<const BrevandTool> BrevandTools() {
  return kTools;
}

int BrevandGroupCount() {
  int highest = 0;
  for (const BrevandTool& tool : kTools) {
    highest = tool.group > highest ? tool.group : highest;
  }
  return highest + 1;
}

std::string BrevandToolIdentifier(const BrevandTool& tool) {
  return suite::SuiteIdentifier(suite::kBrevandGroup, tool.item);
}

std::string BrevandLocalized(kit::Bundle* bundle, const char* key) {
  return bundle != nullptr ? GetLocalizedStrZTK(key, "", bundle) : std::string(key);
}

std::shared_ptr<PDToolPalette> BuildBrevandPalette(kit::Bundle* names) {
  auto palette = std::make_shared<PDToolPalette>(
      PDUUID(suite::SuiteIdentifier(suite::kBrevandGroup, suite::kPaletteItem)));
  for (int group = 0; group < BrevandGroupCount(); ++group) {
    palette->AddGroup();
    for (const BrevandTool& tool : kTools) {
      if (tool.group == group) {
        addTool(*palette, tool, names);
      }
    }
  }
  return palette;
}
