// The property-list value (null, boolean, integer, real, string, date, data, array, dictionary)
// and the date value type it carries.
#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "host/kit/export.h"

namespace kit {

// A moment as seconds since 1970-01-01 00:00:00 UTC. A plain value: copy it freely.
struct PD_API Date {
  double secondsSince1970 = 0.0;

  // The wall clock's present moment; tests steer it through kit::setWallClock (clock.h).
  static Date now();

  // Seconds from `earlier` to this date; negative when `earlier` is in fact later.
  double timeIntervalSince(Date earlier) const {
    return secondsSince1970 - earlier.secondsSince1970;
  }
  Date addingTimeInterval(double seconds) const { return Date{secondsSince1970 + seconds}; }

  friend auto operator<=>(const Date&, const Date&) = default;
  friend bool operator==(const Date&, const Date&) = default;
};

// One property-list value. Arrays, dictionaries and data are shared immutable contents, so a copy
// is cheap and a Value behaves as a plain value: build the container first, then wrap it.
class PD_API Value {
 public:
  // In the order of the alternatives below.
  enum class Type { Null, Boolean, Integer, Real, String, Date, Data, Array, Dictionary };

  using Array = std::vector<Value>;
  // Found by any string form of the key without building a string.
  using Dictionary = std::map<std::string, Value, std::less<>>;
  using Data = std::vector<std::uint8_t>;

  Value() = default;  // null
  Value(std::nullptr_t) {}
  Value(bool b) : v_(b) {}
  // Every integer type but bool; unsigned values above the int64 range saturate.
  template <std::integral T>
  requires(!std::same_as<T, bool>) Value(T n) : v_(toInt64(n)) {}
  Value(double d) : v_(d) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(std::string_view s) : v_(std::string(s)) {}
  Value(const char* s) : v_(std::string(s != nullptr ? s : "")) {}
  Value(Date d) : v_(d) {}
  Value(Data bytes) : v_(std::make_shared<const Data>(std::move(bytes))) {}
  Value(Array items) : v_(std::make_shared<const Array>(std::move(items))) {}
  Value(Dictionary entries) : v_(std::make_shared<const Dictionary>(std::move(entries))) {}
  // Any other pointer would silently become a boolean.
  template <typename T>
  Value(const T*) = delete;

  Type type() const { return static_cast<Type>(v_.index()); }
  bool isNull() const { return type() == Type::Null; }

  // Each query answers only for its own type; number() takes an integer or a real.
  std::optional<bool> boolean() const;
  std::optional<std::int64_t> integer() const;
  // Inline: the settings of points and colours read their numbers on every mouse move.
  std::optional<double> number() const {
    if (const std::int64_t* n = std::get_if<std::int64_t>(&v_)) {
      return static_cast<double>(*n);
    }
    if (const double* d = std::get_if<double>(&v_)) {
      return *d;
    }
    return std::nullopt;
  }
  const std::string* string() const;
  std::optional<Date> date() const;
  const Data* data() const;
  const Array* array() const;
  const Dictionary* dictionary() const;

  // The entry under `key` of a dictionary; nullptr when absent or when this is no dictionary.
  const Value* find(std::string_view key) const;

  // Same type and same contents (an integer never equals a real; NaN equals nothing).
  friend PD_API bool operator==(const Value& a, const Value& b);

  // A compact, readable rendering for logs and test failures.
  std::string description() const;

 private:
  template <std::integral T>
  static std::int64_t toInt64(T n) {
    if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
      constexpr auto top = static_cast<T>(std::numeric_limits<std::int64_t>::max());
      return n > top ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(n);
    } else {
      return static_cast<std::int64_t>(n);
    }
  }

  std::variant<std::monostate, bool, std::int64_t, double, std::string, Date,
               std::shared_ptr<const Data>, std::shared_ptr<const Array>,
               std::shared_ptr<const Dictionary>>
      v_;
};

PD_API std::ostream& operator<<(std::ostream& out, const Value& value);
PD_API std::ostream& operator<<(std::ostream& out, const Date& date);

}  // namespace kit
