// The tables of the circle and ellipse arc tools' panels (tools 20 to 22 and 28 to 30).
#include "brevand/panels/panel_classes.h"
#include "brevand/settings.h"

// Tool 20's table is a function-local static: it is built on the first call and returned by
// reference for the rest of the process. Building it runs PanelTable's checks, so a malformed
// table aborts on that first call rather than at load time. This panel has a quota field and an
// anchor.
template <>
const PanelTable& ArcoCerchioXDiametroViewController::panelTable() {
  static const PanelTable table{
      className(),
      {quotaField(GetQuotaArcoCerchioXDiametro, SetQuotaArcoCerchioXDiametro)},
      PanelAnchor{GetAncoraggioArcoCerchioXDiametro, SetAncoraggioArcoCerchioXDiametro}};
  return table;
}

// Tool 21 has the same shape as tool 20, one quota field and an anchor, bound to its own
// radius-tool settings.
template <>
const PanelTable& ArcoCerchioXRaggioViewController::panelTable() {
  static const PanelTable table{
      className(),
      {quotaField(GetQuotaArcoCerchioXRaggio, SetQuotaArcoCerchioXRaggio)},
      PanelAnchor{GetAncoraggioArcoCerchioXRaggio, SetAncoraggioArcoCerchioXRaggio}};
  return table;
}

// The fixed circle arc adds a diameter field after the quota field. The fields follow the order of
// this list.
template <>
const PanelTable& ArcoCerchioFissoViewController::panelTable() {
  static const PanelTable table{
      className(),
      {quotaField(GetQuotaArcoCerchioFisso, SetQuotaArcoCerchioFisso),
       diameterField(GetDiametroArcoCerchioFisso, SetDiametroArcoCerchioFisso)},
      PanelAnchor{GetAncoraggioArcoCerchioFisso, SetAncoraggioArcoCerchioFisso}};
  return table;
}

// The ellipse arc tools add a height field, with outlet "height", to the circle arcs' quota field.
template <>
const PanelTable& ArcoEllisseXDiametroViewController::panelTable() {
  static const PanelTable table{
      className(),
      {quotaField(GetQuotaArcoEllisseXDiametro, SetQuotaArcoEllisseXDiametro),
       heightField(GetAltezzaArcoEllisseXDiametro, SetAltezzaArcoEllisseXDiametro)},
      PanelAnchor{GetAncoraggioArcoEllisseXDiametro, SetAncoraggioArcoEllisseXDiametro}};
  return table;
}

template <>
const PanelTable& ArcoEllisseXRaggioViewController::panelTable() {
  static const PanelTable table{
      className(),
      {quotaField(GetQuotaArcoEllisseXRaggio, SetQuotaArcoEllisseXRaggio),
       heightField(GetAltezzaArcoEllisseXRaggio, SetAltezzaArcoEllisseXRaggio)},
      PanelAnchor{GetAncoraggioArcoEllisseXRaggio, SetAncoraggioArcoEllisseXRaggio}};
  return table;
}

// Tool 30 has three fields: quota, horizontal diameter and vertical diameter. That is the most any
// arc panel has, still one under the four that PanelTable's constructor allows.
template <>
const PanelTable& ArcoEllisseFissaViewController::panelTable() {
  static const PanelTable table{
      className(),
      {quotaField(GetQuotaArcoEllisseFissa, SetQuotaArcoEllisseFissa),
       diameterOField(GetDiametroOArcoEllisseFissa, SetDiametroOArcoEllisseFissa),
       diameterVField(GetDiametroVArcoEllisseFissa, SetDiametroVArcoEllisseFissa)},
      PanelAnchor{GetAncoraggioArcoEllisseFissa, SetAncoraggioArcoEllisseFissa}};
  return table;
}
