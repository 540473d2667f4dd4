// The host's unit record (unit system, drawing scale, precision, grid) and the formatting and
// parsing of lengths in it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "host/kit/export.h"

// Drawing units are points of 1/72 inch. Written as 72 * (1 / 25.4) because that is the product
// that gives the suite's stored millimetre constants bit for bit (1000 mm = 2834.6456692913384).
inline constexpr double kPointsPerMillimetre = 72.0 * (1.0 / 25.4);
inline constexpr double kPointsPerInch = 72.0;

enum class PDUnitSystem {
  kMillimetres,
  kCentimetres,
  kMetres,
  kInches,
  kFeetInches,  // shown as 3' 4"; a bare number typed in it means inches
};

class PD_API PDUnitRecord {
 public:
  PDUnitRecord() = default;
  explicit PDUnitRecord(PDUnitSystem system, double scale = 1.0, int precision = 2);

  PDUnitSystem System() const { return system_; }
  void SetSystem(PDUnitSystem system) { system_ = system; }

  // The drawing scale: 50 means 1:50, so a real length is a drawing length times Scale().
  double Scale() const { return scale_; }
  // Ignores a scale that is not a positive finite number: every tool divides by it.
  void SetScale(double scale);

  // Decimal places shown by UnitsToString, 0 to 9.
  int Precision() const { return precision_; }
  void SetPrecision(int precision);

  // True for the imperial systems, whose rulers divide by 8 rather than 10.
  bool IsFractional() const;

  // Drawing units (at scale 1) of one unit of the system; for feet and inches, one inch.
  double PointsPerUnit() const;

  // The grid at this scale, in drawing units: {major division, grid step}.
  std::pair<double, double> GridSize() const;
  // Sets the major division as a real length in drawing units and the steps within it. Ignores
  // values that are not positive.
  void SetGridSize(double majorRealLength, int divisions);

  bool operator==(const PDUnitRecord& other) const = default;

 private:
  PDUnitSystem system_ = PDUnitSystem::kMillimetres;
  double scale_ = 1.0;
  int precision_ = 2;
  double gridMajor_ = 0;  // 0: the system's own default
  int gridDivisions_ = 0;
};

// Formats a length in drawing units as the unit system shows it at the record's scale:
// "1200 mm", "1.2 m", "12.5\"", "3' 4\"". Trailing zeros of the precision are dropped. A
// length that is not finite gives ""; a finite one always a finite text, the largest double of
// its sign when its size in the unit system would pass it.
PD_API std::string UnitsToString(const PDUnitRecord& units, double length);

// Parses what a user types ("1.2 m", "120cm", "3' 4\"", "3'", "4\"", "1/2\"", "12 mm" or a bare
// number in the record's unit) into drawing units at the record's scale. Anything else: nullopt.
PD_API std::optional<double> StringToUnits(const PDUnitRecord& units, std::string_view text);
