// Text styles, rich-text data and the fixed text metrics of the stand-in.
#include "host/sdk/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <system_error>

namespace {

// ReadRTFDData refuses data that does not begin with these bytes. Because the magic ends in a
// newline, the colour header is the line that follows it.
constexpr std::string_view kRTFDMagic = "PDRTFD1\n";
// A number of the header at its longest: "-1.2345678901234567e-308", with room to spare.
constexpr std::size_t kMostComponentChars = 32;

// Counts UTF-8 code points: continuation bytes do not start a character.
size_t CodePoints(std::string_view s) {
  // A byte counts unless its top two bits are 10. For example, "aé" is three bytes in UTF-8 but
  // two code points.
  return static_cast<size_t>(std::count_if(
      s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// strtod skips leading blanks, so the spaces between components need no handling of their own.
// Only finite values in [0, 1] pass. On success p moves past the number; on failure p and out are
// untouched.
bool ParseUnit(const char*& p, double& out) {
  char* end = nullptr;
  const double x = std::strtod(p, &end);
  if (end == p || !std::isfinite(x) || x < 0 || x > 1) {
    return false;
  }
  out = x;
  p = end;
  return true;
}

}  // namespace

// Size and spacing go through the setters, so invalid values keep the member defaults. A font size
// of 0, for example, leaves 12.0.
PDTextStyleRecord::PDTextStyleRecord(std::string_view fontName, double fontSize,
                                     const PDColor& color, int align, double lineSpacing)
    : fontName_(fontName), color_(color), align_(align) {
  SetFontSize(fontSize);
  SetLineSpacing(lineSpacing);
}

// NaN and infinities fail isfinite, so they are dropped here like zero and negative sizes. No
// error is reported.
void PDTextStyleRecord::SetFontSize(double size) {
  if (std::isfinite(size) && size > 0) {
    fontSize_ = size;
  }
}

void PDTextStyleRecord::SetLineSpacing(double spacing) {
  if (std::isfinite(spacing) && spacing > 0) {
    lineSpacing_ = spacing;
  }
}

PDRTFDData MakeRTFDData(std::string_view text, const PDColor& color) {
  // The header is "%.17g %.17g %.17g %.17g\n" as printf writes it: to_chars with a precision
  // writes the same in the C locale, without printf's arbitrary-precision arithmetic, and labels
  // are made on every mouse move.
  const double components[] = {color.Red(), color.Green(), color.Blue(), color.Alpha()};
  PDRTFDData data(kRTFDMagic.begin(), kRTFDMagic.end());
  // Reserving an upper bound up front lets the numbers and the text be appended without repeated
  // reallocation.
  data.reserve(kRTFDMagic.size() + 4 * kMostComponentChars + text.size());
  for (std::size_t i = 0; i < std::size(components); ++i) {
    char number[kMostComponentChars];
    // Seventeen significant digits are enough for strtod to give back the same double. If to_chars
    // fails, nothing is written for that component.
    const auto [end, error] = std::to_chars(number, number + sizeof number, components[i],
                                            std::chars_format::general, 17);
    data.insert(data.end(), number, error == std::errc() ? end : number);
    // Components are separated by spaces and the fourth ends the line. Opaque red, for example,
    // gives "1 0 0 1\n".
    data.push_back(i + 1 < std::size(components) ? ' ' : '\n');
  }
  // The text follows raw and may hold newlines of its own. The reader takes everything after the
  // header line.
  data.insert(data.end(), text.begin(), text.end());
  return data;
}

bool ReadRTFDData(const PDRTFDData& data, std::string& text, PDColor& color) {
  const std::string all(data.begin(), data.end());
  // When the data is shorter than the magic, the compare sees fewer characters and fails, so empty
  // data is refused.
  if (all.compare(0, kRTFDMagic.size(), kRTFDMagic) != 0) {
    return false;
  }
  // The search starts after the magic, since the magic itself ends in a newline.
  const size_t lineEnd = all.find('\n', kRTFDMagic.size());
  if (lineEnd == std::string::npos) {
    return false;
  }
  const std::string header = all.substr(kRTFDMagic.size(), lineEnd - kRTFDMagic.size());
  const char* p = header.c_str();
  double rgba[4];
  for (double& component : rgba) {
    if (!ParseUnit(p, component)) {
      return false;
    }
  }
  // Exactly four numbers must fill the header. Trailing blanks or a fifth number reject it, as in
  // "1 0 0 1 ".
  if (*p != '\0') {
    return false;
  }
  // The outputs are written only after every check has passed.
  color = PDColor(rgba[0], rgba[1], rgba[2], rgba[3]);
  text = all.substr(lineEnd + 1);
  return true;
}

// The box is not fitted to the text until RecalcBounds is called.
void PDText::SetBounds(const PDTRect<double>& bounds, bool autoSize) {
  bounds_ = bounds;
  autoSize_ = autoSize;
}

// Decoding goes into locals first, so refused data leaves the text and style unchanged.
bool PDText::SetRTFDData(const PDRTFDData& data, bool applyColor) {
  std::string text;
  PDColor color;
  if (!ReadRTFDData(data, text, color)) {
    return false;
  }
  text_ = std::move(text);
  if (applyColor) {
    style_.SetFontColor(color);
  }
  return true;
}

void PDText::SetTextStyle(const PDTextStyleRecord& style, int /*run*/) {
  style_ = style;
}

// Lines split at '\n'; the width is the widest line in code points. Looping while start <= size
// counts a final empty line, and empty text is one line of width 0. For "ab\nxyz" at size 10 the
// width is 3 × 0.6 × 10 = 18.
double PDText::MeasureWidth(std::string_view text, const PDTextStyleRecord& style) {
  size_t widest = 0;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    widest = std::max(widest, CodePoints(text.substr(start, end - start)));
    start = end + 1;
  }
  return static_cast<double>(widest) * kTextAdvancePerSize * style.FontSize();
}

double PDText::MeasureHeight(std::string_view text, const PDTextStyleRecord& style) {
  // Each newline adds a line, and empty text is still one line high. For "ab\nxyz" at size 10 with
  // spacing 1 the height is 2 × 1.2 × 10 = 24.
  const double lines = 1.0 + static_cast<double>(std::count(text.begin(), text.end(), '\n'));
  return lines * kTextLineHeightPerSize * style.FontSize() * style.LineSpacing();
}

PDTRect<double> PDText::TextRect() const {
  const double width = MeasureWidth(text_, style_);
  const double height = MeasureHeight(text_, style_);
  double left = bounds_.left;
  if (!autoSize_) {
    // Room is negative when the text is wider than the box, so centred or right-aligned text then
    // starts left of the box. In a box 100 wide, centred text 18 wide moves right by 41.
    const double room = bounds_.Width() - width;
    if (style_.Align() == PDTextStyleRecord::kAlignCenter) {
      left += room / 2;
    } else if (style_.Align() == PDTextStyleRecord::kAlignRight) {
      left += room;
    }
  }
  return PDTRect<double>(left, bounds_.top, left + width, bounds_.top + height);
}

void PDText::RecalcBounds() {
  const PDTRect<double> text = TextRect();
  if (autoSize_) {
    bounds_ = text;
  } else {
    // Left, right and top are kept; only the bottom follows the text height.
    bounds_.bottom = text.bottom;
  }
}
