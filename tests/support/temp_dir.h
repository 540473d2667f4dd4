// A fresh folder under the system's temporary folder, removed with everything in it at the end,
// and the reading of a file written there.
#pragma once

#include <filesystem>
#include <string>

namespace pdtest {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  // Writes `contents` to `name` inside the folder and returns its full path.
  std::filesystem::path write(const std::string& name, const std::string& contents) const;

 private:
  std::filesystem::path path_;
};

// The whole contents of `file`; empty when it cannot be read.
std::string fileText(const std::filesystem::path& file);

}  // namespace pdtest
