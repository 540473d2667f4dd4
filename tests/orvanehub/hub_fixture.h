// A stand-in world for the hub's unit tests: a hub bundle in a temporary folder, a fake network,
// and every seam the update check shows itself through (alerts, windows, workspace, clocks, log).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "foundation/bundle_access.h"
#include "host/kit/alert.h"
#include "host/kit/bundle.h"
#include "host/kit/clock.h"
#include "host/kit/log.h"
#include "host/kit/property_list.h"
#include "host/kit/run_loop.h"
#include "host/kit/url_session.h"
#include "host/kit/user_defaults.h"
#include "host/kit/window.h"
#include "host/kit/workspace.h"
#include "host/sdk/external.h"
#include "tests/support/defaults_home.h"
#include "tests/support/temp_dir.h"

namespace hubtest {

inline const std::filesystem::path kHubResources = PD_SOURCE_DIR "/orvanehub/resources";
inline const std::filesystem::path kFixtures = PD_SOURCE_DIR "/tests/orvanehub/fixtures";

// A hub bundle laid out in a temporary folder: the hub's own string tables and window nib, and an
// Info.plist of the test's choosing (identifier and name always set).
class HubBundle {
 public:
  // `info` joins the identifier; `nib` replaces the window's nib (a path that does not exist:
  // no nib at all).
  explicit HubBundle(std::initializer_list<kit::Value::Dictionary::value_type> info,
                     const std::filesystem::path& nib = kHubResources / "OVUpdateWindow.nib")
      : HubBundle(kit::Value::Dictionary(info), nib) {}
  explicit HubBundle(kit::Value::Dictionary info,
                     const std::filesystem::path& nib = kHubResources / "OVUpdateWindow.nib")
      : root_(dir_.path() / "OrvaneHub.bundle") {
    namespace fs = std::filesystem;
    const fs::path resources = root_ / "Contents" / "Resources";
    fs::create_directories(resources / "en.lproj");
    for (const char* table : {"Localizable.strings", "OVUpdateMessages.strings"}) {
      fs::copy_file(kHubResources / "en.lproj" / table, resources / "en.lproj" / table);
    }
    if (fs::exists(nib)) {
      fs::copy_file(nib, resources / "OVUpdateWindow.nib");
    }
    info.emplace("CFBundleIdentifier", "com.zentak.OrvaneHub");
    info.emplace("CFBundleName", "OrvaneHub");
    kit::writePropertyListFile(root_ / "Contents" / "Info.plist", kit::Value(info),
                               kit::PropertyListFormat::Xml);
  }

  // Replaces one of the bundle's string tables before the bundle first reads it.
  void writeTable(const std::string& table, const kit::Value::Dictionary& texts) const {
    kit::writePropertyListFile(root_ / "Contents" / "Resources" / "en.lproj" / (table + ".strings"),
                               kit::Value(texts), kit::PropertyListFormat::Xml);
  }

  kit::Bundle* load() const { return kit::Bundle::load(root_); }

 private:
  pdtest::TempDir dir_;
  std::filesystem::path root_;
};

// An Info.plist declaring `version` as "CFBundleShortVersionString".
inline kit::Value::Dictionary VersionInfo(kit::Value version) {
  return {{"CFBundleShortVersionString", std::move(version)}};
}

// A network that answers every request with one canned result and remembers the requests.
class FakeNetwork final : public kit::URLTransport {
 public:
  kit::URLResult perform(const kit::URLRequest& request, const kit::URLTransferSettings&) override {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back(request);
    return answer_;
  }

  void answer(kit::URLResult result) {
    std::lock_guard<std::mutex> lock(mutex_);
    answer_ = std::move(result);
  }
  // A 200 with `body`.
  void serve(const std::string& body) { answer(Http(200, body)); }

  std::vector<kit::URLRequest> requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }
  std::size_t count() const { return requests().size(); }

  static kit::URLResult Http(long status, const std::string& body) {
    return {kit::URLData(body.begin(), body.end()),
            kit::URLResponse{status, true, "https://zentak.example/orvane/version.txt"},
            std::nullopt};
  }

 private:
  mutable std::mutex mutex_;
  std::vector<kit::URLRequest> requests_;
  kit::URLResult answer_ = Http(404, "");
};

// The seams of one test: defaults in a temporary folder, the fake network, recorded alerts,
// windows and opened addresses, a still wall clock, the log; the hub's handle of the host.
class HubTest : public testing::Test {
 protected:
  static constexpr double kNow = 1700000000.0;  // the wall clock's reading throughout

  HubTest() {
    kit::setAlertPresenter(&alerts_);
    kit::setWindowPresenter(&windows_);
    kit::Workspace::shared().setOpener(&opener_);
    kit::setWallClock(&wallClock_);
    kit::URLSession::shared().setTransport(network_);
    gExternal = &external_;
  }
  ~HubTest() override {
    gExternal = nullptr;
    kit::URLSession::shared().setTransport(nullptr);
    kit::setWindowPresenter(nullptr);
  }

  // Makes `bundle` the one the host gives the hub (and so the update check's, see
  // OVUpdateBundle).
  void useBundle(const HubBundle& bundle) { external_.setBundle(bundle.load()); }

  // Runs the main queue until everything queued and in flight is done.
  static void settle() { EXPECT_TRUE(kit::RunLoop::main().runUntilIdle(20.0)); }

  // The informative texts of the alerts shown, in order; every alert is checked to carry the
  // title and the one button.
  std::vector<std::string> alertTexts() const {
    std::vector<std::string> texts;
    for (const kit::ShownAlert& alert : alerts_.alerts()) {
      EXPECT_EQ(alert.messageText, "Orvane Update");
      EXPECT_EQ(alert.buttons, std::vector<std::string>{"OK"});
      texts.push_back(alert.informativeText);
    }
    return texts;
  }

  // The details texts of the update windows shown, in order.
  std::vector<std::string> windowDetails() const {
    std::vector<std::string> details;
    for (const kit::WindowRecord& record : windows_.shown()) {
      EXPECT_EQ(record.title, "Orvane Update");
      details.push_back(record.texts.empty() ? std::string() : record.texts.back());
    }
    return details;
  }

  // The stored date of the last successful check, if any.
  static std::optional<kit::Value> lastCheck() {
    return kit::UserDefaults::standard().objectForKey(
        "com.zentak.Orvane.LastSuccessfulUpdateCheck");
  }

  pdtest::DefaultsHome home_;
  kit::LogCapture log_;
  kit::RecordingAlertPresenter alerts_;
  kit::RecordingWindowPresenter windows_;
  kit::RecordingWorkspaceOpener opener_;
  kit::ManualWallClock wallClock_{kit::Date{kNow}};
  std::shared_ptr<FakeNetwork> network_ = std::make_shared<FakeNetwork>();
  PDExternal external_{nullptr};
};

}  // namespace hubtest
