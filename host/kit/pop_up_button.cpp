// Pop-up buttons: items and selection.
#include "host/kit/pop_up_button.h"

#include "host/kit/choice_list.h"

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

std::string PopUpButton::itemTitleAtIndex(long index) const {
  return ChoiceTitle(items_, index);
}

void PopUpButton::selectItemAtIndex(long index) {
  selected_ = ChoiceIndex(items_, index);
}

void PopUpButton::selectItemWithTitle(std::string_view title) {
  selected_ = ChoiceWithTitle(items_, title);
}

bool PopUpButton::userSelectItem(long index) {
  // selected_ changes and the action is sent only after both checks pass; sendAction runs after
  // the update.
  if (!isEnabled() || ChoiceIndex(items_, index) < 0) {
    return false;
  }
  selected_ = index;
  sendAction();
  return true;
}

bool PopUpButton::userInput(std::string_view text) {
  // The text becomes an index through ChoiceFromText and then passes the same checks as a direct
  // choice.
  return userSelectItem(ChoiceFromText(items_, text));
}

void PopUpButton::setDoubleValue(double value) {
  // This mirrors doubleValue, which reports selected_ as a double.
  selected_ = ChoiceFromValue(items_, value);
}

}  // namespace kit
