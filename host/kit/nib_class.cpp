// Owner tables of nibs and the owner that keeps what its nibs create.
#include "host/kit/nib_class.h"

#include <algorithm>

namespace kit {
namespace {

// Finds by a pointer to a data member, so one template serves outlets by name, actions by selector
// and view classes by name. The search is linear and stops at the first match, so of two entries
// with the same key the earlier one wins. The pointer returned points into the table's vector.
template <class Entry, class Key, class Member>
const Entry* findIn(const std::vector<Entry>& entries, Key key, Member member) {
  auto it = std::find_if(entries.begin(), entries.end(),
                         [&](const Entry& e) { return e.*member == key; });
  return it == entries.end() ? nullptr : &*it;
}

}  // namespace

NibClass::NibClass(std::string className, const NibClass* base, std::vector<NibOutlet> outlets,
                   std::vector<NibAction> actions, std::vector<NibViewClass> viewClasses)
    : className_(std::move(className)),
      base_(base),
      outlets_(std::move(outlets)),
      actions_(std::move(actions)),
      viewClasses_(std::move(viewClasses)) {}

const NibOutlet* NibClass::findOutlet(std::string_view name) const {
  const NibOutlet* found = findIn(outlets_, name, &NibOutlet::name);
  // This table's own entry shadows the base's; otherwise the search climbs base_ until a match or
  // a table with no base. For example, when a derived table lacks "view" and its base has it, the
  // base's outlet is returned.
  return found != nullptr || base_ == nullptr ? found : base_->findOutlet(name);
}

const NibAction* NibClass::findAction(std::string_view selector) const {
  const NibAction* found = findIn(actions_, selector, &NibAction::selector);
  return found != nullptr || base_ == nullptr ? found : base_->findAction(selector);
}

const NibViewClass* NibClass::findViewClass(std::string_view name) const {
  const NibViewClass* found = findIn(viewClasses_, name, &NibViewClass::name);
  return found != nullptr || base_ == nullptr ? found : base_->findViewClass(name);
}

std::vector<std::string> NibClass::requiredOutlets() const {
  // The base's names come first, then this table's in declaration order; a name marked required in
  // both tables is listed twice.
  std::vector<std::string> names =
      base_ == nullptr ? std::vector<std::string>{} : base_->requiredOutlets();
  for (const NibOutlet& o : outlets_) {
    if (o.required) {
      names.push_back(o.name);
    }
  }
  return names;
}

NibOwner::NibOwner() = default;

NibOwner::~NibOwner() = default;

Object* NibOwner::nibObjectForOutlet(std::string_view name) const {
  // A lookup by string_view works without building a std::string because std::less<> is a
  // transparent comparator.
  auto it = outlets_.find(name);
  return it == outlets_.end() ? nullptr : it->second;
}

void NibOwner::adoptNibObjects(std::vector<std::unique_ptr<Object>> objects,
                               const std::map<std::string, Object*, std::less<>>& outlets) {
  for (auto& object : objects) {
    // Objects are appended, so the objects of a later load are kept beside those of earlier ones.
    nibObjects_.push_back(std::move(object));
  }
  for (const auto& [name, object] : outlets) {
    // Assignment, not emplace: a later load that connects the same outlet name replaces the stored
    // pointer.
    outlets_[name] = object;
  }
}

}  // namespace kit
