// Script commands that open a tool's settings panel or popover, work its controls as a user does
// and print them.
#include <ostream>
#include <string>

#include "host/app/command_registry.h"
#include "host/app/quoting.h"
#include "host/app/session.h"
#include "host/kit/button.h"
#include "host/kit/control.h"
#include "host/kit/number_text.h"
#include "host/kit/pop_up_button.h"
#include "host/kit/slider.h"
#include "host/kit/text_field.h"
#include "host/kit/view_controller.h"
#include "host/sdk/host_side/palette_control.h"
#include "host/sdk/validating_text_field.h"

namespace pdhost {
namespace {

// The palette tool the arguments name (chosen as the user clicks it), or the current tool.
PDToolPaletteItemRef panelTool(Session& session, const Arguments& args) {
  args.expectCount(0, 1);
  if (args.size() == 1) {
    PDToolPaletteItemRef item = PDFindPaletteTool(args.word(0));
    if (!item) {
      throw ScriptError("no palette tool is named or numbered " + quotedInput(args.word(0)));
    }
    session.chooseTool(item);
    return item;
  }
  PDToolPaletteItemRef current = PDToolPalette::CurrentTool();
  if (!current) {
    throw ScriptError("no tool is chosen (name one, or use the tool command first)");
  }
  return current;
}

// Asks the tool's delegate for its panel or popover and shows it, as the host does when the
// user picks the tool or opens its popover. The panel shown before is hidden first.
template <kit::ViewController* (CPDDrawingToolDelegate::*getter)()>
void openPanel(Session& session, const Arguments& args) {
  const PDToolPaletteItemRef item = panelTool(session, args);
  CPDDrawingTool* tool = item->Tool();
  CPDDrawingToolDelegate* delegate = tool != nullptr ? tool->delegate() : nullptr;
  kit::ViewController* panel = delegate != nullptr ? (delegate->*getter)() : nullptr;
  if (panel == nullptr) {
    throw ScriptError("the tool " + item->Name() + " has no settings panel of that kind");
  }
  if (kit::ViewController* shown = session.openPanel(); shown != nullptr && shown != panel) {
    shown->hide();
  }
  session.setOpenPanel(nullptr);
  if (!panel->show()) {
    throw ScriptError("the panel " + panel->nibName() + " of " + item->Name() +
                      " did not load (the log says why)");
  }
  session.setOpenPanel(panel);
}

kit::ViewController& shownPanel(Session& session) {
  kit::ViewController* panel = session.openPanel();
  if (panel == nullptr) {
    throw ScriptError("no panel is open (use the panel or popover command first)");
  }
  return *panel;
}

void setControl(Session& session, const Arguments& args) {
  args.expectCount(2, static_cast<size_t>(-1));
  kit::ViewController& panel = shownPanel(session);
  const std::string& outlet = args.word(0);
  auto* control = dynamic_cast<kit::Control*>(panel.nibObjectForOutlet(outlet));
  if (control == nullptr) {
    throw ScriptError("the panel " + panel.nibName() + " has no control " + quotedInput(outlet));
  }
  const std::string text = args.rest(1);
  // A unit field that does not read the text keeps its value, as it does for a user; the script
  // goes on, but the listing says so. (A disabled field takes no typing at all: a misuse.)
  const auto* field = dynamic_cast<const kit::ValidatingTextField*>(control);
  const bool refused = field != nullptr && control->isEnabled() &&
                       !kit::parseUnitValue(text, field->units(), field->unitType());
  if (!control->userInput(text)) {
    throw ScriptError("the control " + quotedInput(outlet) + " does not take " + quotedInput(text));
  }
  if (refused) {
    session.out() << "set: the field " << outlet << " kept " << quotedText(field->stringValue())
                  << ", it does not read " << quotedInput(text) << '\n';
  }
}

// One control as show prints it: its outlet, then its value in the control's own form.
void printControl(std::ostream& out, const std::string& outlet, const kit::Control& control) {
  out << "  " << outlet << ' ';
  if (const auto* popUp = dynamic_cast<const kit::PopUpButton*>(&control)) {
    out << popUp->indexOfSelectedItem() << " \"" << popUp->titleOfSelectedItem() << '"';
  } else if (const auto* button = dynamic_cast<const kit::Button*>(&control)) {
    out << (button->state() == kit::Button::Off ? "off" : "on");
  } else if (dynamic_cast<const kit::Slider*>(&control) != nullptr) {
    out << kit::formatNumber(control.doubleValue());
  } else {
    out << '"' << control.stringValue() << '"';
  }
  if (!control.isEnabled()) {
    out << " disabled";
  }
  out << '\n';
}

void closePanel(Session& session, const Arguments& args) {
  args.expectCount(0);
  kit::ViewController& panel = shownPanel(session);
  session.setOpenPanel(nullptr);
  panel.hide();
}

void showPanel(Session& session, const Arguments& args) {
  args.expectCount(0);
  kit::ViewController& panel = shownPanel(session);
  std::ostream& out = session.out();
  out << "panel " << panel.nibName() << '\n';
  kit::View* root = panel.view();
  if (root == nullptr) {
    return;
  }
  // In the nib's order, so that the listing reads as the panel does.
  root->forEachView([&](kit::View& view) {
    const auto* control = dynamic_cast<const kit::Control*>(&view);
    if (control == nullptr) {
      return;
    }
    for (const auto& [name, object] : panel.nibOutlets()) {
      if (object == control) {
        printControl(out, name, *control);
      }
    }
  });
}

const CommandRegistration panelCommand{{
    "panel",
    "panel [TOOL]",
    "Chooses the tool (by name or identifier; the current tool when none is named) and shows its "
    "settings panel, as the host's tool settings area does: the panel reads the settings again "
    "each time it is shown. set and show then work on it.",
    openPanel<&CPDDrawingToolDelegate::toolSettingsViewController>,
}};

const CommandRegistration popoverCommand{{
    "popover",
    "popover [TOOL]",
    "As panel, but shows the tool's settings popover: a second instance of its panel.",
    openPanel<&CPDDrawingToolDelegate::toolSettingsPopoverViewController>,
}};

const CommandRegistration setCommand{{
    "set",
    "set OUTLET TEXT",
    "Works the open panel's control of that outlet as a user does: a text field takes the text "
    "and ends editing; a pop-up chooses the item of that index or title; a checkbox takes on or "
    "off (or click); a button or radio button takes click; a segmented control the index or "
    "label of a segment; a slider moves to the value. Each then sends its action.",
    setControl,
}};

const CommandRegistration closeCommand{{
    "close",
    "close",
    "Hides the open panel or popover, as the host does when the user closes it or picks "
    "another tool (viewWillDisappear runs: a popover stores its settings then).",
    closePanel,
}};

const CommandRegistration showCommand{{
    "show",
    "show",
    "Prints the open panel's nib name, then one line per control with an outlet: text fields "
    "their quoted text, pop-ups the selected index and title, checkboxes on or off, sliders "
    "their value.",
    showPanel,
}};

}  // namespace
}  // namespace pdhost
