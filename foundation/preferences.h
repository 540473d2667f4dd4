// Typed reading and writing of settings in a user-defaults store, a default stored at first read.
//
// A getter asks the store for the key; when the key is entirely absent it writes the caller's
// default with the typed setter; then it reads the key back with the typed reader and returns
// that reading. A stored value of another type is never replaced: the reader converts it as the
// platform does (a string of digits reads as a number). Where no conversion gives the type (a
// point, rectangle, colour, font or dictionary setting holding something else), the getter
// returns the caller's default and leaves the stored value alone. A real that reads as NaN or
// infinite is taken as absent: its default is stored in its place, with one log line. Setters
// make one store call.
//
// Stored forms: booleans, integers and doubles with the store's typed setters; strings and
// dictionaries as they are; points and rectangles as the host's dictionaries ("v", "h" and
// "top", "left", "bottom", "right"); colours as a dictionary of reals 0 to 1 under "Red",
// "Green", "Blue" and "Alpha"; fonts as a dictionary with the string "FontName" and the real
// "PointSize".
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/kit/user_defaults.h"
#include "host/kit/value.h"
#include "host/sdk/color.h"
#include "host/sdk/geometry.h"

// A font setting: the font's name and its size in points.
struct PreferenceFont {
  std::string fontName;
  double pointSize = 12.0;
  bool operator==(const PreferenceFont&) const = default;
};

bool GetBooleanPrefDefault(kit::UserDefaults& store, std::string_view key, bool value);
// The store's integer reading, as a double.
double GetIntegerPrefDefault(kit::UserDefaults& store, std::string_view key, std::int32_t value);
double GetDoublePrefDefault(kit::UserDefaults& store, std::string_view key, double value);
// A stored number reads as its text.
std::string GetStringPrefDefault(kit::UserDefaults& store, std::string_view key,
                                 std::string_view value);
PDTPoint<double> GetPointPrefDefault(kit::UserDefaults& store, std::string_view key,
                                     const PDTPoint<double>& value);
PDTRect<double> GetRectPrefDefault(kit::UserDefaults& store, std::string_view key,
                                   const PDTRect<double>& value);
PDColor GetColorPrefDefault(kit::UserDefaults& store, std::string_view key, const PDColor& value);
PreferenceFont GetFontPrefDefault(kit::UserDefaults& store, std::string_view key,
                                  const PreferenceFont& value);
kit::Value::Dictionary GetDictionaryPrefDefault(kit::UserDefaults& store, std::string_view key,
                                                const kit::Value::Dictionary& value);

void SetBooleanPref(kit::UserDefaults& store, std::string_view key, bool value);
void SetIntegerPref(kit::UserDefaults& store, std::string_view key, std::int32_t value);

// A double must reach the integer accessors through TruncateToInt32 (integer_conversion.h): its
// plain conversion is undefined for NaN and for values beyond 32 bits, so it does not compile.
template <std::floating_point F>
void SetIntegerPref(kit::UserDefaults& store, std::string_view key, F value) = delete;
template <std::floating_point F>
double GetIntegerPrefDefault(kit::UserDefaults& store, std::string_view key, F value) = delete;
void SetDoublePref(kit::UserDefaults& store, std::string_view key, double value);
void SetStringPref(kit::UserDefaults& store, std::string_view key, std::string_view value);
void SetPointPref(kit::UserDefaults& store, std::string_view key, const PDTPoint<double>& value);
void SetRectPref(kit::UserDefaults& store, std::string_view key, const PDTRect<double>& value);
void SetColorPref(kit::UserDefaults& store, std::string_view key, const PDColor& value);
void SetFontPref(kit::UserDefaults& store, std::string_view key, const PreferenceFont& value);
void SetDictionaryPref(kit::UserDefaults& store, std::string_view key,
                       const kit::Value::Dictionary& value);

// The stored forms of colours and fonts, and their readings (nullopt for anything else).
kit::Value ColorToPreference(const PDColor& color);
std::optional<PDColor> ColorFromPreference(const kit::Value& value);
kit::Value FontToPreference(const PreferenceFont& font);
std::optional<PreferenceFont> FontFromPreference(const kit::Value& value);
