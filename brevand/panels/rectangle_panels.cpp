// The tables of the rectangle tools' panels (tools 11 to 14); height comes before width.
#include "brevand/panels/panel_classes.h"
#include "brevand/settings.h"

// Defines the tables of the four rectangle panels as function-local statics built on the first
// call. Each starts with quota and height; the fixed variants add width, and the rounded ones add
// a radius. The two tables given std::nullopt have no anchor pop-up, so their nibs need no
// `ancoraggio` outlet, and the panel skips the anchor when it loads values and handles actions.
template <>
const PanelTable& RettangoloViewController::panelTable() {
  static const PanelTable table{className(),
                                {quotaField(GetQuotaRettangolo, SetQuotaRettangolo),
                                 heightField(GetAltezzaRettangolo, SetAltezzaRettangolo)},
                                std::nullopt};
  return table;
}

template <>
const PanelTable& RettangoloFissoViewController::panelTable() {
  static const PanelTable table{
      className(),
      {quotaField(GetQuotaRettangoloFisso, SetQuotaRettangoloFisso),
       heightField(GetAltezzaRettangoloFisso, SetAltezzaRettangoloFisso),
       widthField(GetLarghezzaRettangoloFisso, SetLarghezzaRettangoloFisso)},
      PanelAnchor{GetAncoraggioRettangoloFisso, SetAncoraggioRettangoloFisso}};
  return table;
}

template <>
const PanelTable& RettangoloArrotondatoViewController::panelTable() {
  // There is no anchor here either; Tab runs quota, height, radius.
  static const PanelTable table{
      className(),
      {quotaField(GetQuotaRettangoloArrotondato, SetQuotaRettangoloArrotondato),
       heightField(GetAltezzaRettangoloArrotondato, SetAltezzaRettangoloArrotondato),
       radiusField(GetRaggioRettangoloArrotondato, SetRaggioRettangoloArrotondato)},
      std::nullopt};
  return table;
}

template <>
const PanelTable& RettangoloArrotondatoFissoViewController::panelTable() {
  // Four fields (quota, height, width, radius) fill the longest Tab loop a table may have.
  static const PanelTable table{
      className(),
      {quotaField(GetQuotaRettangoloArrotondatoFisso, SetQuotaRettangoloArrotondatoFisso),
       heightField(GetAltezzaRettangoloArrotondatoFisso, SetAltezzaRettangoloArrotondatoFisso),
       widthField(GetLarghezzaRettangoloArrotondatoFisso, SetLarghezzaRettangoloArrotondatoFisso),
       radiusField(GetRaggioRettangoloArrotondatoFisso, SetRaggioRettangoloArrotondatoFisso)},
      PanelAnchor{GetAncoraggioRettangoloArrotondatoFisso,
                  SetAncoraggioRettangoloArrotondatoFisso}};
  return table;
}
