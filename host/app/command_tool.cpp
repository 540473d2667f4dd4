// Script commands that choose a palette tool and drive it: mouse events and modifier keys.
#include <cstdint>

#include "host/app/command_registry.h"
#include "host/app/quoting.h"
#include "host/app/script_values.h"
#include "host/app/session.h"
#include "host/kit/events.h"
#include "host/sdk/host_side/palette_control.h"

namespace pdhost {
namespace {

// Takes exactly one word, a tool's name or identifier; an empty reference from PDFindPaletteTool
// becomes a ScriptError naming the quoted word.
void chooseTool(Session& session, const Arguments& args) {
  args.expectCount(1);
  PDToolPaletteItemRef item = PDFindPaletteTool(args.word(0));
  if (!item) {
    throw ScriptError("no palette tool is named or numbered " + quotedInput(args.word(0)));
  }
  session.chooseTool(std::move(item));
}

// One mouse event at the point of the arguments.
template <void (PDToolDriver::*event)(const PDTPoint<double>&)>
void mouse(Session& session, const Arguments& args) {
  // Exactly two words, x then y, read as one point from index 0 and handed to the driver member
  // the template names.
  args.expectCount(2);
  const PDTPoint<double> p = pointArgument(args, 0);
  (session.driver().*event)(p);
}

// Only called with a word that args.choice has already limited to shift, option or command, so the
// last case needs no test and command falls through to it.
std::uint64_t keyMask(const std::string& key) {
  if (key == "shift") {
    return kit::kShiftKeyMask;
  }
  if (key == "option") {
    return kit::kOptionKeyMask;
  }
  return kit::kCommandKeyMask;
}

void modifierKeys(Session& session, const Arguments& args) {
  args.expectCount(2, static_cast<size_t>(-1));
  const bool down = args.choice(0, {"down", "up"}) == "down";
  // Starts from the current flags so that keys not named keep their state: with shift held, key
  // down command gives shift and command, and a later key up shift leaves command alone.
  std::uint64_t flags = kit::modifierFlags();
  for (size_t i = 1; i < args.size(); ++i) {
    const std::uint64_t mask = keyMask(args.choice(i, {"shift", "option", "command"}));
    flags = down ? flags | mask : flags & ~mask;
  }
  // With a driver, the new flags go to it through flagsChanged; with none, they are stored through
  // setModifierFlags only.
  if (PDToolDriver* driver = session.driverIfAny()) {
    driver->flagsChanged(flags);
  } else {
    kit::setModifierFlags(flags);
  }
}

const CommandRegistration toolCommand{{
    "tool",
    "tool NAME-OR-ID",
    "Chooses a tool of the open palettes by its localised name (quote names with spaces) or its "
    "identifier, as the user clicks it; it becomes the current tool and works in the active "
    "drawing.",
    chooseTool,
}};

// Each of the four mouse commands instantiates the mouse template with a different PDToolDriver
// member, so they share one argument check.
const CommandRegistration pressCommand{{
    "press",
    "press x y",
    "Presses the mouse button at the point (a tool's run starts at its first press).",
    mouse<&PDToolDriver::press>,
}};

const CommandRegistration moveCommand{{
    "move",
    "move x y",
    "Moves the mouse to the point; while a run goes on the tool tracks it.",
    mouse<&PDToolDriver::move>,
}};

const CommandRegistration releaseCommand{{
    "release",
    "release x y",
    "Releases the mouse button at the point (one-click tools finish here).",
    mouse<&PDToolDriver::release>,
}};

const CommandRegistration clickCommand{{
    "click",
    "click x y",
    "A press and a release at the point.",
    mouse<&PDToolDriver::click>,
}};

const CommandRegistration keyCommand{{
    "key",
    "key down|up shift|option|command...",
    "Holds down or lets go of modifier keys; the current tool hears of the change "
    "(handleFlagsChanged).",
    modifierKeys,
}};

}  // namespace
}  // namespace pdhost
