// Brevand's settings accessors, generated from the settings table over the shared defaults domain.
#include "brevand/settings.h"

#include <string_view>

#include "foundation/integer_conversion.h"
#include "foundation/preferences.h"
#include "foundation/suite_identity.h"

namespace {

// Opened on first use, so that a static initialiser elsewhere in the plug-in that reads a setting
// before this file's initialisers have run still finds the store. Never released: tools read it
// until the host quits.
kit::UserDefaults& preferences() {
  static kit::UserDefaults* const store = new kit::UserDefaults(suite::kSharedDefaultsDomain);
  return *store;
}

// The foundation's typed getters and setters, one pair per kind of the table.
struct Access {
  static double read(std::string_view key, double fallback) {
    return GetDoublePrefDefault(preferences(), key, fallback);
  }
  static void write(std::string_view key, double value) {
    SetDoublePref(preferences(), key, value);
  }

  static std::int32_t read(std::string_view key, std::int32_t fallback) {
    return TruncateToInt32(GetIntegerPrefDefault(preferences(), key, fallback));
  }
  static void write(std::string_view key, std::int32_t value) {
    SetIntegerPref(preferences(), key, value);
  }

  // Stored widened with its sign; read back as the low eight bits, so 255 reads as -1.
  static std::int8_t read(std::string_view key, std::int8_t fallback) {
    return TruncateToInt8Bits(GetIntegerPrefDefault(preferences(), key, fallback));
  }
  static void write(std::string_view key, std::int8_t value) {
    SetIntegerPref(preferences(), key, value);
  }

  static bool read(std::string_view key, bool fallback) {
    return GetBooleanPrefDefault(preferences(), key, fallback);
  }
  static void write(std::string_view key, bool value) { SetBooleanPref(preferences(), key, value); }

  static PDTPoint<double> read(std::string_view key, const PDTPoint<double>& fallback) {
    return GetPointPrefDefault(preferences(), key, fallback);
  }
  static void write(std::string_view key, const PDTPoint<double>& value) {
    SetPointPref(preferences(), key, value);
  }
};

}  // namespace

kit::UserDefaults& myPreferences = preferences();

// The default is converted to the kind's type first, so that each kind reaches its own overload
// (an int8 default of 4 must not be read as a 32-bit setting).
#define BREVAND_DEFINE_SETTING(kind, Name, key, fallback)                      \
  BrevandKind_##kind::Type Get##Name() {                                       \
    return Access::read(key, static_cast<BrevandKind_##kind::Type>(fallback)); \
  }                                                                            \
  void Set##Name(BrevandKind_##kind::Param value) {                            \
    Access::write(key, value);                                                 \
  }
#define BREVAND_DEFINE_TOOL_SETTING(kind, Field, Stem, toolWord, fallback) \
  BREVAND_DEFINE_SETTING(kind, Field##Stem, "ZTK-BV-" toolWord "-" #Field, fallback)

BREVAND_SETTINGS(BREVAND_DEFINE_SETTING, BREVAND_DEFINE_TOOL_SETTING)
