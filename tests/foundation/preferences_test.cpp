// Typed settings: the default stored at the first read, readings through the store's converters,
// and the stored forms of points, rectangles, colours and fonts.
#include "foundation/preferences.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "host/kit/log.h"
#include "tests/support/defaults_home.h"

namespace {

// The concept holds only when both the setter and the getter accept a V as the value, so the
// asserts below check at compile time which argument types the integer accessors take.
template <typename V>
concept SetsIntegerFrom = requires(kit::UserDefaults& store, V value) {
  SetIntegerPref(store, "key", value);
  GetIntegerPrefDefault(store, "key", value);
};

// Regression: doubles were narrowed to the 32-bit accessors implicitly, undefined for NaN and
// for values beyond the range; they must now go through TruncateToInt32.
static_assert(SetsIntegerFrom<std::int32_t>);
// A narrower integer type still widens into the accessors without a conversion call.
static_assert(SetsIntegerFrom<short>);
static_assert(!SetsIntegerFrom<double>);
static_assert(!SetsIntegerFrom<float>);

class PreferencesTest : public testing::Test {
 protected:
  // Members are built in declaration order, so home_ exists before store_ opens its domain.
  pdtest::DefaultsHome home_;
  kit::UserDefaults store_{"com.zentak.test.Preferences"};
};

// The first read finds no key, returns the default and writes it to the store; a later read with a
// different default gets the stored value, as the second call of each pair shows.
TEST_F(PreferencesTest, FirstReadStoresTheDefaultAndLaterReadsIgnoreIt) {
  EXPECT_TRUE(GetBooleanPrefDefault(store_, "Flag", true));
  EXPECT_EQ(store_.objectForKey("Flag"), kit::Value(true));
  EXPECT_TRUE(GetBooleanPrefDefault(store_, "Flag", false));

  EXPECT_EQ(GetDoublePrefDefault(store_, "Size", 2.5), 2.5);
  EXPECT_EQ(GetDoublePrefDefault(store_, "Size", 9.0), 2.5);

  EXPECT_EQ(GetStringPrefDefault(store_, "Name", "first"), "first");
  EXPECT_EQ(GetStringPrefDefault(store_, "Name", "second"), "first");
}

TEST_F(PreferencesTest, IntegerGetterReturnsTheStoredIntegerAsADouble) {
  store_.setInteger(7, "Seven");
  // The stored integer 7 comes back as the double 7.0.
  const double seven = GetIntegerPrefDefault(store_, "Seven", 0);
  EXPECT_EQ(seven, 7.0);

  // An absent key stores its default as a 64-bit integer, here -1.
  EXPECT_EQ(GetIntegerPrefDefault(store_, "Absent", -1), -1.0);
  EXPECT_EQ(store_.objectForKey("Absent"), kit::Value(std::int64_t{-1}));
}

// Each stored value has another type than the getter's; e.g. the string "42" reads as 42.0, true
// and "42", and false reads as 0.0, false and "0".
TEST_F(PreferencesTest, AStoredValueOfAnotherTypeIsReadThroughTheConvertersAndKept) {
  const struct {
    kit::Value stored;
    double asDouble;
    bool asBool;
    std::string asString;
  } cases[] = {
      {kit::Value("42"), 42.0, true, "42"},
      {kit::Value(3.75), 3.75, true, "3.75"},
      {kit::Value(false), 0.0, false, "0"},
  };
  for (const auto& c : cases) {
    store_.setObject(c.stored, "Mixed");
    EXPECT_EQ(GetDoublePrefDefault(store_, "Mixed", -9), c.asDouble) << c.stored;
    // The default is the opposite of the expected answer, so falling back to it would fail the
    // check.
    EXPECT_EQ(GetBooleanPrefDefault(store_, "Mixed", !c.asBool), c.asBool) << c.stored;
    EXPECT_EQ(GetStringPrefDefault(store_, "Mixed", "default"), c.asString) << c.stored;
    // Reading through a converter never rewrites the stored value in the getter's own type.
    EXPECT_EQ(store_.objectForKey("Mixed"), c.stored) << "never replaced";
  }
}

TEST_F(PreferencesTest, APointOrRectangleRoundTripsWhateverTheDefault) {
  const PDTPoint<double> point(-12.5, 3e5);
  SetPointPref(store_, "Point", point);
  // Two different defaults give the same stored point, so the default plays no part once a value
  // is stored.
  EXPECT_EQ(GetPointPrefDefault(store_, "Point", PDTPoint<double>(1, 1)), point);
  EXPECT_EQ(GetPointPrefDefault(store_, "Point", PDTPoint<double>()), point);

  const PDTRect<double> rect(1, 2, 30, 40);
  SetRectPref(store_, "Rect", rect);
  EXPECT_EQ(GetRectPrefDefault(store_, "Rect", PDTRect<double>()), rect);

  const PDTPoint<double> fallback(4, 5);
  EXPECT_EQ(GetPointPrefDefault(store_, "NewPoint", fallback), fallback);
  // An absent point key stores the fallback itself, in the same form SetPointPref writes.
  EXPECT_EQ(store_.objectForKey("NewPoint"), kit::Value(fallback));
}

// Regression: a damaged point or rectangle setting was handed to the host's dictionary
// constructors; the getter now falls back to the default and leaves the stored value as it is.
TEST_F(PreferencesTest, DamagedObjectSettingsGiveTheDefault) {
  // A string, an integer, a dictionary without "h", a dictionary whose "v" is text, and an array:
  // none of these is a usable point, rectangle, colour or font.
  const kit::Value damaged[] = {
      kit::Value("12,5"),
      kit::Value(7),
      kit::Value(kit::Value::Dictionary{{"v", 1.0}}),
      kit::Value(kit::Value::Dictionary{{"v", "a"}, {"h", 2.0}}),
      kit::Value(kit::Value::Array{1.0, 2.0}),
  };
  const PDTPoint<double> point(4, 5);
  const PDTRect<double> rect(1, 2, 3, 4);
  const PDColor color(0.25, 0.5, 0.75, 1.0);
  const PreferenceFont font{"Helvetica", 9};
  for (const kit::Value& value : damaged) {
    store_.setObject(value, "Damaged");
    EXPECT_EQ(GetPointPrefDefault(store_, "Damaged", point), point) << value;
    EXPECT_EQ(GetRectPrefDefault(store_, "Damaged", rect), rect) << value;
    EXPECT_EQ(GetColorPrefDefault(store_, "Damaged", color), color) << value;
    EXPECT_EQ(GetFontPrefDefault(store_, "Damaged", font), font) << value;
    // The damaged value stays stored; only the result falls back.
    EXPECT_EQ(store_.objectForKey("Damaged"), value);
  }
}

// Regression: a real that reads as NaN or infinite (a damaged settings file) reached the tools as
// it was, and no size or angle could come of it.
TEST_F(PreferencesTest, ARealThatIsNotFiniteReadsAsTheDefaultStoredInItsPlaceWithOneLogLine) {
  // NaN, both infinities and the text "1e999", which overflows a double, each count as not finite.
  const kit::Value damaged[] = {
      kit::Value(std::numeric_limits<double>::quiet_NaN()),
      kit::Value(std::numeric_limits<double>::infinity()),
      kit::Value(-std::numeric_limits<double>::infinity()),
      kit::Value("1e999"),
  };
  for (const kit::Value& value : damaged) {
    store_.setObject(value, "Size");
    // The capture spans both reads, so a count of one shows that the second read, which finds the
    // stored 2.5, logs nothing.
    kit::LogCapture log;
    EXPECT_EQ(GetDoublePrefDefault(store_, "Size", 2.5), 2.5) << value;
    // After the first read replaced the bad value with 2.5, the default 9.0 is ignored like any
    // other stored key's default.
    EXPECT_EQ(GetDoublePrefDefault(store_, "Size", 9.0), 2.5) << value;
    EXPECT_EQ(store_.objectForKey("Size"), kit::Value(2.5)) << value;
    ASSERT_EQ(log.lines().size(), 1u) << value;
    EXPECT_NE(log.lines()[0].find("Setting Size held"), std::string::npos) << log.lines()[0];
  }
}

// A colour is stored as a dictionary with Red, Green, Blue and Alpha keys, each a number.
TEST_F(PreferencesTest, ColoursFontsAndDictionariesRoundTripInOurStoredForm) {
  const PDColor color(0.25, 0.5, 0.75, 0.5);
  SetColorPref(store_, "Color", color);
  EXPECT_EQ(GetColorPrefDefault(store_, "Color", kBlackColor()), color);
  EXPECT_EQ(store_.objectForKey("Color"),
            kit::Value(kit::Value::Dictionary{
                {"Red", 0.25}, {"Green", 0.5}, {"Blue", 0.75}, {"Alpha", 0.5}}));

  const PreferenceFont font{"Helvetica", 10.5};
  SetFontPref(store_, "Font", font);
  EXPECT_EQ(GetFontPrefDefault(store_, "Font", PreferenceFont{}), font);

  const kit::Value::Dictionary dictionary{{"a", 1}, {"b", "two"}};
  SetDictionaryPref(store_, "Dict", dictionary);
  EXPECT_EQ(GetDictionaryPrefDefault(store_, "Dict", {}), dictionary);
  // A value that is not a dictionary reads as the default dictionary.
  store_.setObject(kit::Value("text"), "NotDict");
  EXPECT_EQ(GetDictionaryPrefDefault(store_, "NotDict", dictionary), dictionary);
}

// Components outside 0 to 1 are clamped: Red 2.0 reads as 1.0, Green -1.0 as 0.0, and the integer
// Alpha 1 as 1.0.
TEST_F(PreferencesTest, StoredColourComponentsAreKeptWithinRange) {
  store_.setObject(kit::Value(kit::Value::Dictionary{
                       {"Red", 2.0}, {"Green", -1.0}, {"Blue", 0.5}, {"Alpha", 1}}),
                   "Color");
  EXPECT_EQ(GetColorPrefDefault(store_, "Color", kWhiteColor()), PDColor(1.0, 0.0, 0.5, 1.0));
}

TEST_F(PreferencesTest, SettersWriteOnceAndGettersSeeIt) {
  SetBooleanPref(store_, "B", true);
  SetIntegerPref(store_, "I", -3);
  SetDoublePref(store_, "D", 0.125);
  SetStringPref(store_, "S", "text");
  // Every getter default differs from the value set, so a passing read proves the setter wrote.
  EXPECT_TRUE(GetBooleanPrefDefault(store_, "B", false));
  EXPECT_EQ(GetIntegerPrefDefault(store_, "I", 0), -3.0);
  EXPECT_EQ(GetDoublePrefDefault(store_, "D", 0), 0.125);
  EXPECT_EQ(GetStringPrefDefault(store_, "S", ""), "text");
  // Another object on the same domain sees the same settings.
  kit::UserDefaults other("com.zentak.test.Preferences");
  EXPECT_EQ(GetIntegerPrefDefault(other, "I", 0), -3.0);
}

}  // namespace
