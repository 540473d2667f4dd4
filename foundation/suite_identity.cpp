// The identifier rule shared by every plug-in of the suite.
#include "foundation/suite_identity.h"

#include <cstdio>

namespace suite {

// The item is reduced modulo 10^12 and zero-padded in a 16-byte buffer, which holds twelve digits
// and the terminator. For example, item 1234567890123 gives "234567890123" and item 0 gives
// "000000000000".
std::string SuiteIdentifier(std::string_view group, std::uint64_t item) {
  constexpr std::uint64_t kTwelveDigits = 1000000000000ULL;
  char digits[16];
  std::snprintf(digits, sizeof digits, "%012llu",
                static_cast<unsigned long long>(item % kTwelveDigits));
  std::string id(kVendorPrefix);
  id += '-';
  id += group;
  id += '-';
  id += digits;
  return id;
}

}  // namespace suite

namespace suite {

const char* PluginIdentifierText(std::string_view group) {
  // The static is initialized only on the first call, so every later call returns the text built
  // from that first group, whatever group it passes.
  static const std::string identifier = SuiteIdentifier(group, kPluginItem);
  return identifier.c_str();
}

const char* VendorIDText() {
  // The vendor identifier pairs the vendor group with item 0, so its last group is twelve zeros.
  static const std::string vendorID = SuiteIdentifier(kVendorGroup, kPluginItem);
  return vendorID.c_str();
}

const char* VendorNameText() {
  static const std::string vendorName(kVendorName);
  return vendorName.c_str();
}

}  // namespace suite
