// Graphics environments over graphics contexts, and DrawItem into a recording context.
#include "host/sdk/graphics_environment.h"

PDGraphicsEnvironment* PDGraphicsEnvironment::Create(kit::GraphicsContext* context, double scale,
                                                     bool screen, double tolerance) {
  if (context == nullptr) {
    return nullptr;
  }
  return new PDGraphicsEnvironment(context, scale, screen, tolerance);
}

PDGraphicsEnvironment::PDGraphicsEnvironment(kit::GraphicsContext* context, double scale,
                                             bool screen, double tolerance)
    : context_(context), scale_(scale), screen_(screen), tolerance_(tolerance) {}

PDGraphicsEnvironment::~PDGraphicsEnvironment() = default;

void DrawItem(PDGraphicsEnvironment* environment, const PDObject& object,
              const PDTRect<double>* clip) {
  if (environment == nullptr) {
    return;
  }
  auto* recorder = dynamic_cast<PDRecordingContext*>(environment->Context());
  if (recorder == nullptr) {
    return;
  }
  // A clip that misses the object entirely draws nothing; a partial clip is the renderer's
  // business, which draws the whole view anyway.
  if (clip != nullptr) {
    const PDTRect<double> bounds = object.Bounds();
    if (bounds.right < clip->left || bounds.left > clip->right || bounds.bottom < clip->top ||
        bounds.top > clip->bottom) {
      return;
    }
  }
  recorder->Record(object);
}
