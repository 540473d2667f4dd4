// The workspace: opening web addresses in the user's browser, behind a seam that records them.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "host/kit/export.h"
#include "host/kit/seam.h"

namespace kit {

// Opens an address already checked to be http or https.
class PD_API WorkspaceOpener {
 public:
  virtual ~WorkspaceOpener() = default;
  // host: on the thread that called Workspace::openURL. True when the opening was started.
  virtual bool open(const std::string& url) = 0;
};

// Records the addresses instead of opening them (pdhost, tests). Answers `result` (true unless
// set). Uninstalls itself from the shared workspace when destroyed.
class PD_API RecordingWorkspaceOpener final : public WorkspaceOpener {
 public:
  RecordingWorkspaceOpener() = default;
  ~RecordingWorkspaceOpener() override;
  RecordingWorkspaceOpener(const RecordingWorkspaceOpener&) = delete;
  RecordingWorkspaceOpener& operator=(const RecordingWorkspaceOpener&) = delete;

  bool open(const std::string& url) override;
  std::vector<std::string> openedURLs() const;
  void setResult(bool result);
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> opened_;
  bool result_ = true;
};

class PD_API Workspace {
 public:
  static Workspace& shared();

  // Opens `url` in the user's browser. Only http and https addresses that parse are opened;
  // anything else answers false and reaches no opener. The default opener starts "xdg-open"
  // with posix_spawnp and the address as its one argument (no shell), and answers false when it
  // cannot start it.
  bool openURL(const std::string& url);

  // The seam; nullptr restores xdg-open. The caller keeps ownership. Returns the previous opener
  // (nullptr when it was the default).
  WorkspaceOpener* setOpener(WorkspaceOpener* opener);
  // Restores the default if `opener` is the current one (an opener being destroyed).
  void removeOpener(const WorkspaceOpener* opener);

 private:
  Workspace() = default;

  Seam<WorkspaceOpener> opener_;
};

}  // namespace kit
