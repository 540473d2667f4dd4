// The unit-aware number field: formatting and parsing by unit type, and what typing does to its
// value.
#include "host/sdk/validating_text_field.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <ostream>

#include "host/kit/notification_center.h"
#include "host/kit/number_text.h"

namespace {

// Length values in the tables are written as N * kMm, which turns millimetres into the field's
// stored drawing units, so 1000 * kMm at scale 1 reads "1000 mm".
constexpr double kMm = kPointsPerMillimetre;
// Angles are stored in radians, so N * kDeg is N degrees; 45 * kDeg is pi/4.
constexpr double kDeg = std::numbers::pi / 180.0;

// Leaves the record's precision at its default; the range test below passes a precision as a third
// argument instead.
PDUnitRecord unitsOf(PDUnitSystem system, double scale) {
  return PDUnitRecord(system, scale);
}

// One row of the table. Per the table's own comments, unit type 0 is a count, 1 a slope, 2 a
// length and 3 an angle.
struct FormatCase {
  double value;
  PDUnitSystem system;
  double scale;
  int unitType;
  const char* text;
};

// Lets gtest name a failing row by its expected text.
void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << '"' << c.text << '"';
}

class FormatUnitValue : public testing::TestWithParam<FormatCase> {};

// Sets the value, then reads it back both ways: the text must match the row, and unitValue must be
// the stored value unchanged, so a count of 7.9 keeps 7.9.
TEST_P(FormatUnitValue, ShowsTheValueByUnitType) {
  const FormatCase& c = GetParam();
  kit::ValidatingTextField field;
  field.setUnitValue(c.value, unitsOf(c.system, c.scale), c.unitType);
  EXPECT_EQ(field.stringValue(), c.text);
  EXPECT_DOUBLE_EQ(field.unitValue(), c.value);
}

// Scale multiplies drawing size into real size: 20 * kMm at 1:50 is 1000 mm, which shows "1000 mm"
// in millimetres and "1 m" in metres. 40 * 72.0 is 40 inches and shows as 3' 4". Angles ignore the
// unit system and scale, and -0.0 as a count shows no minus sign.
INSTANTIATE_TEST_SUITE_P(Table, FormatUnitValue,
                         testing::Values(
                             // Lengths: drawing units shown as real sizes at the record's scale.
                             FormatCase{1000 * kMm, PDUnitSystem::kMillimetres, 1, 2, "1000 mm"},
                             FormatCase{20 * kMm, PDUnitSystem::kMillimetres, 50, 2, "1000 mm"},
                             FormatCase{1200 * kMm, PDUnitSystem::kCentimetres, 1, 2, "120 cm"},
                             FormatCase{1200 * kMm, PDUnitSystem::kMetres, 1, 2, "1.2 m"},
                             FormatCase{20 * kMm, PDUnitSystem::kMetres, 50, 2, "1 m"},
                             FormatCase{40 * 72.0, PDUnitSystem::kFeetInches, 1, 2, "3' 4\""},
                             FormatCase{-30 * kMm, PDUnitSystem::kMillimetres, 1, 2, "-30 mm"},
                             // Angles: radians shown in degrees.
                             FormatCase{45 * kDeg, PDUnitSystem::kMillimetres, 1, 3, "45°"},
                             FormatCase{30 * kDeg, PDUnitSystem::kMetres, 50, 3, "30°"},
                             FormatCase{-22.5 * kDeg, PDUnitSystem::kMillimetres, 1, 3, "-22.5°"},
                             FormatCase{0, PDUnitSystem::kMillimetres, 1, 3, "0°"},
                             // Slopes: the value is the percentage.
                             FormatCase{100, PDUnitSystem::kMillimetres, 1, 1, "100%"},
                             FormatCase{12.5, PDUnitSystem::kMillimetres, 1, 1, "12.5%"},
                             // Counts: integral values without decimals.
                             FormatCase{7, PDUnitSystem::kMillimetres, 1, 0, "7"},
                             FormatCase{7.9, PDUnitSystem::kMillimetres, 1, 0, "7.9"},
                             FormatCase{-0.0, PDUnitSystem::kMillimetres, 1, 0, "0"}));

// A row whose value is std::nullopt expects the text to be rejected.
struct ParseCase {
  const char* text;
  PDUnitSystem system;
  double scale;
  int unitType;
  std::optional<double> value;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
  *os << '"' << c.text << "\" as unit type " << c.unitType;
}

class ParseUnitValue : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseUnitValue, ReadsWhatAUserTypes) {
  const ParseCase& c = GetParam();
  std::optional<double> read = kit::parseUnitValue(c.text, unitsOf(c.system, c.scale), c.unitType);
  // Whether the text parses must match exactly. Values are compared within 1e-9 because they pass
  // through scale and unit conversion.
  ASSERT_EQ(read.has_value(), c.value.has_value()) << c.text;
  if (c.value) {
    EXPECT_NEAR(*read, *c.value, 1e-9) << c.text;
  }
}

// A bare number takes the record's unit, so "45" in centimetres is 450 mm. An explicit unit
// overrides the system, as "120cm" does under metres. Scale divides, so "1 m" at 1:50 is 20 mm of
// drawing. A unit of another kind ("45 cm" as an angle), trailing words, a lone "%" and non-finite
// numbers are all rejected.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseUnitValue,
    testing::Values(ParseCase{"1.2 m", PDUnitSystem::kMillimetres, 1, 2, 1200 * kMm},
                    ParseCase{"120 cm", PDUnitSystem::kMillimetres, 1, 2, 1200 * kMm},
                    ParseCase{"120cm", PDUnitSystem::kMetres, 1, 2, 1200 * kMm},
                    ParseCase{"45", PDUnitSystem::kMillimetres, 1, 2, 45 * kMm},
                    ParseCase{" 45 ", PDUnitSystem::kCentimetres, 1, 2, 450 * kMm},
                    ParseCase{"1 m", PDUnitSystem::kMillimetres, 50, 2, 20 * kMm},
                    ParseCase{"3' 4\"", PDUnitSystem::kFeetInches, 1, 2, 40 * 72.0},
                    ParseCase{"3' 4\"", PDUnitSystem::kFeetInches, 50, 2, 40 * 72.0 / 50},
                    ParseCase{"abc", PDUnitSystem::kMillimetres, 1, 2, std::nullopt},
                    ParseCase{"", PDUnitSystem::kMillimetres, 1, 2, std::nullopt},
                    ParseCase{"45°", PDUnitSystem::kMillimetres, 1, 3, 45 * kDeg},
                    ParseCase{"45 °", PDUnitSystem::kMillimetres, 1, 3, 45 * kDeg},
                    ParseCase{"45", PDUnitSystem::kMillimetres, 1, 3, 45 * kDeg},
                    ParseCase{"-90deg", PDUnitSystem::kMillimetres, 1, 3, -90 * kDeg},
                    ParseCase{"45 cm", PDUnitSystem::kMillimetres, 1, 3, std::nullopt},
                    ParseCase{"100", PDUnitSystem::kMillimetres, 1, 1, 100},
                    ParseCase{"100%", PDUnitSystem::kMillimetres, 1, 1, 100},
                    ParseCase{"12.5 %", PDUnitSystem::kMillimetres, 1, 1, 12.5},
                    ParseCase{"%", PDUnitSystem::kMillimetres, 1, 1, std::nullopt},
                    ParseCase{"7.9", PDUnitSystem::kMillimetres, 1, 0, 7.9},
                    ParseCase{"+3", PDUnitSystem::kMillimetres, 1, 0, 3},
                    ParseCase{"7 sides", PDUnitSystem::kMillimetres, 1, 0, std::nullopt},
                    // Not finite: a value no geometry can use.
                    ParseCase{"inf", PDUnitSystem::kMillimetres, 1, 0, std::nullopt},
                    ParseCase{"nan%", PDUnitSystem::kMillimetres, 1, 1, std::nullopt},
                    ParseCase{"inf", PDUnitSystem::kMillimetres, 1, 3, std::nullopt}));

// Pins texts of huge stored values: scaling by the precision overflowed to "inf mm",
// "inf' nan\"" and "inf°". Every finite value shows digits; one past the number range in its
// unit shows the range's end.
TEST(ValidatingTextField, EveryFiniteValueShowsAFiniteText) {
  // The decimal digits of the largest double begin "179769313486231570", which the check below
  // uses to spot text clamped to the range's end.
  constexpr double kMax = std::numeric_limits<double>::max();
  using enum PDUnitSystem;
  // Covers 5 systems × 3 scales × 3 precisions × 5 values × 4 unit types, 900 cases in all. Scale
  // 1e300 with 1e308 pushes a real size far past the double range, and 4.9e-324 is the smallest
  // positive double.
  for (PDUnitSystem system : {kMillimetres, kCentimetres, kMetres, kInches, kFeetInches}) {
    for (double scale : {1.0, 50.0, 1e300}) {
      for (int precision : {0, 2, 9}) {
        for (double value : {1e308, -1e308, kMax, 1.5e300, 4.9e-324}) {
          for (int unitType : {0, 1, 2, 3}) {
            // Each case gets its own record with an explicit precision.
            const PDUnitRecord units(system, scale, precision);
            const std::string text = kit::formatUnitValue(value, units, unitType);
            SCOPED_TRACE(testing::Message() << value << " type " << unitType << " at 1:" << scale
                                            << " precision " << precision << ": " << text);
            // Every finite input must give non-empty text with digits rather than "inf" or "nan".
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(text.find("inf"), std::string::npos);
            EXPECT_EQ(text.find("nan"), std::string::npos);
            // What reads back lands near the value, unless the text is the range's end.
            const std::optional<double> back = kit::parseUnitValue(text, units, unitType);
            // The ratio is skipped when the text does not parse, for tiny values such as 4.9e-324
            // whose ratio is meaningless after rounding, and for clamped text, which cannot read
            // back as the original value.
            if (back && std::abs(value) > 1 && text.find("179769313486231570") == text.npos) {
              // The tolerance is relative because the values reach 1e308.
              EXPECT_NEAR(*back / value, 1.0, 1e-9);
            }
          }
        }
      }
    }
  }
}

TEST(ValidatingTextField, AValuePastTheRangeInItsUnitShowsTheRangesEnd) {
  constexpr double kMax = std::numeric_limits<double>::max();
  // At scale 1:1e300, a value of 1e308 has a real size beyond any double, so the text is clamped.
  const PDUnitRecord mm(PDUnitSystem::kMillimetres, 1e300);
  // The expected clamp is the largest double with no decimals, followed by the unit.
  EXPECT_EQ(kit::formatUnitValue(1e308, mm, kit::kUnitTypeLength),
            kit::formatNumber(kMax, 0) + " mm");
  // Built by appending: g++ 12 at -O3 misreads `"literal" + std::string` (-Wrestrict).
  std::string negativeEnd = kit::formatNumber(-kMax, 0);
  // The angle case clamps too: -1e308 radians in degrees is past -kMax, regardless of scale.
  negativeEnd += "°";
  EXPECT_EQ(kit::formatUnitValue(-1e308, mm, kit::kUnitTypeAngle), negativeEnd);
  // Not finite stays as it was: no length, "inf" for an angle.
  EXPECT_EQ(kit::formatUnitValue(INFINITY, mm, kit::kUnitTypeLength), "");
  EXPECT_EQ(kit::formatUnitValue(INFINITY, mm, kit::kUnitTypeAngle), "inf°");
}

TEST(ValidatingTextField, TextThatDoesNotParseKeepsTheValueAndShowsItAgain) {
  kit::ValidatingTextField field;
  field.setUnitValue(1200 * kMm, unitsOf(PDUnitSystem::kMetres, 1), kit::kUnitTypeLength);
  // userType returns true here even though "twelve" does not parse. The field keeps 1.2 m and
  // shows the old value's text again.
  EXPECT_TRUE(field.userType("twelve"));
  EXPECT_DOUBLE_EQ(field.unitValue(), 1200 * kMm);
  EXPECT_EQ(field.stringValue(), "1.2 m");
}

TEST(ValidatingTextField, TypingReplacesTheValueAndReformatsIt) {
  kit::ValidatingTextField field;
  field.setUnitValue(0, unitsOf(PDUnitSystem::kMetres, 1), kit::kUnitTypeLength);
  double seenByAction = -1;
  // The action reads unitValue while it runs, which shows the new value is already stored when the
  // action fires.
  field.setAction("widthChange:", [&](kit::Object*) { seenByAction = field.unitValue(); });
  EXPECT_TRUE(field.userType("120cm"));
  EXPECT_NEAR(field.unitValue(), 1200 * kMm, 1e-9);
  EXPECT_NEAR(seenByAction, 1200 * kMm, 1e-9);
  // Typed centimetres are shown again in the record's system: 120 cm becomes "1.2 m".
  EXPECT_EQ(field.stringValue(), "1.2 m");
}

// userEdit is typing that has not been confirmed. Parsable text updates the value at once.
TEST(ValidatingTextField, UnconfirmedTypingCountsWhenItParses) {
  kit::ValidatingTextField field;
  // A default record is enough for counts, which use no units.
  field.setUnitValue(5, PDUnitRecord{}, kit::kUnitTypeCount);
  field.userEdit("8");
  EXPECT_EQ(field.unitValue(), 8);
  // Unparsable text falls back to the value set before editing (5), not to the 8 read a moment
  // earlier.
  field.userEdit("eight");
  EXPECT_EQ(field.unitValue(), 5);
}

TEST(ValidatingTextField, SetUnitValueAloneKeepsTheLastUnitsAndType) {
  kit::ValidatingTextField field;
  field.setUnitValue(0, unitsOf(PDUnitSystem::kCentimetres, 50), kit::kUnitTypeLength);
  // The one-argument setUnitValue reuses centimetres at 1:50: 1200 mm / 50 is 24 mm of drawing,
  // which shows as 120 cm.
  field.setUnitValue(1200 * kMm / 50);
  EXPECT_EQ(field.stringValue(), "120 cm");
  EXPECT_EQ(field.unitType(), kit::kUnitTypeLength);
  EXPECT_EQ(field.units().Scale(), 50);
}

// Formats one value of each unit type at scale 1 and parses the text back with the same record and
// type.
TEST(ValidatingTextField, ValuesRoundTripThroughTheirText) {
  const PDUnitRecord units = unitsOf(PDUnitSystem::kMillimetres, 1);
  struct Case {
    double value;
    int unitType;
  };
  // The fractional values check that the default precision keeps digits such as 33.75° and 12.25%.
  for (const Case& c : {Case{1234 * kMm, 2}, Case{33.75 * kDeg, 3}, Case{12.25, 1}, Case{42, 0}}) {
    const std::string text = kit::formatUnitValue(c.value, units, c.unitType);
    std::optional<double> back = kit::parseUnitValue(text, units, c.unitType);
    ASSERT_TRUE(back) << text;
    EXPECT_NEAR(*back, c.value, 1e-9) << text;
  }
}

// The observer is registered for this field's end-of-editing notification. It reads unitValue
// inside the callback, so it sees what was stored before the notification was posted.
TEST(ValidatingTextField, EndOfEditingIsPostedWithTheValueAlreadyRead) {
  kit::ValidatingTextField field;
  field.setUnitValue(0, unitsOf(PDUnitSystem::kMillimetres, 1), kit::kUnitTypeAngle);
  kit::Object observer;
  double seen = -1;
  kit::NotificationCenter::defaultCenter().addObserver(
      &observer, [&](const kit::Notification&) { seen = field.unitValue(); },
      kit::NSControlTextDidEndEditingNotification, &field);
  // Typed as an angle, "90" is degrees, so the value stored is pi/2.
  field.userType("90");
  EXPECT_NEAR(seen, std::numbers::pi / 2, 1e-12);
  EXPECT_EQ(field.stringValue(), "90°");
}

}  // namespace
