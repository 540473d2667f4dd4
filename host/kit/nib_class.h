// The table through which a nib's owner class offers its outlets, actions and custom view
// classes to the nib loader, and the owner that keeps what its nibs create.
//
// A controller class declares its table once, in the override of nibClass():
//
//   const kit::NibClass& RettangoloViewController::nibClass() const {
//     using Self = RettangoloViewController;
//     static const kit::NibClass table{
//         "RettangoloViewController", &kit::ViewController::viewControllerNibClass(),
//         {kit::outlet("zHeight", &Self::zHeight), kit::outlet("height", &Self::height)},
//         {kit::action("zHeightChange:", &Self::zHeightChange)}};
//     return table;
//   }
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/kit/control.h"
#include "host/kit/export.h"
#include "host/kit/object.h"
#include "host/kit/view.h"

namespace kit {

struct PD_API NibOutlet {
  std::string name;
  // Whether `value` fits the outlet of `owner` (the right owner class and object kind).
  std::function<bool(Object& owner, Object& value)> fits;
  // Stores `value` in the outlet; only called after fits() said yes.
  std::function<void(Object& owner, Object& value)> connect;
  // A nib that leaves a required outlet unconnected fails to load.
  bool required = false;
};

struct PD_API NibAction {
  std::string selector;  // colon included, exactly as the nib spells it
  std::function<bool(Object& owner, Control& sender)> fits;
  std::function<void(Object& owner, Control& sender)> bind;
};

// A view class of the owner's own that a nib may create by name (a custom drawing view).
struct PD_API NibViewClass {
  std::string name;
  std::function<std::unique_ptr<View>()> make;
};

class PD_API NibClass {
 public:
  NibClass(std::string className, const NibClass* base, std::vector<NibOutlet> outlets,
           std::vector<NibAction> actions = {}, std::vector<NibViewClass> viewClasses = {});

  const std::string& className() const { return className_; }
  // Looked up here, then in the base table.
  const NibOutlet* findOutlet(std::string_view name) const;
  const NibAction* findAction(std::string_view selector) const;
  const NibViewClass* findViewClass(std::string_view name) const;
  // The required outlets of this table and its bases.
  std::vector<std::string> requiredOutlets() const;

 private:
  std::string className_;
  const NibClass* base_;
  std::vector<NibOutlet> outlets_;
  std::vector<NibAction> actions_;
  std::vector<NibViewClass> viewClasses_;
};

// An outlet stored in a pointer member: `kit::ValidatingTextField* zHeight` takes a validating
// text field, `kit::Object* anything` any object.
template <class Owner, class T>
NibOutlet outlet(std::string name, T* Owner::*member, bool required = false) {
  return {std::move(name),
          [](Object& owner, Object& value) {
            return dynamic_cast<Owner*>(&owner) != nullptr && dynamic_cast<T*>(&value) != nullptr;
          },
          [member](Object& owner, Object& value) {
            dynamic_cast<Owner&>(owner).*member = dynamic_cast<T*>(&value);
          },
          required};
}

// An action sent to a member function that takes the sender; `Sender` may be kit::Object (any
// control) or a control class, which the sending control must then be.
template <class Owner, class Sender>
NibAction action(std::string selector, void (Owner::*method)(Sender*)) {
  std::string bound = selector;
  return {std::move(selector),
          [](Object& owner, Control& sender) {
            return dynamic_cast<Owner*>(&owner) != nullptr &&
                   dynamic_cast<Sender*>(&sender) != nullptr;
          },
          [method, bound](Object& owner, Control& sender) {
            sender.setAction(bound, &dynamic_cast<Owner&>(owner), method);
          }};
}

// A custom view class the owner's nibs may name.
template <class V>
NibViewClass viewClass(std::string name) {
  return {std::move(name), [] { return std::unique_ptr<View>(std::make_unique<V>()); }};
}

// The file's owner of nibs: it keeps the objects its nibs create for as long as it lives, so its
// outlets stay valid.
class PD_API NibOwner : public Object {
 public:
  NibOwner();
  ~NibOwner() override;

  // The owner class's table; derived controllers override it.
  virtual const NibClass& nibClass() const = 0;

  // The object a loaded nib connected to the outlet `name`, or nullptr. For hosts and tests that
  // reach a control by its outlet name.
  Object* nibObjectForOutlet(std::string_view name) const;
  const std::map<std::string, Object*, std::less<>>& nibOutlets() const { return outlets_; }

  // Called by the loader once a nib is connected.
  void adoptNibObjects(std::vector<std::unique_ptr<Object>> objects,
                       const std::map<std::string, Object*, std::less<>>& outlets);

 private:
  std::map<std::string, Object*, std::less<>> outlets_;
  // Destroyed in ~NibOwner, after the derived owner whose outlets point into them.
  std::vector<std::unique_ptr<Object>> nibObjects_;
};

}  // namespace kit
