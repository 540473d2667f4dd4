// Reading version texts: trim, match the version pattern over the whole text, take its numbers.
#include "orvanehub/update/version.h"

#include <charconv>
#include <regex>

#include "host/kit/value.h"
#include "orvanehub/update/text_trim.h"

namespace {

// Nine digits at most, so every number fits a 32-bit integer.
const std::regex& VersionPattern() {
  static const std::regex pattern(
      R"(^([0-9]{1,9})\.([0-9]{1,9})\.([0-9]{1,9})(?:b([0-9]{1,9}))?$)");
  return pattern;
}

std::int32_t Number(const std::csub_match& digits) {
  std::int32_t number = 0;
  std::from_chars(digits.first, digits.second, number);
  return number;
}

}  // namespace

std::string RipulisciVersione(std::string_view text) {
  return std::string(TrimSpaces(text));
}

bool LeggiVersione(const kit::Value& value, OVVersion& version) {
  const std::string* text = value.string();
  return text != nullptr && LeggiVersione(std::string_view(*text), version);
}

bool LeggiVersione(std::string_view text, OVVersion& version) {
  const std::string trimmed = RipulisciVersione(text);
  std::cmatch match;
  if (!std::regex_search(trimmed.data(), trimmed.data() + trimmed.size(), match,
                         VersionPattern())) {
    return false;
  }
  OVVersion read;
  read.major = Number(match[1]);
  read.minor = Number(match[2]);
  read.patch = Number(match[3]);
  read.release = !match[4].matched;
  read.beta = match[4].matched ? Number(match[4]) : 0;
  version = read;
  return true;
}
