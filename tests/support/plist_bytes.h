// Property lists written byte by byte, for damage that no writer produces: deep nesting, shared
// and looping references.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pdtest {

// A binary property list whose objects are all arrays: object i holds references to the objects
// `arrays[i]` lists. Object 0 is the top.
inline std::string binaryArrays(const std::vector<std::vector<std::uint32_t>>& arrays) {
  const auto put = [](std::string& s, std::uint64_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) {
      s.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
  };
  std::string bytes = "bplist00";
  std::vector<std::uint64_t> offsets;
  for (const std::vector<std::uint32_t>& refs : arrays) {
    offsets.push_back(bytes.size());
    if (refs.size() < 15) {
      bytes.push_back(static_cast<char>(0xA0 | refs.size()));
    } else {
      bytes.push_back(static_cast<char>(0xAF));
      bytes.push_back(static_cast<char>(0x12));
      put(bytes, refs.size(), 4);
    }
    for (std::uint32_t ref : refs) {
      put(bytes, ref, 4);
    }
  }
  const std::uint64_t table = bytes.size();
  for (std::uint64_t offset : offsets) {
    put(bytes, offset, 4);
  }
  bytes.append(6, '\0');
  bytes.push_back(4);  // offset size
  bytes.push_back(4);  // reference size
  put(bytes, arrays.size(), 8);
  put(bytes, 0, 8);
  put(bytes, table, 8);
  return bytes;
}

// `depth` arrays, each the only element of the one around it, in binary form.
inline std::string deepBinary(std::uint32_t depth) {
  std::vector<std::vector<std::uint32_t>> arrays(depth);
  for (std::uint32_t i = 0; i + 1 < depth; ++i) {
    arrays[i] = {i + 1};
  }
  return binaryArrays(arrays);
}

// The same in XML, with a string in the innermost array.
inline std::string deepXml(std::uint32_t depth) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">";
  for (std::uint32_t i = 0; i < depth; ++i) {
    xml += "<array>";
  }
  xml += "<string>deep</string>";
  for (std::uint32_t i = 0; i < depth; ++i) {
    xml += "</array>";
  }
  return xml + "</plist>\n";
}

}  // namespace pdtest
