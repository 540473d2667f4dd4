// The index arithmetic shared by the controls that offer a list of titled choices.
#include "host/kit/choice_list.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kit {

long ChoiceIndex(const std::vector<std::string>& titles, long index) {
  return index >= 0 && static_cast<size_t>(index) < titles.size() ? index : -1;
}

std::string ChoiceTitle(const std::vector<std::string>& titles, long index) {
  return ChoiceIndex(titles, index) < 0 ? std::string{} : titles[static_cast<size_t>(index)];
}

long ChoiceWithTitle(const std::vector<std::string>& titles, std::string_view title) {
  auto it = std::find(titles.begin(), titles.end(), title);
  return it == titles.end() ? -1 : static_cast<long>(it - titles.begin());
}

long ChoiceFromText(const std::vector<std::string>& titles, std::string_view text) {
  long index = -1;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), index);
  if (ec != std::errc() || ptr != text.data() + text.size()) {
    return ChoiceWithTitle(titles, text);
  }
  return ChoiceIndex(titles, index);
}

long ChoiceFromValue(const std::vector<std::string>& titles, double value) {
  // Beyond 1e15 the cast to long is no longer exact (or defined), and no list is that long.
  return std::isfinite(value) && std::fabs(value) < 1e15
             ? ChoiceIndex(titles, static_cast<long>(value))
             : -1;
}

}  // namespace kit
