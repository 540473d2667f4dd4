// Unit records and the formatting and parsing of lengths in their unit systems.
#include "host/sdk/units.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "host/kit/number_text.h"

namespace {

constexpr double kPointsPerFoot = 12 * kPointsPerInch;

struct SystemInfo {
  PDUnitSystem system;
  double pointsPerUnit;
  const char* suffix;
  double gridMajorUnits;  // the default major grid division, in units of the system
  int gridDivisions;
};

// One row per unit system: what the formatter, the parser and the grid read.
constexpr std::array<SystemInfo, 5> kSystems{{
    {PDUnitSystem::kMillimetres, kPointsPerMillimetre, " mm", 10, 10},
    {PDUnitSystem::kCentimetres, 10 * kPointsPerMillimetre, " cm", 10, 10},
    {PDUnitSystem::kMetres, 1000 * kPointsPerMillimetre, " m", 1, 10},
    {PDUnitSystem::kInches, kPointsPerInch, "\"", 1, 8},
    {PDUnitSystem::kFeetInches, kPointsPerInch, "\"", 12, 12},
}};

const SystemInfo& InfoOf(PDUnitSystem system) {
  for (const SystemInfo& info : kSystems) {
    if (info.system == system) {
      return info;
    }
  }
  return kSystems[0];
}

double RoundTo(double value, int precision) {
  const double f = std::pow(10.0, precision);
  // From 2^53 on, value × f holds no fraction: the value has no digit below the precision to
  // round, and scaling a huge one would overflow to infinity.
  constexpr double kWholeFrom = 9007199254740992.0;
  if (!(std::abs(value * f) < kWholeFrom)) {
    return value;
  }
  return std::round(value * f) / f;
}

std::string FeetAndInches(double inches, int precision) {
  const double total = RoundTo(std::abs(inches), precision);
  const double feet = std::floor(total / 12);
  // fmod is exact, where total - feet × 12 loses the inches once feet × 12 rounds.
  const double rest = RoundTo(std::fmod(total, 12.0), precision);
  const std::string sign = (inches < 0 && total > 0) ? "-" : "";
  return sign + kit::formatNumber(feet, 0) + "' " + kit::formatNumber(rest, precision) + "\"";
}

// A small scanner over what a user typed: numbers, fractions and unit words.
class LengthScanner {
 public:
  explicit LengthScanner(std::string_view text) : text_(text) {}

  void SkipSpaces() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) {
      ++pos_;
    }
  }
  bool AtEnd() {
    SkipSpaces();
    return pos_ >= text_.size();
  }
  bool Accept(char c) {
    SkipSpaces();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  // A decimal number ("12", "1.5", ",5" with a comma as the decimal mark too), optionally
  // followed by a fraction ("4 1/2"), or a fraction alone ("3/4").
  std::optional<double> Number() {
    SkipSpaces();
    const size_t start = pos_;
    std::optional<double> whole = Decimal();
    if (!whole) {
      pos_ = start;
      return std::nullopt;
    }
    const size_t afterWhole = pos_;
    if (Accept('/')) {
      std::optional<double> denominator = Decimal();
      if (!denominator || *denominator == 0) {
        return std::nullopt;
      }
      return *whole / *denominator;
    }
    SkipSpaces();
    const size_t fractionStart = pos_;
    if (pos_ > afterWhole) {
      std::optional<double> numerator = Decimal();
      if (numerator && Accept('/')) {
        std::optional<double> denominator = Decimal();
        if (denominator && *denominator != 0) {
          return *whole + *numerator / *denominator;
        }
        return std::nullopt;
      }
    }
    pos_ = fractionStart;
    return whole;
  }

  // The unit word or mark that follows, lower-cased; empty when none.
  std::string Unit() {
    SkipSpaces();
    if (pos_ < text_.size() && (text_[pos_] == '\'' || text_[pos_] == '"')) {
      return std::string(1, text_[pos_++]);
    }
    std::string word;
    while (pos_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[pos_]))) {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(text_[pos_++])));
    }
    return word;
  }

 private:
  std::optional<double> Decimal() {
    std::string digits;
    bool seenMark = false;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (std::isdigit(static_cast<unsigned char>(c))) {
        digits += c;
      } else if ((c == '.' || c == ',') && !seenMark) {
        seenMark = true;
        digits += '.';
      } else {
        break;
      }
      ++pos_;
    }
    if (digits.empty() || digits == ".") {
      return std::nullopt;
    }
    // strtod, not stod: an absurdly long number gives infinity, which the caller refuses,
    // rather than an exception.
    return std::strtod(digits.c_str(), nullptr);
  }

  std::string_view text_;
  size_t pos_ = 0;
};

// Points per unit for a unit word; 0 for an unknown word.
double PointsOfUnitWord(const std::string& word) {
  struct Word {
    const char* text;
    double points;
  };
  static constexpr std::array<Word, 16> kWords{{
      {"mm", kPointsPerMillimetre},
      {"millimetre", kPointsPerMillimetre},
      {"millimeter", kPointsPerMillimetre},
      {"cm", 10 * kPointsPerMillimetre},
      {"centimetre", 10 * kPointsPerMillimetre},
      {"centimeter", 10 * kPointsPerMillimetre},
      {"m", 1000 * kPointsPerMillimetre},
      {"metre", 1000 * kPointsPerMillimetre},
      {"meter", 1000 * kPointsPerMillimetre},
      {"\"", kPointsPerInch},
      {"in", kPointsPerInch},
      {"inch", kPointsPerInch},
      {"inches", kPointsPerInch},
      {"'", kPointsPerFoot},
      {"ft", kPointsPerFoot},
      {"feet", kPointsPerFoot},
  }};
  for (const Word& w : kWords) {
    if (word == w.text) {
      return w.points;
    }
  }
  return word == "foot" ? kPointsPerFoot : 0;
}

}  // namespace

PDUnitRecord::PDUnitRecord(PDUnitSystem system, double scale, int precision) : system_(system) {
  SetScale(scale);
  SetPrecision(precision);
}

void PDUnitRecord::SetScale(double scale) {
  if (std::isfinite(scale) && scale > 0) {
    scale_ = scale;
  }
}

void PDUnitRecord::SetPrecision(int precision) {
  precision_ = precision < 0 ? 0 : (precision > 9 ? 9 : precision);
}

bool PDUnitRecord::IsFractional() const {
  return system_ == PDUnitSystem::kInches || system_ == PDUnitSystem::kFeetInches;
}

double PDUnitRecord::PointsPerUnit() const {
  return InfoOf(system_).pointsPerUnit;
}

std::pair<double, double> PDUnitRecord::GridSize() const {
  const SystemInfo& info = InfoOf(system_);
  const double major = gridMajor_ > 0 ? gridMajor_ : info.gridMajorUnits * info.pointsPerUnit;
  const int divisions = gridDivisions_ > 0 ? gridDivisions_ : info.gridDivisions;
  return {major / scale_, major / divisions / scale_};
}

void PDUnitRecord::SetGridSize(double majorRealLength, int divisions) {
  if (std::isfinite(majorRealLength) && majorRealLength > 0 && divisions > 0) {
    gridMajor_ = majorRealLength;
    gridDivisions_ = divisions;
  }
}

std::string UnitsToString(const PDUnitRecord& units, double length) {
  const SystemInfo& info = InfoOf(units.System());
  if (!std::isfinite(length)) {
    return "";
  }
  const double real = kit::WithinNumberRange(length * units.Scale() / info.pointsPerUnit);
  if (units.System() == PDUnitSystem::kFeetInches) {
    return FeetAndInches(real, units.Precision());
  }
  return kit::formatNumber(RoundTo(real, units.Precision()), units.Precision()) + info.suffix;
}

std::optional<double> StringToUnits(const PDUnitRecord& units, std::string_view text) {
  LengthScanner scan(text);
  double sign = 1.0;
  if (scan.Accept('-')) {
    sign = -1.0;
  } else {
    scan.Accept('+');
  }
  double points = 0;
  int terms = 0;
  bool afterFeet = false;
  while (!scan.AtEnd()) {
    std::optional<double> number = scan.Number();
    if (!number) {
      return std::nullopt;
    }
    const std::string word = scan.Unit();
    double perUnit = word.empty() ? 0 : PointsOfUnitWord(word);
    if (!word.empty() && perUnit == 0) {
      return std::nullopt;
    }
    if (word.empty()) {
      // A bare number: inches after feet ("3' 4"), else the record's own unit, alone.
      if (!afterFeet && terms > 0) {
        return std::nullopt;
      }
      perUnit = afterFeet ? kPointsPerInch : units.PointsPerUnit();
    }
    afterFeet = perUnit == kPointsPerFoot;
    points += *number * perUnit;
    ++terms;
  }
  if (terms == 0 || !std::isfinite(points)) {
    return std::nullopt;
  }
  return sign * points / units.Scale();
}
