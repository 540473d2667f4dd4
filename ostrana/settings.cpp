// Ostrana's settings accessors and block load and store, generated from the settings table over
// the shared defaults domain.
#include "ostrana/settings.h"

#include <string>
#include <string_view>

#include "foundation/integer_conversion.h"
#include "foundation/preferences.h"
#include "foundation/suite_identity.h"

namespace {

// Opened on first use, so that a static initialiser elsewhere in the plug-in that reads a setting
// before this file's initialisers have run still finds the store. Never released.
kit::UserDefaults& preferences() {
  static kit::UserDefaults* const store = new kit::UserDefaults(suite::kSharedDefaultsDomain);
  return *store;
}

// Integer settings are read as the store's double, truncated toward zero (saturating; NaN is 0).
int read(std::string_view key, int fallback) {
  return TruncateToInt32(GetIntegerPrefDefault(preferences(), key, fallback));
}
double read(std::string_view key, double fallback) {
  return GetDoublePrefDefault(preferences(), key, fallback);
}
void write(std::string_view key, int value) {
  SetIntegerPref(preferences(), key, value);
}
void write(std::string_view key, double value) {
  SetDoublePref(preferences(), key, value);
}

std::string presetKey(short slot) {
  return std::string(kEquidistanceDistanceKey) + "-" + std::to_string(slot);
}

}  // namespace

kit::UserDefaults& myPreferences = preferences();

#define OSTRANA_DEFINE_SETTING(kind, Field, key, fallback) \
  kind Get##Field() {                                      \
    return read(key, static_cast<kind>(fallback));         \
  }                                                        \
  void Set##Field(kind value) {                            \
    write(key, value);                                     \
  }
OSTRANA_DOOR_SETTINGS(OSTRANA_DEFINE_SETTING)
OSTRANA_WINDOW_SETTINGS(OSTRANA_DEFINE_SETTING)
#undef OSTRANA_DEFINE_SETTING

#define OSTRANA_LOAD_FIELD(kind, Field, key, fallback) Field = Get##Field();
#define OSTRANA_STORE_FIELD(kind, Field, key, fallback) Set##Field(Field);

void CPortaDefaults::GetDefaultsFromPlist() {
  OSTRANA_DOOR_SETTINGS(OSTRANA_LOAD_FIELD)
}
void CPortaDefaults::SetDefaultsToPlist() const {
  OSTRANA_DOOR_SETTINGS(OSTRANA_STORE_FIELD)
}
void CFinestraDefaults::GetDefaultsFromPlist() {
  OSTRANA_WINDOW_SETTINGS(OSTRANA_LOAD_FIELD)
}
void CFinestraDefaults::SetDefaultsToPlist() const {
  OSTRANA_WINDOW_SETTINGS(OSTRANA_STORE_FIELD)
}

double GetDistanza(short slot) {
  return read(presetKey(slot), (slot + 1) * kEquidistancePresetStep);
}
void SetDistanza(short slot, double value) {
  write(presetKey(slot), value);
}
short GetCurDistIndex() {
  return TruncateToInt16Bits(GetIntegerPrefDefault(preferences(), kEquidistanceCurDistIndexKey, 0));
}
void SetCurDistIndex(short slot) {
  write(kEquidistanceCurDistIndexKey, int{slot});
}

#define OSTRANA_DEFINE_SWITCH(Name, key)                     \
  bool Get##Name() {                                         \
    return GetBooleanPrefDefault(preferences(), key, false); \
  }                                                          \
  void Set##Name(bool value) {                               \
    SetBooleanPref(preferences(), key, value);               \
  }
OSTRANA_DEFINE_SWITCH(Interattiva, kEquidistanceInteractiveKey)
OSTRANA_DEFINE_SWITCH(Smussa, kEquidistanceSmoothKey)
OSTRANA_DEFINE_SWITCH(DeleteIntersezioni, kEquidistanceDeleteIntersectionsKey)
OSTRANA_DEFINE_SWITCH(ConvertiInPoligoni, kEquidistanceConvertToPolyKey)
