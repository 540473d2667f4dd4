// The oval tools' traits, construction and destruction.
#include "brevand/tools/oval_tools.h"

#include "brevand/settings.h"

namespace {

constexpr ToolTraits kCerchioXDiametro = MakeAnchoredToolTraits(
    "CerchioXDiametroDelegate", 17, ClickKind::kTwoClick, kOvalObj, GuideFrom::kP1,
    /*pointGuide=*/true, /*dragGuide=*/false, &GetAncoraggioCerchioXDiametro);
constexpr ToolTraits kCerchioXRaggio = MakeAnchoredToolTraits(
    "CerchioXRaggioDelegate", 18, ClickKind::kTwoClick, kOvalObj, GuideFrom::kP1,
    /*pointGuide=*/true, /*dragGuide=*/false, &GetAncoraggioCerchioXRaggio);
constexpr ToolTraits kCerchioFisso = MakeAnchoredToolTraits(
    "CerchioFissoDelegate", 19, ClickKind::kOneClick, kOvalObj, GuideFrom::kP1,
    /*pointGuide=*/false, /*dragGuide=*/true, &GetAncoraggioCerchioFisso);
constexpr ToolTraits kEllisseXDiametro = MakeAnchoredToolTraits(
    "EllisseXDiametroDelegate", 25, ClickKind::kTwoClick, kOvalObj, GuideFrom::kP1,
    /*pointGuide=*/true, /*dragGuide=*/false, &GetAncoraggioEllisseXDiametro,
    AppendForm::kOneArgument);
constexpr ToolTraits kEllisseXRaggio = MakeAnchoredToolTraits(
    "EllisseXRaggioDelegate", 26, ClickKind::kTwoClick, kOvalObj, GuideFrom::kP1,
    /*pointGuide=*/true, /*dragGuide=*/false, &GetAncoraggioEllisseXRaggio,
    AppendForm::kOneArgument);
constexpr ToolTraits kEllisseFissa = MakeAnchoredToolTraits(
    "EllisseFissaDelegate", 27, ClickKind::kOneClick, kOvalObj, GuideFrom::kP1,
    /*pointGuide=*/false, /*dragGuide=*/true, &GetAncoraggioEllisseFissa, AppendForm::kOneArgument);

}  // namespace

CerchioXDiametroDelegate::CerchioXDiametroDelegate() : WithPanels(kCerchioXDiametro) {}
CerchioXDiametroDelegate::~CerchioXDiametroDelegate() {
  logDestruction();
}

CerchioXRaggioDelegate::CerchioXRaggioDelegate() : WithPanels(kCerchioXRaggio) {}
CerchioXRaggioDelegate::~CerchioXRaggioDelegate() {
  logDestruction();
}

CerchioFissoDelegate::CerchioFissoDelegate() : WithPanels(kCerchioFisso) {}
CerchioFissoDelegate::~CerchioFissoDelegate() {
  logDestruction();
}

EllisseXDiametroDelegate::EllisseXDiametroDelegate() : WithPanels(kEllisseXDiametro) {}
EllisseXDiametroDelegate::~EllisseXDiametroDelegate() {
  logDestruction();
}

EllisseXRaggioDelegate::EllisseXRaggioDelegate() : WithPanels(kEllisseXRaggio) {}
EllisseXRaggioDelegate::~EllisseXRaggioDelegate() {
  logDestruction();
}

EllisseFissaDelegate::EllisseFissaDelegate() : WithPanels(kEllisseFissa) {}
EllisseFissaDelegate::~EllisseFissaDelegate() {
  logDestruction();
}
