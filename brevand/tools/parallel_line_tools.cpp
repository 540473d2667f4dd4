// The parallel-line tools' traits, construction and destruction.
#include "brevand/tools/parallel_line_tools.h"

#include "brevand/settings.h"

namespace {

constexpr ToolTraits kLineaParallOrizzontale = MakeAnchoredToolTraits(
    "LineaParallOrizzontaleDelegate", 7, ClickKind::kTwoClick, kLineObj, GuideFrom::kP1,
    /*pointGuide=*/true, /*dragGuide=*/false, &GetAncoraggioLineaParallOrizzontale);
constexpr ToolTraits kLineaParallVerticale = MakeAnchoredToolTraits(
    "LineaParallVerticaleDelegate", 8, ClickKind::kOneClick, kLineObj, GuideFrom::kP0,
    /*pointGuide=*/false, /*dragGuide=*/false, &GetAncoraggioLineaParallVerticale);
constexpr ToolTraits kLineaParallInclinata = MakeAnchoredToolTraits(
    "LineaParallInclinataDelegate", 9, ClickKind::kTwoClick, kLineObj, GuideFrom::kP1,
    /*pointGuide=*/true, /*dragGuide=*/false, &GetAncoraggioLineaParallInclinata);
// Tool 10 alone puts its two lines before the markers in the preview list.
constexpr ToolTraits linesFirst(ToolTraits traits) {
  traits.objectsBeforeMarkers = true;
  return traits;
}

constexpr ToolTraits kLineaParallInclinataAngolo = linesFirst(MakeAnchoredToolTraits(
    "LineaParallInclinataAngoloDelegate", 10, ClickKind::kTwoClick, kLineObj, GuideFrom::kP1,
    /*pointGuide=*/true, /*dragGuide=*/false, &GetAncoraggioLineaParallInclinataAngolo));

}  // namespace

LineaParallOrizzontaleDelegate::LineaParallOrizzontaleDelegate()
    : WithPanels(kLineaParallOrizzontale) {}
LineaParallOrizzontaleDelegate::~LineaParallOrizzontaleDelegate() {
  logDestruction();
}

LineaParallVerticaleDelegate::LineaParallVerticaleDelegate() : WithPanels(kLineaParallVerticale) {}
LineaParallVerticaleDelegate::~LineaParallVerticaleDelegate() {
  logDestruction();
}

LineaParallInclinataDelegate::LineaParallInclinataDelegate() : WithPanels(kLineaParallInclinata) {}
LineaParallInclinataDelegate::~LineaParallInclinataDelegate() {
  logDestruction();
}

LineaParallInclinataAngoloDelegate::LineaParallInclinataAngoloDelegate()
    : WithPanels(kLineaParallInclinataAngolo) {}
LineaParallInclinataAngoloDelegate::~LineaParallInclinataAngoloDelegate() {
  logDestruction();
}
