// A tool's drawing attributes (the attribute record of the objects it draws and its text style),
// their stream form, and the host's application of the current tool's attributes to an object.
#pragma once

#include "host/kit/export.h"
#include "host/sdk/attributes.h"
#include "host/sdk/stream.h"
#include "host/sdk/text.h"

class PDObject;

class PD_API PDToolAttr {
 public:
  // The host's natural attributes: a black pen of width 1, no fill, black Helvetica 12 text.
  PDToolAttr();

  const PDAttributeRec& Attributes() const { return attributes_; }
  void SetAttributes(const PDAttributeRec& attributes) { attributes_ = attributes; }
  PDTextStyleRecord GetTextStyle() const { return textStyle_; }
  void SetTextStyle(const PDTextStyleRecord& style) { textStyle_ = style; }

  // Writes the attributes in the host's versioned binary form: a magic number and a version
  // first, then every field.
  void Put(PDSimpleStream& stream) const;
  // Reads what Put wrote. On empty, short or damaged data, or a version this host does not know,
  // the attributes become the natural ones and the result is false; nothing is half read.
  bool Get(PDSimpleStream& stream);

  bool operator==(const PDToolAttr&) const = default;

 private:
  PDAttributeRec attributes_;
  PDTextStyleRecord textStyle_;
};

// Gives the object the attribute record (pen, fill, line style, shadow) of the host's current
// tool: the current palette item's attributes, or the natural attributes when no tool is current.
PD_API void ApplyToolAttributesToObject(PDObject& object);
