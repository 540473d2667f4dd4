// Version numbers of the update check: their five fields and their order, and reading one from
// a version text such as "1.2.3" or "1.2.3b4".
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace kit {
class Value;
}

// Ordered field by field in declaration order, false before true: so a release comes after all of
// its betas, betas in their numeric order, and 1.2.10 after 1.2.9.
struct OVVersion {
  std::int32_t major = 0;
  std::int32_t minor = 0;
  std::int32_t patch = 0;
  bool release = true;    // false for a beta
  std::int32_t beta = 0;  // 0 for a release

  friend auto operator<=>(const OVVersion&, const OVVersion&) = default;
};

// `text` without the platform's white space and line breaks at both ends (UTF-8 aware).
std::string RipulisciVersione(std::string_view text);

// Reads a version from `value`, which must be a text whose trimmed form is wholly three numbers
// of one to nine digits joined by dots, optionally followed by "b" and a beta number of one to
// nine digits. True on success; on failure `version` is left untouched.
bool LeggiVersione(const kit::Value& value, OVVersion& version);
// The same for a text already known to be one.
bool LeggiVersione(std::string_view text, OVVersion& version);
