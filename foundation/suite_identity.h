// The suite-wide settings every plug-in shares: vendor identity, domains and the identifier rule.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace suite {

// The first three groups of every identifier of the suite (plug-ins, tools, palettes, menus).
inline constexpr std::string_view kVendorPrefix = "6F2C1A90-4B7E-4D3A";
inline constexpr std::string_view kVendorName = "Zentak";
inline constexpr std::string_view kReverseDomain = "com.zentak";
// The user-defaults domain in which Brevand and Ostrana keep their settings.
inline constexpr std::string_view kSharedDefaultsDomain = "com.zentak.Orvane";

// Group codes: the fourth group of an identifier.
inline constexpr std::string_view kBrevandGroup = "a001";
inline constexpr std::string_view kOstranaGroup = "a002";
inline constexpr std::string_view kHubGroup = "a111";
inline constexpr std::string_view kVendorGroup = "aaaa";

// Item numbers: the fifth group, always written with twelve digits.
inline constexpr std::uint64_t kPluginItem = 0;
inline constexpr std::uint64_t kPaletteItem = 100000000000;

// The identifier "<vendor prefix>-<group>-<item as twelve digits>"; an item above twelve digits
// keeps only its last twelve, so the result always has the canonical 8-4-4-4-12 shape.
std::string SuiteIdentifier(std::string_view group, std::uint64_t item);

}  // namespace suite

namespace suite {

// The texts the identity entry functions hand the host, each built on its first use in a
// function-local static and kept (in the plug-in's own copy) until the process ends. `group` is
// the calling plug-in's one group code.
const char* PluginIdentifierText(std::string_view group);
const char* VendorIDText();
const char* VendorNameText();

}  // namespace suite
