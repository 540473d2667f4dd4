// The host's graphics environment over a view's graphics context, DrawItem that draws an object
// through it, and the recording context on which a headless host sees what was drawn.
#pragma once

#include "host/kit/export.h"
#include "host/kit/graphics_context.h"
#include "host/sdk/object.h"
#include "host/sdk/object_list.h"
#include "host/sdk/rect.h"

// What the host draws objects with inside a view: the context, the scale of drawing units to
// view points and the curve tolerance. Made by Create, released with delete.
class PD_API PDGraphicsEnvironment {
 public:
  // nullptr when there is no context to draw into. `screen` asks for screen rendering (no
  // printing adjustments); it is kept, not used, by the stand-in.
  static PDGraphicsEnvironment* Create(kit::GraphicsContext* context, double scale, bool screen,
                                       double tolerance);
  ~PDGraphicsEnvironment();

  kit::GraphicsContext* Context() const { return context_; }
  double Scale() const { return scale_; }
  double Tolerance() const { return tolerance_; }

 private:
  PDGraphicsEnvironment(kit::GraphicsContext* context, double scale, bool screen, double tolerance);
  kit::GraphicsContext* context_;
  double scale_;
  bool screen_;
  double tolerance_;
};

// Draws the object in the environment's context, clipped to `clip` when one is given. A null
// environment draws nothing.
PD_API void DrawItem(PDGraphicsEnvironment* environment, const PDObject& object,
                     const PDTRect<double>* clip);

// A graphics context that keeps a copy of every object drawn in it (in view points: the suite
// draws at scale 1.0), so that the host can render a view's drawing (a preview) to a picture.
class PD_API PDRecordingContext : public kit::GraphicsContext {
 public:
  using kit::GraphicsContext::GraphicsContext;

  const PDObjectList& Drawn() const { return drawn_; }
  void Record(const PDObject& object) { drawn_.Append(object); }

 private:
  PDObjectList drawn_;
};
