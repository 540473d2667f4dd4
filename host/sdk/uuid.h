// The host's identifiers of plug-ins, tools, palettes and menu commands: 128-bit UUIDs that print
// in one canonical form, upper-case hex grouped 8-4-4-4-12.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "host/kit/export.h"

class PD_API PDUUID {
 public:
  // The null UUID: it equals only another null UUID and prints as the empty string.
  PDUUID() = default;
  // Parses hex digits of either case grouped 8-4-4-4-12 with hyphens and nothing around them.
  // Anything else gives the null UUID, so an invalid string never matches a valid identifier.
  explicit PDUUID(std::string_view text);
  explicit PDUUID(const char* text) : PDUUID(text ? std::string_view(text) : std::string_view()) {}
  explicit PDUUID(const std::string& text) : PDUUID(std::string_view(text)) {}

  bool IsNull() const { return !valid_; }
  bool Valid() const { return valid_; }
  // The canonical form ("6F2C1A90-4B7E-4D3A-A001-000000000001"); "" for the null UUID.
  std::string UUIDString() const;
  const std::array<std::uint8_t, 16>& Bytes() const { return bytes_; }

  friend bool operator==(const PDUUID&, const PDUUID&) = default;
  friend auto operator<=>(const PDUUID&, const PDUUID&) = default;

 private:
  bool valid_ = false;
  std::array<std::uint8_t, 16> bytes_{};
};

// A tool's identifier is a UUID like any other.
using PDToolID = PDUUID;

template <>
struct std::hash<PDUUID> {
  std::size_t operator()(const PDUUID& id) const noexcept;
};
