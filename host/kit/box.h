// Boxes: a titled frame around a content view that holds a group of controls.
#pragma once

#include <string>

#include "host/kit/export.h"
#include "host/kit/view.h"

namespace kit {

class PD_API Box : public View {
 public:
  Box();
  explicit Box(Rect frame);
  ~Box() override;

  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }
  // Never null: the view that holds the box's controls.
  View* contentView() const { return content_; }

 private:
  std::string title_;
  View* content_;
};

}  // namespace kit
