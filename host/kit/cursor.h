// Cursors of the platform stand-in: an image with a hot spot, and the record of which cursor is
// current (a named kit cursor or one of the host's numbered cursors).
#pragma once

#include <string>

#include "host/kit/export.h"
#include "host/kit/image.h"

namespace kit {

// The point of the image that marks the mouse position, in points from its top-left corner.
struct PD_API HotSpot {
  double x = 0.0;
  double y = 0.0;
};

// A cursor made from an image and a hot spot. Its address is its identity: the record of the
// current cursor holds it, so a cursor is neither copied nor moved. Destroying the current
// cursor leaves no cursor object current (its name stays, as the screen would keep showing it).
class PD_API Cursor {
 public:
  Cursor(Image image, HotSpot hotSpot);
  ~Cursor();
  Cursor(const Cursor&) = delete;
  Cursor& operator=(const Cursor&) = delete;

  const Image& image() const { return image_; }
  HotSpot hotSpot() const { return hotSpot_; }
  // The image's resource name: what currentCursorName() reports while this cursor is current.
  // Taken once when the cursor is made: tools set their cursor on every mouse move.
  const std::string& name() const { return name_; }

  // Makes this cursor the current one. Any thread; cheap when it is current already.
  void set() const;

 private:
  Image image_;
  HotSpot hotSpot_;
  std::string name_;
};

// The current kit cursor, or nullptr while a host cursor (or none) is current.
PD_API const Cursor* currentCursor();

// "RectTopLeftCursor" for a kit cursor, "host:608" for the host's cursor number 608, "" when no
// cursor was ever made current.
PD_API std::string currentCursorName();

// Makes the host's numbered cursor current (the host's SetIDCursor comes here).
PD_API void setHostCursor(long number);

// Told each time the current cursor changes to another one (not when the same one is set
// again), on the thread that set it. pdhost traces cursors through it.
class PD_API CursorObserver {
 public:
  virtual ~CursorObserver() = default;
  virtual void cursorChanged(const std::string& name) = 0;
};

// Sets the observer; nullptr removes it. Returns the previous one. The caller keeps ownership
// and removes it before destroying it.
PD_API CursorObserver* setCursorObserver(CursorObserver* observer);

}  // namespace kit
