// The tables of the sector tools' panels (tools 23, 24, 31 and 32).
#include "brevand/panels/panel_classes.h"
#include "brevand/settings.h"

const PanelTable& SettoreCircolareViewController::panelTable() {
  static const PanelTable table{
      "SettoreCircolareViewController",
      {quotaField(GetQuotaSettoreCircolare, SetQuotaSettoreCircolare)},
      PanelAnchor{GetAncoraggioSettoreCircolare, SetAncoraggioSettoreCircolare}};
  return table;
}

const PanelTable& SettoreCircolareFissoViewController::panelTable() {
  static const PanelTable table{
      "SettoreCircolareFissoViewController",
      {quotaField(GetQuotaSettoreCircolareFisso, SetQuotaSettoreCircolareFisso),
       radiusField(GetRaggioSettoreCircolareFisso, SetRaggioSettoreCircolareFisso)},
      PanelAnchor{GetAncoraggioSettoreCircolareFisso, SetAncoraggioSettoreCircolareFisso}};
  return table;
}

const PanelTable& SettoreEllisseViewController::panelTable() {
  static const PanelTable table{
      "SettoreEllisseViewController",
      {quotaField(GetQuotaSettoreEllisse, SetQuotaSettoreEllisse),
       heightField(GetAltezzaSettoreEllisse, SetAltezzaSettoreEllisse)},
      PanelAnchor{GetAncoraggioSettoreEllisse, SetAncoraggioSettoreEllisse}};
  return table;
}

const PanelTable& SettoreEllisseFissaViewController::panelTable() {
  static const PanelTable table{
      "SettoreEllisseFissaViewController",
      {quotaField(GetQuotaSettoreEllisseFissa, SetQuotaSettoreEllisseFissa),
       radiusOField(GetRaggioOSettoreEllisseFissa, SetRaggioOSettoreEllisseFissa),
       radiusVField(GetRaggioVSettoreEllisseFissa, SetRaggioVSettoreEllisseFissa)},
      PanelAnchor{GetAncoraggioSettoreEllisseFissa, SetAncoraggioSettoreEllisseFissa}};
  return table;
}
