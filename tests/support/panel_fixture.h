// A fixture for a plug-in's settings panels: a fresh defaults domain, the plug-in's built bundle as
// its own (so that the panels find their nibs), and a drawing tool in a drawing whose units a test
// chooses.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "foundation/bundle_access.h"
#include "foundation/suite_identity.h"
#include "host/kit/bundle.h"
#include "host/kit/user_defaults.h"
#include "host/kit/view_controller.h"
#include "host/sdk/drawing.h"
#include "host/sdk/drawing_tool.h"
#include "host/sdk/external.h"
#include "host/sdk/validating_text_field.h"
#include "tests/support/built_bundle.h"
#include "tests/support/defaults_home.h"

namespace pdtest {

// `bundleName`: the plug-in's bundle, such as "Brevand".
class PluginPanelFixture : public testing::Test {
 protected:
  explicit PluginPanelFixture(std::string_view bundleName) {
    bundle_ = builtBundle(bundleName);
    external_.setBundle(bundle_);
    gExternal = &external_;
    db_.SetEffectiveUnits(PDUnitRecord(PDUnitSystem::kMillimetres));
    tool_.setDB(&db_);
  }
  ~PluginPanelFixture() override { gExternal = nullptr; }

  void setUnits(PDUnitSystem system, double scale) {
    db_.SetEffectiveUnits(PDUnitRecord(system, scale));
  }

  // Every key and value of the shared settings domain.
  static kit::Value::Dictionary domain() {
    return kit::UserDefaults(suite::kSharedDefaultsDomain).dictionaryRepresentation();
  }
  static std::optional<double> stored(const std::string& key) {
    const std::optional<kit::Value> value =
        kit::UserDefaults(suite::kSharedDefaultsDomain).objectForKey(key);
    return value ? value->number() : std::nullopt;
  }

  // The keys whose values differ between two readings of the domain, added and removed included.
  static std::set<std::string> changedKeys(const kit::Value::Dictionary& before,
                                           const kit::Value::Dictionary& after) {
    std::set<std::string> changed;
    for (const auto& [key, value] : before) {
      const auto found = after.find(key);
      if (found == after.end() || !(found->second == value)) {
        changed.insert(key);
      }
    }
    for (const auto& [key, value] : after) {
      if (!before.contains(key)) {
        changed.insert(key);
      }
    }
    return changed;
  }

  template <class Control = kit::ValidatingTextField>
  static Control* control(const kit::ViewController& panel, const std::string& outlet) {
    return dynamic_cast<Control*>(panel.nibObjectForOutlet(outlet));
  }

  DefaultsHome home_;
  kit::Bundle* bundle_ = nullptr;
  PDExternal external_{nullptr};
  PDDB db_;
  CPDDrawingToolDelegate delegate_;
  CPDDrawingTool tool_{&delegate_};
};

}  // namespace pdtest
