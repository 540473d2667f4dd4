// The property-list value: types, queries, equality and dates.
#include "host/kit/value.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using kit::Date;
using kit::Value;

// One row per constructor overload. Unsigned values count as Integer, and a string literal must
// give String rather than the Boolean that a pointer-to-bool conversion could pick.
TEST(Value, EachConstructorGivesItsType) {
  struct Case {
    const char* name;
    Value value;
    Value::Type type;
  };
  const Case cases[] = {
      {"default", Value(), Value::Type::Null},
      {"nullptr", Value(nullptr), Value::Type::Null},
      {"bool", Value(true), Value::Type::Boolean},
      {"int", Value(7), Value::Type::Integer},
      {"int64", Value(std::int64_t{-5}), Value::Type::Integer},
      {"unsigned", Value(7u), Value::Type::Integer},
      {"double", Value(2.5), Value::Type::Real},
      {"literal", Value("text"), Value::Type::String},
      {"string", Value(std::string("text")), Value::Type::String},
      {"date", Value(Date{12.5}), Value::Type::Date},
      {"data", Value(Value::Data{1, 2, 3}), Value::Type::Data},
      {"array", Value(Value::Array{Value(1), Value("a")}), Value::Type::Array},
      {"dictionary", Value(Value::Dictionary{{"k", Value(1)}}), Value::Type::Dictionary},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.type(), c.type) << c.name;
  }
}

// Pins a wrap-around: a uint64 above the int64 range must not turn negative.
TEST(Value, UnsignedBeyondInt64Saturates) {
  // The largest uint64 is clamped to the largest int64.
  EXPECT_EQ(Value(std::numeric_limits<std::uint64_t>::max()).integer(),
            std::numeric_limits<std::int64_t>::max());
}

// Each accessor gives a value only for its own type and an empty result, false or nullptr
// otherwise. number() accepts an Integer, but integer() does not accept a Real.
TEST(Value, QueriesAnswerOnlyForTheirOwnType) {
  const Value integer(7);
  EXPECT_EQ(integer.integer(), 7);
  EXPECT_EQ(integer.number(), 7.0);
  EXPECT_FALSE(integer.boolean());
  EXPECT_EQ(integer.string(), nullptr);
  EXPECT_FALSE(integer.date());

  const Value real(2.5);
  EXPECT_EQ(real.number(), 2.5);
  EXPECT_FALSE(real.integer());

  const Value text("7");
  ASSERT_NE(text.string(), nullptr);
  EXPECT_EQ(*text.string(), "7");
  EXPECT_FALSE(text.number());

  const Value array(Value::Array{Value(1)});
  EXPECT_EQ(array.dictionary(), nullptr);
  ASSERT_NE(array.array(), nullptr);
  EXPECT_EQ(array.array()->size(), 1u);
}

// find looks up a key in a dictionary. A missing key, or a value that is not a dictionary, gives
// nullptr.
TEST(Value, FindLooksUpDictionaryEntriesOnly) {
  const Value dict(Value::Dictionary{{"v", Value(3.0)}, {"h", Value(4.0)}});
  ASSERT_NE(dict.find("h"), nullptr);
  EXPECT_EQ(*dict.find("h"), Value(4.0));
  EXPECT_EQ(dict.find("x"), nullptr);
  EXPECT_EQ(Value(Value::Array{}).find("v"), nullptr);
}

// Equality is deep over nested arrays, data and dates, and it needs the same type: 1, 1.0, true
// and "1" are all different.
TEST(Value, EqualityComparesContentsAndType) {
  const auto build = [] {
    return Value(Value::Dictionary{{"list", Value(Value::Array{Value(1), Value("a")})},
                                   {"bytes", Value(Value::Data{9, 8})},
                                   {"when", Value(Date{100.0})}});
  };
  EXPECT_EQ(build(), build());  // two separate builds, not one shared container
  EXPECT_NE(Value(1), Value(1.0));
  EXPECT_NE(Value(true), Value(1));
  EXPECT_NE(Value("1"), Value(1));
  EXPECT_NE(Value(Value::Array{Value(1)}), Value(Value::Array{Value(2)}));
  EXPECT_NE(Value(Value::Dictionary{{"a", Value(1)}}), Value(Value::Dictionary{{"b", Value(1)}}));
  // Both Null constructors compare equal.
  EXPECT_EQ(Value(), Value(nullptr));
}

// The description quotes strings and separates items with ", " and keys with ": ".
TEST(Value, DescriptionShowsNestedContents) {
  const Value dict(Value::Dictionary{{"a", Value(Value::Array{Value(1), Value("x")})}});
  EXPECT_EQ(dict.description(), "{\"a\": [1, \"x\"]}");
}

// Dates are numbers of seconds. 604800 is one week, 7 × 86400, and the interval's sign follows the
// order of its operands.
TEST(Date, IntervalsAndOrder) {
  const Date earlier{1000.0};
  const Date later = earlier.addingTimeInterval(604800.0);
  EXPECT_DOUBLE_EQ(later.timeIntervalSince(earlier), 604800.0);
  EXPECT_DOUBLE_EQ(earlier.timeIntervalSince(later), -604800.0);
  EXPECT_LT(earlier, later);
  // Wrapping a Date in a Value and reading it back with date() gives an equal date.
  EXPECT_EQ(Value(earlier).date(), earlier);
}

}  // namespace
