// The script command that draws a view of the open panel, as the toolkit's drawing pass does, and
// saves what it drew as a picture.
#include <filesystem>
#include <string>

#include "host/app/command_registry.h"
#include "host/app/picture_output.h"
#include "host/app/quoting.h"
#include "host/app/session.h"
#include "host/kit/graphics_context.h"
#include "host/kit/view_controller.h"
#include "host/render/file_kind.h"
#include "host/sdk/graphics_environment.h"

namespace pdhost {
namespace {

// Pixels per view point of saved view pictures.
constexpr double kViewPixelsPerPoint = 2.0;

void saveView(Session& session, const Arguments& args) {
  args.expectCount(2);
  kit::ViewController* panel = session.openPanel();
  if (panel == nullptr) {
    throw ScriptError("no panel is open (use the panel or popover command first)");
  }
  const std::string& outlet = args.word(0);
  auto* view = dynamic_cast<kit::View*>(panel->nibObjectForOutlet(outlet));
  if (view == nullptr) {
    throw ScriptError("the panel " + panel->nibName() + " has no view " + quotedInput(outlet));
  }
  const std::filesystem::path name = args.word(1);
  if (!render::fileKindOf(name)) {
    throw ScriptError("cannot save a view as \"" + name.extension().string() +
                      "\": use .svg, .png or .pdf");
  }
  // The host's window stands in for the screen.
  PDRecordingContext context(view->bounds(), view->isFlipped(), /*drawingToScreen=*/true);
  kit::drawViewInContext(*view, context);

  render::Picture picture;
  picture.objects = context.Drawn();
  // The view's own coordinates, y downward as in a flipped view (the previews are).
  const kit::Rect bounds = view->bounds();
  picture.page =
      PDTRect<double>(bounds.x, bounds.y, bounds.x + bounds.width, bounds.y + bounds.height);
  const std::filesystem::path path = session.outputPath(name);
  std::string error;
  if (!savePicture(picture, path, kViewPixelsPerPoint, error)) {
    throw ScriptError("cannot write " + path.string() + ": " + error);
  }
}

const CommandRegistration saveViewCommand{{
    "save-view",
    "save-view OUTLET FILE",
    "Draws the open panel's view of that outlet (a preview) as the toolkit does on the screen "
    "and saves the objects it drew on a white page of the view's size, in the view's own "
    "coordinates, as SVG, PNG or PDF.",
    saveView,
}};

}  // namespace
}  // namespace pdhost
