// The tables of the regular polygon tools' panels (tools 15 and 16).
#include "brevand/panels/panel_classes.h"
#include "brevand/settings.h"

// Defines the tables of the two regular-polygon panels as function-local statics built on the
// first call. Each pairs the quota with a side-count field whose setting is a signed 8-bit value,
// and each has the anchor pop-up and the default guide checkbox.
template <>
const PanelTable& PoligonoRegolareViewController::panelTable() {
  static const PanelTable table{
      className(),
      {quotaField(GetQuotaPoligonoRegolare, SetQuotaPoligonoRegolare),
       sidesField(GetNumLatiPoligonoRegolare, SetNumLatiPoligonoRegolare)},
      PanelAnchor{GetAncoraggioPoligonoRegolare, SetAncoraggioPoligonoRegolare}};
  return table;
}

template <>
const PanelTable& PoligonoRegolareFissoViewController::panelTable() {
  // The size field comes third, so Tab runs quota, sides, size.
  static const PanelTable table{
      className(),
      {quotaField(GetQuotaPoligonoRegolareFisso, SetQuotaPoligonoRegolareFisso),
       sidesField(GetNumLatiPoligonoRegolareFisso, SetNumLatiPoligonoRegolareFisso),
       sizeField(GetDimensionePoligonoRegolareFisso, SetDimensionePoligonoRegolareFisso)},
      PanelAnchor{GetAncoraggioPoligonoRegolareFisso, SetAncoraggioPoligonoRegolareFisso}};
  return table;
}
