// The host's colours (RGBColor, PDColor) and fill and pen patterns.
#pragma once

#include <cstdint>

// Three 16-bit components, 0 to 65535, as the platform's classic colour record.
struct RGBColor {
  std::uint16_t red = 0;
  std::uint16_t green = 0;
  std::uint16_t blue = 0;

  bool operator==(const RGBColor&) const = default;
};

// A colour with opacity; components and alpha are 0 to 1.
class PDColor {
 public:
  PDColor() = default;
  PDColor(const RGBColor& rgb, double alpha = 1.0);  // NOLINT: the host converts implicitly
  PDColor(double red, double green, double blue, double alpha = 1.0);

  double Red() const { return red_; }
  double Green() const { return green_; }
  double Blue() const { return blue_; }
  double Alpha() const { return alpha_; }
  void SetAlpha(double alpha);
  RGBColor RGB() const;

  bool operator==(const PDColor&) const = default;

 private:
  double red_ = 0;
  double green_ = 0;
  double blue_ = 0;
  double alpha_ = 1;
};

PDColor kBlackColor();
PDColor kWhiteColor();
PDColor kRedColor();
PDColor kGreenColor();
PDColor kBlueColor();

// How a pen or a fill is painted.
class PDPattern {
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
