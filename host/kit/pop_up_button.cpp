// Pop-up buttons: items and selection.
#include "host/kit/pop_up_button.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kit {

PopUpButton::PopUpButton() = default;

PopUpButton::~PopUpButton() = default;

void PopUpButton::addItemWithTitle(std::string title) {
  items_.push_back(std::move(title));
  // The toolkit selects the first item of a pop-up as soon as it has one.
  if (selected_ < 0 && items_.size() == 1) {
    selected_ = 0;
  }
}

void PopUpButton::addItemsWithTitles(const std::vector<std::string>& titles) {
  for (const std::string& title : titles) {
    addItemWithTitle(title);
  }
}

void PopUpButton::removeAllItems() {
  items_.clear();
  selected_ = -1;
}

std::string PopUpButton::itemTitleAtIndex(long index) const {
  return index >= 0 && index < numberOfItems() ? items_[static_cast<size_t>(index)] : std::string{};
}

void PopUpButton::selectItemAtIndex(long index) {
  selected_ = index >= 0 && index < numberOfItems() ? index : -1;
}

void PopUpButton::selectItemWithTitle(std::string_view title) {
  auto it = std::find(items_.begin(), items_.end(), title);
  selected_ = it == items_.end() ? -1 : static_cast<long>(it - items_.begin());
}

bool PopUpButton::userSelectItem(long index) {
  if (!isEnabled() || index < 0 || index >= numberOfItems()) {
    return false;
  }
  selected_ = index;
  sendAction();
  return true;
}

bool PopUpButton::userInput(std::string_view text) {
  long index = -1;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), index);
  if (ec != std::errc() || ptr != text.data() + text.size()) {
    auto it = std::find(items_.begin(), items_.end(), text);
    index = it == items_.end() ? -1 : static_cast<long>(it - items_.begin());
  }
  return userSelectItem(index);
}

void PopUpButton::setDoubleValue(double value) {
  selectItemAtIndex(std::isfinite(value) && std::fabs(value) < 1e15 ? static_cast<long>(value)
                                                                    : -1);
}

}  // namespace kit
