// The tables of the parallel line tools' panels (tools 07 to 10).
#include "brevand/panels/panel_classes.h"
#include "brevand/settings.h"

// Defines the tables of four parallel-line panels. Each table is a function-local static, built on
// the first call and then returned by reference for the rest of the program; the panel's `table_`
// reference depends on that lifetime. Every table names the nib outlets and selectors its panel
// connects, the settings getter and setter that each field reads and writes, and the anchor
// pop-up. The order of the fields is the Tab order. Three of these tables move the guide checkbox
// to the outlet `guideVisibili`.
template <>
const PanelTable& LineaParallOrizzontaleViewController::panelTable() {
  static const PanelTable table{
      className(),
      {quotaField(GetQuotaLineaParallOrizzontale, SetQuotaLineaParallOrizzontale),
       lengthField("distance", GetDistanzaLineaParallOrizzontale, SetDistanzaLineaParallOrizzontale,
                   "distanceChange:", "distanzaDidEndEditing:")},
      PanelAnchor{GetAncoraggioLineaParallOrizzontale, SetAncoraggioLineaParallOrizzontale},
      {"guideVisibili", "btnLineVisibleChange:"}};
  return table;
}

// Tab runs quota, distance, length, though the length field is declared before the distance.
template <>
const PanelTable& LineaParallVerticaleViewController::panelTable() {
  // Unlike the other tables here, the quota field sends "zHeightChange2:" and the guide sends
  // "btnLineVisibleChange2:", so this panel's nib must use those exact selectors.
  static const PanelTable table{
      className(),
      {quotaField(GetQuotaLineaParallVerticale, SetQuotaLineaParallVerticale, "zHeightChange2:"),
       lengthField("distanza", GetDistanzaLineaParallVerticale, SetDistanzaLineaParallVerticale,
                   "distanzaChange:", "distanzaDidEndEditing:"),
       lengthField("lineLenght", GetLunghezzaLineaParallVerticale, SetLunghezzaLineaParallVerticale,
                   "lineLenghtChange:", "lengthDidEndEditing:")},
      PanelAnchor{GetAncoraggioLineaParallVerticale, SetAncoraggioLineaParallVerticale},
      {"guideVisibili", "btnLineVisibleChange2:"}};
  return table;
}

template <>
const PanelTable& LineaParallInclinataViewController::panelTable() {
  // Two heights and a distance, all plain lengths. With no quota field, the nib has no `zHeight`
  // outlet, and Tab runs zHeight1, zHeight2, distance.
  static const PanelTable table{
      className(),
      {lengthField("zHeight1", GetQuota1LineaParallInclinata, SetQuota1LineaParallInclinata,
                   "zHeight1Change:", "quota1DidEndEditing:"),
       lengthField("zHeight2", GetQuota2LineaParallInclinata, SetQuota2LineaParallInclinata,
                   "zHeight2Change:", "quota2DidEndEditing:"),
       lengthField("distance", GetDistanzaLineaParallInclinata, SetDistanzaLineaParallInclinata,
                   "distanceChange:", "distanzaDidEndEditing:")},
      PanelAnchor{GetAncoraggioLineaParallInclinata, SetAncoraggioLineaParallInclinata},
      {"guideVisibili", "btnLineVisibleChange:"}};
  return table;
}

template <>
const PanelTable& LineaParallInclinataAngoloViewController::panelTable() {
  // The angle and slope fields share one angle setting: the slope field shows 100·tan of it and
  // stores the angle back. Four fields is the longest Tab loop a table may have. With no guide
  // argument, the default `guidLineVisibleBtn` outlet applies.
  static const PanelTable table{
      className(),
      {quotaField(GetQuotaLineaParallInclinataAngolo, SetQuotaLineaParallInclinataAngolo),
       lengthField("distanza", GetDistanzaLineaParallInclinataAngolo,
                   SetDistanzaLineaParallInclinataAngolo, "distnce:", "distanzaDidEndEditing:"),
       angleField(GetAngoloLineaParallInclinataAngolo, SetAngoloLineaParallInclinataAngolo),
       slopeField(GetAngoloLineaParallInclinataAngolo, SetAngoloLineaParallInclinataAngolo)},
      PanelAnchor{GetAncoraggioLineaParallInclinataAngolo,
                  SetAncoraggioLineaParallInclinataAngolo}};
  return table;
}
