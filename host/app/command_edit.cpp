// Script commands that edit the drawing as the user does outside a tool: undo, and picking.
#include "host/app/command_registry.h"
#include "host/app/script_values.h"
#include "host/app/session.h"
#include "host/render/listing.h"

namespace pdhost {
namespace {

// Takes no arguments. A false Undo becomes a script error, so a script that expects a step to undo
// cannot pass silently.
void undo(Session& session, const Arguments& args) {
  args.expectCount(0);
  if (!session.drawing().Undo()) {
    throw ScriptError("there is nothing to undo");
  }
}

void pick(Session& session, const Arguments& args) {
  args.expectCount(2);
  // The two arguments are read as one point, x then y.
  const PDTPoint<double> at = pointArgument(args, 0);
  PDDB& db = session.drawing();
  PDObjectSpec picked;
  // Finding nothing is reported on the output, not as an error, so a script can probe points
  // freely.
  if (!PickObject(&db, at, picked)) {
    session.out() << "nothing\n";
    return;
  }
  // The picked object is wrapped in a one-element list because writeListing takes a list, so pick
  // prints in the same format as dump of the drawing.
  PDObjectList one;
  one.Append(*picked);
  render::writeListing(session.out(), one);
}

const CommandRegistration undoCommand{{
    "undo",
    "undo",
    "Takes back the drawing's last undoable step, as the user's Undo does: a tool's commit "
    "(the objects it deleted come back, those it added go away) or a deletion. An error when "
    "there is none.",
    undo,
}};

const CommandRegistration pickCommand{{
    "pick",
    "pick x y",
    "Prints the listing of the object that a click at the point picks (the topmost under it, as "
    "the host's PickObject finds it), or \"nothing\".",
    pick,
}};

}  // namespace
}  // namespace pdhost
