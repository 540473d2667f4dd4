// The conversions of points and rectangles to and from the host's dictionaries, kept here so that
// point.h and rect.h need not include kit/value.h.
#include <cmath>
#include <optional>

#include "host/kit/export.h"
#include "host/kit/value.h"
#include "host/sdk/point.h"
#include "host/sdk/rect.h"

template <typename T>
PDTPoint<T>::PDTPoint(const kit::Value& value)
    : PDTPoint(FromDictionary(value).value_or(PDTPoint())) {}

template <typename T>
PDTPoint<T>::operator kit::Value() const {
  return kit::Value(kit::Value::Dictionary{{"v", double(v)}, {"h", double(h)}});
}

template <typename T>
std::optional<PDTPoint<T>> PDTPoint<T>::FromDictionary(const kit::Value& value) {
  const kit::Value* vv = value.find("v");
  const kit::Value* hv = value.find("h");
  if (vv == nullptr || hv == nullptr) {
    return std::nullopt;
  }
  const std::optional<double> vn = vv->number();
  const std::optional<double> hn = hv->number();
  if (!vn || !hn || !std::isfinite(*vn) || !std::isfinite(*hn)) {
    return std::nullopt;
  }
  return PDTPoint(T(*vn), T(*hn));
}

template <typename T>
PDTRect<T>::PDTRect(const kit::Value& value) : PDTRect(FromDictionary(value).value_or(PDTRect())) {}

template <typename T>
PDTRect<T>::operator kit::Value() const {
  return kit::Value(kit::Value::Dictionary{{"top", double(top)},
                                           {"left", double(left)},
                                           {"bottom", double(bottom)},
                                           {"right", double(right)}});
}

template <typename T>
std::optional<PDTRect<T>> PDTRect<T>::FromDictionary(const kit::Value& value) {
  double sides[4];
  const char* keys[4] = {"top", "left", "bottom", "right"};
  for (int i = 0; i < 4; ++i) {
    const kit::Value* side = value.find(keys[i]);
    const std::optional<double> n = side != nullptr ? side->number() : std::nullopt;
    if (!n || !std::isfinite(*n)) {
      return std::nullopt;
    }
    sides[i] = *n;
  }
  return PDTRect(T(sides[1]), T(sides[0]), T(sides[3]), T(sides[2]));
}

// The coordinate type every caller uses; another needs its own line here. Exported: callers in
// other libraries reach these members here.
template struct PD_API PDTPoint<double>;
template struct PD_API PDTRect<double>;
