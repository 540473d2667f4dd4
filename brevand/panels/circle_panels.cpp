// The tables of the circle and ellipse tools' panels (tools 17 to 19 and 25 to 27).
#include "brevand/panels/panel_classes.h"
#include "brevand/settings.h"

// Tool 17's table, like every one here, is built once on first use and shared by reference
// afterwards. A table failing PanelTable's checks aborts at that first use. It has a quota field
// and an anchor.
template <>
const PanelTable& CerchioXDiametroViewController::panelTable() {
  static const PanelTable table{
      className(),
      {quotaField(GetQuotaCerchioXDiametro, SetQuotaCerchioXDiametro)},
      PanelAnchor{GetAncoraggioCerchioXDiametro, SetAncoraggioCerchioXDiametro}};
  return table;
}

// Tool 18 has the same fields as tool 17, bound to the radius tool's own settings.
template <>
const PanelTable& CerchioXRaggioViewController::panelTable() {
  static const PanelTable table{
      className(),
      {quotaField(GetQuotaCerchioXRaggio, SetQuotaCerchioXRaggio)},
      PanelAnchor{GetAncoraggioCerchioXRaggio, SetAncoraggioCerchioXRaggio}};
  return table;
}

// The fixed circle adds a diameter field, with outlet "diametro", after the quota field.
template <>
const PanelTable& CerchioFissoViewController::panelTable() {
  static const PanelTable table{className(),
                                {quotaField(GetQuotaCerchioFisso, SetQuotaCerchioFisso),
                                 diameterField(GetDiametroCerchioFisso, SetDiametroCerchioFisso)},
                                PanelAnchor{GetAncoraggioCerchioFisso, SetAncoraggioCerchioFisso}};
  return table;
}

// The ellipse tools add a height field after the quota field, where the circles have only the
// quota.
template <>
const PanelTable& EllisseXDiametroViewController::panelTable() {
  static const PanelTable table{
      className(),
      {quotaField(GetQuotaEllisseXDiametro, SetQuotaEllisseXDiametro),
       heightField(GetAltezzaEllisseXDiametro, SetAltezzaEllisseXDiametro)},
      PanelAnchor{GetAncoraggioEllisseXDiametro, SetAncoraggioEllisseXDiametro}};
  return table;
}

template <>
const PanelTable& EllisseXRaggioViewController::panelTable() {
  static const PanelTable table{
      className(),
      {quotaField(GetQuotaEllisseXRaggio, SetQuotaEllisseXRaggio),
       heightField(GetAltezzaEllisseXRaggio, SetAltezzaEllisseXRaggio)},
      PanelAnchor{GetAncoraggioEllisseXRaggio, SetAncoraggioEllisseXRaggio}};
  return table;
}

// Tool 27 has three fields: quota, then the "diametroO" and "diametroV" diameters in that order.
// Three stays within the limit of four fields per table.
template <>
const PanelTable& EllisseFissaViewController::panelTable() {
  static const PanelTable table{
      className(),
      {quotaField(GetQuotaEllisseFissa, SetQuotaEllisseFissa),
       diameterOField(GetDiametroOEllisseFissa, SetDiametroOEllisseFissa),
       diameterVField(GetDiametroVEllisseFissa, SetDiametroVEllisseFissa)},
      PanelAnchor{GetAncoraggioEllisseFissa, SetAncoraggioEllisseFissa}};
  return table;
}
