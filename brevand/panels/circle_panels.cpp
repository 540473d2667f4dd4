// The tables of the circle and ellipse tools' panels (tools 17 to 19 and 25 to 27).
#include "brevand/panels/panel_classes.h"
#include "brevand/settings.h"

const PanelTable& CerchioXDiametroViewController::panelTable() {
  static const PanelTable table{
      "CerchioXDiametroViewController",
      {quotaField(GetQuotaCerchioXDiametro, SetQuotaCerchioXDiametro)},
      PanelAnchor{GetAncoraggioCerchioXDiametro, SetAncoraggioCerchioXDiametro}};
  return table;
}

const PanelTable& CerchioXRaggioViewController::panelTable() {
  static const PanelTable table{
      "CerchioXRaggioViewController",
      {quotaField(GetQuotaCerchioXRaggio, SetQuotaCerchioXRaggio)},
      PanelAnchor{GetAncoraggioCerchioXRaggio, SetAncoraggioCerchioXRaggio}};
  return table;
}

const PanelTable& CerchioFissoViewController::panelTable() {
  static const PanelTable table{"CerchioFissoViewController",
                                {quotaField(GetQuotaCerchioFisso, SetQuotaCerchioFisso),
                                 diameterField(GetDiametroCerchioFisso, SetDiametroCerchioFisso)},
                                PanelAnchor{GetAncoraggioCerchioFisso, SetAncoraggioCerchioFisso}};
  return table;
}

const PanelTable& EllisseXDiametroViewController::panelTable() {
  static const PanelTable table{
      "EllisseXDiametroViewController",
      {quotaField(GetQuotaEllisseXDiametro, SetQuotaEllisseXDiametro),
       heightField(GetAltezzaEllisseXDiametro, SetAltezzaEllisseXDiametro)},
      PanelAnchor{GetAncoraggioEllisseXDiametro, SetAncoraggioEllisseXDiametro}};
  return table;
}

const PanelTable& EllisseXRaggioViewController::panelTable() {
  static const PanelTable table{
      "EllisseXRaggioViewController",
      {quotaField(GetQuotaEllisseXRaggio, SetQuotaEllisseXRaggio),
       heightField(GetAltezzaEllisseXRaggio, SetAltezzaEllisseXRaggio)},
      PanelAnchor{GetAncoraggioEllisseXRaggio, SetAncoraggioEllisseXRaggio}};
  return table;
}

const PanelTable& EllisseFissaViewController::panelTable() {
  static const PanelTable table{
      "EllisseFissaViewController",
      {quotaField(GetQuotaEllisseFissa, SetQuotaEllisseFissa),
       diameterOField(GetDiametroOEllisseFissa, SetDiametroOEllisseFissa),
       diameterVField(GetDiametroVEllisseFissa, SetDiametroVEllisseFissa)},
      PanelAnchor{GetAncoraggioEllisseFissa, SetAncoraggioEllisseFissa}};
  return table;
}
