// The host's attribute record of a drawing object (pen, fill, dash, shadow) and its shadow.
#pragma once

#include <optional>

#include "host/kit/export.h"
#include "host/sdk/color.h"
#include "host/sdk/point.h"

// A drop shadow: opacity 0 to 1, offset in drawing units (v, h), blur radius, colour.
struct PD_API PDShadow {
  double opacity = 0;
  PDTPoint<double> offset;
  double blur = 0;
  PDColor color;

  PDShadow() = default;
  PDShadow(double opacityValue, const PDTPoint<double>& offsetValue, double blurValue,
           const PDColor& colorValue)
      : opacity(opacityValue), offset(offsetValue), blur(blurValue), color(colorValue) {}

  bool operator==(const PDShadow&) const = default;
};

// What an object looks like. The painted opacity of the pen is penColor.Alpha() * penAlpha, of
// the fill fillColor.Alpha() * fillAlpha.
struct PD_API PDAttributeRec {
  PDColor penColor = PDColor(0.0, 0.0, 0.0);
  double penAlpha = 1.0;
  double penWidth = 1.0;  // drawing units
  PDPattern penPattern = kBlackPat();
  PDColor fillColor = PDColor(1.0, 1.0, 1.0);
  PDPattern fillPattern = kNonePat();
  double fillAlpha = 1.0;
  int dash = 0;  // 0 solid; other numbers are the host's dash styles, drawn as dashes
  std::optional<PDShadow> shadow;

  bool operator==(const PDAttributeRec&) const = default;
};
