// Boxes: the title and the content view.
#include "host/kit/box.h"

#include <memory>

namespace kit {

Box::Box() : Box(Rect{}) {}

Box::Box(Rect frame)
    : View(frame),
      content_(addSubview(std::make_unique<View>(Rect{0, 0, frame.width, frame.height}))) {}

Box::~Box() = default;

}  // namespace kit
