// Caption texts and on-canvas hints built as host objects.
#include "foundation/text_objects.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The text box a caption starts from before it is brought to its text: (left, top, right,
// bottom).
const PDTRect<double> kCaptionBox(0, 0, 500, 1000);

// Hints keep their screen size up to this zoom and shrink beyond it.
constexpr double kHintZoomLimit = 10.0;
// The drawing's top and left margin that a hint box never crosses, in drawing units.
constexpr double kHintEdge = 10.0;

void makeCaption(PDText& text) {
  text.SetBounds(kCaptionBox, true);
  text.SetIsCaption(true);
  text.SetTrueFlip(false);
}

// The zoom that divides a hint's sizes: the tool's drawing's, else the given drawing's, capped
// at the limit; a drawing without a usable zoom counts as zoom 1.
double hintZoom(PDDB* db, CPDDrawingTool* tool) {
  PDDB* drawing = tool != nullptr && tool->db() != nullptr ? tool->db() : db;
  const double zoom = drawing != nullptr ? drawing->Zoom() : 1.0;
  if (!(zoom > 0) || !std::isfinite(zoom)) {
    return 1.0;
  }
  return std::min(kHintZoomLimit, zoom);
}

PDObject hintText(std::string_view hint, double z) {
  PDTextStyleRecord style(std::string(kSystemFontName), 12 / z, kBlackColor(), 0, 1.0);
  style.SetFontSize(12 / z);
  style.SetFontColor(kBlackColor());
  PDObject text(kTextObj);
  text.SetFillPattern(kNonePat());
  PDText& data = text.TextData();
  data.SetText(std::string(hint));
  makeCaption(data);
  data.SetTextStyle(style, -1);
  data.RecalcBounds();
  return text;
}

PDObject hintBox(const PDTRect<double>& box, double z) {
  PDObject rounded(kRndRectObj);
  rounded.RoundRectData()->SetUnRtRect(box);
  rounded.RoundRectData()->SetCornerRad(9 / z);
  rounded.SetShadow(PDShadow(0.5, PDTPoint<double>(-3 / z, 3 / z), 10.0, kBlackColor()));
  rounded.SetLineWidth(1.0);
  rounded.SetFillColor(kWhiteColor());
  rounded.SetFillPattern(kWhitePat());
  rounded.SetPenColor(kBlackColor());
  rounded.SetPenPattern(kNonePat());
  return rounded;
}

}  // namespace

void CreaOggettoTesto(PDDB* db, std::string_view text, const PDTPoint<double>& point, bool centred,
                      PDObject& object) {
  const PDRTFDData data = MakeRTFDData(text, kBlackColor());
  object.SetFillPattern(kNonePat());
  PDText& textData = object.TextData();
  makeCaption(textData);
  textData.SetRTFDData(data, true);
  textData.RecalcBounds();
  const PDTRect<double> bounds = object.Bounds(nullptr);
  const PDTPoint<double> anchor = centred ? bounds.MidPt() : bounds.TopLeft();
  object.Offset(db, point - anchor);
}

void CreaOggettoTesto(PDDB* db, std::string_view text, const PDTPoint<double>& point, bool centred,
                      PDObject& object, const PDTextStyleRecord& /*style*/) {
  CreaOggettoTesto(db, text, point, centred, object);
}

void MostraTipsString(PDDB* db, CPDDrawingTool* tool, PDObjectList list, std::string_view hint,
                      const PDTPoint<double>& position) {
  const double z = hintZoom(db, tool);
  PDObject text = hintText(hint, z);
  // The text's left edge starts at 0, so this puts its bottom-left corner on the position.
  text.Offset(db, position.h, position.v - text.Bounds(nullptr).bottom);

  PDTRect<double> box = text.Bounds(nullptr);
  box.left -= 5 / z;
  box.right += 5 / z;
  box.top -= 2 / z;
  box.bottom += 2 / z;
  if (box.top < kHintEdge) {
    const double dv = kHintEdge - box.top;
    box.Offset(0, dv);
    text.Offset(db, 0, dv);
  }
  if (box.left < kHintEdge) {
    const double dh = kHintEdge - box.left;
    box.Offset(dh, 0);
    text.Offset(db, dh, 0);
  }
  list.Append(nullptr, hintBox(box, z));
  list.Append(nullptr, text);
}
