// The rectangle tools' traits, construction and destruction.
#include "brevand/tools/rectangle_tools.h"

#include "brevand/settings.h"

namespace {

constexpr ToolTraits kRettangolo =
    MakeToolTraits("RettangoloDelegate", 11, ClickKind::kTwoClick, kRectObj, GuideFrom::kP1,
                   /*pointGuide=*/true, /*dragGuide=*/false);
constexpr ToolTraits kRettangoloFisso = MakeAnchoredToolTraits(
    "RettangoloFissoDelegate", 12, ClickKind::kOneClick, kRectObj, GuideFrom::kP0,
    /*pointGuide=*/false, /*dragGuide=*/true, &GetAncoraggioRettangoloFisso,
    AppendForm::kWithDrawing);
constexpr ToolTraits kRettangoloArrotondato = MakeToolTraits(
    "RettangoloArrotondatoDelegate", 13, ClickKind::kTwoClick, kRndRectObj, GuideFrom::kP1,
    /*pointGuide=*/true, /*dragGuide=*/false);
constexpr ToolTraits kRettangoloArrotondatoFisso = MakeAnchoredToolTraits(
    "RettangoloArrotondatoFissoDelegate", 14, ClickKind::kOneClick, kRndRectObj, GuideFrom::kP0,
    /*pointGuide=*/false, /*dragGuide=*/true, &GetAncoraggioRettangoloArrotondatoFisso);

}  // namespace

RettangoloDelegate::RettangoloDelegate() : WithPanels(kRettangolo) {}
RettangoloDelegate::~RettangoloDelegate() {
  logDestruction();
}

RettangoloFissoDelegate::RettangoloFissoDelegate() : WithPanels(kRettangoloFisso) {}
RettangoloFissoDelegate::~RettangoloFissoDelegate() {
  logDestruction();
}

RettangoloArrotondatoDelegate::RettangoloArrotondatoDelegate()
    : WithPanels(kRettangoloArrotondato) {}
RettangoloArrotondatoDelegate::~RettangoloArrotondatoDelegate() {
  logDestruction();
}

RettangoloArrotondatoFissoDelegate::RettangoloArrotondatoFissoDelegate()
    : WithPanels(kRettangoloArrotondatoFisso) {}
RettangoloArrotondatoFissoDelegate::~RettangoloArrotondatoFissoDelegate() {
  logDestruction();
}
