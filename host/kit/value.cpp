// The property-list value: queries, equality and a readable rendering.
#include "host/kit/value.h"

#include <charconv>
#include <ostream>
#include <sstream>

#include "host/kit/clock.h"

namespace kit {
namespace {

// Up to this many entries a dictionary is searched in a row rather than down its tree.
constexpr std::size_t kFewEntries = 8;

}  // namespace

Date Date::now() {
  return wallClockNow();
}

// Each query uses get_if on the variant, so a value of another alternative gives nullopt or
// nullptr rather than a conversion. For example, integer() on a Real of 2.0 is nullopt.
std::optional<bool> Value::boolean() const {
  if (const bool* b = std::get_if<bool>(&v_)) {
    return *b;
  }
  return std::nullopt;
}

std::optional<std::int64_t> Value::integer() const {
  if (const std::int64_t* n = std::get_if<std::int64_t>(&v_)) {
    return *n;
  }
  return std::nullopt;
}

const std::string* Value::string() const {
  return std::get_if<std::string>(&v_);
}

std::optional<Date> Value::date() const {
  if (const Date* d = std::get_if<Date>(&v_)) {
    return *d;
  }
  return std::nullopt;
}

// Points into contents owned through this Value's shared pointer, so it lives only as long as the
// Values sharing those contents.
const Value::Data* Value::data() const {
  const auto* p = std::get_if<std::shared_ptr<const Data>>(&v_);
  return p != nullptr ? p->get() : nullptr;
}

const Value::Array* Value::array() const {
  const auto* p = std::get_if<std::shared_ptr<const Array>>(&v_);
  return p != nullptr ? p->get() : nullptr;
}

const Value::Dictionary* Value::dictionary() const {
  const auto* p = std::get_if<std::shared_ptr<const Dictionary>>(&v_);
  return p != nullptr ? p->get() : nullptr;
}

const Value* Value::find(std::string_view key) const {
  const Dictionary* entries = dictionary();
  if (entries == nullptr) {
    return nullptr;
  }
  // Settings of points and colours are dictionaries of a few short keys, read on every mouse
  // move: comparing lengths first settles most entries without comparing text.
  if (entries->size() <= kFewEntries) {
    for (const auto& [name, value] : *entries) {
      // Runs only when the lengths already match, so this compares the whole name with `key`.
      // Entries are visited in key order, and the first match is the only one.
      if (name.size() == key.size() && name.compare(0, name.size(), key) == 0) {
        return &value;
      }
    }
    return nullptr;
  }
  // The map's transparent comparator looks up the string_view directly, without building a
  // std::string.
  auto it = entries->find(key);
  return it != entries->end() ? &it->second : nullptr;
}

bool operator==(const Value& a, const Value& b) {
  // type() is the variant index, so equal types mean both hold the same alternative, and the
  // container pointers dereferenced below are of the same kind. Integer 1 and Real 1.0 stop here
  // as unequal.
  if (a.type() != b.type()) {
    return false;
  }
  // Containers compare by contents, not by the shared pointer that holds them.
  switch (a.type()) {
    case Value::Type::Data:
      return *a.data() == *b.data();
    case Value::Type::Array:
      return *a.array() == *b.array();
    case Value::Type::Dictionary:
      return *a.dictionary() == *b.dictionary();
    default:
      // Compares through the variant. A double NaN is unequal even to itself, a Date compares by
      // its seconds, and two nulls are equal.
      return a.v_ == b.v_;
  }
}

namespace {

std::string realText(double d) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, d);
  return std::string(buffer, result.ptr);
}

// Recurses into arrays and dictionaries, putting ", " only between items. For example, a
// dictionary holding "a" mapped to an array of 1 and 2.5 renders as {"a": [1, 2.5]}. Strings and
// keys are written between quotes exactly as stored.
void describe(std::ostream& out, const Value& value) {
  switch (value.type()) {
    case Value::Type::Null:
      out << "null";
      break;
    case Value::Type::Boolean:
      out << (*value.boolean() ? "true" : "false");
      break;
    case Value::Type::Integer:
      out << *value.integer();
      break;
    case Value::Type::Real:
      out << realText(*value.number());
      break;
    case Value::Type::String:
      out << '"' << *value.string() << '"';
      break;
    case Value::Type::Date:
      out << *value.date();
      break;
    case Value::Type::Data:
      // Only the byte count is shown, as in <3 bytes>, never the bytes themselves.
      out << "<" << value.data()->size() << " bytes>";
      break;
    case Value::Type::Array: {
      out << '[';
      const char* separator = "";
      for (const Value& item : *value.array()) {
        out << separator;
        describe(out, item);
        separator = ", ";
      }
      out << ']';
      break;
    }
    case Value::Type::Dictionary: {
      out << '{';
      const char* separator = "";
      for (const auto& [key, item] : *value.dictionary()) {
        out << separator << '"' << key << "\": ";
        describe(out, item);
        separator = ", ";
      }
      out << '}';
      break;
    }
  }
}

}  // namespace

std::string Value::description() const {
  std::ostringstream out;
  describe(out, *this);
  return out.str();
}

std::ostream& operator<<(std::ostream& out, const Value& value) {
  describe(out, value);
  return out;
}

// Uses the same shortest round-trip text as reals, so the epoch prints as date(0).
std::ostream& operator<<(std::ostream& out, const Date& date) {
  return out << "date(" << realText(date.secondsSince1970) << ")";
}

}  // namespace kit
