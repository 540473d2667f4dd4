// The file a picture is written to, fed by cairo's stream functions. Cairo 1.16 forgets a write
// error of its PDF surface by the time the surface is finished, so the renderer writes every
// kind through this and asks it, not cairo, whether the bytes reached the file.
#pragma once

#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace render {

class FileWriter {
 public:
  // Opens `file` for writing, replacing it; failed() tells whether that worked.
  explicit FileWriter(const std::filesystem::path& file);
  ~FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  // A cairo_write_func_t: `closure` is the FileWriter.
  static cairo_status_t write(void* closure, const unsigned char* data, unsigned int length);

  // Flushes and closes the file. False, with the system's reason in `error`, when it could not
  // be opened, a write failed (a full disk) or the bytes could not be flushed.
  bool close(std::string& error);
  bool failed() const { return !problem_.empty(); }

 private:
  std::FILE* file_ = nullptr;
  std::string problem_;  // the first failure, empty while all went well
};

}  // namespace render
