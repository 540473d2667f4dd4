// The host's text style record and the text data of a text object, with deterministic metrics.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/kit/export.h"
#include "host/sdk/color.h"
#include "host/sdk/rect.h"

// Text metrics of the stand-in, fixed so that bounds are testable: every character (UTF-8 code
// point) advances 0.6 x the font size and a line is 1.2 x the size x the line spacing high.
inline constexpr double kTextAdvancePerSize = 0.6;
inline constexpr double kTextLineHeightPerSize = 1.2;

inline constexpr std::string_view kSystemFontName = "System Font";

class PD_API PDTextStyleRecord {
 public:
  enum Align { kAlignLeft = 0, kAlignCenter = 1, kAlignRight = 2 };

  PDTextStyleRecord() = default;
  PDTextStyleRecord(std::string_view fontName, double fontSize, const PDColor& color, int align,
                    double lineSpacing);

  const std::string& FontName() const { return fontName_; }
  double FontSize() const { return fontSize_; }
  // Ignores sizes that are not positive and finite.
  void SetFontSize(double size);
  const PDColor& FontColor() const { return color_; }
  void SetFontColor(const PDColor& color) { color_ = color; }
  int Align() const { return align_; }
  double LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(double spacing);

  bool operator==(const PDTextStyleRecord&) const = default;

 private:
  std::string fontName_{kSystemFontName};
  double fontSize_ = 12.0;
  PDColor color_ = PDColor(0.0, 0.0, 0.0);
  int align_ = kAlignLeft;
  double lineSpacing_ = 1.0;
};

// The stand-in's rich-text data: a text with one colour. Opaque to its users, who only hand it
// from MakeRTFDData to PDText::SetRTFDData.
using PDRTFDData = std::vector<std::uint8_t>;
PD_API PDRTFDData MakeRTFDData(std::string_view text, const PDColor& color);
// False (and the outputs untouched) for data that MakeRTFDData did not make.
PD_API bool ReadRTFDData(const PDRTFDData& data, std::string& text, PDColor& color);

// The text of a text object: the string, its one style, and its bounds in drawing units.
class PD_API PDText {
 public:
  // Sets the text box. With autoSize, RecalcBounds shrinks or grows the box to the text from
  // its top-left corner; without, the box keeps its width and only its height follows.
  void SetBounds(const PDTRect<double>& bounds, bool autoSize);
  const PDTRect<double>& Bounds() const { return bounds_; }
  bool AutoSize() const { return autoSize_; }

  void SetIsCaption(bool caption) { caption_ = caption; }
  bool IsCaption() const { return caption_; }
  void SetTrueFlip(bool trueFlip) { trueFlip_ = trueFlip; }
  bool TrueFlip() const { return trueFlip_; }

  // Takes the text from rich-text data, and its colour too when applyColor is set. Data that
  // MakeRTFDData did not make is refused: false, nothing changes.
  bool SetRTFDData(const PDRTFDData& data, bool applyColor);

  void SetText(std::string text) { text_ = std::move(text); }
  const std::string& Text() const { return text_; }

  // Applies a style. The run argument names the run of the text to style, -1 for all of it;
  // the stand-in's text is one run, so every run argument styles the whole text.
  void SetTextStyle(const PDTextStyleRecord& style, int run);
  const PDTextStyleRecord& TextStyle() const { return style_; }

  // The rectangle the text takes with the current style, measured now, placed in the box by
  // the alignment (at the box's top-left with autoSize).
  PDTRect<double> TextRect() const;
  // Brings the box to the text (see SetBounds).
  void RecalcBounds();

  void Offset(double dh, double dv) { bounds_.Offset(dh, dv); }

  // Width and height of `text` in `style` by the fixed metrics.
  static double MeasureWidth(std::string_view text, const PDTextStyleRecord& style);
  static double MeasureHeight(std::string_view text, const PDTextStyleRecord& style);

  bool operator==(const PDText&) const = default;

 private:
  std::string text_;
  PDTextStyleRecord style_;
  PDTRect<double> bounds_;
  bool autoSize_ = true;
  bool caption_ = false;
  bool trueFlip_ = true;
};
