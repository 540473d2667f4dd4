// Typed access to a script command's arguments; every misuse is a ScriptError naming the argument.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/app/script.h"

namespace pdhost {

class Arguments {
 public:
  // `words` are the arguments after the command's name.
  explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

  size_t size() const { return words_.size(); }
  bool empty() const { return words_.empty(); }
  const std::vector<std::string>& words() const { return words_; }

  // Throws unless there are between `least` and `most` arguments.
  void expectCount(size_t least, size_t most) const;
  void expectCount(size_t exactly) const { expectCount(exactly, exactly); }

  // The i-th word; throws when it is missing.
  const std::string& word(size_t i) const;
  // The i-th word as a finite decimal number (a whole word, "1e3" and "-0.5" accepted).
  double number(size_t i) const;
  // The i-th word as a whole number.
  long integer(size_t i) const;
  // The i-th word, which must be one of `choices`.
  const std::string& choice(size_t i, std::initializer_list<std::string_view> choices) const;
  // The words from i on, joined by single spaces.
  std::string rest(size_t i) const;

 private:
  std::vector<std::string> words_;
};

// Parses a whole word as a finite number; nothing when it is not one.
std::optional<double> parseNumber(std::string_view word);

}  // namespace pdhost
