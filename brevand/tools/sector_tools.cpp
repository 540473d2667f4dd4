// The sector tools' traits, construction and destruction.
#include "brevand/tools/sector_tools.h"

#include "brevand/settings.h"

namespace {

constexpr ToolTraits kSettoreCircolare = MakeAnchoredToolTraits(
    "SettoreCircolareDelegate", 23, ClickKind::kTwoClick, kArcObj, GuideFrom::kP1,
    /*pointGuide=*/true, /*dragGuide=*/false, &GetAncoraggioSettoreCircolare);
constexpr ToolTraits kSettoreCircolareFisso = MakeAnchoredToolTraits(
    "SettoreCircolareFissoDelegate", 24, ClickKind::kOneClick, kArcObj, GuideFrom::kP1,
    /*pointGuide=*/false, /*dragGuide=*/true, &GetAncoraggioSettoreCircolareFisso);
constexpr ToolTraits kSettoreEllisse = MakeAnchoredToolTraits(
    "SettoreEllisseDelegate", 31, ClickKind::kTwoClick, kArcObj, GuideFrom::kP1,
    /*pointGuide=*/true, /*dragGuide=*/false, &GetAncoraggioSettoreEllisse);
constexpr ToolTraits kSettoreEllisseFissa = MakeAnchoredToolTraits(
    "SettoreEllisseFissaDelegate", 32, ClickKind::kOneClick, kArcObj, GuideFrom::kP1,
    /*pointGuide=*/false, /*dragGuide=*/true, &GetAncoraggioSettoreEllisseFissa);

}  // namespace

SettoreCircolareDelegate::SettoreCircolareDelegate() : WithPanels(kSettoreCircolare) {}
SettoreCircolareDelegate::~SettoreCircolareDelegate() {
  logDestruction();
}

SettoreCircolareFissoDelegate::SettoreCircolareFissoDelegate()
    : WithPanels(kSettoreCircolareFisso) {}
SettoreCircolareFissoDelegate::~SettoreCircolareFissoDelegate() {
  logDestruction();
}

SettoreEllisseDelegate::SettoreEllisseDelegate() : WithPanels(kSettoreEllisse) {}
SettoreEllisseDelegate::~SettoreEllisseDelegate() {
  logDestruction();
}

SettoreEllisseFissaDelegate::SettoreEllisseFissaDelegate() : WithPanels(kSettoreEllisseFissa) {}
SettoreEllisseFissaDelegate::~SettoreEllisseFissaDelegate() {
  logDestruction();
}
