// The polygon tools' traits, construction and destruction.
#include "brevand/tools/polygon_tools.h"

#include "brevand/settings.h"

namespace {

constexpr ToolTraits kPoligonoRegolare = MakeAnchoredToolTraits(
    "PoligonoRegolareDelegate", 15, ClickKind::kTwoClick, kPolyObj, GuideFrom::kP1,
    /*pointGuide=*/true, /*dragGuide=*/false, &GetAncoraggioPoligonoRegolare);
constexpr ToolTraits kPoligonoRegolareFisso = MakeAnchoredToolTraits(
    "PoligonoRegolareFissoDelegate", 16, ClickKind::kOneClick, kPolyObj, GuideFrom::kP1,
    /*pointGuide=*/true, /*dragGuide=*/true, &GetAncoraggioPoligonoRegolareFisso);

}  // namespace

PoligonoRegolareDelegate::PoligonoRegolareDelegate() : WithPanels(kPoligonoRegolare) {}
PoligonoRegolareDelegate::~PoligonoRegolareDelegate() {
  logDestruction();
}

PoligonoRegolareFissoDelegate::PoligonoRegolareFissoDelegate()
    : WithPanels(kPoligonoRegolareFisso) {}
PoligonoRegolareFissoDelegate::~PoligonoRegolareFissoDelegate() {
  logDestruction();
}

CursorSetter PoligonoRegolareFissoDelegate::runCursorOfCode(std::int8_t code) const {
  constexpr int kCentredCodes = 4;
  return code >= 0 && code < kCentredCodes ? cursorOfCode(code) : nullptr;
}
