// What every Brevand tool delegate shares: its logged construction and destruction, the Option
// flag it tracks and the click rules by which it tells the host that it has all its input.
#pragma once

#include "brevand/tools/tool_traits.h"
#include "host/sdk/drawing_tool.h"

class DelegateBase : public CPDDrawingToolDelegate {
 public:
  ~DelegateBase() override = default;

  // host: at the press that starts an object. Takes the Option key from the current flags.
  void toolBeginEditing() override;
  // host: whenever the modifier keys change, with the new flags. Takes the Option key from them.
  void handleFlagsChanged(unsigned long long flags) override;

  const char* className() const { return className_; }

 protected:
  // Logs "<className>::<className>()". The name must outlive the delegate (a literal).
  explicit DelegateBase(const char* className);
  // Logs "<className>::~<className>()"; the most derived destructor calls it first thing.
  void logDestruction() const;

  // One-click: done once the primary button is up. Two-click: done at the second point.
  bool isDoneBy(ClickKind clicks) const;

  // Whether Option was held at the last toolBeginEditing or modifier change. Only the origins
  // tool and the tools that say so read it.
  bool optionDown = false;

 private:
  const char* className_;
};
