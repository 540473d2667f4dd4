// The workspace's address check, the xdg-open opener and the recording opener.
#include "host/kit/workspace.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

#include "host/kit/url_address.h"

extern char** environ;

namespace kit {
namespace {

bool isWebScheme(const std::string& scheme) {
  return scheme == "http" || scheme == "https";
}

void reapLater(pid_t child) {
  // xdg-open may outlive this call (a terminal browser), so it is waited for off this thread.
  try {
    std::thread([child] {
      int status = 0;
      while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (...) {
    // Without a thread the child is reaped when the process ends; it still opened.
  }
}

class SpawnOpener final : public WorkspaceOpener {
 public:
  bool open(const std::string& url) override {
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
      return false;
    }
    reapLater(child);
    return true;
  }
};

}  // namespace

RecordingWorkspaceOpener::~RecordingWorkspaceOpener() {
  Workspace::shared().removeOpener(this);
}

bool RecordingWorkspaceOpener::open(const std::string& url) {
  std::lock_guard<std::mutex> lock(mutex_);
  opened_.push_back(url);
  return result_;
}

std::vector<std::string> RecordingWorkspaceOpener::openedURLs() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return opened_;
}

void RecordingWorkspaceOpener::setResult(bool result) {
  std::lock_guard<std::mutex> lock(mutex_);
  result_ = result;
}

void RecordingWorkspaceOpener::clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  opened_.clear();
}

Workspace& Workspace::shared() {
  static Workspace* const workspace = new Workspace;
  return *workspace;
}

bool Workspace::openURL(const std::string& url) {
  const std::optional<std::string> scheme = webAddressScheme(url);
  if (!scheme || !isWebScheme(*scheme)) {
    return false;
  }
  static SpawnOpener spawnOpener;
  WorkspaceOpener* opener = opener_.get();
  return (opener != nullptr ? *opener : spawnOpener).open(url);
}

WorkspaceOpener* Workspace::setOpener(WorkspaceOpener* opener) {
  return opener_.set(opener);
}

void Workspace::removeOpener(const WorkspaceOpener* opener) {
  opener_.remove(opener);
}

}  // namespace kit
