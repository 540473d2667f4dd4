// The page of a picture.
#include "host/render/picture.h"

#include <cmath>

namespace render {
namespace {

bool finite(const PDTRect<double>& r) {
  return std::isfinite(r.top) && std::isfinite(r.left) && std::isfinite(r.bottom) &&
         std::isfinite(r.right);
}

// Unites the extents of every object that has any; false when none had.
bool uniteExtents(const PDObjectList& objects, PDTRect<double>& united, bool any) {
  for (const PDObject& object : objects) {
    if (object.ObjectType() == kNoObj || (object.IsContainer() && object.GroupList()->empty())) {
      continue;
    }
    const PDTRect<double> e = object.Extents();
    if (!finite(e)) {
      continue;
    }
    if (any) {
      united.Union(e);
    } else {
      united = e;
      any = true;
    }
  }
  return any;
}

}  // namespace

PDTRect<double> pageOf(const Picture& picture) {
  if (picture.page && !picture.page->IsEmpty() && finite(*picture.page)) {
    return *picture.page;
  }
  PDTRect<double> united;
  bool any = uniteExtents(picture.objects, united, false);
  any = uniteExtents(picture.overlay, united, any);
  if (!any) {
    return PDTRect<double>(0, 0, 100, 100);
  }
  const double margin = std::isfinite(picture.margin) ? std::fabs(picture.margin) : 0.0;
  // A margin of at least one unit, so that a lone horizontal line still makes a page.
  return united.Outset(std::fmax(margin, 1.0));
}

}  // namespace render
