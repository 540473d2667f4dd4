// Segmented controls: segments and selection.
#include "host/kit/segmented_control.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kit {

SegmentedControl::SegmentedControl() = default;

SegmentedControl::~SegmentedControl() = default;

void SegmentedControl::setSegmentCount(long count) {
  labels_.resize(static_cast<size_t>(std::max(0L, count)));
  if (selected_ >= segmentCount()) {
    selected_ = -1;
  }
}

std::string SegmentedControl::labelForSegment(long segment) const {
  return segment >= 0 && segment < segmentCount() ? labels_[static_cast<size_t>(segment)]
                                                  : std::string{};
}

void SegmentedControl::setLabel(std::string label, long segment) {
  if (segment >= 0 && segment < segmentCount()) {
    labels_[static_cast<size_t>(segment)] = std::move(label);
  }
}

void SegmentedControl::setSelectedSegment(long segment) {
  selected_ = segment >= 0 && segment < segmentCount() ? segment : -1;
}

bool SegmentedControl::userSelectSegment(long segment) {
  if (!isEnabled() || segment < 0 || segment >= segmentCount()) {
    return false;
  }
  selected_ = segment;
  sendAction();
  return true;
}

bool SegmentedControl::userInput(std::string_view text) {
  long segment = -1;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), segment);
  if (ec != std::errc() || ptr != text.data() + text.size()) {
    auto it = std::find(labels_.begin(), labels_.end(), text);
    segment = it == labels_.end() ? -1 : static_cast<long>(it - labels_.begin());
  }
  return userSelectSegment(segment);
}

void SegmentedControl::setDoubleValue(double value) {
  setSelectedSegment(std::isfinite(value) && std::fabs(value) < 1e15 ? static_cast<long>(value)
                                                                     : -1);
}

}  // namespace kit
