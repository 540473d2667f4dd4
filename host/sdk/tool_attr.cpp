// Tool attributes: the natural defaults and the versioned stream form.
#include "host/sdk/tool_attr.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace {

// "PDTA" little-endian, then the layout version of the fields that follow.
constexpr std::uint32_t kMagic = 0x41544450;
// Get refuses any other version. A change to the field order in the put functions must be matched
// in the get functions and bump this number.
constexpr std::uint16_t kVersion = 1;

// The order is red, green, blue, alpha, the same order getColor reads.
void putColor(PDSimpleStream& s, const PDColor& c) {
  s.Put(c.Red());
  s.Put(c.Green());
  s.Put(c.Blue());
  s.Put(c.Alpha());
}

void putPattern(PDSimpleStream& s, const PDPattern& p) {
  // A pattern is stored as its kind in one byte. getPattern refuses any byte above kWhite.
  s.Put(static_cast<std::uint8_t>(p.kind()));
}

// This order is the stream layout, and getAttributes reads it field for field. Fill pattern comes
// before fill alpha. The shadow is a presence flag followed by its fields only when the flag is
// set, with the offset written v then h, as getShadow reads it.
void putAttributes(PDSimpleStream& s, const PDAttributeRec& a) {
  putColor(s, a.penColor);
  s.Put(a.penAlpha);
  s.Put(a.penWidth);
  putPattern(s, a.penPattern);
  putColor(s, a.fillColor);
  putPattern(s, a.fillPattern);
  s.Put(a.fillAlpha);
  s.Put(static_cast<std::int32_t>(a.dash));
  s.Put(a.shadow.has_value());
  if (a.shadow) {
    s.Put(a.shadow->opacity);
    s.Put(a.shadow->offset.v);
    s.Put(a.shadow->offset.h);
    s.Put(a.shadow->blur);
    putColor(s, a.shadow->color);
  }
}

void putTextStyle(PDSimpleStream& s, const PDTextStyleRecord& t) {
  // The font name is written as a 32-bit length followed by its bytes.
  s.Put(t.FontName());
  s.Put(t.FontSize());
  putColor(s, t.FontColor());
  s.Put(static_cast<std::int32_t>(t.Align()));
  s.Put(t.LineSpacing());
}

// Readers answer nullopt for data that is missing or that no writer of ours could have made.
// Damaged bytes must not turn into a pen of NaN width or an unknown pattern.
std::optional<double> getFinite(PDSimpleStream& s) {
  double x = 0;
  // A read past the end leaves the stream failed, so every later read also fails and the caller
  // aborts.
  if (!s.Get(x) || !std::isfinite(x)) {
    return std::nullopt;
  }
  return x;
}

std::optional<double> getUnit(PDSimpleStream& s) {
  const std::optional<double> x = getFinite(s);
  if (!x || *x < 0.0 || *x > 1.0) {
    return std::nullopt;
  }
  return x;
}

// All four components are read before any is checked. A missing or out-of-range component rejects
// the whole colour.
std::optional<PDColor> getColor(PDSimpleStream& s) {
  const std::optional<double> r = getUnit(s);
  const std::optional<double> g = getUnit(s);
  const std::optional<double> b = getUnit(s);
  const std::optional<double> a = getUnit(s);
  if (!r || !g || !b || !a) {
    return std::nullopt;
  }
  return PDColor(*r, *g, *b, *a);
}

std::optional<PDPattern> getPattern(PDSimpleStream& s) {
  std::uint8_t kind = 0;
  if (!s.Get(kind) || kind > static_cast<std::uint8_t>(PDPattern::Kind::kWhite)) {
    return std::nullopt;
  }
  return PDPattern(static_cast<PDPattern::Kind>(kind));
}

std::optional<PDShadow> getShadow(PDSimpleStream& s) {
  const std::optional<double> opacity = getUnit(s);
  const std::optional<double> v = getFinite(s);
  const std::optional<double> h = getFinite(s);
  const std::optional<double> blur = getFinite(s);
  const std::optional<PDColor> color = getColor(s);
  // The offsets may be any finite value, but blur must not be negative and opacity must lie in [0,
  // 1].
  if (!opacity || !v || !h || !blur || *blur < 0 || !color) {
    return std::nullopt;
  }
  return PDShadow(*opacity, PDTPoint<double>(*v, *h), *blur, *color);
}

std::optional<PDAttributeRec> getAttributes(PDSimpleStream& s) {
  PDAttributeRec a;
  const std::optional<PDColor> penColor = getColor(s);
  const std::optional<double> penAlpha = getUnit(s);
  const std::optional<double> penWidth = getFinite(s);
  const std::optional<PDPattern> penPattern = getPattern(s);
  const std::optional<PDColor> fillColor = getColor(s);
  const std::optional<PDPattern> fillPattern = getPattern(s);
  const std::optional<double> fillAlpha = getUnit(s);
  std::int32_t dash = 0;
  bool hasShadow = false;
  // Because of short-circuiting, dash and the shadow flag are read only when every earlier field
  // is valid. A negative dash is refused.
  if (!penColor || !penAlpha || !penWidth || *penWidth < 0 || !penPattern || !fillColor ||
      !fillPattern || !fillAlpha || !s.Get(dash) || dash < 0 || !s.Get(hasShadow)) {
    return std::nullopt;
  }
  // Fields are copied only after all of them have been validated, and the shadow, read last, is
  // taken only when the flag was set.
  a.penColor = *penColor;
  a.penAlpha = *penAlpha;
  a.penWidth = *penWidth;
  a.penPattern = *penPattern;
  a.fillColor = *fillColor;
  a.fillPattern = *fillPattern;
  a.fillAlpha = *fillAlpha;
  a.dash = dash;
  if (hasShadow) {
    a.shadow = getShadow(s);
    if (!a.shadow) {
      return std::nullopt;
    }
  }
  return a;
}

std::optional<PDTextStyleRecord> getTextStyle(PDSimpleStream& s) {
  std::string font;
  const bool haveFont = s.Get(font);
  const std::optional<double> size = getFinite(s);
  const std::optional<PDColor> color = getColor(s);
  std::int32_t align = 0;
  const bool haveAlign = s.Get(align);
  const std::optional<double> spacing = getFinite(s);
  // These bounds are checked here because the style's constructor would silently replace a bad
  // size or spacing with its default rather than report it. The font name must not be empty,
  // alignment must be 0 to 2, and size and spacing must be positive.
  if (!haveFont || font.empty() || !size || *size <= 0 || !color || !haveAlign || align < 0 ||
      align > PDTextStyleRecord::kAlignRight || !spacing || *spacing <= 0) {
    return std::nullopt;
  }
  return PDTextStyleRecord(font, *size, *color, align, *spacing);
}

}  // namespace

// The text style is black Helvetica 12, left-aligned, single-spaced. Fields not set here keep
// PDAttributeRec's own defaults.
PDToolAttr::PDToolAttr()
    : textStyle_("Helvetica", 12.0, kBlackColor(), PDTextStyleRecord::kAlignLeft, 1.0) {
  attributes_.penColor = kBlackColor();
  attributes_.penWidth = 1.0;
  attributes_.penPattern = kBlackPat();
  attributes_.fillPattern = kNonePat();
}

void PDToolAttr::Put(PDSimpleStream& stream) const {
  // Magic and version go first, so Get can refuse foreign data before reading any field.
  stream.Put(kMagic);
  stream.Put(kVersion);
  putAttributes(stream, attributes_);
  putTextStyle(stream, textStyle_);
}

bool PDToolAttr::Get(PDSimpleStream& stream) {
  *this = PDToolAttr();
  std::uint32_t magic = 0;
  std::uint16_t version = 0;
  if (!stream.Get(magic) || magic != kMagic || !stream.Get(version) || version != kVersion) {
    return false;
  }
  const std::optional<PDAttributeRec> attributes = getAttributes(stream);
  if (!attributes) {
    return false;
  }
  const std::optional<PDTextStyleRecord> style = getTextStyle(stream);
  if (!style) {
    return false;
  }
  attributes_ = *attributes;
  textStyle_ = *style;
  return true;
}
