// Script commands that show the session: save (picture or listing) and dump.
#include <fstream>

#include "host/app/command_registry.h"
#include "host/app/picture_output.h"
#include "host/app/session.h"
#include "host/app/session_views.h"
#include "host/kit/cursor.h"
#include "host/kit/sound.h"
#include "host/render/file_kind.h"
#include "host/render/listing.h"

namespace pdhost {
namespace {

// Pixels per drawing unit of saved PNG pictures.
constexpr double kPngPixelsPerUnit = 2.0;

// The preview's listing, then the guides' listing, each after its header line; the help text names
// these headers.
std::string previewListing(Session& session) {
  return "# preview\n" + render::listing(lastPreview(session)) + "# guides\n" +
         guidesListing(lastGuides(session));
}

// The drawing's listing comes first and the preview part is appended after it. The file is opened
// in binary mode, so newlines are written as they are.
void saveListing(Session& session, const std::filesystem::path& path, bool withPreview) {
  std::string text = render::listing(session.drawing().Objects());
  if (withPreview) {
    text += previewListing(session);
  }
  std::ofstream out(path, std::ios::binary);
  // Both the write and the flush are checked, so a failure either while writing or while flushing
  // gives the error.
  if (!(out << text) || !out.flush()) {
    throw ScriptError("cannot write " + path.string());
  }
}

void save(Session& session, const Arguments& args) {
  args.expectCount(1, 2);
  // A second argument is accepted only as "--preview".
  const bool withPreview = args.size() == 2 && args.choice(1, {"--preview"}) == "--preview";
  const std::filesystem::path name = args.word(0);
  // A .txt name saves the listing; any other extension must be a picture kind that fileKindOf
  // knows.
  const bool isListing = name.extension() == ".txt";
  if (!isListing && !render::fileKindOf(name)) {
    throw ScriptError("cannot save as \"" + name.extension().string() +
                      "\": use .svg, .png, .pdf or .txt");
  }
  session.drawing();
  // Relative names are resolved by outputPath, which the help text says places them under --out.
  const std::filesystem::path path = session.outputPath(name);
  if (isListing) {
    saveListing(session, path, withPreview);
    return;
  }
  std::string error;
  // kPngPixelsPerUnit gives PNG pictures 2 pixels per drawing unit, so a drawing 100 units wide
  // becomes 200 pixels wide.
  if (!savePicture(drawingPicture(session, withPreview), path, kPngPixelsPerUnit, error)) {
    throw ScriptError("cannot write " + path.string() + ": " + error);
  }
}

void dump(Session& session, const Arguments& args) {
  args.expectCount(0, 1);
  // Without an argument, dump prints the drawing's listing.
  const std::string what =
      args.empty() ? "drawing"
                   : args.choice(0, {"drawing", "preview", "guides", "cursor", "sounds", "fields"});
  std::ostream& out = session.out();
  if (what == "drawing") {
    render::writeListing(out, session.drawing().Objects());
  } else if (what == "preview") {
    render::writeListing(out, lastPreview(session));
  } else if (what == "guides") {
    out << guidesListing(lastGuides(session));
  } else if (what == "fields") {
    out << fieldsListing(session);
  } else if (what == "cursor") {
    const std::string name = kit::currentCursorName();
    // An empty cursor name prints as "none".
    out << (name.empty() ? "none" : name) << '\n';
  } else {
    for (const kit::PlayedSound& sound : kit::playedSounds()) {
      out << sound.name << '\n';
    }
    // The record is cleared after printing, so each dump of sounds lists only the sounds played
    // since the previous one.
    kit::clearPlayedSounds();
  }
}

const CommandRegistration saveCommand{{
    "save",
    "save FILE [--preview]",
    "Saves the drawing (relative names under --out): .svg, .png or .pdf as a picture, .txt as "
    "the listing. With --preview the tool's last preview and construction lines are drawn over "
    "the drawing in a second colour, or listed after \"# preview\" and \"# guides\" lines.",
    save,
}};

const CommandRegistration dumpCommand{{
    "dump",
    "dump [drawing|preview|guides|cursor|sounds|fields]",
    "Prints the listing of the drawing (the default), of the tool's last preview, its "
    "construction lines (\"guide a=H,V b=H,V\"), the current cursor's name (\"host:N\" for the "
    "host's numbered cursors, \"none\"), the sounds played since the last dump of sounds, or "
    "the running tool's labelled numeric-entry fields, one line each: field N \"LABEL\" "
    "\"VALUE\" locked|unlocked (\"no fields\" outside a run or without numeric entry).",
    dump,
}};

}  // namespace
}  // namespace pdhost
