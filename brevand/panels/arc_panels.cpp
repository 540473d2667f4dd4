// The tables of the circle and ellipse arc tools' panels (tools 20 to 22 and 28 to 30).
#include "brevand/panels/panel_classes.h"
#include "brevand/settings.h"

const PanelTable& ArcoCerchioXDiametroViewController::panelTable() {
  static const PanelTable table{
      "ArcoCerchioXDiametroViewController",
      {quotaField(GetQuotaArcoCerchioXDiametro, SetQuotaArcoCerchioXDiametro)},
      PanelAnchor{GetAncoraggioArcoCerchioXDiametro, SetAncoraggioArcoCerchioXDiametro}};
  return table;
}

const PanelTable& ArcoCerchioXRaggioViewController::panelTable() {
  static const PanelTable table{
      "ArcoCerchioXRaggioViewController",
      {quotaField(GetQuotaArcoCerchioXRaggio, SetQuotaArcoCerchioXRaggio)},
      PanelAnchor{GetAncoraggioArcoCerchioXRaggio, SetAncoraggioArcoCerchioXRaggio}};
  return table;
}

const PanelTable& ArcoCerchioFissoViewController::panelTable() {
  static const PanelTable table{
      "ArcoCerchioFissoViewController",
      {quotaField(GetQuotaArcoCerchioFisso, SetQuotaArcoCerchioFisso),
       diameterField(GetDiametroArcoCerchioFisso, SetDiametroArcoCerchioFisso)},
      PanelAnchor{GetAncoraggioArcoCerchioFisso, SetAncoraggioArcoCerchioFisso}};
  return table;
}

const PanelTable& ArcoEllisseXDiametroViewController::panelTable() {
  static const PanelTable table{
      "ArcoEllisseXDiametroViewController",
      {quotaField(GetQuotaArcoEllisseXDiametro, SetQuotaArcoEllisseXDiametro),
       heightField(GetAltezzaArcoEllisseXDiametro, SetAltezzaArcoEllisseXDiametro)},
      PanelAnchor{GetAncoraggioArcoEllisseXDiametro, SetAncoraggioArcoEllisseXDiametro}};
  return table;
}

const PanelTable& ArcoEllisseXRaggioViewController::panelTable() {
  static const PanelTable table{
      "ArcoEllisseXRaggioViewController",
      {quotaField(GetQuotaArcoEllisseXRaggio, SetQuotaArcoEllisseXRaggio),
       heightField(GetAltezzaArcoEllisseXRaggio, SetAltezzaArcoEllisseXRaggio)},
      PanelAnchor{GetAncoraggioArcoEllisseXRaggio, SetAncoraggioArcoEllisseXRaggio}};
  return table;
}

const PanelTable& ArcoEllisseFissaViewController::panelTable() {
  static const PanelTable table{
      "ArcoEllisseFissaViewController",
      {quotaField(GetQuotaArcoEllisseFissa, SetQuotaArcoEllisseFissa),
       diameterOField(GetDiametroOArcoEllisseFissa, SetDiametroOArcoEllisseFissa),
       diameterVField(GetDiametroVArcoEllisseFissa, SetDiametroVArcoEllisseFissa)},
      PanelAnchor{GetAncoraggioArcoEllisseFissa, SetAncoraggioArcoEllisseFissa}};
  return table;
}
