// Colours: the alpha setter and the 16-bit record form.
#include "host/sdk/color.h"

#include <algorithm>
#include <cmath>

namespace {

std::uint16_t Component(double x) {
  const double unit = std::isfinite(x) ? std::clamp(x, 0.0, 1.0) : 0.0;
  return static_cast<std::uint16_t>(std::lround(unit * 65535));
}

}  // namespace

void PDColor::SetAlpha(double alpha) {
  alpha_ = Unit(alpha);
}

RGBColor PDColor::RGB() const {
  return {Component(red_), Component(green_), Component(blue_)};
}
