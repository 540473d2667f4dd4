// What the door and the window options popovers share: the controls of insertion, splay, centre
// line, reveal and flush lines and sills, their radio groups and enabling rules, the display of
// values in the drawing's units and the end-of-editing bookkeeping.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "host/kit/view_controller.h"
#include "host/sdk/units.h"

class CPDDrawingTool;
class PDDB;
namespace kit {
class Box;
class Bundle;
class Button;
class Control;
class SegmentedControl;
class ValidatingTextField;
}  // namespace kit

// The new flush-line and sill code after pressing the button of `pressed` (0 none, 1 or 2 a flush
// line on side 1 or 2, 10 or 20 a sill on side 1 or 2) on `code`: each element button toggles its
// element after removing the other element of its side; any other value leaves the code as is.
// A code outside 0 to 39 is first taken as the elements it shows (a stored INT_MAX shows none).
int NextThresholdCode(int code, int pressed);

// Turns every button of the group off, then `on` on (when given).
void SetRadioGroup(std::initializer_list<kit::Button*> group, kit::Button* on);

class OpeningPopoverViewController : public kit::ViewController {
 public:
  OpeningPopoverViewController(std::string nibName, kit::Bundle* bundle, CPDDrawingTool* tool);
  ~OpeningPopoverViewController() override;

  // Not owned: the host's drawing tool that the popover was made for.
  CPDDrawingTool* tool = nullptr;

  // Outlets, connected by the nib.
  kit::ValidatingTextField* distanceFromWall = nullptr;
  kit::SegmentedControl* tipoInserimento = nullptr;
  kit::Button* slantNone = nullptr;
  kit::Button* slantRetto = nullptr;
  kit::Button* slantInclinato = nullptr;
  kit::ValidatingTextField* aValue = nullptr;
  kit::ValidatingTextField* bValue = nullptr;
  kit::ValidatingTextField* cValue = nullptr;
  kit::Button* halfTypeNone = nullptr;
  kit::Button* halfTypeLinea = nullptr;
  kit::Button* halfTypeLineaQuota = nullptr;
  kit::ValidatingTextField* halfHeight = nullptr;
  kit::Button* brideTypeNessuna = nullptr;
  kit::Button* brideTypeSemplice = nullptr;
  kit::Button* brideTypeCompleta = nullptr;
  kit::ValidatingTextField* brideWidth = nullptr;
  kit::Button* theresholdTypeNessuno = nullptr;
  kit::Button* theresholdTypeFiloSu = nullptr;
  kit::Button* theresholdTypeFiloGiu = nullptr;
  kit::Button* theresholdTypeSogliaSu = nullptr;
  kit::Button* theresholdTypeSogliaGiu = nullptr;
  kit::ValidatingTextField* theresholdWidth = nullptr;
  kit::Box* distanceFromWallBox = nullptr;  // frames only
  kit::Box* slantOpeningBox = nullptr;      // frames only

  // host: the popover goes away: the fields are read once more and the whole block stored.
  void viewWillDisappear() override;

  // Group setters: buttons, block field and enabled fields in step.
  void setTipoSguincio(int value);
  void setTipoMezzeria(int value);
  void setTipoMazzetta(int value);
  // Applies a button press (NextThresholdCode), then lights the buttons and enables the sill
  // depth from the code alone.
  void setTipoSoglia(int pressed);

  // Button actions: each group setter with its value, then a redraw of the preview.
  void slantNonePressed(kit::Object* sender);
  void slantRettoPressed(kit::Object* sender);
  void slantInclinatoPressed(kit::Object* sender);
  void halfTypeNonePressed(kit::Object* sender);
  void halfTypeLineaPressed(kit::Object* sender);
  void halfTypeLineaQuotaPressed(kit::Object* sender);
  void brideTypeNessunaPressed(kit::Object* sender);
  void brideTypeSemplicePressed(kit::Object* sender);
  void brideTypeCompostaPressed(kit::Object* sender);
  void theresholdTypeNessunoPressed(kit::Object* sender);
  void theresholdTypeFiloSuPressed(kit::Object* sender);
  void theresholdTypeFiloGiuPressed(kit::Object* sender);
  void theresholdTypeSogliaSuPressed(kit::Object* sender);
  void theresholdTypeSogliaGiuPressed(kit::Object* sender);
  // Stores the selected segment as the insertion mode; the preview does not show it.
  void inserimentoChange(kit::Object* sender);

  // The block stored as a whole, after getValues.
  virtual void copyTmpValues() = 0;
  virtual void getValues() = 0;
  virtual void setUpViewDefaults() = 0;

 protected:
  // The block's fields that the shared controls edit.
  struct SharedFields {
    int& sguincio;
    int& mezzeria;
    int& mazzetta;
    int& soglia;
    int& inserimento;
  };
  virtual SharedFields sharedFields() = 0;
  // The preview view.
  virtual kit::View* preview() const = 0;

  // The tool's drawing, asked anew; nullptr without one.
  PDDB* drawing() const;
  // The drawing's effective units at scale 1.0, so that real sizes show; millimetres at scale
  // 1.0 without a drawing.
  PDUnitRecord displayUnits() const;
  void showValue(kit::ValidatingTextField* field, double value, int unitType) const;
  void redraw() const;
  // Registers an end-of-editing handler for the field that, with a drawing behind the tool, reads
  // the field into `into` (through `convert` when given), shows it again and redraws.
  void observeEndEditing(kit::ValidatingTextField* field, double& into, int unitType);
  void observeEndEditing(kit::ValidatingTextField* field, const std::function<void()>& store);
  // The first field of the Tab loop takes the keyboard.
  void focusFirstField();

  static const kit::NibClass& openingNibClass();
};
