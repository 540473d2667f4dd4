// What save and dump show of a session.
#include "host/app/session_views.h"

#include "host/app/session.h"
#include "host/render/listing.h"
#include "host/sdk/validating_text_field.h"

namespace pdhost {

PDObjectList lastPreview(Session& session) {
  PDToolDriver* driver = session.driverIfAny();
  return driver != nullptr ? driver->lastPreview() : PDObjectList();
}

std::vector<PDConstructionLine> lastGuides(Session& session) {
  PDToolDriver* driver = session.driverIfAny();
  return driver != nullptr ? driver->constructionLines() : std::vector<PDConstructionLine>();
}

// Objects are copied out of the drawing; the page is set only when the script gave a canvas,
// otherwise it keeps its default.
render::Picture drawingPicture(Session& session, bool withPreview) {
  PDDB& db = session.drawing();
  render::Picture picture;
  picture.objects = db.Objects();
  if (session.canvasGiven()) {
    picture.page = db.CanvasRect();
  }
  if (withPreview) {
    picture.overlay = lastPreview(session).Clone();
    // Each guide becomes a thin dashed line object (width 0.5, dash 1), appended after the
    // preview's own objects.
    for (const PDConstructionLine& guide : lastGuides(session)) {
      PDObject line(kLineObj);
      line.SetLine(guide.Line());
      line.SetLineWidth(0.5);
      line.SetDash(1);
      picture.overlay.Append(line);
    }
  }
  return picture;
}

// Numbers go through listingNumber so guides read like the picture listing; an empty list gives an
// empty string.
std::string guidesListing(const std::vector<PDConstructionLine>& guides) {
  std::string text;
  for (const PDConstructionLine& guide : guides) {
    const PDTLine<double>& line = guide.Line();
    text += "guide a=" + render::listingNumber(line.first.h) + "," +
            render::listingNumber(line.first.v) + " b=" + render::listingNumber(line.second.h) +
            "," + render::listingNumber(line.second.v) + "\n";
  }
  return text;
}

std::string fieldsListing(Session& session) {
  PDToolDriver* driver = session.driverIfAny();
  // A handler is looked for only while the driver is running; a missing or stopped driver gives
  // nullptr and so "no fields".
  const std::shared_ptr<EditHandler> handler =
      driver != nullptr && driver->running() ? driver->editHandler() : nullptr;
  if (!handler) {
    return "no fields\n";
  }
  std::string text;
  for (int i = 0; i < EditHandler::kFieldCount; ++i) {
    const std::string label = handler->FieldLabel(i);
    // Unlabelled slots are skipped, but numbering still follows the slot index, so field 3 stays 3
    // when slot 2 has no label.
    if (label.empty()) {
      continue;
    }
    // The value is the field's string value as shown, not a parsed number.
    text += "field " + std::to_string(i + 1) + " \"" + label + "\" \"" +
            handler->EditFields()[static_cast<size_t>(i)]->stringValue() + "\" " +
            (handler->Locked(i) ? "locked" : "unlocked") + "\n";
  }
  return text;
}

}  // namespace pdhost
