// Parsing and printing of the host's UUIDs.
#include "host/sdk/uuid.h"

namespace {

// 36 characters: 32 hex digits plus 4 hyphens. The constructor accepts no other length, and
// UUIDString reserves exactly this much.
constexpr std::size_t kTextLength = 36;

// These are the hyphen offsets of the 8-4-4-4-12 grouping: 8, then 8+1+4 = 13, 18 and 23.
bool isHyphenPosition(std::size_t i) {
  return i == 8 || i == 13 || i == 18 || i == 23;
}

// Returns the digit's value from 0 to 15, in either case. -1 marks any other character, which
// makes the constructor give up.
int hexValue(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

}  // namespace

PDUUID::PDUUID(std::string_view text) {
  if (text.size() != kTextLength) {
    return;
  }
  std::array<std::uint8_t, 16> bytes{};
  // Counts hex digits only, from 0 to 31. Digit n goes into byte n/2, in its high half when n is
  // even.
  std::size_t nibble = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (isHyphenPosition(i)) {
      if (text[i] != '-') {
        return;
      }
      continue;
    }
    const int value = hexValue(text[i]);
    if (value < 0) {
      return;
    }
    // For example, "6F…" puts 6 (digit 0) in as 0x60, then F (digit 1) ORs in 0x0F, giving 0x6F.
    bytes[nibble / 2] =
        static_cast<std::uint8_t>(bytes[nibble / 2] | (value << (nibble % 2 ? 0 : 4)));
    ++nibble;
  }
  // bytes_ and valid_ are written only here, after every character has passed. A failed parse
  // therefore leaves the all-zero null UUID.
  bytes_ = bytes;
  valid_ = true;
}

std::string PDUUID::UUIDString() const {
  if (!valid_) {
    return {};
  }
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(kTextLength);
  for (std::size_t i = 0; i < bytes_.size(); ++i) {
    // Hyphens go before bytes 4, 6, 8 and 10, that is after 8, 12, 16 and 20 hex digits, matching
    // the parse positions.
    if (i == 4 || i == 6 || i == 8 || i == 10) {
      text.push_back('-');
    }
    text.push_back(kDigits[bytes_[i] >> 4]);
    text.push_back(kDigits[bytes_[i] & 0x0F]);
  }
  return text;
}

std::size_t std::hash<PDUUID>::operator()(const PDUUID& id) const noexcept {
  // Every null UUID has zero bytes and compares equal to the others, so they all share hash 0.
  if (id.IsNull()) {
    return 0;
  }
  // FNV-1a over the 16 bytes: cheap, and every byte affects the result.
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (std::uint8_t b : id.Bytes()) {
    h = (h ^ b) * 0x100000001b3ULL;
  }
  return static_cast<std::size_t>(h);
}
