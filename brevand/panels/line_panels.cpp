// The tables of the point and line tools' panels (tools 02 to 06).
#include "brevand/panels/panel_classes.h"
#include "brevand/settings.h"

namespace {
// The guide checkbox of the horizontal and vertical line panels, named apart from the others.
constexpr PanelGuide kGuideVisibili2{"guideVisibili", "btnLineVisibleChange2:"};
}  // namespace

// The point panel has no anchor (std::nullopt). It names its guide checkbox "guideVisibiliBtn"
// with action "btnLineVisibleChange:", the same outlet and action that the origins panel declares.
template <>
const PanelTable& PuntoViewController::panelTable() {
  static const PanelTable table{className(),
                                {quotaField(GetQuotaPunto, SetQuotaPunto)},
                                std::nullopt,
                                {"guideVisibiliBtn", "btnLineVisibleChange:"}};
  return table;
}

// The horizontal line passes its own change action, "zHeightChange2:", to the quota field. It uses
// the guide checkbox shared with the vertical line.
template <>
const PanelTable& LineaOrizzontaleViewController::panelTable() {
  static const PanelTable table{
      className(),
      {quotaField(GetQuotaLineaOrizzontale, SetQuotaLineaOrizzontale, "zHeightChange2:")},
      std::nullopt,
      kGuideVisibili2};
  return table;
}

// The vertical line adds a length field with outlet "lineLenght". Its change and end-editing
// actions are named explicitly, because lengthField takes no defaults for them.
template <>
const PanelTable& LineaVerticaleViewController::panelTable() {
  static const PanelTable table{
      className(),
      {quotaField(GetQuotaLineaVerticale, SetQuotaLineaVerticale, "zHeightChange2:"),
       lengthField("lineLenght", GetLunghezzaLineaVerticale, SetLunghezzaLineaVerticale,
                   "lineLenghtChange:", "lengthDidEndEditing:")},
      std::nullopt,
      kGuideVisibili2};
  return table;
}

// The inclined line has no quota field. Instead it has two length fields, "zHeight1" and
// "zHeight2", one per end of the line, each with its own change and end-editing actions. No guide
// argument is passed.
template <>
const PanelTable& LineaInclinataViewController::panelTable() {
  static const PanelTable table{
      className(),
      {lengthField("zHeight1", GetQuota1LineaInclinata, SetQuota1LineaInclinata,
                   "zHeightChange1:", "quota1DidEndEditing:"),
       lengthField("zHeight2", GetQuota2LineaInclinata, SetQuota2LineaInclinata,
                   "zHeightChange2:", "quota2DidEndEditing:")},
      std::nullopt};
  return table;
}

// The angle and slope fields are bound to the same getter and setter, so both show the one stored
// angle in different unit types. PanelTable's constructor rejects a slope field without an angle
// field, so removing the angle field here would abort.
template <>
const PanelTable& LineaInclinataAngoloViewController::panelTable() {
  static const PanelTable table{
      className(),
      {quotaField(GetQuotaLineaInclinataAngolo, SetQuotaLineaInclinataAngolo),
       angleField(GetAngoloLineaInclinataAngolo, SetAngoloLineaInclinataAngolo),
       slopeField(GetAngoloLineaInclinataAngolo, SetAngoloLineaInclinataAngolo)},
      std::nullopt};
  return table;
}
