// Starting attributes of the tools, their data form and the current tool's attributes.
#include "foundation/tool_attributes.h"

#include <string>

#include "foundation/bundle_access.h"
#include "host/kit/bundle.h"
#include "host/kit/property_list.h"
#include "host/sdk/host_defaults.h"
#include "host/sdk/palette.h"

namespace {

// The data under the tool's entry of the resource, or nothing.
std::vector<std::uint8_t> resourceEntry(const std::string& path, const PDToolID& tool) {
  // A missing or unreadable file gives no value, so the caller gets empty data.
  const std::optional<kit::Value> plist = kit::readPropertyListFile(path);
  if (!plist) {
    return {};
  }
  // Entries are keyed by the tool's UUID string. A missing entry, or one that is not data, also
  // yields an empty vector, which ToolAttributesFromData turns into natural attributes.
  const kit::Value* entry = plist->find(tool.UUIDString());
  const kit::Value::Data* data = entry != nullptr ? entry->data() : nullptr;
  return data != nullptr ? *data : std::vector<std::uint8_t>();
}

void fillFrom(const PDToolPaletteItemRef& item, PDToolAttr& attributes, PDTextStyleRecord& style) {
  // A null item gives default-constructed attributes. The style is always taken from the
  // attributes, so the two outputs agree.
  attributes = item != nullptr ? item->ToolAttributes() : PDToolAttr();
  style = attributes.GetTextStyle();
}

}  // namespace

PDToolAttr GetMyToolAttributes(const PDToolID& tool) {
  PDToolAttr attributes;
  // Saved settings are asked for before the bundle is looked at. With no bundle, the attributes
  // are returned as GetToolSettings left them, whether or not it found any.
  const bool saved = PDUserDefaults::GetToolSettings(tool, attributes);
  kit::Bundle* bundle = XTNLBundle();
  if (bundle == nullptr) {
    return attributes;
  }
  // The path is built even when settings were saved, but the resource is only read when they were
  // not.
  const std::string path = bundle->resourcePath() + "/" + std::string(kDefaultAttributesFile);
  if (!saved) {
    attributes = ToolAttributesFromData(resourceEntry(path, tool));
  }
  return attributes;
}

PDToolAttr ToolAttributesFromData(const std::vector<std::uint8_t>& data) {
  // Reading and writing both use kWithHeader, so data written by DataFromToolAttributes reads back
  // here.
  PDSimpleStream stream(data, PDSimpleStream::kWithHeader);
  PDToolAttr attributes;
  attributes.Get(stream);
  return attributes;
}

std::vector<std::uint8_t> DataFromToolAttributes(const PDToolAttr& attributes) {
  PDSimpleStream stream(PDSimpleStream::kWithHeader);
  attributes.Put(stream);
  return stream.StreamData();
}

void GetToolAttr(PDToolAttr& attributes, PDTextStyleRecord& style) {
  fillFrom(PDToolPalette::CurrentTool(), attributes, style);
}

void GetToolAttr(std::string_view uuid, PDToolAttr& attributes, PDTextStyleRecord& style) {
  fillFrom(PDToolPalette::GetToolByToolID(PDToolID(uuid)), attributes, style);
}

// Both constructors use the header form, so a collection stream matches tool-attribute data.
PDCollectionStream::PDCollectionStream() : PDSimpleStream(PDSimpleStream::kWithHeader) {}

PDCollectionStream::PDCollectionStream(std::vector<std::uint8_t> data)
    : PDSimpleStream(std::move(data), PDSimpleStream::kWithHeader) {}

PDCollectionStream::~PDCollectionStream() = default;
