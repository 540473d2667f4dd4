// The host's numeric-entry edit handlers: a small panel of labelled, lockable unit fields in
// which the user types values while a tool runs, and the handler base a tool's delegate returns.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "host/kit/export.h"
#include "host/sdk/point.h"
#include "host/sdk/units.h"

class CPDDrawingTool;
class CPDDrawingToolDelegate;
class PDDB;

namespace kit {
class ValidatingTextField;
}

// The numeric-entry panel: kFieldCount unit fields, each with a label and a lock. A field with
// an empty label is not shown. A locked field holds a value the user typed and means it to bind.
class PD_API EditHandler {
 public:
  static constexpr int kFieldCount = 4;

  explicit EditHandler(std::string title);
  EditHandler(const EditHandler&) = delete;
  EditHandler& operator=(const EditHandler&) = delete;

  // The virtual operations, in the host's slot order. The host calls them on its main thread.
  virtual ~EditHandler();
  // host: when the user presses Enter in the panel. Default: nothing.
  virtual void Enter();
  // host: when the user presses Escape. Default: nothing.
  virtual void Escape();
  // host: after every mouse event of the run, to show the tool's current values. Default: nothing.
  virtual void ValuesToDialog();
  // Takes the typed values into the tool; the default Recalc calls it. Default: nothing.
  virtual void ValuesFromDialog();
  // host: after a point is acquired (the fields are unlocked first). Default: nothing.
  virtual void AcquiredPointNotification();
  // host: after the user typed into field `field` or changed its lock. Default: ValuesFromDialog,
  // then ValuesToDialog.
  virtual void Recalc(unsigned long field);
  // Names the fields for the tool's current step; the handler's own code calls it (the driver
  // does not). Default: nothing.
  virtual void SetLabels();
  // Whether the typed values are complete, so that Enter may place the point; asked by Enter.
  // Default: false.
  virtual bool EditFull();
  // Asks for the preview to follow the typed values; the handler's own code calls it. Default:
  // nothing.
  virtual void Track();
  // host: on every mouse event of a run, before the tool sees the mouse: the point the tool
  // should use instead (a typed value may pin it). Default: the point itself.
  virtual PDTPoint<double> ApplyEditFilter(const PDTPoint<double>& point);

  const std::string& Title() const { return title_; }

  // Always kFieldCount fields, in panel order; the handler owns them.
  const std::vector<kit::ValidatingTextField*>& EditFields() const { return fieldViews_; }
  // Out-of-range fields are ignored (setters) or read as empty and unlocked (getters).
  void SetFieldLabel(int field, std::string text);
  std::string FieldLabel(int field) const;
  bool Locked(int field) const;
  void SetLocked(int field, bool locked);
  // Removes every label and sets every value to 0; the locks are the user's and stay.
  void ClearFields();

 private:
  std::string title_;
  std::vector<std::unique_ptr<kit::ValidatingTextField>> fields_;
  std::vector<kit::ValidatingTextField*> fieldViews_;
  std::array<std::string, kFieldCount> labels_;
  std::array<bool, kFieldCount> locked_{};
};

// What a tool's edit handler asks of the host's event driver.
class PD_API PDEditHandlerHost {
 public:
  virtual ~PDEditHandlerHost() = default;
  // Acquire the current mouse point as if the user had clicked there.
  virtual void enterNewMousePt() = 0;
  // End the tool's run without committing anything.
  virtual void cancelEditing() = 0;
  // Track again at the current mouse point, so the preview shows the typed values.
  virtual void trackPt() = 0;
};

// The host's protocol for a tool delegate that is an object of the platform rather than a
// CPDDrawingToolDelegate: all an edit handler asks of it is the drawing tool it serves.
class PD_API PDDrawingToolDelegate {
 public:
  virtual ~PDDrawingToolDelegate() = default;
  // The drawing tool the object serves, or null while it serves none.
  virtual CPDDrawingTool* drawingTool() const = 0;
};

// The edit handler of a drawing tool's delegate. The host's defaults: Enter places the point
// when EditFull, Escape cancels the run, Track tracks again.
class PD_API PDToolDelegateEditHandler : public EditHandler {
 public:
  PDToolDelegateEditHandler(const std::string& title, PDDB* db, CPDDrawingToolDelegate* delegate);
  // The same for a delegate that conforms to the protocol; Delegate() is then null.
  PDToolDelegateEditHandler(const std::string& title, PDDB* db, PDDrawingToolDelegate* delegate);
  ~PDToolDelegateEditHandler() override;

  void Enter() override;
  void Escape() override;
  void Track() override;

  // The points the tool has acquired in this run (none without a tool).
  const std::vector<PDTPoint<double>>& pts() const;
  // The drawing's effective units (the default record without a drawing).
  PDUnitRecord Units() const;
  PDDB* DB() const { return db_; }
  CPDDrawingToolDelegate* Delegate() const { return delegate_; }
  PDDrawingToolDelegate* ProtocolDelegate() const { return protocolDelegate_; }

  // Ask the host (see PDEditHandlerHost); nothing happens while no host drives the tool.
  void enterNewMousePt();
  void cancelEditing();
  void trackPt();

  // host: the driver that runs the tool; null detaches.
  void SetHost(PDEditHandlerHost* host) { host_ = host; }

 private:
  PDDB* db_;
  CPDDrawingToolDelegate* delegate_ = nullptr;
  PDDrawingToolDelegate* protocolDelegate_ = nullptr;
  PDEditHandlerHost* host_ = nullptr;
};
