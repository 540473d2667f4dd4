// The arc tools' traits, construction and destruction.
#include "brevand/tools/arc_tools.h"

#include "brevand/settings.h"

namespace {

constexpr ToolTraits kArcoCerchioXDiametro = MakeAnchoredToolTraits(
    "ArcoCerchioXDiametroDelegate", 20, ClickKind::kTwoClick, kArcObj, GuideFrom::kP1,
    /*pointGuide=*/true, /*dragGuide=*/false, &GetAncoraggioArcoCerchioXDiametro);
constexpr ToolTraits kArcoCerchioXRaggio = MakeAnchoredToolTraits(
    "ArcoCerchioXRaggioDelegate", 21, ClickKind::kTwoClick, kArcObj, GuideFrom::kP1,
    /*pointGuide=*/true, /*dragGuide=*/false, &GetAncoraggioArcoCerchioXRaggio);
constexpr ToolTraits kArcoCerchioFisso = MakeAnchoredToolTraits(
    "ArcoCerchioFissoDelegate", 22, ClickKind::kOneClick, kArcObj, GuideFrom::kP1,
    /*pointGuide=*/false, /*dragGuide=*/true, &GetAncoraggioArcoCerchioFisso);
constexpr ToolTraits kArcoEllisseXDiametro = MakeAnchoredToolTraits(
    "ArcoEllisseXDiametroDelegate", 28, ClickKind::kTwoClick, kArcObj, GuideFrom::kP1,
    /*pointGuide=*/true, /*dragGuide=*/false, &GetAncoraggioArcoEllisseXDiametro);
constexpr ToolTraits kArcoEllisseXRaggio = MakeAnchoredToolTraits(
    "ArcoEllisseXRaggioDelegate", 29, ClickKind::kTwoClick, kArcObj, GuideFrom::kP1,
    /*pointGuide=*/true, /*dragGuide=*/false, &GetAncoraggioArcoEllisseXRaggio);
constexpr ToolTraits kArcoEllisseFissa = MakeAnchoredToolTraits(
    "ArcoEllisseFissaDelegate", 30, ClickKind::kOneClick, kArcObj, GuideFrom::kP1,
    /*pointGuide=*/false, /*dragGuide=*/true, &GetAncoraggioArcoEllisseFissa);

}  // namespace

ArcoCerchioXDiametroDelegate::ArcoCerchioXDiametroDelegate() : WithPanels(kArcoCerchioXDiametro) {}
ArcoCerchioXDiametroDelegate::~ArcoCerchioXDiametroDelegate() {
  logDestruction();
}

ArcoCerchioXRaggioDelegate::ArcoCerchioXRaggioDelegate() : WithPanels(kArcoCerchioXRaggio) {}
ArcoCerchioXRaggioDelegate::~ArcoCerchioXRaggioDelegate() {
  logDestruction();
}

ArcoCerchioFissoDelegate::ArcoCerchioFissoDelegate() : WithPanels(kArcoCerchioFisso) {}
ArcoCerchioFissoDelegate::~ArcoCerchioFissoDelegate() {
  logDestruction();
}

ArcoEllisseXDiametroDelegate::ArcoEllisseXDiametroDelegate() : WithPanels(kArcoEllisseXDiametro) {}
ArcoEllisseXDiametroDelegate::~ArcoEllisseXDiametroDelegate() {
  logDestruction();
}

ArcoEllisseXRaggioDelegate::ArcoEllisseXRaggioDelegate() : WithPanels(kArcoEllisseXRaggio) {}
ArcoEllisseXRaggioDelegate::~ArcoEllisseXRaggioDelegate() {
  logDestruction();
}

ArcoEllisseFissaDelegate::ArcoEllisseFissaDelegate() : WithPanels(kArcoEllisseFissa) {}
ArcoEllisseFissaDelegate::~ArcoEllisseFissaDelegate() {
  logDestruction();
}
