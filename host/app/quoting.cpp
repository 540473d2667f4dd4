// Escaping of control bytes and shortening at character boundaries.
#include "host/app/quoting.h"

#include <cstdio>

#include "host/kit/utf8.h"

namespace pdhost {
namespace {

// Appends `c`, escaped when it is a control byte (and, inside quotes, a quote or backslash).
void appendEscaped(std::string& out, char c, bool insideQuotes) {
  // Outside quotes, a quote or backslash is left as it is, since there is no closing quote to
  // protect; newline and tab get their short escapes in both cases.
  switch (c) {
    case '"':
      out += insideQuotes ? "\\\"" : "\"";
      return;
    case '\\':
      out += insideQuotes ? "\\\\" : "\\";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\t':
      out += "\\t";
      return;
    default:
      // The cast keeps bytes 0x80 and up, which are negative in a signed char, out of this test,
      // so UTF-8 sequences pass through unchanged; byte 0x01 becomes \x01.
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
        out += escaped;
      } else {
        out += c;
      }
  }
}

}  // namespace

std::string quotedText(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    appendEscaped(quoted, c, true);
  }
  return quoted + "\"";
}

std::string quotedInput(std::string_view text) {
  // The result is a byte length, compared with text.size() below, covering at most
  // kQuotedInputCharacters characters.
  const std::size_t length = kit::utf8PrefixLength(text, kQuotedInputCharacters);
  std::string quoted = quotedText(kit::repairedUtf8(text.substr(0, length)));
  if (length < text.size()) {
    // The ellipsis goes before the closing quote, as in "abc...", to show that the input went on.
    quoted.insert(quoted.size() - 1, "...");
  }
  return quoted;
}

std::string printableMessage(std::string_view message, std::size_t characters) {
  const std::size_t length = kit::utf8PrefixLength(message, characters);
  std::string printable;
  for (const char c : kit::repairedUtf8(message.substr(0, length))) {
    appendEscaped(printable, c, false);
  }
  if (length < message.size()) {
    printable += "...";
  }
  return printable;
}

}  // namespace pdhost
