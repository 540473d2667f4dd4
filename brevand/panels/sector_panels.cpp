// The tables of the sector tools' panels (tools 23, 24, 31 and 32).
#include "brevand/panels/panel_classes.h"
#include "brevand/settings.h"

// Defines the tables of the four sector panels as function-local statics built on the first call.
// Each has the quota field first, the anchor pop-up and the default guide checkbox. This first
// table holds the quota field alone, so the panel builds no Tab loop for it.
template <>
const PanelTable& SettoreCircolareViewController::panelTable() {
  static const PanelTable table{
      className(),
      {quotaField(GetQuotaSettoreCircolare, SetQuotaSettoreCircolare)},
      PanelAnchor{GetAncoraggioSettoreCircolare, SetAncoraggioSettoreCircolare}};
  return table;
}

template <>
const PanelTable& SettoreCircolareFissoViewController::panelTable() {
  static const PanelTable table{
      className(),
      {quotaField(GetQuotaSettoreCircolareFisso, SetQuotaSettoreCircolareFisso),
       radiusField(GetRaggioSettoreCircolareFisso, SetRaggioSettoreCircolareFisso)},
      PanelAnchor{GetAncoraggioSettoreCircolareFisso, SetAncoraggioSettoreCircolareFisso}};
  return table;
}

template <>
const PanelTable& SettoreEllisseViewController::panelTable() {
  // Height is the only size field after the quota.
  static const PanelTable table{
      className(),
      {quotaField(GetQuotaSettoreEllisse, SetQuotaSettoreEllisse),
       heightField(GetAltezzaSettoreEllisse, SetAltezzaSettoreEllisse)},
      PanelAnchor{GetAncoraggioSettoreEllisse, SetAncoraggioSettoreEllisse}};
  return table;
}

template <>
const PanelTable& SettoreEllisseFissaViewController::panelTable() {
  // The fixed ellipse sector takes two radii, radiusO and then radiusV, in place of a height.
  static const PanelTable table{
      className(),
      {quotaField(GetQuotaSettoreEllisseFissa, SetQuotaSettoreEllisseFissa),
       radiusOField(GetRaggioOSettoreEllisseFissa, SetRaggioOSettoreEllisseFissa),
       radiusVField(GetRaggioVSettoreEllisseFissa, SetRaggioVSettoreEllisseFissa)},
      PanelAnchor{GetAncoraggioSettoreEllisseFissa, SetAncoraggioSettoreEllisseFissa}};
  return table;
}
