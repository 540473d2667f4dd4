// Pop-up buttons: a list of item titles with at most one selected.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/kit/control.h"
#include "host/kit/export.h"

namespace kit {

class PD_API PopUpButton : public Control {
 public:
  PopUpButton();
  ~PopUpButton() override;

  void addItemWithTitle(std::string title);
  void addItemsWithTitles(const std::vector<std::string>& titles);
  long numberOfItems() const { return static_cast<long>(items_.size()); }
  const std::vector<std::string>& itemTitles() const { return items_; }
  // Empty when the index is out of range.
  std::string itemTitleAtIndex(long index) const;

  // An index out of range (negative included) leaves no item selected; nothing is thrown.
  void selectItemAtIndex(long index);
  // Selects the first item of that title; none when there is no such item.
  void selectItemWithTitle(std::string_view title);
  // -1 when no item is selected.
  long indexOfSelectedItem() const { return selected_; }
  std::string titleOfSelectedItem() const { return itemTitleAtIndex(selected_); }

  // A user's choice: selects the item and sends the action. False, changing nothing, when the
  // pop-up is disabled or the index is out of range.
  bool userSelectItem(long index);
  // An item index, or an item's title.
  bool userInput(std::string_view text) override;

  std::string stringValue() const override { return titleOfSelectedItem(); }
  void setStringValue(std::string_view text) override { selectItemWithTitle(text); }
  double doubleValue() const override { return static_cast<double>(selected_); }
  void setDoubleValue(double value) override;

 private:
  std::vector<std::string> items_;
  long selected_ = -1;
};

}  // namespace kit
