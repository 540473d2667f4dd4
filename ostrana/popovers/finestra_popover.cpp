// The window options popover: loading the window block into the controls, the window's own
// fields and thickness buttons, and storing the block on closing.
#include "ostrana/popovers/finestra_popover.h"

#include "foundation/bundle_access.h"
#include "foundation/integer_conversion.h"
#include "foundation/key_view_chain.h"
#include "host/kit/button.h"
#include "host/kit/segmented_control.h"
#include "host/sdk/drawing_tool.h"
#include "host/sdk/validating_text_field.h"
#include "ostrana/popovers/finestra_popover_draw.h"
#include "ostrana/settings.h"

// The block that every method of the popover edits and that FinestraPopoverDraw copies to draw
// from. It reaches the preferences only through copyTmpValues.
CFinestraDefaults tmpDefaultsFPopover;
// Written by the constructor, by prepare on each showing and by the preview's drawRect. It is null
// when the tool has no drawing.
PDDB* thePDDBFPopover = nullptr;

namespace {

constexpr double kDefaultFrame = 141.73228346456693;  // 50 mm
constexpr double kDefaultGlass = 56.69291338582677;   // 20 mm
// Unit types passed to showValue: kCount for the leaf count and kLength for every size.
constexpr int kCount = 0;
constexpr int kLength = 2;

}  // namespace

// Used by both the end-of-editing handler and getValues, so the count shown and the count kept in
// the block are truncated the same way.
int TruncatedLeafCount(double typed) {
  return TruncateToInt32(typed);
}

// The caller owns the result. The constructor has already recorded the tool's drawing in
// thePDDBFPopover.
std::unique_ptr<FinestraPopoverViewController> FinestraPopoverViewController::controllerForTool(
    CPDDrawingTool* tool) {
  return std::make_unique<FinestraPopoverViewController>("FinestraPopoverViewController",
                                                         XTNLBundle(), tool);
}

FinestraPopoverViewController::FinestraPopoverViewController(std::string nibName,
                                                             kit::Bundle* bundle,
                                                             CPDDrawingTool* tool)
    : OpeningPopoverViewController(std::move(nibName), bundle, tool) {
  // A null tool leaves the global null, just as a tool without a drawing does.
  thePDDBFPopover = tool != nullptr ? tool->db() : nullptr;
}

FinestraPopoverViewController::~FinestraPopoverViewController() = default;

const kit::NibClass& FinestraPopoverViewController::nibClass() const {
  using Self = FinestraPopoverViewController;
  // Starts from openingNibClass, so the shared opening outlets and actions are inherited. Adds the
  // window's own fields, the four thickness buttons and FinestraPopoverDraw as a view class the
  // nib can create.
  static const kit::NibClass table{
      "FinestraPopoverViewController",
      &openingNibClass(),
      {kit::outlet("width", &Self::width, true),
       kit::outlet("openingsNbr", &Self::openingsNbr, true),
       kit::outlet("windowWidthZero", &Self::windowWidthZero, true),
       kit::outlet("windowWidthNoZero", &Self::windowWidthNoZero, true),
       kit::outlet("windowWidth", &Self::windowWidth, true),
       kit::outlet("glassWidthZero", &Self::glassWidthZero, true),
       kit::outlet("glassWidthNoZero", &Self::glassWidthNoZero, true),
       kit::outlet("glassWidth", &Self::glassWidth, true),
       kit::outlet("drawingArea", &Self::drawingArea, true)},
      {kit::action("windowWidthZeroPressed:", &Self::windowWidthZeroPressed),
       kit::action("doorWidthNoZeroPressed:", &Self::doorWidthNoZeroPressed),
       kit::action("glasseWidthZeroPressed:", &Self::glasseWidthZeroPressed),
       kit::action("glasseWidthNoZeroPressed:", &Self::glasseWidthNoZeroPressed)},
      {kit::viewClass<FinestraPopoverDraw>("FinestraPopoverDraw")}};
  return table;
}

// The shared radio-group setters write through these references, so pressing a slant, half-line,
// bride or threshold button changes tmpDefaultsFPopover directly.
OpeningPopoverViewController::SharedFields FinestraPopoverViewController::sharedFields() {
  CFinestraDefaults& b = tmpDefaultsFPopover;
  return {b.TipoSguincioF, b.TipoMezzeriaF, b.TipoMazzettaF, b.TipoSogliaF, b.TipoInserimentoF};
}

// redraw() marks this view for display after each change.
kit::View* FinestraPopoverViewController::preview() const {
  return drawingArea;
}

void FinestraPopoverViewController::awakeFromNib() {
  OpeningPopoverViewController::awakeFromNib();
  CFinestraDefaults& b = tmpDefaultsFPopover;
  // When editing ends, each length field writes its own block field and is shown again in display
  // units. Nothing goes to the preferences until closing.
  observeEndEditing(distanceFromWall, b.DistanzaMuroF, kLength);
  observeEndEditing(width, b.LarghezzaF, kLength);
  // The count is truncated before it is stored and shown, so typing 2.7 leaves 2 in both the block
  // and the field.
  observeEndEditing(openingsNbr, [this, &b] {
    b.NumAnteF = TruncatedLeafCount(openingsNbr->unitValue());
    showValue(openingsNbr, b.NumAnteF, kCount);
  });
  observeEndEditing(aValue, b.AF, kLength);
  observeEndEditing(bValue, b.BF, kLength);
  observeEndEditing(cValue, b.CF, kLength);
  observeEndEditing(halfHeight, b.AltezzaF, kLength);
  observeEndEditing(brideWidth, b.SpessoreMazzettaF, kLength);
  observeEndEditing(theresholdWidth, b.LarghezzaSogliaF, kLength);
  observeEndEditing(windowWidth, b.SpessoreInfissoF, kLength);
  observeEndEditing(glassWidth, b.SpessoreVetro, kLength);
  // The preview gets the tool so that its drawRect can look up the drawing current at each draw.
  if (drawingArea != nullptr) {
    drawingArea->tool = tool;
  }
}

// Both paths run prepare, so the block and the controls are reloaded from the preferences on every
// showing.
void FinestraPopoverViewController::viewDidLoad() {
  OpeningPopoverViewController::viewDidLoad();
  prepare();
}

void FinestraPopoverViewController::viewWillAppear() {
  OpeningPopoverViewController::viewWillAppear();
  prepare();
}

void FinestraPopoverViewController::prepare() {
  // Refreshed before anything else, so the preview, which reads this global, draws against the
  // tool's drawing of the moment.
  thePDDBFPopover = drawing();
  setUpViewDefaults();
  focusFirstField();
  // The loop holds the ten length fields and leaves out openingsNbr. Repeating distanceFromWall at
  // the end closes it.
  ImpostaOrdineDiEditazione({distanceFromWall, width, aValue, bValue, cValue, halfHeight,
                             brideWidth, theresholdWidth, windowWidth, glassWidth,
                             distanceFromWall});
}

// Each preference is copied into the block first, and the control is then filled from the block,
// so the two agree afterwards. The radio groups go through their setters, which also store the
// kind and set the enabling of the dependent fields.
void FinestraPopoverViewController::setUpViewDefaults() {
  CFinestraDefaults& b = tmpDefaultsFPopover;
  b.TipoInserimentoF = GetTipoInserimentoF();
  tipoInserimento->setSelectedSegment(b.TipoInserimentoF);
  b.DistanzaMuroF = GetDistanzaMuroF();
  showValue(distanceFromWall, b.DistanzaMuroF, kLength);
  b.LarghezzaF = GetLarghezzaF();
  showValue(width, b.LarghezzaF, kLength);
  b.NumAnteF = GetNumAnteF();
  showValue(openingsNbr, b.NumAnteF, kCount);
  setTipoSguincio(GetTipoSguincioF());
  b.AF = GetAF();
  b.BF = GetBF();
  b.CF = GetCF();
  showValue(aValue, b.AF, kLength);
  showValue(bValue, b.BF, kLength);
  showValue(cValue, b.CF, kLength);
  setTipoMezzeria(GetTipoMezzeriaF());
  b.AltezzaF = GetAltezzaF();
  showValue(halfHeight, b.AltezzaF, kLength);
  setTipoMazzetta(GetTipoMazzettaF());
  b.SpessoreMazzettaF = GetSpessoreMazzettaF();
  showValue(brideWidth, b.SpessoreMazzettaF, kLength);
  b.TipoSogliaF = GetTipoSogliaF();
  // -1 matches no button, so NextThresholdCode returns the code just read. This call only lights
  // the buttons and sets theresholdWidth's enabling from that code.
  setTipoSoglia(-1);
  b.LarghezzaSogliaF = GetLarghezzaSogliaF();
  showValue(theresholdWidth, b.LarghezzaSogliaF, kLength);
  b.SpessoreInfissoF = GetSpessoreInfissoF();
  showValue(windowWidth, b.SpessoreInfissoF, kLength);
  b.SpessoreVetro = GetSpessoreVetro();
  showValue(glassWidth, b.SpessoreVetro, kLength);
}

// Reads every text field back into the block, including those whose end of editing was skipped for
// lack of a drawing. The radio-group kinds are already in the block through sharedFields.
void FinestraPopoverViewController::getValues() {
  CFinestraDefaults& b = tmpDefaultsFPopover;
  b.DistanzaMuroF = distanceFromWall->unitValue();
  b.LarghezzaF = width->unitValue();
  b.NumAnteF = TruncatedLeafCount(openingsNbr->unitValue());
  b.AF = aValue->unitValue();
  b.BF = bValue->unitValue();
  b.CF = cValue->unitValue();
  b.AltezzaF = halfHeight->unitValue();
  b.SpessoreMazzettaF = brideWidth->unitValue();
  b.LarghezzaSogliaF = theresholdWidth->unitValue();
  b.SpessoreInfissoF = windowWidth->unitValue();
  b.SpessoreVetro = glassWidth->unitValue();
}

// Called from viewWillDisappear. The whole block is written at closing, so the popover's values
// replace the stored window settings together.
void FinestraPopoverViewController::copyTmpValues() {
  getValues();
  tmpDefaultsFPopover.SetDefaultsToPlist();
}

// Changes only the block, not the preferences. redraw then repaints the preview with the new
// thickness.
void FinestraPopoverViewController::setThickness(double& field, kit::ValidatingTextField* shown,
                                                 double value) {
  field = value;
  showValue(shown, value, kLength);
  redraw();
}

// The frame buttons set SpessoreInfissoF to 0 or to kDefaultFrame; neither button's state is
// changed.
void FinestraPopoverViewController::windowWidthZeroPressed(kit::Object*) {
  setThickness(tmpDefaultsFPopover.SpessoreInfissoF, windowWidth, 0.0);
}

void FinestraPopoverViewController::doorWidthNoZeroPressed(kit::Object*) {
  setThickness(tmpDefaultsFPopover.SpessoreInfissoF, windowWidth, kDefaultFrame);
}

// The glass buttons set SpessoreVetro to 0 or to kDefaultGlass in the same way.
void FinestraPopoverViewController::glasseWidthZeroPressed(kit::Object*) {
  setThickness(tmpDefaultsFPopover.SpessoreVetro, glassWidth, 0.0);
}

void FinestraPopoverViewController::glasseWidthNoZeroPressed(kit::Object*) {
  setThickness(tmpDefaultsFPopover.SpessoreVetro, glassWidth, kDefaultGlass);
}
