// Tests of unit records: formatting and parsing lengths in each unit system and scale, and the
// grid.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/sdk/units.h"

namespace {

constexpr double kMm = kPointsPerMillimetre;
constexpr double kIn = kPointsPerInch;

// EXPECT_EQ, not a tolerance, so each parse must land on exactly these doubles. Any change in how
// kMm is defined or multiplied in, even one that only moves the last bit, breaks the match.
TEST(Units, MillimetreConstantMatchesTheSuitesStoredLiterals) {
  const PDUnitRecord mm(PDUnitSystem::kMillimetres);
  EXPECT_EQ(StringToUnits(mm, "1000 mm"), 2834.6456692913384);
  // A bare number with no unit takes the record's own unit, millimetres here.
  EXPECT_EQ(StringToUnits(mm, "100"), 283.46456692913387);
  EXPECT_EQ(StringToUnits(mm, "50 mm"), 141.73228346456693);
}

// One formatting expectation: a record built from system and scale must render length, given in
// drawing units, as exactly text.
struct FormatCase {
  PDUnitSystem system;
  double scale;
  double length;  // drawing units
  const char* text;
};

// Formatting multiplies drawing units back up by the scale. At 1:50, 1000 mm of drawing shows as
// "50000 mm", 24 mm shows as "1.2 m", and 40 × kIn / 50 in feet and inches shows as "3' 4\"".
// Metres keep two decimals, so -1234.5678 mm gives "-1.23 m" and -0.001 mm rounds to "0 m" with no
// minus sign.
TEST(Units, FormatsARealLengthAtTheRecordsScale) {
  const FormatCase cases[] = {
      {PDUnitSystem::kMillimetres, 1, 1000 * kMm, "1000 mm"},
      {PDUnitSystem::kMillimetres, 1, 12.5 * kMm, "12.5 mm"},
      {PDUnitSystem::kMillimetres, 50, 1000 * kMm, "50000 mm"},
      {PDUnitSystem::kCentimetres, 1, 1200 * kMm, "120 cm"},
      {PDUnitSystem::kMetres, 50, 24 * kMm, "1.2 m"},
      {PDUnitSystem::kMetres, 1, -1234.5678 * kMm, "-1.23 m"},
      {PDUnitSystem::kMetres, 1, -0.001 * kMm, "0 m"},
      {PDUnitSystem::kInches, 1, 12.5 * kIn, "12.5\""},
      {PDUnitSystem::kFeetInches, 1, 40 * kIn, "3' 4\""},
      {PDUnitSystem::kFeetInches, 50, 40 * kIn / 50, "3' 4\""},
      {PDUnitSystem::kFeetInches, 1, -36 * kIn, "-3' 0\""},
      {PDUnitSystem::kFeetInches, 1, 4.25 * kIn, "0' 4.25\""},
      // Rounding carries into the feet rather than showing 12 inches.
      {PDUnitSystem::kFeetInches, 1, 11.999 * kIn, "1' 0\""},
  };
  // Each case builds its own record, so no scale or system carries over from one case to the next.
  for (const FormatCase& c : cases) {
    const PDUnitRecord units(c.system, c.scale);
    EXPECT_EQ(UnitsToString(units, c.length), c.text);
  }
}

// A parsing expectation: length is what StringToUnits must return, in drawing units, for text
// under a record of this system and scale.
struct ParseCase {
  PDUnitSystem system;
  double scale;
  const char* text;
  double length;  // drawing units
};

// A unit written in the text overrides the record's system: "1.2 m" and "3' 4\"" both parse in a
// millimetre record. A bare number takes the record's unit, a comma counts as a decimal point, and
// surrounding spaces are ignored. "4 1/2\"" adds a whole and a fraction. At 1:50 the real length
// is divided by 50.
TEST(Units, ParsesWhatAUserTypes) {
  using enum PDUnitSystem;
  const ParseCase cases[] = {
      {kMillimetres, 1, "1.2 m", 1200 * kMm},
      {kMillimetres, 1, "120cm", 1200 * kMm},
      {kMillimetres, 1, "120 cm", 1200 * kMm},
      {kMillimetres, 1, "12 mm", 12 * kMm},
      {kMillimetres, 1, "12", 12 * kMm},
      {kMillimetres, 1, " -2.5 cm ", -25 * kMm},
      {kMillimetres, 1, "1,5 m", 1500 * kMm},
      {kMillimetres, 1, "3' 4\"", 40 * kIn},
      {kMetres, 1, "2", 2000 * kMm},
      {kCentimetres, 1, "7.5", 75 * kMm},
      {kFeetInches, 1, "3' 4\"", 40 * kIn},
      {kFeetInches, 1, "3'4", 40 * kIn},
      {kFeetInches, 1, "3'", 36 * kIn},
      {kFeetInches, 1, "4\"", 4 * kIn},
      {kFeetInches, 1, "12", 12 * kIn},
      {kFeetInches, 1, "2 ft 6 in", 30 * kIn},
      {kInches, 1, "1/2\"", 0.5 * kIn},
      {kInches, 1, "4 1/2\"", 4.5 * kIn},
      {kMillimetres, 50, "1.2 m", 1200 * kMm / 50},
      {kFeetInches, 50, "3' 4\"", 40 * kIn / 50},
  };
  for (const ParseCase& c : cases) {
    const std::optional<double> parsed = StringToUnits(PDUnitRecord(c.system, c.scale), c.text);
    // ASSERT ends the test at the first refused text, so *parsed is never read from an empty
    // optional; the streamed text names the case.
    ASSERT_TRUE(parsed.has_value()) << c.text;
    // The 1e-9 point tolerance absorbs the rounding of decimal text into binary doubles.
    EXPECT_NEAR(*parsed, c.length, 1e-9) << c.text;
  }
}

// Each of these texts must be refused, not read as a partial length or as zero: blank input, an
// unknown unit, two bare numbers, a fraction over zero, a doubled sign, a unit alone, trailing
// text, a lone point, and a feet mark after inches.
TEST(Units, NonsenseParsesToNothing) {
  const PDUnitRecord mm(PDUnitSystem::kMillimetres);
  // A 1 followed by 400 zeros is far beyond the largest double, about 1.8e308, so this must fail
  // rather than parse to infinity.
  const std::string absurd = "1" + std::string(400, '0');
  const char* texts[] = {"",      "   ", "abc", "12 parsecs", "1.2.3", "3 4",
                         "1/0\"", "--3", "m",   "12 mm 3",    ".",     "4\" 3'x"};
  for (const char* text : texts) {
    EXPECT_FALSE(StringToUnits(mm, text).has_value()) << text;
  }
  EXPECT_FALSE(StringToUnits(mm, absurd).has_value());
}

// real is scaled into drawing units by the test itself, so one table serves both scales.
struct RoundTripCase {
  PDUnitSystem system;
  double real;  // a real length in the system's own unit (inches for feet and inches)
};

// Each length is formatted, parsed back, and formatted again. The second text must equal the
// first, so a formatted text is a fixed point of the pair at both scales.
TEST(Units, FormattingAndParsingRoundTripAtScalesOneAndFifty) {
  using enum PDUnitSystem;
  const RoundTripCase cases[] = {
      {kMillimetres, 0},   {kMillimetres, 1234.56}, {kMillimetres, -80},  {kCentimetres, 95.25},
      {kCentimetres, 0.5}, {kMetres, 3.75},         {kMetres, -0.02},     {kInches, 12.25},
      {kInches, 0.5},      {kFeetInches, 40},       {kFeetInches, 135.5}, {kFeetInches, -7.25},
  };
  for (double scale : {1.0, 50.0}) {
    for (const RoundTripCase& c : cases) {
      const PDUnitRecord units(c.system, scale);
      // Real to drawing units: real × points per unit ÷ scale, for example 40 inches at 1:50
      // becomes 40 × kIn / 50. The feet-and-inches cases are in inches, so this relies on that
      // record's PointsPerUnit being per inch.
      const double length = c.real * units.PointsPerUnit() / scale;
      const std::string text = UnitsToString(units, length);
      const std::optional<double> back = StringToUnits(units, text);
      ASSERT_TRUE(back.has_value()) << text;
      // The tolerance 1e-9 × (1 + |length|) is absolute near zero (a length of 0 still gets 1e-9)
      // and relative for large lengths.
      EXPECT_NEAR(*back, length, 1e-9 * (1 + std::abs(length))) << text << " at 1:" << scale;
      EXPECT_EQ(UnitsToString(units, *back), text);
    }
  }
}

// Pins a fixed-size text buffer that cut off the digits of lengths of more than 63 digits.
TEST(Units, HugeLengthsKeepEveryDigit) {
  const PDUnitRecord mm(PDUnitSystem::kMillimetres);
  // Written out in full, 1e70 mm and -3.5e120 mm need far more than 63 digits.
  for (double real : {1e70, -3.5e120}) {
    const std::string text = UnitsToString(mm, real * kMm);
    const std::optional<double> back = StringToUnits(mm, text);
    ASSERT_TRUE(back.has_value()) << text;
    // Dividing by kMm and by real leaves a ratio near 1, which one relative tolerance can check at
    // any magnitude.
    EXPECT_NEAR(*back / kMm / real, 1.0, 1e-12) << text;
  }
}

// Pins feet and inches of a huge length: the inches were what was left of total - feet × 12,
// which is noise (or NaN) once feet × 12 rounds.
TEST(Units, HugeFeetAndInchesKeepTheInchesBelowAFoot) {
  // 1e308 / kIn inches comes to 1e308 points, near the top of the double range. The other two
  // lengths are large and finite, and the last carries a half inch.
  for (double inches : {1e308 / kIn, 1e20, 123456789012345.5}) {
    const PDUnitRecord units(PDUnitSystem::kFeetInches);
    const std::string text = UnitsToString(units, inches * kIn);
    SCOPED_TRACE(text);
    // The inches part follows the "' " separator; std::stod reads its number and stops at the inch
    // mark.
    const std::size_t foot = text.find("' ");
    ASSERT_NE(foot, std::string::npos);
    const double rest = std::stod(text.substr(foot + 2));
    // Both bounds fail for NaN, since every comparison with NaN is false, so a NaN remainder is
    // caught here too.
    EXPECT_GE(rest, 0.0);
    EXPECT_LT(rest, 12.0);
    const std::optional<double> back = StringToUnits(units, text);
    ASSERT_TRUE(back.has_value());
    EXPECT_NEAR(*back / kIn / inches, 1.0, 1e-12);
  }
}

// Two places cannot show 12.125 inches, so the parsed value may be off by up to half a step of
// 0.01 inch. In drawing units at 1:50 that is 0.005 × kIn / 50, plus 1e-12 for arithmetic.
TEST(Units, LengthsFinerThanThePrecisionComeBackWithinHalfAStep) {
  // The third argument is the number of decimal places, as SetPrecision(3) below shows.
  PDUnitRecord units(PDUnitSystem::kInches, 50, 2);
  const double length = 12.125 * kIn / 50;
  const std::optional<double> back = StringToUnits(units, UnitsToString(units, length));
  ASSERT_TRUE(back.has_value());
  EXPECT_LE(std::abs(*back - length), 0.005 * kIn / 50 + 1e-12);
  // With three places, 12.125 is written out exactly.
  units.SetPrecision(3);
  EXPECT_EQ(UnitsToString(units, length), "12.125\"");
}

// Formatting multiplies by the scale and parsing divides by it, so zero, a negative, NaN and
// infinity are each ignored, and the earlier 50 stays.
TEST(Units, ScaleRefusesValuesThatWouldBreakDivision) {
  PDUnitRecord units(PDUnitSystem::kMillimetres, 50);
  for (double bad : {0.0, -2.0, std::nan(""), double(INFINITY)}) {
    units.SetScale(bad);
    EXPECT_EQ(units.Scale(), 50);
  }
}

// first is 10 mm and second 1 mm, divided by the scale into drawing units. The inch grid's second
// step is an eighth of an inch. Only the inch-based systems report as fractional.
TEST(Units, GridFollowsTheSystemAndTheScale) {
  const PDUnitRecord mm(PDUnitSystem::kMillimetres, 50);
  EXPECT_NEAR(mm.GridSize().first, 10 * kMm / 50, 1e-12);
  EXPECT_NEAR(mm.GridSize().second, 1 * kMm / 50, 1e-12);
  const PDUnitRecord inches(PDUnitSystem::kInches);
  EXPECT_NEAR(inches.GridSize().second, kIn / 8, 1e-12);
  EXPECT_FALSE(mm.IsFractional());
  EXPECT_TRUE(inches.IsFractional());
  EXPECT_TRUE(PDUnitRecord(PDUnitSystem::kFeetInches).IsFractional());
}

}  // namespace
