// Typed settings over a user-defaults store, with the default stored at the first read.
#include "foundation/preferences.h"

#include <cmath>
#include <optional>

namespace {

bool absent(const kit::UserDefaults& store, std::string_view key) {
  return !store.objectForKey(key).has_value();
}

// The object getters' shared steps: store the default's form when the key is absent, then read
// the stored object back through `read`; the default when it does not give the type. The form is
// made only when it is stored: tools read these settings on every mouse move.
template <typename T, typename Form, typename Read>
T getObject(kit::UserDefaults& store, std::string_view key, const T& value, Form form, Read read) {
  std::optional<kit::Value> object = store.objectForKey(key);
  if (!object) {
    store.setObject(form(), key);
    object = store.objectForKey(key);
  }
  if (!object) {
    return value;
  }
  return read(*object).value_or(value);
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

bool GetBooleanPrefDefault(kit::UserDefaults& store, std::string_view key, bool value) {
  if (absent(store, key)) {
    store.setBool(value, key);
  }
  return store.boolForKey(key);
}

double GetIntegerPrefDefault(kit::UserDefaults& store, std::string_view key, std::int32_t value) {
  if (absent(store, key)) {
    store.setInteger(value, key);
  }
  return static_cast<double>(store.integerForKey(key));
}

double GetDoublePrefDefault(kit::UserDefaults& store, std::string_view key, double value) {
  if (absent(store, key)) {
    store.setDouble(value, key);
  }
  return store.doubleForKey(key);
}

std::string GetStringPrefDefault(kit::UserDefaults& store, std::string_view key,
                                 std::string_view value) {
  if (absent(store, key)) {
    store.setObject(kit::Value(value), key);
  }
  return store.stringForKey(key).value_or(std::string(value));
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
