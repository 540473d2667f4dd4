// Script commands for the numeric-entry panel of a running tool: typing, locking, Enter, Escape.
#include <string>

#include "host/app/command_registry.h"
#include "host/app/session.h"
#include "host/sdk/edit_handler.h"
#include "host/sdk/validating_text_field.h"

namespace pdhost {
namespace {

// The field that argument i names (1 to the panel's field count), or field 1 without it.
int fieldArgument(const Arguments& args, size_t i) {
  // Returns a zero-based index. With no argument at i this is 0, which is field 1; a given "3"
  // gives 2.
  if (args.size() <= i) {
    return 0;
  }
  const long field = args.integer(i);
  // Checked on the long before narrowing, so the int cast below is exact.
  if (field < 1 || field > EditHandler::kFieldCount) {
    throw ScriptError("there is no field " + args.word(i) + " (fields are 1 to " +
                      std::to_string(EditHandler::kFieldCount) + ")");
  }
  return static_cast<int>(field - 1);
}

// The handler of the run that is going on; a ScriptError when there is none.
EditHandler& runningHandler(PDToolDriver& driver) {
  // A run has to be going on before its numeric entry exists; the message says it opens at the
  // first press.
  if (!driver.running()) {
    throw ScriptError("no tool run is going on (the numeric entry opens at the first press)");
  }
  // A running tool may have no numeric entry at all; that is its own error.
  if (!driver.editHandler()) {
    throw ScriptError("the tool has no numeric entry");
  }
  return *driver.editHandler();
}

void typeText(Session& session, const Arguments& args) {
  args.expectCount(1, 2);
  // The optional field comes second, after the text. For example, type "1.2 m" 2 gives field index
  // 1.
  const int field = fieldArgument(args, 1);
  PDToolDriver& driver = session.driver();
  // Called only for its checks, so a missing run or numeric entry is reported before any typing;
  // the returned handler is not used.
  runningHandler(driver);
  if (!driver.typeIntoField(field, args.word(0))) {
    // The message turns the index back into the user's one-based field number.
    throw ScriptError("\"" + args.word(0) + "\" is not a value of field " +
                      std::to_string(field + 1));
  }
}

void lockField(Session& session, const Arguments& args) {
  args.expectCount(1, 2);
  // The on or off word is argument 0 and the optional field is argument 1, the reverse of the
  // order typeText uses.
  const bool on = args.choice(0, {"on", "off"}) == "on";
  const int field = fieldArgument(args, 1);
  PDToolDriver& driver = session.driver();
  // The same checks as in typeText, made before the lock is changed.
  runningHandler(driver);
  driver.setFieldLocked(field, on);
}

void enter(Session& session, const Arguments& args) {
  args.expectCount(0);
  // Unlike type and lock, enter and escape make no runningHandler check, so outside a run they
  // raise no script error and go straight to the driver.
  session.driver().enter();
}

void escape(Session& session, const Arguments& args) {
  args.expectCount(0);
  session.driver().escape();
}

const CommandRegistration typeCommand{{
    "type",
    "type \"TEXT\" [FIELD]",
    "Types into a field (1 unless given) of the running tool's numeric entry, as the user does: "
    "a length in the drawing's units (\"1.2 m\", \"500\"), which locks the field; the tool "
    "recalculates and tracks again.",
    typeText,
}};

const CommandRegistration lockCommand{{
    "lock",
    "lock on|off [FIELD]",
    "Locks or unlocks a field (1 unless given) of the running tool's numeric entry; the tool "
    "recalculates and tracks again.",
    lockField,
}};

const CommandRegistration enterCommand{{
    "enter",
    "enter",
    "Presses Enter in the numeric entry: a tool whose typed values are complete takes the mouse "
    "point as if clicked. Nothing happens outside a run.",
    enter,
}};

const CommandRegistration escapeCommand{{
    "escape",
    "escape",
    "Presses Escape: the running tool's run ends and nothing is added. Nothing happens outside a "
    "run.",
    escape,
}};

}  // namespace

}  // namespace pdhost
