// Script command that reads or writes a key of the suite's shared defaults domain.
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "host/app/command_registry.h"
#include "host/app/quoting.h"
#include "host/app/session.h"
#include "host/kit/user_defaults.h"
#include "host/sdk/point.h"

namespace pdhost {
namespace {

// The domain the suite's plug-ins keep their settings in. The host never includes plug-in code, so
// it names the domain here; the panel sessions, which change settings in a plug-in's panel and
// read them back here, fail if the two ever part.
constexpr const char* kSuiteDefaultsDomain = "com.zentak.Orvane";

// The shortest text that reads back as the same double.
std::string numberText(double value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

// The value in the form `prefs set` takes after the key: its kind word, then its words.
std::string describe(const kit::Value& value) {
  if (const auto point = PDTPoint<double>::FromDictionary(value);
      point && value.dictionary()->size() == 2) {
    return "point " + numberText(point->v) + " " + numberText(point->h);
  }
  switch (value.type()) {
    case kit::Value::Type::Boolean:
      return *value.boolean() ? "bool true" : "bool false";
    case kit::Value::Type::Integer:
      return "int " + std::to_string(*value.integer());
    case kit::Value::Type::Real:
      return "real " + numberText(*value.number());
    case kit::Value::Type::String:
      return "string \"" + *value.string() + "\"";
    default:
      return value.description();
  }
}

bool isWholeNumber(std::string_view word) {
  std::int64_t value = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  return !word.empty() && error == std::errc() && stop == end;
}

// The kind the value words stand for when the script names none.
std::string_view inferredKind(const Arguments& args, size_t first) {
  if (args.size() == first + 2 && parseNumber(args.word(first)) &&
      parseNumber(args.word(first + 1))) {
    return "point";
  }
  if (args.size() != first + 1) {
    return "string";
  }
  const std::string& word = args.word(first);
  if (word == "true" || word == "false") {
    return "bool";
  }
  if (isWholeNumber(word)) {
    return "int";
  }
  return parseNumber(word) ? "real" : "string";
}

kit::Value parsedValue(const Arguments& args, std::string_view kind, size_t first) {
  if (kind == "point") {
    args.expectCount(first + 2);
    return kit::Value(PDTPoint<double>(args.number(first), args.number(first + 1)));
  }
  if (kind == "string") {
    return kit::Value(args.rest(first));
  }
  args.expectCount(first + 1);
  if (kind == "bool") {
    return kit::Value(args.choice(first, {"true", "false"}) == "true");
  }
  if (kind == "int") {
    if (!isWholeNumber(args.word(first))) {
      throw ScriptError("bad whole number " + quotedInput(args.word(first)));
    }
    return kit::Value(static_cast<std::int64_t>(args.integer(first)));
  }
  return kit::Value(args.number(first));
}

void setKey(kit::UserDefaults& defaults, const Arguments& args) {
  args.expectCount(3, 5);
  const std::string& key = args.word(1);
  std::string_view kind;
  size_t first = 2;
  for (const std::string_view named : {"real", "int", "bool", "point", "string"}) {
    if (args.word(2) == named && args.size() > 3) {
      kind = named;
      first = 3;
    }
  }
  if (kind.empty()) {
    kind = inferredKind(args, first);
  }
  if (!defaults.setObject(parsedValue(args, kind, first), key)) {
    throw ScriptError("the value for " + quotedInput(key) + " cannot be stored");
  }
}

void prefs(Session& session, const Arguments& args) {
  args.expectCount(2, 5);
  kit::UserDefaults defaults(kSuiteDefaultsDomain);
  if (args.choice(0, {"get", "set"}) == "set") {
    setKey(defaults, args);
    return;
  }
  args.expectCount(2);
  const std::string& key = args.word(1);
  const std::optional<kit::Value> value = defaults.objectForKey(key);
  session.out() << key << ' ' << (value ? describe(*value) : std::string("absent")) << '\n';
}

const CommandRegistration prefsCommand{{
    "prefs",
    "prefs get KEY | prefs set KEY [real|int|bool|point|string] VALUE...",
    "Reads or writes a key of the suite's shared defaults domain, where the plug-ins keep their "
    "settings. get prints \"KEY KIND VALUE\" (or \"KEY absent\"). set stores the value in the "
    "kind given, or else inferred: true/false a bool, a whole number an int, another number a "
    "real, two numbers a point given as V H, anything else a string.",
    prefs,
}};

}  // namespace
}  // namespace pdhost
