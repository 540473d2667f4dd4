// A temporary defaults folder for a benchmark program's run, so figures never touch (or depend
// on) the user's own settings.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "host/kit/user_defaults.h"

namespace pdbench {

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pdbench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) {
      path_ = pattern;
    }
    previous_ = kit::setDefaultsFolder(path_.string());
  }
  ~ScratchFolder() {
    kit::flushAllDefaults();
    kit::setDefaultsFolder(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

 private:
  std::filesystem::path path_;
  std::string previous_;
};

}  // namespace pdbench
