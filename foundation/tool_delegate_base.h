// What every tool delegate of the suite shares: its logged construction and destruction and the
// Option flag it tracks from the modifier keys.
#pragma once

#include "host/sdk/drawing_tool.h"

class ToolDelegateBase : public CPDDrawingToolDelegate {
 public:
  ~ToolDelegateBase() override = default;

  // host: at the press that starts an object. Takes the Option key from the current flags.
  void toolBeginEditing() override;
  // host: whenever the modifier keys change, with the new flags. Takes the Option key from them.
  void handleFlagsChanged(unsigned long long flags) override;

  const char* className() const { return className_; }

 protected:
  // Logs "<className>::<className>()". The name must outlive the delegate (a literal).
  explicit ToolDelegateBase(const char* className);
  // Logs "<className>::~<className>()". The most derived destructor calls it first thing, so that
  // the line comes before whatever its members log as they go.
  void logDestruction() const;

  // Whether Option was held at the last toolBeginEditing or modifier change.
  bool optionDown = false;

 private:
  const char* className_;
};
