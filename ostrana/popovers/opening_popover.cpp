// The door and window popovers' shared controls: radio groups, enabling rules, the flush-line and
// sill code, the display units and the end of editing.
#include "ostrana/popovers/opening_popover.h"

#include "host/kit/box.h"
#include "host/kit/button.h"
#include "host/kit/notification_center.h"
#include "host/kit/segmented_control.h"
#include "host/kit/text_field.h"
#include "host/sdk/drawing.h"
#include "host/sdk/drawing_tool.h"
#include "host/sdk/validating_text_field.h"
#include "ostrana/settings_blocks.h"

namespace {

// The code the four element buttons make from 0 reaches 33 at most; one outside 0 to 39 (a
// damaged or hand-edited setting) is first read as the elements it shows, so that stepping it
// can never overflow and each button acts on what the user sees lit.
int ShownThresholdCode(int code) {
  // A code in range is returned untouched, even one the buttons could not make.
  if (code >= 0 && code <= 39) {
    return code;
  }
  // Rebuilds the code from the elements it shows, each present one adding its button's step. The
  // result therefore lies between 0 and 1 + 2 + 10 + 20 = 33.
  return (HasFlushLine1(code) ? 1 : 0) + (HasFlushLine2(code) ? 2 : 0) + (HasSill1(code) ? 10 : 0) +
         (HasSill2(code) ? 20 : 0);
}

}  // namespace

int NextThresholdCode(int code, int pressed) {
  // Only the element steps normalize the code first. 0 clears it anyway, and any other value must
  // return the code exactly as stored.
  if (pressed == 1 || pressed == 2 || pressed == 10 || pressed == 20) {
    code = ShownThresholdCode(code);
  }
  switch (pressed) {
    case 0:
      return 0;
    case 1:
      code -= HasSill1(code) ? 10 : 0;
      return HasFlushLine1(code) ? code - 1 : code + 1;
    case 2:
      code -= HasSill2(code) ? 20 : 0;
      return HasFlushLine2(code) ? code - 2 : code + 2;
    case 10:
      code -= HasFlushLine1(code) ? 1 : 0;
      return HasSill1(code) ? code - 10 : code + 10;
    case 20:
      code -= HasFlushLine2(code) ? 2 : 0;
      return HasSill2(code) ? code - 20 : code + 20;
    default:
      return code;
  }
}

// Null buttons are skipped, and a null `on` leaves the whole group off.
void SetRadioGroup(std::initializer_list<kit::Button*> group, kit::Button* on) {
  for (kit::Button* button : group) {
    if (button != nullptr) {
      button->setState(kit::Button::Off);
    }
  }
  if (on != nullptr) {
    on->setState(kit::Button::On);
  }
}

namespace {

// Skips controls the nib did not connect.
void enable(kit::Control* control, bool enabled) {
  if (control != nullptr) {
    control->setEnabled(enabled);
  }
}

}  // namespace

// The tool is kept unowned, and its drawing is looked up again at each use.
OpeningPopoverViewController::OpeningPopoverViewController(std::string nibName, kit::Bundle* bundle,
                                                           CPDDrawingTool* tool)
    : kit::ViewController(std::move(nibName), bundle), tool(tool) {}

OpeningPopoverViewController::~OpeningPopoverViewController() = default;

const kit::NibClass& OpeningPopoverViewController::openingNibClass() {
  using Self = OpeningPopoverViewController;
  // Built once and used as the base table of the door and window popovers. Only the two boxes are
  // optional outlets, so the nib may leave them unconnected.
  static const kit::NibClass table{
      "OpeningPopoverViewController",
      &kit::ViewController::viewControllerNibClass(),
      {kit::outlet("distanceFromWall", &Self::distanceFromWall, true),
       kit::outlet("tipoInserimento", &Self::tipoInserimento, true),
       kit::outlet("slantNone", &Self::slantNone, true),
       kit::outlet("slantRetto", &Self::slantRetto, true),
       kit::outlet("slantInclinato", &Self::slantInclinato, true),
       kit::outlet("aValue", &Self::aValue, true),
       kit::outlet("bValue", &Self::bValue, true),
       kit::outlet("cValue", &Self::cValue, true),
       kit::outlet("halfTypeNone", &Self::halfTypeNone, true),
       kit::outlet("halfTypeLinea", &Self::halfTypeLinea, true),
       kit::outlet("halfTypeLineaQuota", &Self::halfTypeLineaQuota, true),
       kit::outlet("halfHeight", &Self::halfHeight, true),
       kit::outlet("brideTypeNessuna", &Self::brideTypeNessuna, true),
       kit::outlet("brideTypeSemplice", &Self::brideTypeSemplice, true),
       kit::outlet("brideTypeCompleta", &Self::brideTypeCompleta, true),
       kit::outlet("brideWidth", &Self::brideWidth, true),
       kit::outlet("theresholdTypeNessuno", &Self::theresholdTypeNessuno, true),
       kit::outlet("theresholdTypeFiloSu", &Self::theresholdTypeFiloSu, true),
       kit::outlet("theresholdTypeFiloGiu", &Self::theresholdTypeFiloGiu, true),
       kit::outlet("theresholdTypeSogliaSu", &Self::theresholdTypeSogliaSu, true),
       kit::outlet("theresholdTypeSogliaGiu", &Self::theresholdTypeSogliaGiu, true),
       kit::outlet("theresholdWidth", &Self::theresholdWidth, true),
       kit::outlet("distanceFromWallBox", &Self::distanceFromWallBox),
       kit::outlet("slantOpeningBox", &Self::slantOpeningBox)},
      {kit::action("slantNonePressed:", &Self::slantNonePressed),
       kit::action("slantRettoPressed:", &Self::slantRettoPressed),
       kit::action("slantInclinatoPressed:", &Self::slantInclinatoPressed),
       kit::action("halfTypeNonePressed:", &Self::halfTypeNonePressed),
       kit::action("halfTypeLineaPressed:", &Self::halfTypeLineaPressed),
       kit::action("halfTypeLineaQuotaPressed:", &Self::halfTypeLineaQuotaPressed),
       kit::action("brideTypeNessunaPressed:", &Self::brideTypeNessunaPressed),
       kit::action("brideTypeSemplicePressed:", &Self::brideTypeSemplicePressed),
       kit::action("brideTypeCompostaPressed:", &Self::brideTypeCompostaPressed),
       kit::action("theresholdTypeNessunoPressed:", &Self::theresholdTypeNessunoPressed),
       kit::action("theresholdTypeFiloSuPressed:", &Self::theresholdTypeFiloSuPressed),
       kit::action("theresholdTypeFiloGiuPressed:", &Self::theresholdTypeFiloGiuPressed),
       kit::action("theresholdTypeSogliaSuPressed:", &Self::theresholdTypeSogliaSuPressed),
       kit::action("theresholdTypeSogliaGiuPressed:", &Self::theresholdTypeSogliaGiuPressed),
       kit::action("inserimentoChange:", &Self::inserimentoChange)}};
  return table;
}

// The base runs first, then the subclass stores its block. Closing the popover is what writes its
// edits to the preferences.
void OpeningPopoverViewController::viewWillDisappear() {
  kit::ViewController::viewWillDisappear();
  copyTmpValues();
}

// Asked at each use, so the popover never holds on to a drawing that has since gone.
PDDB* OpeningPopoverViewController::drawing() const {
  return tool != nullptr ? tool->db() : nullptr;
}

// Scale is forced to 1.0 so that stored real sizes show unscaled. Millimetres are used when there
// is no drawing.
PDUnitRecord OpeningPopoverViewController::displayUnits() const {
  PDDB* db = drawing();
  PDUnitRecord units =
      db != nullptr ? db->EffectiveUnits() : PDUnitRecord(PDUnitSystem::kMillimetres);
  units.SetScale(1.0);
  return units;
}

void OpeningPopoverViewController::showValue(kit::ValidatingTextField* field, double value,
                                             int unitType) const {
  if (field != nullptr) {
    field->setUnitValue(value, displayUnits(), unitType);
  }
}

// Does nothing when the subclass has no preview view.
void OpeningPopoverViewController::redraw() const {
  if (kit::View* view = preview()) {
    view->setNeedsDisplay(true);
  }
}

// `into` is captured by reference and must outlive the observation. The typed text is converted by
// unitValue, stored, and shown again in display units.
void OpeningPopoverViewController::observeEndEditing(kit::ValidatingTextField* field, double& into,
                                                     int unitType) {
  observeEndEditing(field, [this, field, &into, unitType] {
    into = field->unitValue();
    showValue(field, into, unitType);
  });
}

// Observes only this field's end of editing; a null field would observe every field, so it is
// skipped. The store callback is copied into the observer.
void OpeningPopoverViewController::observeEndEditing(kit::ValidatingTextField* field,
                                                     const std::function<void()>& store) {
  if (field == nullptr) {
    return;
  }
  kit::NotificationCenter::defaultCenter().addObserver(
      this,
      [this, store](const kit::Notification&) {
        // Without a drawing the typed text stays until getValues reads it at closing.
        if (drawing() == nullptr) {
          return;
        }
        store();
        redraw();
      },
      kit::NSControlTextDidEndEditingNotification, field);
}

// Called by prepare on every showing, so the keyboard starts in the distance field.
void OpeningPopoverViewController::focusFirstField() {
  if (distanceFromWall != nullptr) {
    distanceFromWall->becomeFirstResponder();
  }
}

// Any value other than 1 or 2 becomes 0, in the block and in the buttons alike. A and B are
// enabled for either slant kind, C only for kind 2.
void OpeningPopoverViewController::setTipoSguincio(int value) {
  const int kind = value == 1 || value == 2 ? value : 0;
  sharedFields().sguincio = kind;
  SetRadioGroup({slantNone, slantRetto, slantInclinato}, kind == 1   ? slantRetto
                                                         : kind == 2 ? slantInclinato
                                                                     : slantNone);
  enable(aValue, kind != 0);
  enable(bValue, kind != 0);
  enable(cValue, kind == 2);
}

// Values outside 1 and 2 become 0. The height field is enabled only for kind 2.
void OpeningPopoverViewController::setTipoMezzeria(int value) {
  const int kind = value == 1 || value == 2 ? value : 0;
  sharedFields().mezzeria = kind;
  SetRadioGroup({halfTypeNone, halfTypeLinea, halfTypeLineaQuota}, kind == 1   ? halfTypeLinea
                                                                   : kind == 2 ? halfTypeLineaQuota
                                                                               : halfTypeNone);
  enable(halfHeight, kind == 2);
}

// Values outside 1 and 2 become 0. The bride width is enabled for kinds 1 and 2.
void OpeningPopoverViewController::setTipoMazzetta(int value) {
  const int kind = value == 1 || value == 2 ? value : 0;
  sharedFields().mazzetta = kind;
  SetRadioGroup({brideTypeNessuna, brideTypeSemplice, brideTypeCompleta},
                kind == 1   ? brideTypeSemplice
                : kind == 2 ? brideTypeCompleta
                            : brideTypeNessuna);
  enable(brideWidth, kind != 0);
}

// Steps the stored code through NextThresholdCode, then redraws the group from the result.
// Everything goes off with the none button lit and the width disabled. Each present element then
// lights its button and turns the none button off, so several buttons can be lit at once. The
// width is enabled only when a sill is present.
void OpeningPopoverViewController::setTipoSoglia(int pressed) {
  int& code = sharedFields().soglia;
  code = NextThresholdCode(code, pressed);
  SetRadioGroup({theresholdTypeNessuno, theresholdTypeFiloSu, theresholdTypeFiloGiu,
                 theresholdTypeSogliaSu, theresholdTypeSogliaGiu},
                theresholdTypeNessuno);
  enable(theresholdWidth, false);
  const struct {
    bool present;
    kit::Button* button;
  } elements[] = {{HasFlushLine1(code), theresholdTypeFiloSu},
                  {HasFlushLine2(code), theresholdTypeFiloGiu},
                  {HasSill1(code), theresholdTypeSogliaSu},
                  {HasSill2(code), theresholdTypeSogliaGiu}};
  for (const auto& element : elements) {
    if (element.present && element.button != nullptr) {
      theresholdTypeNessuno->setState(kit::Button::Off);
      element.button->setState(kit::Button::On);
    }
  }
  if (HasSill1(code) || HasSill2(code)) {
    enable(theresholdWidth, true);
  }
}

// Each action stores the kind through its setter, which also sets the buttons and the enabling,
// and then repaints the preview.
#define OPENING_GROUP_ACTION(name, setter, value)         \
  void OpeningPopoverViewController::name(kit::Object*) { \
    setter(value);                                        \
    redraw();                                             \
  }
OPENING_GROUP_ACTION(slantNonePressed, setTipoSguincio, 0)
OPENING_GROUP_ACTION(slantRettoPressed, setTipoSguincio, 1)
OPENING_GROUP_ACTION(slantInclinatoPressed, setTipoSguincio, 2)
OPENING_GROUP_ACTION(halfTypeNonePressed, setTipoMezzeria, 0)
OPENING_GROUP_ACTION(halfTypeLineaPressed, setTipoMezzeria, 1)
OPENING_GROUP_ACTION(halfTypeLineaQuotaPressed, setTipoMezzeria, 2)
OPENING_GROUP_ACTION(brideTypeNessunaPressed, setTipoMazzetta, 0)
OPENING_GROUP_ACTION(brideTypeSemplicePressed, setTipoMazzetta, 1)
OPENING_GROUP_ACTION(brideTypeCompostaPressed, setTipoMazzetta, 2)
OPENING_GROUP_ACTION(theresholdTypeNessunoPressed, setTipoSoglia, 0)
OPENING_GROUP_ACTION(theresholdTypeFiloSuPressed, setTipoSoglia, 1)
OPENING_GROUP_ACTION(theresholdTypeFiloGiuPressed, setTipoSoglia, 2)
OPENING_GROUP_ACTION(theresholdTypeSogliaSuPressed, setTipoSoglia, 10)
OPENING_GROUP_ACTION(theresholdTypeSogliaGiuPressed, setTipoSoglia, 20)
#undef OPENING_GROUP_ACTION

void OpeningPopoverViewController::inserimentoChange(kit::Object*) {
  // Writes the block only, unlike the panels' interactiveChange, which writes the preference at
  // once.
  if (tipoInserimento != nullptr) {
    sharedFields().inserimento = static_cast<int>(tipoInserimento->selectedSegment());
  }
}
