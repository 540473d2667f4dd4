// Colours and their constants.
#include "host/sdk/color.h"

#include <algorithm>
#include <cmath>

namespace {

double Unit(double x) {
  return std::isfinite(x) ? std::clamp(x, 0.0, 1.0) : 0.0;
}

std::uint16_t Component(double x) {
  return static_cast<std::uint16_t>(std::lround(Unit(x) * 65535));
}

}  // namespace

PDColor::PDColor(const RGBColor& rgb, double alpha)
    : red_(rgb.red / 65535.0),
      green_(rgb.green / 65535.0),
      blue_(rgb.blue / 65535.0),
      alpha_(Unit(alpha)) {}

PDColor::PDColor(double red, double green, double blue, double alpha)
    : red_(Unit(red)), green_(Unit(green)), blue_(Unit(blue)), alpha_(Unit(alpha)) {}

void PDColor::SetAlpha(double alpha) {
  alpha_ = Unit(alpha);
}

RGBColor PDColor::RGB() const {
  return {Component(red_), Component(green_), Component(blue_)};
}

PDColor kBlackColor() {
  return PDColor(0.0, 0.0, 0.0);
}
PDColor kWhiteColor() {
  return PDColor(1.0, 1.0, 1.0);
}
PDColor kRedColor() {
  return PDColor(1.0, 0.0, 0.0);
}
PDColor kGreenColor() {
  return PDColor(0.0, 1.0, 0.0);
}
PDColor kBlueColor() {
  return PDColor(0.0, 0.0, 1.0);
}
