// Typed settings over a user-defaults store, with the default stored at the first read.
#include "foundation/preferences.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "host/kit/log.h"
#include "host/kit/value_conversions.h"

namespace {

// The stored value of `key` through `read`, or nullopt when the key is absent: one lookup, nothing
// copied. Tools read these settings on every mouse move.
template <typename Read>
auto storedReading(const kit::UserDefaults& store, std::string_view key, Read read)
    -> std::optional<decltype(read(std::declval<const kit::Value&>()))> {
  std::optional<decltype(read(std::declval<const kit::Value&>()))> reading;
  store.readObjectForKey(key, [&](const kit::Value& object) { reading = read(object); });
  return reading;
}

// The object getters' shared steps: store the default's form when the key is absent, then read
// the stored object back through `read`; the default when it does not give the type. The form is
// made only when it is stored.
template <typename T, typename Form, typename Read>
T getObject(kit::UserDefaults& store, std::string_view key, const T& value, Form form, Read read) {
  std::optional<std::optional<T>> reading = storedReading(store, key, read);
  if (!reading) {
    store.setObject(form(), key);
    reading = storedReading(store, key, read);
  }
  if (!reading) {
    return value;
  }
  return reading->value_or(value);
}

// A colour component: a finite number, kept within 0 to 1.
std::optional<double> component(const kit::Value& value, std::string_view key) {
  const kit::Value* entry = value.find(key);
  const std::optional<double> n = entry != nullptr ? entry->number() : std::nullopt;
  if (!n || !std::isfinite(*n)) {
    return std::nullopt;
  }
  return std::fmin(1.0, std::fmax(0.0, *n));
}

}  // namespace

kit::Value ColorToPreference(const PDColor& color) {
  return kit::Value(kit::Value::Dictionary{{"Red", color.Red()},
                                           {"Green", color.Green()},
                                           {"Blue", color.Blue()},
                                           {"Alpha", color.Alpha()}});
}

std::optional<PDColor> ColorFromPreference(const kit::Value& value) {
  const auto red = component(value, "Red");
  const auto green = component(value, "Green");
  const auto blue = component(value, "Blue");
  const auto alpha = component(value, "Alpha");
  if (!red || !green || !blue || !alpha) {
    return std::nullopt;
  }
  return PDColor(*red, *green, *blue, *alpha);
}

kit::Value FontToPreference(const PreferenceFont& font) {
  return kit::Value(
      kit::Value::Dictionary{{"FontName", font.fontName}, {"PointSize", font.pointSize}});
}

std::optional<PreferenceFont> FontFromPreference(const kit::Value& value) {
  const kit::Value* name = value.find("FontName");
  const kit::Value* size = value.find("PointSize");
  if (name == nullptr || name->string() == nullptr || size == nullptr || !size->number()) {
    return std::nullopt;
  }
  return PreferenceFont{*name->string(), *size->number()};
}

// The typed getters read a present key with the store's own conversion in one lookup; only an
// absent key takes the second trip: the default stored, then read back by the typed reader.
bool GetBooleanPrefDefault(kit::UserDefaults& store, std::string_view key, bool value) {
  if (const std::optional<bool> stored = storedReading(store, key, kit::boolValue)) {
    return *stored;
  }
  store.setBool(value, key);
  return store.boolForKey(key);
}

double GetIntegerPrefDefault(kit::UserDefaults& store, std::string_view key, std::int32_t value) {
  if (const std::optional<std::int64_t> stored = storedReading(store, key, kit::integerValue)) {
    return static_cast<double>(*stored);
  }
  store.setInteger(value, key);
  return static_cast<double>(store.integerForKey(key));
}

double GetDoublePrefDefault(kit::UserDefaults& store, std::string_view key, double value) {
  if (const std::optional<double> stored = storedReading(store, key, kit::doubleValue)) {
    if (std::isfinite(*stored)) {
      return *stored;
    }
    // A damaged settings file: no size or angle can come of it, so the key is taken as absent
    // and its default stored in its place, which also keeps this line to one.
    char line[160];
    std::snprintf(line, sizeof line,
                  "Setting %.*s held %g, not a finite number: it now holds its default %g",
                  static_cast<int>(key.size()), key.data(), *stored, value);
    kit::log(line);
  }
  store.setDouble(value, key);
  return store.doubleForKey(key);
}

std::string GetStringPrefDefault(kit::UserDefaults& store, std::string_view key,
                                 std::string_view value) {
  std::optional<std::optional<std::string>> stored = storedReading(store, key, kit::stringValue);
  if (!stored) {
    store.setObject(kit::Value(value), key);
    stored.emplace(store.stringForKey(key));
  }
  return stored->value_or(std::string(value));
}

PDTPoint<double> GetPointPrefDefault(kit::UserDefaults& store, std::string_view key,
                                     const PDTPoint<double>& value) {
  return getObject(
      store, key, value, [&] { return kit::Value(value); },
      [](const kit::Value& object) { return PDTPoint<double>::FromDictionary(object); });
}

PDTRect<double> GetRectPrefDefault(kit::UserDefaults& store, std::string_view key,
                                   const PDTRect<double>& value) {
  return getObject(
      store, key, value, [&] { return kit::Value(value); },
      [](const kit::Value& object) { return PDTRect<double>::FromDictionary(object); });
}

PDColor GetColorPrefDefault(kit::UserDefaults& store, std::string_view key, const PDColor& value) {
  return getObject(
      store, key, value, [&] { return ColorToPreference(value); }, ColorFromPreference);
}

PreferenceFont GetFontPrefDefault(kit::UserDefaults& store, std::string_view key,
                                  const PreferenceFont& value) {
  return getObject(
      store, key, value, [&] { return FontToPreference(value); }, FontFromPreference);
}

kit::Value::Dictionary GetDictionaryPrefDefault(kit::UserDefaults& store, std::string_view key,
                                                const kit::Value::Dictionary& value) {
  return getObject(
      store, key, value, [&] { return kit::Value(value); },
      [](const kit::Value& object) -> std::optional<kit::Value::Dictionary> {
        const kit::Value::Dictionary* dictionary = object.dictionary();
        if (dictionary == nullptr) {
          return std::nullopt;
        }
        return *dictionary;
      });
}

void SetBooleanPref(kit::UserDefaults& store, std::string_view key, bool value) {
  store.setBool(value, key);
}

void SetIntegerPref(kit::UserDefaults& store, std::string_view key, std::int32_t value) {
  store.setInteger(value, key);
}

void SetDoublePref(kit::UserDefaults& store, std::string_view key, double value) {
  store.setDouble(value, key);
}

void SetStringPref(kit::UserDefaults& store, std::string_view key, std::string_view value) {
  store.setObject(kit::Value(value), key);
}

void SetPointPref(kit::UserDefaults& store, std::string_view key, const PDTPoint<double>& value) {
  store.setObject(kit::Value(value), key);
}

void SetRectPref(kit::UserDefaults& store, std::string_view key, const PDTRect<double>& value) {
  store.setObject(kit::Value(value), key);
}

void SetColorPref(kit::UserDefaults& store, std::string_view key, const PDColor& value) {
  store.setObject(ColorToPreference(value), key);
}

void SetFontPref(kit::UserDefaults& store, std::string_view key, const PreferenceFont& value) {
  store.setObject(FontToPreference(value), key);
}

void SetDictionaryPref(kit::UserDefaults& store, std::string_view key,
                       const kit::Value::Dictionary& value) {
  store.setObject(kit::Value(value), key);
}
