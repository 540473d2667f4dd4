// The session script tokenizer: words, quoted strings with escapes, comments.
#include "host/app/script.h"

namespace pdhost {
namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// Reads a quoted word starting at text[i] == '"'; leaves i after the closing quote.
std::string readQuoted(std::string_view text, size_t& i) {
  std::string word;
  for (++i; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      ++i;
      return word;
    }
    if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) {
      word += text[++i];
      continue;
    }
    word += c;
  }
  throw ScriptError("unterminated quoted string");
}

std::string readBare(std::string_view text, size_t& i) {
  const size_t start = i;
  while (i < text.size() && !isSpace(text[i]) && text[i] != '#' && text[i] != '"') {
    ++i;
  }
  if (i < text.size() && text[i] == '"') {
    throw ScriptError("a quote in the middle of a word");
  }
  return std::string(text.substr(start, i - start));
}

}  // namespace

std::vector<std::string> splitScriptLine(std::string_view line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    if (isSpace(line[i])) {
      ++i;
    } else if (line[i] == '#') {
      break;
    } else if (line[i] == '"') {
      words.push_back(readQuoted(line, i));
      if (i < line.size() && !isSpace(line[i]) && line[i] != '#') {
        throw ScriptError("a quoted string glued to the next word");
      }
    } else {
      words.push_back(readBare(line, i));
    }
  }
  return words;
}

std::vector<ScriptLine> parseScript(std::string_view text) {
  // Editors on other systems start a UTF-8 file with a byte-order mark; it is no part of a word.
  if (text.starts_with("\xEF\xBB\xBF")) {
    text.remove_prefix(3);
  }
  std::vector<ScriptLine> lines;
  int number = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      end = text.size();
    }
    ++number;
    try {
      std::vector<std::string> words = splitScriptLine(text.substr(start, end - start));
      if (!words.empty()) {
        lines.push_back({number, std::move(words)});
      }
    } catch (const ScriptError& error) {
      throw ScriptError(error.what(), number);
    }
    start = end + 1;
  }
  return lines;
}

}  // namespace pdhost
