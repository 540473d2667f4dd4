// Typed access to a script command's arguments.
#include "host/app/arguments.h"
#include "host/app/quoting.h"

#include <charconv>
#include <cmath>

namespace pdhost {

std::optional<double> parseNumber(std::string_view word) {
  // from_chars takes no leading '+', so one is dropped. "+5" becomes 5, "+-5" keeps its '+' and
  // fails, and a lone "+" is left unchanged and fails.
  if (word.size() > 1 && word[0] == '+' && word[1] != '-') {
    word.remove_prefix(1);
  }
  double value = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  // "stop != end" rejects trailing text such as "3px". isfinite rejects "inf" and "nan", which
  // from_chars accepts.
  if (word.empty() || error != std::errc() || stop != end || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

void Arguments::expectCount(size_t least, size_t most) const {
  if (words_.size() >= least && words_.size() <= most) {
    return;
  }
  std::string wanted = std::to_string(least);
  if (most != least) {
    // A most of size_t(-1) means no upper bound. (2,2) reads "2 expected", (1,3) reads "1 to 3
    // expected", and (1,-1) reads "1 or more expected".
    wanted += most == static_cast<size_t>(-1) ? " or more" : " to " + std::to_string(most);
  }
  throw ScriptError("wrong number of arguments: " + std::to_string(words_.size()) + " given, " +
                    wanted + " expected");
}

const std::string& Arguments::word(size_t i) const {
  if (i >= words_.size()) {
    // The message counts arguments from 1, while i counts from 0.
    throw ScriptError("missing argument " + std::to_string(i + 1));
  }
  return words_[i];
}

double Arguments::number(size_t i) const {
  const std::string& text = word(i);
  if (std::optional<double> value = parseNumber(text)) {
    return *value;
  }
  throw ScriptError("bad number " + quotedInput(text) + " in argument " + std::to_string(i + 1));
}

long Arguments::integer(size_t i) const {
  const std::string& text = word(i);
  long value = 0;
  const char* end = text.data() + text.size();
  // There is no '+' handling here, so "+5" is refused, unlike in number(). A value too large for
  // long fails with result_out_of_range.
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) {
    throw ScriptError("bad whole number " + quotedInput(text) + " in argument " +
                      std::to_string(i + 1));
  }
  return value;
}

const std::string& Arguments::choice(size_t i,
                                     std::initializer_list<std::string_view> choices) const {
  const std::string& text = word(i);
  std::string allowed;
  for (std::string_view c : choices) {
    if (text == c) {
      return text;
    }
    // The '|'-joined list, such as "a|b|c", is built during the scan and only shown when nothing
    // matched.
    allowed += allowed.empty() ? "" : "|";
    allowed += c;
  }
  throw ScriptError("bad argument " + quotedInput(text) + ": expected " + allowed);
}

std::string Arguments::rest(size_t i) const {
  std::string joined;
  // When i is at or past the end, the result is an empty string rather than an error.
  for (size_t k = i; k < words_.size(); ++k) {
    joined += k == i ? "" : " ";
    joined += words_[k];
  }
  return joined;
}

}  // namespace pdhost
