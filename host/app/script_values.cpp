// Script arguments that stand for host values.
#include "host/app/script_values.h"
#include "host/app/quoting.h"

#include <cctype>
#include <set>
#include <string>

namespace pdhost {
namespace {

// "RRGGBB" (or "#RRGGBB", which a script must quote) as a colour; nothing for anything else.
std::optional<PDColor> colourWord(std::string word) {
  if (!word.empty() && word[0] == '#') {
    word.erase(0, 1);
  }
  if (word.size() != 6) {
    return std::nullopt;
  }
  // Every byte must be a hex digit, so stoi below cannot throw or stop early.
  for (size_t k = 0; k < word.size(); ++k) {
    if (std::isxdigit(static_cast<unsigned char>(word[k])) == 0) {
      return std::nullopt;
    }
  }
  // Each pair is scaled from 0–255 to 0–1: "FF8000" gives 1.0, 128/255 ≈ 0.502 and 0.0.
  const auto part = [&word](size_t at) {
    return std::stoi(word.substr(at, 2), nullptr, 16) / 255.0;
  };
  return PDColor(part(0), part(2), part(4));
}

PDColor colourArgument(const Arguments& args, size_t i) {
  if (std::optional<PDColor> colour = colourWord(args.word(i))) {
    return *colour;
  }
  throw ScriptError("bad colour " + quotedInput(args.word(i)) + ": expected RRGGBB");
}

}  // namespace

PDTPoint<double> pointArgument(const Arguments& args, size_t i) {
  const double x = args.number(i);
  const double y = args.number(i + 1);
  // The constructor is given y before x, so the vertical coordinate goes first.
  return PDTPoint<double>(y, x);
}

void styleArguments(const Arguments& args, size_t i, PDAttributeRec& attributes) {
  std::set<std::string> seen;
  // Words come in key/value pairs, so the index steps by two. `seen` rejects a key repeated
  // anywhere in the list, as in "width 1 width 2".
  for (; i < args.size(); i += 2) {
    const std::string& key = args.choice(i, {"width", "pen", "fill"});
    if (!seen.insert(key).second) {
      throw ScriptError(quotedInput(key) + " given twice");
    }
    const std::string& value = args.word(i + 1);
    if (key == "width") {
      const double width = args.number(i + 1);
      if (width < 0) {
        throw ScriptError("a pen width cannot be negative");
      }
      attributes.penWidth = width;
    } else if (key == "pen") {
      // Any word other than "none" gives a solid pen whose colour is parsed from that same word.
      attributes.penPattern = value == "none" ? kNonePat() : kBlackPat();
      if (value != "none") {
        attributes.penColor = colourArgument(args, i + 1);
      }
    } else if (value == "none" || value == "white") {
      // "white" sets only the white pattern and leaves fillColor as it was; a colour sets a solid
      // pattern with that colour.
      attributes.fillPattern = value == "none" ? kNonePat() : kWhitePat();
    } else {
      attributes.fillColor = colourArgument(args, i + 1);
      attributes.fillPattern = kBlackPat();
    }
  }
}

}  // namespace pdhost
