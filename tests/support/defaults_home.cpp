// The temporary defaults folder for tests.
#include "tests/support/defaults_home.h"

#include "host/kit/user_defaults.h"

namespace pdtest {

DefaultsHome::DefaultsHome() : previous_(kit::setDefaultsFolder(folder_.str())) {}

DefaultsHome::~DefaultsHome() {
  kit::setDefaultsFolder(previous_);
}

std::filesystem::path DefaultsHome::domainFile(const std::string& domain) const {
  return folder_.path() / (domain + ".plist");
}

}  // namespace pdtest
