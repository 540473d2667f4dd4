// Writing a picture's bytes to its file and keeping the first failure.
#include "host/render/file_writer.h"

#include <cerrno>
#include <cstring>

namespace render {

// The file is opened in binary mode and any existing file is replaced; if opening fails, problem_
// takes strerror(errno), so failed() is true from the start.
FileWriter::FileWriter(const std::filesystem::path& file) : file_(std::fopen(file.c_str(), "wb")) {
  if (file_ == nullptr) {
    problem_ = std::strerror(errno);
  }
}

FileWriter::~FileWriter() {
  if (file_ != nullptr) {
    std::fclose(file_);
  }
}

cairo_status_t FileWriter::write(void* closure, const unsigned char* data, unsigned int length) {
  auto* self = static_cast<FileWriter*>(closure);
  // After the first failure, writes return an error without touching the file, so problem_ keeps
  // its first reason.
  if (self->failed()) {
    return CAIRO_STATUS_WRITE_ERROR;
  }
  if (std::fwrite(data, 1, length, self->file_) != length) {
    self->problem_ = std::strerror(errno);
    return CAIRO_STATUS_WRITE_ERROR;
  }
  return CAIRO_STATUS_SUCCESS;
}

bool FileWriter::close(std::string& error) {
  if (file_ != nullptr) {
    // Buffered bytes meet a full disk only here.
    const bool flushed = std::fflush(file_) == 0;
    // errno is saved right after each call, because fclose may overwrite the value fflush left.
    const int flushError = errno;
    const bool closed = std::fclose(file_) == 0;
    const int closeError = errno;
    file_ = nullptr;
    // An earlier failure keeps its reason; when both steps fail, the flush error is the one
    // reported.
    if (!failed() && (!flushed || !closed)) {
      problem_ = std::strerror(flushed ? closeError : flushError);
    }
  }
  if (failed()) {
    error = problem_;
    return false;
  }
  return true;
}

}  // namespace render
