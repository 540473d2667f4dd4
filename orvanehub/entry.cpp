// Orvane Hub's entry functions: identity, the menu at initialisation, the update checks at launch.
#include "orvanehub/entry.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/bundle_access.h"
#include "foundation/entry_guard.h"
#include "foundation/suite_identity.h"
#include "host/kit/bundle.h"
#include "host/kit/log.h"
#include "host/sdk/external.h"
#include "orvanehub/menu/hub_menu.h"
#include "orvanehub/update/text_trim.h"
#include "orvanehub/update/update_check.h"

namespace {

// The platform scanner's reading of a whole integer: white space skipped before and after, an
// optional sign, digits; a value beyond the range saturates as the scanner's does.
std::optional<std::int64_t> ScanWholeInteger(std::string_view text) {
  // Leading white space is skipped. For example, " 12 " reads as 12, while "1x", "+" and "" give
  // nullopt.
  text = TrimLeadingSpaces(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max();
  std::int64_t value = 0;
  std::size_t digits = 0;
  for (; digits < text.size() && text[digits] >= '0' && text[digits] <= '9'; ++digits) {
    const int digit = text[digits] - '0';
    // Saturates instead of overflowing: once value × 10 + digit would pass kLimit, the value stays
    // kLimit. Comparing against (kLimit - digit) / 10 keeps the test itself in range. For example,
    // a 30-digit number reads as the int64 maximum.
    value = value > (kLimit - digit) / 10 ? kLimit : value * 10 + digit;
  }
  // Only white space may follow the digits, and at least one digit is required.
  if (digits == 0 || !TrimLeadingSpaces(text.substr(digits)).empty()) {
    return std::nullopt;
  }
  // Negating the saturated kLimit stays in range, giving -kLimit rather than the int64 minimum.
  return negative ? -value : value;
}

// The major number of the bundle's "CFBundleShortVersionString", when there is a usable one.
std::optional<std::int64_t> MajorVersion(const kit::Bundle* bundle, std::string& versionText) {
  // A null bundle is treated like a missing key.
  const std::optional<kit::Value> value =
      bundle != nullptr ? bundle->infoValue("CFBundleShortVersionString") : std::nullopt;
  const std::string* text = value ? value->string() : nullptr;
  if (text == nullptr || text->empty()) {
    return std::nullopt;  // missing, empty, or not a text at all
  }
  // Keeps the text up to the first dot, or the whole text when there is none. "12.3.1" gives "12",
  // "7" gives "7", and ".5" gives "", which is refused.
  const std::string_view firstPart = std::string_view(*text).substr(0, text->find('.'));
  const std::optional<std::int64_t> major =
      firstPart.empty() ? std::nullopt : ScanWholeInteger(firstPart);
  // Only 1 to 2147483647 is accepted, so "0.9", "-3.1" and a saturated huge number are all
  // refused.
  if (!major || *major < 1 || *major > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  // versionText is written only on success; on failure the caller's string is left as it was.
  versionText = *text;
  return major;
}

}  // namespace

PD_EXPORT long XTNLVersion() noexcept {
  return suite::GuardedEntry("XTNLVersion", 0L, [&] {
    kit::log("Zentak OrvaneHub XTNLVersion");
    return kXTNLVersion;
  });
}

PD_EXPORT const char* XTNLIdentifier() noexcept {
  return suite::GuardedEntry("XTNLIdentifier", static_cast<const char*>(nullptr), [&] {
    kit::log("Zentak OrvaneHub XTNLIdentifier");
    return suite::PluginIdentifierText(suite::kHubGroup);
  });
}

PD_EXPORT const char* XTNLVendorID() noexcept {
  return suite::GuardedEntry("XTNLVendorID", static_cast<const char*>(nullptr), [&] {
    kit::log("Zentak OrvaneHub XTNLVendorID");
    return suite::VendorIDText();
  });
}

PD_EXPORT const char* XTNLVendorName() noexcept {
  return suite::GuardedEntry("XTNLVendorName", static_cast<const char*>(nullptr),
                             [&] { return suite::VendorNameText(); });
}

PD_EXPORT const char* XTNLName() noexcept {
  return suite::GuardedEntry("XTNLName", static_cast<const char*>(nullptr), [&] {
    kit::log("Ritorno il nome dell'external");
    return "Zentak OrvaneHub";
  });
}

PD_EXPORT long XTNLInitializeParam(PDExternal* external) noexcept {
  return suite::GuardedEntry("XTNLInitializeParam", -1L, [&] {
    // gExternal is set before XTNLBundle() is called; the bundle it returns is not kept here.
    gExternal = external;
    XTNLBundle();
    // HubMenuShown requires CheckUpdatesMH to still be among the host's menu items. A repeat call
    // while the menu is present builds nothing; one after the menu was emptied rebuilds it.
    if (!HubMenuShown()) {
      BuildHubMenu();
    }
    return 0;
  });
}

PD_EXPORT long XTNLDidFinishLaunchingNotification() noexcept {
  return suite::GuardedEntry("XTNLDidFinishLaunchingNotification", -1L, [&] {
    std::string versionText;
    const std::optional<std::int64_t> major = MajorVersion(XTNLBundle(), versionText);
    if (!major) {
      // A missing or unusable version still returns 0; only the automatic checks are left
      // unstarted.
      kit::log("Impossibile determinare la versione di Orvane");
      return 0;
    }
    const std::string number = std::to_string(*major);
    kit::log("Orvane: versione " + versionText + ", major " + number);
    kit::log("Orvane: versione principale = " + number);
    OVAvviaControlloAggiornamentiAutomatico();
    return 0;
  });
}
