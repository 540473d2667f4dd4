// Segmented controls: labelled segments of which one at most is selected.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/kit/control.h"
#include "host/kit/export.h"

namespace kit {

class PD_API SegmentedControl : public Control {
 public:
  SegmentedControl();
  ~SegmentedControl() override;

  long segmentCount() const { return static_cast<long>(labels_.size()); }
  // New segments have empty labels; a selection beyond the new count is dropped.
  void setSegmentCount(long count);
  std::string labelForSegment(long segment) const;
  void setLabel(std::string label, long segment);

  // -1 when none is selected.
  long selectedSegment() const { return selected_; }
  // An index out of range (negative included) leaves no segment selected; nothing is thrown.
  void setSelectedSegment(long segment);

  // A user's click on a segment: selects it, then sends the action. False, changing nothing,
  // when the control is disabled or the segment out of range.
  bool userSelectSegment(long segment);
  // A segment index, or a segment's label.
  bool userInput(std::string_view text) override;

  double doubleValue() const override { return static_cast<double>(selected_); }
  void setDoubleValue(double value) override;
  std::string stringValue() const override { return labelForSegment(selected_); }

 private:
  std::vector<std::string> labels_;
  long selected_ = -1;
};

}  // namespace kit
