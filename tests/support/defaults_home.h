// A fixture object that points the user defaults at a fresh temporary folder while it lives.
#pragma once

#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"

namespace pdtest {

// Every test that touches user defaults makes one, so that it never reads or writes the user's
// real configuration and starts from empty domains. On destruction pending writes are flushed
// into the temporary folder, the previous folder setting returns and the folder is removed.
class DefaultsHome {
 public:
  DefaultsHome();
  ~DefaultsHome();
  DefaultsHome(const DefaultsHome&) = delete;
  DefaultsHome& operator=(const DefaultsHome&) = delete;

  const std::filesystem::path& path() const { return folder_.path(); }
  // The file that holds domain `domain`.
  std::filesystem::path domainFile(const std::string& domain) const;

 private:
  TempDir folder_;
  std::string previous_;
};

}  // namespace pdtest
