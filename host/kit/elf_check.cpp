// The ELF header and program headers of a code file, compared with this process's own executable.
#include "host/kit/elf_check.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace kit {
namespace {

// Reads exactly `size` bytes at `offset`; false when the file holds fewer.
bool readAt(int fd, void* buffer, std::size_t size, off_t offset) {
  auto* bytes = static_cast<char*>(buffer);
  // pread may return fewer bytes than asked, so the loop advances the buffer, count and offset
  // until everything is in; 0 (end of file) and -1 (error) both end it with false.
  while (size > 0) {
    const ssize_t n = ::pread(fd, bytes, size, offset);
    if (n <= 0) {
      return false;
    }
    bytes += n;
    size -= static_cast<std::size_t>(n);
    offset += n;
  }
  return true;
}

// The ELF header of this process's executable: its class, byte order and machine are the ones a
// loadable object must share.
const ElfW(Ehdr) * ownHeader() {
  // Read once, by the first caller; the initialisation of a local static is thread-safe. If
  // /proc/self/exe cannot be read, the result is nullptr and headerProblem skips the machine
  // comparison.
  static const ElfW(Ehdr)* header = [] {
    static ElfW(Ehdr) own{};
    const int fd = ::open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    const bool ok = fd >= 0 && readAt(fd, &own, sizeof own, 0);
    if (fd >= 0) {
      ::close(fd);
    }
    return ok ? &own : nullptr;
  }();
  return header;
}

std::optional<std::string> headerProblem(const ElfW(Ehdr) & h) {
  if (std::memcmp(h.e_ident, ELFMAG, SELFMAG) != 0) {
    return "not an ELF file";
  }
  const ElfW(Ehdr)* own = ownHeader();
  if (own != nullptr &&
      (h.e_ident[EI_CLASS] != own->e_ident[EI_CLASS] ||
       h.e_ident[EI_DATA] != own->e_ident[EI_DATA] || h.e_machine != own->e_machine)) {
    return "built for another machine";
  }
  if (h.e_type != ET_DYN) {
    return "not a shared object";
  }
  // The entry size must equal this build's Phdr so that the table can be read straight into the
  // vector below.
  if (h.e_phentsize != sizeof(ElfW(Phdr)) || h.e_phnum == 0) {
    return "no usable program headers";
  }
  return std::nullopt;
}

std::optional<std::string> problemOf(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    return "not a regular file";
  }
  const auto size = static_cast<std::uint64_t>(st.st_size);
  ElfW(Ehdr) header{};
  if (size < sizeof header || !readAt(fd, &header, sizeof header, 0)) {
    return "shorter than an ELF header";
  }
  if (std::optional<std::string> problem = headerProblem(header)) {
    return problem;
  }
  // e_phoff is tested first so that size - e_phoff cannot wrap. Example: size 4096, e_phoff 4000,
  // two 56-byte entries: 112 > 96, so the file is truncated.
  const std::uint64_t tableSize = std::uint64_t{header.e_phnum} * sizeof(ElfW(Phdr));
  if (header.e_phoff > size || tableSize > size - header.e_phoff) {
    return "truncated: its program headers lie beyond the end of the file";
  }
  std::vector<ElfW(Phdr)> segments(header.e_phnum);
  if (!readAt(fd, segments.data(), tableSize, static_cast<off_t>(header.e_phoff))) {
    return "truncated: its program headers cannot be read";
  }
  // Only PT_LOAD segments are mapped from the file; p_filesz is tested rather than p_memsz, since
  // memory beyond the file's bytes is zero-filled rather than read.
  for (const ElfW(Phdr) & segment : segments) {
    if (segment.p_type == PT_LOAD &&
        (segment.p_offset > size || segment.p_filesz > size - segment.p_offset)) {
      return "truncated: a loadable segment lies beyond the end of the file";
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> sharedObjectProblem(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return "cannot be read";
  }
  // The descriptor is closed on every path once problemOf has finished with it.
  std::optional<std::string> problem = problemOf(fd);
  ::close(fd);
  return problem;
}

}  // namespace kit
