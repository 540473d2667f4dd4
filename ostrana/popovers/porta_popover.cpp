// The door options popover: loading the door block into the controls, the door's own groups and
// actions, and storing the block on closing.
#include "ostrana/popovers/porta_popover.h"

#include <numbers>

#include "foundation/bundle_access.h"
#include "foundation/key_view_chain.h"
#include "host/kit/box.h"
#include "host/kit/button.h"
#include "host/kit/segmented_control.h"
#include "host/sdk/drawing_tool.h"
#include "host/sdk/validating_text_field.h"
#include "ostrana/popovers/porta_popover_draw.h"
#include "ostrana/settings.h"

// Runs the door options popover, keeping its state in one file-wide block, tmpDefaultsPopover,
// that every control reads and writes. controllerForTool builds the controller from its nib.
// awakeFromNib ties each text field's end of editing to its member of the block and hands the tool
// to the preview view. viewDidLoad and viewWillAppear both run prepare, which reloads the block
// from the stored values and refreshes every control. Button actions change the block through the
// group setters and then redraw. copyTmpValues reads the fields once more and stores the whole
// block.
CPortaDefaults tmpDefaultsPopover;
// Set in the constructor from the tool's db and again by each prepare from drawing(), so it
// follows the tool's current drawing; it is nullptr without a tool or drawing.
PDDB* thePDDBPopover = nullptr;

namespace {

// 50 mm in points (50 / 25.4 * 72). setTipoSpessorePorta sets the leaf thickness to this whenever
// a thickness is turned on.
constexpr double kDefaultLeafThickness = 141.73228346456693;  // 50 mm
// The unit types passed to showValue and observeEndEditing: kLength for every size field, kAngle
// only for the door angle.
constexpr int kLength = 2;
constexpr int kAngle = 3;

}  // namespace

// Each call makes a new controller, owned by the caller, from the nib of this name in
// XTNLBundle().
std::unique_ptr<PortaPopoverViewController> PortaPopoverViewController::controllerForTool(
    CPDDrawingTool* tool) {
  return std::make_unique<PortaPopoverViewController>("PortaPopoverViewController", XTNLBundle(),
                                                      tool);
}

// A null tool leaves thePDDBPopover nullptr until prepare asks drawing() again.
PortaPopoverViewController::PortaPopoverViewController(std::string nibName, kit::Bundle* bundle,
                                                       CPDDrawingTool* tool)
    : OpeningPopoverViewController(std::move(nibName), bundle, tool) {
  thePDDBPopover = tool != nullptr ? tool->db() : nullptr;
}

PortaPopoverViewController::~PortaPopoverViewController() = default;

// Built once on first use. It chains to openingNibClass for the shared outlets and actions and
// registers the door's own outlets, actions and the PortaPopoverDraw view class by name, so these
// names must match the nib's.
const kit::NibClass& PortaPopoverViewController::nibClass() const {
  using Self = PortaPopoverViewController;
  static const kit::NibClass table{
      "PortaPopoverViewController",
      &openingNibClass(),
      {kit::outlet("typeForo", &Self::typeForo, true),
       kit::outlet("typeNormale", &Self::typeNormale, true),
       kit::outlet("typeLibro", &Self::typeLibro, true),
       kit::outlet("typeScomparsa", &Self::typeScomparsa, true),
       kit::outlet("typeScorrimento", &Self::typeScorrimento, true),
       kit::outlet("oneOpening", &Self::oneOpening, true),
       kit::outlet("twoOpening", &Self::twoOpening, true),
       kit::outlet("widthDoor1", &Self::widthDoor1, true),
       kit::outlet("widthDoor2", &Self::widthDoor2, true),
       kit::outlet("doorWidthZero", &Self::doorWidthZero, true),
       kit::outlet("doorWidthNoZero", &Self::doorWidthNoZero, true),
       kit::outlet("doorWidth", &Self::doorWidth, true),
       kit::outlet("angleNoArc", &Self::angleNoArc, true),
       kit::outlet("angleYesArc", &Self::angleYesArc, true),
       kit::outlet("angle0_45", &Self::angle0_45, true),
       kit::outlet("angleDoor", &Self::angleDoor, true),
       kit::outlet("drawingArea", &Self::drawingArea, true),
       kit::outlet("typeBox", &Self::typeBox)},
      {kit::action("typeForoPressed:", &Self::typeForoPressed),
       kit::action("typeNormalePressed:", &Self::typeNormalePressed),
       kit::action("typeLibroPressed:", &Self::typeLibroPressed),
       kit::action("typeScomparsaPressed:", &Self::typeScomparsaPressed),
       kit::action("typeScorrimentoPressed:", &Self::typeScorrimentoPressed),
       kit::action("aperturaSingolaPressed:", &Self::aperturaSingolaPressed),
       kit::action("aperturaDoppiaPressed:", &Self::aperturaDoppiaPressed),
       kit::action("doorWidthZeroPressed:", &Self::doorWidthZeroPressed),
       kit::action("doorWidthNoZeroPressed:", &Self::doorWidthNoZeroPressed),
       kit::action("angleNoArcPressed:", &Self::angleNoArcPressed),
       kit::action("angleYesArcPressed:", &Self::angleYesArcPressed),
       kit::action("angle0_45Pressed:", &Self::angle0_45Pressed)},
      {kit::viewClass<PortaPopoverDraw>("PortaPopoverDraw")}};
  return table;
}

// References into the file-wide block, so the shared group setters write the door block directly.
OpeningPopoverViewController::SharedFields PortaPopoverViewController::sharedFields() {
  CPortaDefaults& b = tmpDefaultsPopover;
  return {b.TipoSguincio, b.TipoMezzeria, b.TipoMazzetta, b.TipoSoglia, b.TipoInserimento};
}

kit::View* PortaPopoverViewController::preview() const {
  return drawingArea;
}

// The base class is woken first. Each size field then writes its member of the block on end of
// editing. The preview view gets the tool so that it can reach the drawing.
void PortaPopoverViewController::awakeFromNib() {
  OpeningPopoverViewController::awakeFromNib();
  CPortaDefaults& b = tmpDefaultsPopover;
  observeEndEditing(distanceFromWall, b.DistanzaMuro, kLength);
  observeEndEditing(widthDoor1, b.Larghezza1, kLength);
  observeEndEditing(widthDoor2, b.Larghezza2, kLength);
  observeEndEditing(aValue, b.A, kLength);
  observeEndEditing(bValue, b.B, kLength);
  observeEndEditing(cValue, b.C, kLength);
  observeEndEditing(halfHeight, b.Altezza, kLength);
  observeEndEditing(brideWidth, b.SpessoreMazzetta, kLength);
  observeEndEditing(theresholdWidth, b.LarghezzaSoglia, kLength);
  observeEndEditing(doorWidth, b.SpessorePorta, kLength);
  observeEndEditing(angleDoor, b.Angolo, kAngle);
  if (drawingArea != nullptr) {
    drawingArea->tool = tool;
  }
}

void PortaPopoverViewController::viewDidLoad() {
  OpeningPopoverViewController::viewDidLoad();
  prepare();
}

void PortaPopoverViewController::viewWillAppear() {
  OpeningPopoverViewController::viewWillAppear();
  prepare();
}

// Runs on both load and appear, so each showing reloads every control from the stored values and
// drops values left in the block. The Tab order repeats distanceFromWall at its end to close the
// loop back to the first field.
void PortaPopoverViewController::prepare() {
  thePDDBPopover = drawing();
  setUpViewDefaults();
  focusFirstField();
  ImpostaOrdineDiEditazione({distanceFromWall, widthDoor1, widthDoor2, aValue, bValue, cValue,
                             halfHeight, brideWidth, theresholdWidth, doorWidth, angleDoor,
                             distanceFromWall});
}

// Each value is loaded into the block before it is shown, because showValue displays the block's
// member and the setters write the block.
void PortaPopoverViewController::setUpViewDefaults() {
  CPortaDefaults& b = tmpDefaultsPopover;
  setTypeBtnOn(GetTipoPorta());
  b.DistanzaMuro = GetDistanzaMuro();
  showValue(distanceFromWall, b.DistanzaMuro, kLength);
  b.TipoInserimento = GetTipoInserimento();
  tipoInserimento->setSelectedSegment(b.TipoInserimento);
  setNumeroAnte(GetNumAnte());
  b.Larghezza1 = GetLarghezza1();
  b.Larghezza2 = GetLarghezza2();
  showValue(widthDoor1, b.Larghezza1, kLength);
  showValue(widthDoor2, b.Larghezza2, kLength);
  setTipoSguincio(GetTipoSguincio());
  b.A = GetA();
  b.B = GetB();
  b.C = GetC();
  showValue(aValue, b.A, kLength);
  showValue(bValue, b.B, kLength);
  showValue(cValue, b.C, kLength);
  setTipoMezzeria(GetTipoMezzeria());
  b.Altezza = GetAltezza();
  showValue(halfHeight, b.Altezza, kLength);
  setTipoMazzetta(GetTipoMazzetta());
  b.SpessoreMazzetta = GetSpessoreMazzetta();
  showValue(brideWidth, b.SpessoreMazzetta, kLength);
  b.TipoSoglia = GetTipoSoglia();
  // -1 is no button press: NextThresholdCode keeps the code just loaded, and the call only lights
  // the buttons and enables the sill depth.
  setTipoSoglia(-1);
  b.LarghezzaSoglia = GetLarghezzaSoglia();
  showValue(theresholdWidth, b.LarghezzaSoglia, kLength);
  // This resets SpessorePorta to 0 or 50 mm. The stored thickness is loaded only afterwards so
  // that it wins over the reset.
  setTipoSpessorePorta(GetTipoSpessorePorta());
  b.SpessorePorta = GetSpessorePorta();
  showValue(doorWidth, b.SpessorePorta, kLength);
  setTipoArco(GetArcoPorta());
  b.Angolo = GetAngolo();
  showValue(angleDoor, b.Angolo, kAngle);
}

// Only the text fields are read; the group codes are already in the block, written when their
// buttons were pressed.
void PortaPopoverViewController::getValues() {
  CPortaDefaults& b = tmpDefaultsPopover;
  b.DistanzaMuro = distanceFromWall->unitValue();
  b.Larghezza1 = widthDoor1->unitValue();
  b.Larghezza2 = widthDoor2->unitValue();
  b.A = aValue->unitValue();
  b.B = bValue->unitValue();
  b.C = cValue->unitValue();
  b.Altezza = halfHeight->unitValue();
  b.SpessoreMazzetta = brideWidth->unitValue();
  b.LarghezzaSoglia = theresholdWidth->unitValue();
  b.SpessorePorta = doorWidth->unitValue();
  b.Angolo = angleDoor->unitValue();
}

// Reading the fields first keeps a value that was typed but whose editing never ended.
void PortaPopoverViewController::copyTmpValues() {
  getValues();
  tmpDefaultsPopover.SetDefaultsToPlist();
}

// Any value outside 0 to 4 falls back to 1 (typeNormale); for example, 7 lights typeNormale and
// stores 1. This also keeps buttons[kind] in range.
void PortaPopoverViewController::setTypeBtnOn(int value) {
  kit::Button* const buttons[] = {typeForo, typeNormale, typeLibro, typeScomparsa, typeScorrimento};
  const int kind = value >= 0 && value <= 4 ? value : 1;
  tmpDefaultsPopover.TipoPorta = kind;
  SetRadioGroup({typeForo, typeNormale, typeLibro, typeScomparsa, typeScorrimento}, buttons[kind]);
}

// Any value but 2 means one leaf. The second width can be edited only with two leaves.
void PortaPopoverViewController::setNumeroAnte(int value) {
  const int leaves = value == 2 ? 2 : 1;
  tmpDefaultsPopover.NumAnte = leaves;
  SetRadioGroup({oneOpening, twoOpening}, leaves == 2 ? twoOpening : oneOpening);
  widthDoor2->setEnabled(leaves == 2);
}

// 1 means no thickness: the thickness becomes 0 and its field is disabled. Any other value stores
// 2 and resets the thickness to 50 mm, replacing whatever was typed; for example, pressing
// doorWidthNoZero shows 50 mm in the drawing's units.
void PortaPopoverViewController::setTipoSpessorePorta(int value) {
  const bool none = value == 1;
  tmpDefaultsPopover.TipoSpessorePorta = none ? 1 : 2;
  tmpDefaultsPopover.SpessorePorta = none ? 0.0 : kDefaultLeafThickness;
  SetRadioGroup({doorWidthZero, doorWidthNoZero}, none ? doorWidthZero : doorWidthNoZero);
  doorWidth->setEnabled(!none);
  showValue(doorWidth, tmpDefaultsPopover.SpessorePorta, kLength);
}

// Only 1 turns the arc on; any other value stores 0.
void PortaPopoverViewController::setTipoArco(int value) {
  tmpDefaultsPopover.ArcoPorta = value == 1 ? 1 : 0;
  SetRadioGroup({angleNoArc, angleYesArc}, value == 1 ? angleYesArc : angleNoArc);
}

// Each door action ignores its sender, applies its setter and then redraws the preview.
#define PORTA_ACTION(name, statement)                   \
  void PortaPopoverViewController::name(kit::Object*) { \
    statement;                                          \
    redraw();                                           \
  }
PORTA_ACTION(typeForoPressed, setTypeBtnOn(0))
PORTA_ACTION(typeNormalePressed, setTypeBtnOn(1))
PORTA_ACTION(typeLibroPressed, setTypeBtnOn(2))
PORTA_ACTION(typeScomparsaPressed, setTypeBtnOn(3))
PORTA_ACTION(typeScorrimentoPressed, setTypeBtnOn(4))
PORTA_ACTION(aperturaSingolaPressed, setNumeroAnte(1))
PORTA_ACTION(aperturaDoppiaPressed, setNumeroAnte(2))
PORTA_ACTION(doorWidthZeroPressed, setTipoSpessorePorta(1))
PORTA_ACTION(doorWidthNoZeroPressed, setTipoSpessorePorta(2))
PORTA_ACTION(angleNoArcPressed, setTipoArco(0))
PORTA_ACTION(angleYesArcPressed, setTipoArco(1))
#undef PORTA_ACTION

void PortaPopoverViewController::angle0_45Pressed(kit::Object*) {
  // The presets by segment; any other selection leaves the angle at 0.
  constexpr double kPresets[] = {0.0, std::numbers::pi / 4, std::numbers::pi / 2};
  // Segment 1 gives pi/4 and segment 2 gives pi/2. With no segment selected (-1), the angle is 0.
  const long segment = angle0_45->selectedSegment();
  tmpDefaultsPopover.Angolo = segment >= 0 && segment < 3 ? kPresets[segment] : 0.0;
  showValue(angleDoor, tmpDefaultsPopover.Angolo, kAngle);
  redraw();
}
