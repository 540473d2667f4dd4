// Segmented controls: segments and selection.
#include "host/kit/segmented_control.h"

#include <algorithm>

#include "host/kit/choice_list.h"

namespace kit {

SegmentedControl::SegmentedControl() = default;

SegmentedControl::~SegmentedControl() = default;

void SegmentedControl::setSegmentCount(long count) {
  // A negative count clamps to zero, so setSegmentCount(-3) leaves no segments.
  labels_.resize(static_cast<size_t>(std::max(0L, count)));
  // Shrinking from 5 segments to 2 while segment 3 is selected resets the selection to -1; a
  // selection of -1 already passes this check.
  if (selected_ >= segmentCount()) {
    selected_ = -1;
  }
}

std::string SegmentedControl::labelForSegment(long segment) const {
  return ChoiceTitle(labels_, segment);
}

void SegmentedControl::setLabel(std::string label, long segment) {
  if (ChoiceIndex(labels_, segment) >= 0) {
    labels_[static_cast<size_t>(segment)] = std::move(label);
  }
}

void SegmentedControl::setSelectedSegment(long segment) {
  selected_ = ChoiceIndex(labels_, segment);
}

bool SegmentedControl::userSelectSegment(long segment) {
  if (!isEnabled() || ChoiceIndex(labels_, segment) < 0) {
    return false;
  }
  // The check above proved `segment` in range, so it is stored as given; it is set before
  // sendAction so handlers read the new selection.
  selected_ = segment;
  sendAction();
  return true;
}

bool SegmentedControl::userInput(std::string_view text) {
  // Resolving the text goes through userSelectSegment, so a disabled control or an unmatched text
  // is refused the same way.
  return userSelectSegment(ChoiceFromText(labels_, text));
}

void SegmentedControl::setDoubleValue(double value) {
  selected_ = ChoiceFromValue(labels_, value);
}

}  // namespace kit
