// The system log written to a file.
#include "host/app/log_file.h"

namespace pdhost {

std::unique_ptr<LogFile> LogFile::open(const std::filesystem::path& path) {
  // Mode "w" truncates an existing file, so each log starts empty.
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (file == nullptr) {
    return nullptr;
  }
  return std::unique_ptr<LogFile>(new LogFile(file));
}

LogFile::~LogFile() {
  std::fclose(file_);
}

void LogFile::write(std::string_view line) {
  // The lock keeps a line and its newline together when several threads log at once.
  std::lock_guard<std::mutex> lock(mutex_);
  std::fwrite(line.data(), 1, line.size(), file_);
  std::fputc('\n', file_);
  std::fflush(file_);
}

}  // namespace pdhost
