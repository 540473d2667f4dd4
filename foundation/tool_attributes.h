// The drawing attributes a tool starts with, their data form, and the current tool's attributes.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "host/sdk/stream.h"
#include "host/sdk/tool_attr.h"
#include "host/sdk/uuid.h"

// The resource of each plug-in bundle that holds its tools' default attributes: a dictionary from
// the tool's canonical UUID string to the attributes' data.
inline constexpr std::string_view kDefaultAttributesFile = "default attributes.plist";

// The attributes a tool starts with: the host's saved settings for it, else the entry under its
// canonical UUID string in the bundle's default attributes resource, else (no bundle, no file, a
// damaged file, no entry, damaged data) the host's natural attributes. The resource is read anew
// on every call. Called by the entry functions once per tool, after gExternal is set.
PDToolAttr GetMyToolAttributes(const PDToolID& tool);

// Attributes read from their data form; data that does not hold them gives natural attributes.
PDToolAttr ToolAttributesFromData(const std::vector<std::uint8_t>& data);
// The data form of the attributes (the form of the resource's entries).
std::vector<std::uint8_t> DataFromToolAttributes(const PDToolAttr& attributes);

// Fills both with the host's current tool's attributes and their text style; with no current
// tool, with the natural attributes.
void GetToolAttr(PDToolAttr& attributes, PDTextStyleRecord& style);
// The same for the tool with identifier `uuid` in any open palette; natural attributes when no
// palette holds it.
void GetToolAttr(std::string_view uuid, PDToolAttr& attributes, PDTextStyleRecord& style);

// A stream in the tool-attribute form (with the stream header), empty or over data.
class PDCollectionStream : public PDSimpleStream {
 public:
  PDCollectionStream();
  explicit PDCollectionStream(std::vector<std::uint8_t> data);
  ~PDCollectionStream() override;

  PDCollectionStream(const PDCollectionStream&) = default;
  PDCollectionStream& operator=(const PDCollectionStream&) = default;
};
