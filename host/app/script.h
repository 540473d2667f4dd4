// The session script's text form: lines of words, "#" comments and quoted strings.
//
// A script is plain text, one command a line. Words are separated by spaces or tabs. A word that
// starts with a double quote runs to the next unescaped double quote; inside it \" stands for a
// quote and \\ for a backslash (any other backslash is kept as it is). A "#" outside quotes starts
// a comment that runs to the end of the line. Blank and comment-only lines carry no command. A
// UTF-8 byte-order mark at the very start is skipped.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pdhost {

// One command line of a script: its 1-based line number and its words (quotes removed).
struct ScriptLine {
  int number = 0;
  std::vector<std::string> words;
};

// A fault in a script: the message names what is wrong; the line is 0 until someone who knows it
// (the parser, the player) fills it in.
class ScriptError : public std::runtime_error {
 public:
  explicit ScriptError(const std::string& message, int line = 0)
      : std::runtime_error(message), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// Splits one line into words. Throws ScriptError on an unterminated quote or on a quoted word
// glued to the next word.
std::vector<std::string> splitScriptLine(std::string_view line);

// Splits a whole script into its command lines, skipping blank and comment lines. Throws
// ScriptError carrying the line number of the first bad line.
std::vector<ScriptLine> parseScript(std::string_view text);

}  // namespace pdhost
