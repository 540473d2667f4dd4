// The state a session script works on: output, files, loaded bundles, the drawing and the tool.
#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <vector>

#include "host/app/bundle_loader.h"
#include "host/app/log_file.h"
#include "host/sdk/drawing.h"
#include "host/sdk/host_side/tool_driver.h"
#include "host/sdk/palette.h"

namespace kit {
class ViewController;
}

namespace pdhost {

class Session {
 public:
  // `out` receives what commands print (dump, palette, echo).
  explicit Session(std::ostream& out);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  std::ostream& out() { return out_; }

  // Where relative file names of save and log land; created when first written into.
  void setOutputFolder(const std::filesystem::path& folder) { outputFolder_ = folder; }
  // `name` resolved against the output folder, its parent folders made. Throws ScriptError when
  // they cannot be made.
  std::filesystem::path outputPath(const std::filesystem::path& name) const;

  void setTrace(bool on) { trace_ = on; }
  bool trace() const { return trace_; }

  BundleLoader& loader() { return loader_; }

  // Sends the system log to `path` from now on. Throws ScriptError when it cannot be opened.
  void logTo(const std::filesystem::path& path);

  // Makes a new drawing the active one (ActiveDrawingWindow). The current tool, if any, now
  // works in it. `canvasGiven` says whether the script fixed the canvas, which pictures then use
  // as their page.
  PDDB& newDrawing(bool canvasGiven);
  // The active drawing. Throws ScriptError when the script has made none yet.
  PDDB& drawing();
  bool hasDrawing() const { return !drawings_.empty(); }
  bool canvasGiven() const { return canvasGiven_; }

  // Chooses a palette tool as the user does; it then works in the active drawing.
  void chooseTool(PDToolPaletteItemRef item);
  // The driver of the current tool in the active drawing. Throws ScriptError without a tool or
  // a drawing.
  PDToolDriver& driver();
  // The driver, or nullptr while there is no tool or no drawing.
  PDToolDriver* driverIfAny() { return driver_.get(); }

  // The settings panel or popover the script opened last, which set and show work on; owned by
  // its tool's delegate, which lives until the process ends. nullptr while none is open.
  kit::ViewController* openPanel() const { return openPanel_; }
  void setOpenPanel(kit::ViewController* panel) { openPanel_ = panel; }

 private:
  void bindDriver();

  std::ostream& out_;
  std::filesystem::path outputFolder_;
  bool trace_ = false;
  BundleLoader loader_;
  // Every file the log went to, kept open until the session ends: another thread may still be
  // writing to a sink that a later `log` command replaced.
  std::vector<std::unique_ptr<LogFile>> logFiles_;
  kit::LogSink* previousSink_ = nullptr;
  // Every drawing made, kept until the session ends: plug-ins may still hold a pointer to an
  // earlier one. The last is the active drawing.
  std::vector<std::unique_ptr<PDDB>> drawings_;
  bool canvasGiven_ = false;
  PDToolPaletteItemRef tool_;
  std::unique_ptr<PDToolDriver> driver_;
  kit::ViewController* openPanel_ = nullptr;
};

}  // namespace pdhost
