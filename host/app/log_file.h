// A system log sink that appends every line to a file, flushed line by line so that a crash
// loses nothing already logged.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>

#include "host/kit/log.h"

namespace pdhost {

class LogFile final : public kit::LogSink {
 public:
  // Opens (truncating) the file; nullptr when it cannot be written.
  static std::unique_ptr<LogFile> open(const std::filesystem::path& path);
  ~LogFile() override;
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  void write(std::string_view line) override;

 private:
  explicit LogFile(std::FILE* file) : file_(file) {}
  std::mutex mutex_;
  std::FILE* file_;
};

}  // namespace pdhost
