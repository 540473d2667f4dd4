// Script command that lists the open tool palettes with their groups and tools.
#include <filesystem>
#include <system_error>

#include "host/app/command_registry.h"
#include "host/app/session.h"
#include "host/kit/bundle.h"
#include "host/render/listing.h"
#include "host/sdk/host_side/palette_control.h"

namespace pdhost {
namespace {

// Whether the icon URL names a file that exists.
bool iconFound(const std::string& url) {
  // A URL that pathFromFileURL turns into no path leaves the optional empty, so the icon counts as
  // missing.
  const std::optional<std::filesystem::path> path = kit::pathFromFileURL(url);
  // The error_code overload of is_regular_file reports a failure by returning false instead of
  // throwing, so an unreadable path prints missing rather than stopping the listing.
  std::error_code error;
  return path && std::filesystem::is_regular_file(*path, error);
}

// Takes no words; each window yields one palette line with its position given top (v) before left
// (h), then its groups in order.
void listPalettes(Session& session, const Arguments& args) {
  args.expectCount(0);
  std::ostream& out = session.out();
  for (const PDToolPaletteWindow& window : PDToolPaletteWindows()) {
    out << "palette \"" << window.title << "\" " << window.palette->ID().UUIDString() << " at top "
        << render::listingNumber(window.topLeft.v) << " left "
        << render::listingNumber(window.topLeft.h) << '\n';
    const auto& groups = window.palette->Groups();
    // Groups are numbered by index from zero, so the second group prints as group 1.
    for (size_t g = 0; g < groups.size(); ++g) {
      out << "  group " << g << '\n';
      for (const PDToolPaletteItemRef& item : groups[g]) {
        out << "    \"" << item->Name() << "\" " << item->ToolID().UUIDString() << " icon "
            << (iconFound(item->ToolImageURL()) ? "found" : "missing") << '\n';
      }
    }
  }
}

const CommandRegistration paletteCommand{{
    "palette",
    "palette",
    "Prints every open palette: its title, identifier and position, then each group with its "
    "tools' localised names, identifiers and whether their icon file was found.",
    listPalettes,
}};

}  // namespace
}  // namespace pdhost
