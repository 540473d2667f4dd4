// The page of a picture.
#include "host/render/picture.h"

#include <cmath>

#include "host/render/drawable.h"

namespace render {
namespace {

// Unites the extents of every object that has any, children of containers one by one; false
// when none had. What the renderer will not draw does not stretch the page either.
bool uniteExtents(const PDObjectList& objects, PDTRect<double>& united, bool any) {
  for (const PDObject& object : objects) {
    if (object.IsContainer()) {
      any = uniteExtents(*object.GroupList(), united, any);
      continue;
    }
    const PDTRect<double> e = object.Extents();
    if (object.ObjectType() == kNoObj || !withinPageRange(e)) {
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
  if (picture.page && !picture.page->IsEmpty() && withinPageRange(*picture.page)) {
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
