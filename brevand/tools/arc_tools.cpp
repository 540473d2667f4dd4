// The arc tools' traits, construction and destruction.
#include "brevand/tools/arc_tools.h"

#include "brevand/settings.h"

namespace {

constexpr ToolTraits kArcoCerchioXDiametro = MakeToolTraits(
    "ArcoCerchioXDiametroDelegate", 20, ClickKind::kTwoClick, kArcObj, GuideFrom::kP1,
    /*pointGuide=*/true, /*dragGuide=*/false, &GetAncoraggioArcoCerchioXDiametro);
constexpr ToolTraits kArcoCerchioXRaggio =
    MakeToolTraits("ArcoCerchioXRaggioDelegate", 21, ClickKind::kTwoClick, kArcObj, GuideFrom::kP1,
                   /*pointGuide=*/true, /*dragGuide=*/false, &GetAncoraggioArcoCerchioXRaggio);
constexpr ToolTraits kArcoCerchioFisso =
    MakeToolTraits("ArcoCerchioFissoDelegate", 22, ClickKind::kOneClick, kArcObj, GuideFrom::kP1,
                   /*pointGuide=*/false, /*dragGuide=*/true, &GetAncoraggioArcoCerchioFisso);
constexpr ToolTraits kArcoEllisseXDiametro = MakeToolTraits(
    "ArcoEllisseXDiametroDelegate", 28, ClickKind::kTwoClick, kArcObj, GuideFrom::kP1,
    /*pointGuide=*/true, /*dragGuide=*/false, &GetAncoraggioArcoEllisseXDiametro);
constexpr ToolTraits kArcoEllisseXRaggio =
    MakeToolTraits("ArcoEllisseXRaggioDelegate", 29, ClickKind::kTwoClick, kArcObj, GuideFrom::kP1,
                   /*pointGuide=*/true, /*dragGuide=*/false, &GetAncoraggioArcoEllisseXRaggio);
constexpr ToolTraits kArcoEllisseFissa =
    MakeToolTraits("ArcoEllisseFissaDelegate", 30, ClickKind::kOneClick, kArcObj, GuideFrom::kP1,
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
