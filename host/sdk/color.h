// The host's colours (RGBColor, PDColor) and fill and pen patterns.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "host/kit/export.h"

// Three 16-bit components, 0 to 65535, as the platform's classic colour record.
struct PD_API RGBColor {
  std::uint16_t red = 0;
  std::uint16_t green = 0;
  std::uint16_t blue = 0;

  bool operator==(const RGBColor&) const = default;
};

// A colour with opacity; components and alpha are 0 to 1. Built inline: every drawing object
// holds several, and tools build their objects on every mouse move.
class PD_API PDColor {
 public:
  PDColor() = default;
  PDColor(const RGBColor& rgb, double alpha = 1.0)  // NOLINT: the host converts implicitly
      : red_(rgb.red / 65535.0),
        green_(rgb.green / 65535.0),
        blue_(rgb.blue / 65535.0),
        alpha_(Unit(alpha)) {}
  PDColor(double red, double green, double blue, double alpha = 1.0)
      : red_(Unit(red)), green_(Unit(green)), blue_(Unit(blue)), alpha_(Unit(alpha)) {}

  double Red() const { return red_; }
  double Green() const { return green_; }
  double Blue() const { return blue_; }
  double Alpha() const { return alpha_; }

  bool operator==(const PDColor&) const = default;

 private:
  // A component kept within 0 to 1; anything not finite reads as 0.
  static double Unit(double x) { return std::isfinite(x) ? std::clamp(x, 0.0, 1.0) : 0.0; }

  double red_ = 0;
  double green_ = 0;
  double blue_ = 0;
  double alpha_ = 1;
};

inline PDColor kBlackColor() {
  return PDColor(0.0, 0.0, 0.0);
}
inline PDColor kWhiteColor() {
  return PDColor(1.0, 1.0, 1.0);
}
inline PDColor kRedColor() {
  return PDColor(1.0, 0.0, 0.0);
}
inline PDColor kBlueColor() {
  return PDColor(0.0, 0.0, 1.0);
}

// How a pen or a fill is painted.
class PD_API PDPattern {
 public:
  enum class Kind {
    kNone,   // nothing is painted
    kSolid,  // painted in the pen or fill colour
    kWhite,  // painted in the paper's white whatever the colour: it hides what lies beneath
  };

  constexpr PDPattern() = default;
  constexpr explicit PDPattern(Kind kind) : kind_(kind) {}

  Kind kind() const { return kind_; }
  bool IsNone() const { return kind_ == Kind::kNone; }

  bool operator==(const PDPattern&) const = default;

 private:
  Kind kind_ = Kind::kNone;
};

inline constexpr PDPattern kNonePat() {
  return PDPattern(PDPattern::Kind::kNone);
}
inline constexpr PDPattern kBlackPat() {
  return PDPattern(PDPattern::Kind::kSolid);
}
inline constexpr PDPattern kWhitePat() {
  return PDPattern(PDPattern::Kind::kWhite);
}
