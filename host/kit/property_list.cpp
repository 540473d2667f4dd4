// Property lists through libplist: conversion between plist nodes and kit::Value, and atomic
// file writes.
#include "host/kit/property_list.h"

#include <fcntl.h>
#include <plist/plist.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "host/kit/property_list_checks.h"
#include "host/kit/utf8.h"

namespace kit {
namespace {

// Deeper nesting than this is no settings file of ours; refusing it keeps every recursion, ours
// and libplist's while parsing and freeing, bounded.
constexpr int kMaxDepth = 512;
// libplist copies out a binary object once per reference to it: a small file whose containers
// share children could otherwise spell out billions of values.
constexpr std::uint64_t kMaxNodes = std::uint64_t{1} << 21;
// libplist takes 32-bit lengths; a defaults file or string table is far smaller than this.
constexpr std::uintmax_t kMaxFileBytes = 256u * 1024u * 1024u;
// libplist counts dates from 2001-01-01, the platform's reference date.
constexpr double kReferenceDateSince1970 = 978307200.0;

struct PlistFree {
  void operator()(void* node) const { plist_free(node); }
};
using PlistPtr = std::unique_ptr<void, PlistFree>;

std::optional<Value> fromNode(plist_t node, int depth);

bool isContainer(const Value& value) {
  return value.type() == Value::Type::Array || value.type() == Value::Type::Dictionary;
}

std::optional<Value> fromArray(plist_t node, int depth) {
  Value::Array items;
  const std::uint32_t count = plist_array_get_size(node);
  items.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    std::optional<Value> item = fromNode(plist_array_get_item(node, i), depth + 1);
    if (!item) {
      return std::nullopt;
    }
    items.push_back(std::move(*item));
  }
  return Value(std::move(items));
}

std::optional<Value> fromDictionary(plist_t node, int depth) {
  Value::Dictionary entries;
  plist_dict_iter iter = nullptr;
  plist_dict_new_iter(node, &iter);
  if (iter == nullptr) {
    return std::nullopt;
  }
  bool ok = true;
  for (;;) {
    plist_t item = nullptr;
    // Keys come through plist_dict_get_item_key: libplist's own key getter aborts on a key
    // holding a NUL, which a damaged binary file can carry.
    plist_dict_next_item(node, iter, nullptr, &item);
    if (item == nullptr) {
      break;
    }
    char* key = nullptr;
    plist_dict_get_item_key(item, &key);
    std::optional<Value> value = fromNode(item, depth + 1);
    if (key == nullptr || !value) {
      std::free(key);
      ok = false;
      break;
    }
    entries.insert_or_assign(repairedUtf8(key), std::move(*value));
    std::free(key);
  }
  std::free(iter);
  return ok ? std::optional<Value>(Value(std::move(entries))) : std::nullopt;
}

std::optional<Value> fromScalar(plist_t node) {
  switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
      std::uint8_t b = 0;
      plist_get_bool_val(node, &b);
      return Value(b != 0);
    }
    case PLIST_UINT: {
      // libplist keeps every integer in 64 bits; negative ones as two's complement.
      std::uint64_t n = 0;
      plist_get_uint_val(node, &n);
      return Value(static_cast<std::int64_t>(n));
    }
    case PLIST_UID: {
      std::uint64_t n = 0;
      plist_get_uid_val(node, &n);
      return Value(static_cast<std::int64_t>(n));
    }
    case PLIST_REAL: {
      double d = 0.0;
      plist_get_real_val(node, &d);
      return Value(d);
    }
    case PLIST_STRING:
    case PLIST_KEY: {
      std::uint64_t length = 0;
      const char* text = plist_get_string_ptr(node, &length);
      // A damaged file may hold ill-formed UTF-8 (or lone surrogates, which libplist passes on
      // as such); the text is kept with replacement characters so that it saves as valid data.
      return Value(repairedUtf8(
          std::string_view(text != nullptr ? text : "", text != nullptr ? length : 0)));
    }
    case PLIST_DATA: {
      std::uint64_t length = 0;
      const char* bytes = plist_get_data_ptr(node, &length);
      const auto* first = reinterpret_cast<const std::uint8_t*>(bytes);
      return Value(bytes != nullptr ? Value::Data(first, first + length) : Value::Data{});
    }
    case PLIST_DATE: {
      std::int32_t seconds = 0;
      std::int32_t micros = 0;
      plist_get_date_val(node, &seconds, &micros);
      return Value(Date{kReferenceDateSince1970 + seconds + micros / 1e6});
    }
    default:
      return std::nullopt;
  }
}

// `depth` counts the containers around the node.
std::optional<Value> fromNode(plist_t node, int depth) {
  if (node == nullptr) {
    return std::nullopt;
  }
  switch (plist_get_node_type(node)) {
    case PLIST_ARRAY:
      return depth < kMaxDepth ? fromArray(node, depth) : std::nullopt;
    case PLIST_DICT:
      return depth < kMaxDepth ? fromDictionary(node, depth) : std::nullopt;
    default:
      return fromScalar(node);
  }
}

PlistPtr toNode(const Value& value, int depth);

PlistPtr toArray(const Value::Array& items, int depth) {
  PlistPtr array(plist_new_array());
  for (const Value& item : items) {
    PlistPtr node = toNode(item, depth + 1);
    if (!node) {
      return nullptr;
    }
    plist_array_append_item(array.get(), node.release());
  }
  return array;
}

PlistPtr toDictionary(const Value::Dictionary& entries, int depth) {
  PlistPtr dict(plist_new_dict());
  for (const auto& [key, item] : entries) {
    PlistPtr node = toNode(item, depth + 1);
    if (!node || key.find('\0') != std::string::npos) {
      return nullptr;
    }
    plist_dict_set_item(dict.get(), repairedUtf8(key).c_str(), node.release());
  }
  return dict;
}

PlistPtr toDate(Date date) {
  // libplist holds whole seconds in 32 bits: clamp rather than overflow.
  const double sinceReference = date.secondsSince1970 - kReferenceDateSince1970;
  if (std::isnan(sinceReference)) {
    return nullptr;
  }
  constexpr double lowest = std::numeric_limits<std::int32_t>::min();
  constexpr double highest = std::numeric_limits<std::int32_t>::max();
  const double clamped = std::fmin(std::fmax(sinceReference, lowest), highest);
  const double seconds = std::floor(clamped);
  auto micros = static_cast<std::int32_t>(std::lround((clamped - seconds) * 1e6));
  auto whole = static_cast<std::int64_t>(seconds);
  if (micros >= 1000000) {
    micros -= 1000000;
    whole += 1;
  }
  if (whole > std::numeric_limits<std::int32_t>::max()) {
    whole = std::numeric_limits<std::int32_t>::max();
    micros = 0;
  }
  return PlistPtr(plist_new_date(static_cast<std::int32_t>(whole), micros));
}

// `depth` counts the containers around the value.
PlistPtr toNode(const Value& value, int depth) {
  if (isContainer(value) && depth >= kMaxDepth) {
    return nullptr;
  }
  switch (value.type()) {
    case Value::Type::Null:
      return nullptr;
    case Value::Type::Boolean:
      return PlistPtr(plist_new_bool(*value.boolean() ? 1 : 0));
    case Value::Type::Integer:
      return PlistPtr(plist_new_uint(static_cast<std::uint64_t>(*value.integer())));
    case Value::Type::Real:
      return PlistPtr(plist_new_real(*value.number()));
    case Value::Type::String: {
      const std::string& text = *value.string();
      if (text.find('\0') != std::string::npos) {
        return nullptr;  // libplist strings end at the first NUL: refuse rather than truncate
      }
      return PlistPtr(plist_new_string(repairedUtf8(text).c_str()));
    }
    case Value::Type::Date:
      return toDate(*value.date());
    case Value::Type::Data: {
      const Value::Data& bytes = *value.data();
      return PlistPtr(plist_new_data(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    case Value::Type::Array:
      return toArray(*value.array(), depth);
    case Value::Type::Dictionary:
      return toDictionary(*value.dictionary(), depth);
  }
  return nullptr;
}

bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

constexpr const char* kTemporarySuffix = ".tmp-XXXXXX";
// Symbolic links followed before a write gives up: a longer chain is a loop.
constexpr int kMaxLinkHops = 40;

// Whether `path` still names the file open as `fd`.
bool isSameFile(int fd, const std::filesystem::path& path) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// The file a write to `file` must replace: `file` itself, or where its chain of symbolic links
// ends (which need not exist yet). Nullopt for a loop.
std::optional<std::filesystem::path> linkTarget(const std::filesystem::path& file) {
  std::filesystem::path target = file;
  std::error_code error;
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, error))) {
      return target;
    }
    const std::filesystem::path next = std::filesystem::read_symlink(target, error);
    if (error) {
      return std::nullopt;
    }
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return std::nullopt;
}

// Creates a temporary file from `pattern` (ending in XXXXXX) and locks it; its name goes to
// `name`. A cleaner may remove the file between its creation and the lock, so the name is
// checked once locked and a new file made if it is gone. -1 on failure.
int lockedTemporaryFile(const std::filesystem::path& pattern, std::string& name) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    name = pattern.string();
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
      return -1;
    }
    if (::flock(fd, LOCK_EX) == 0 && isSameFile(fd, name)) {
      return fd;
    }
    ::close(fd);
  }
  return -1;
}

// Makes the rename itself durable; a failure here leaves the new contents in place anyway.
void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

bool storable(const Value& value, int depth) {
  if (isContainer(value) && depth >= kMaxDepth) {
    return false;
  }
  switch (value.type()) {
    case Value::Type::Null:
      return false;
    case Value::Type::String:
      return value.string()->find('\0') == std::string::npos;
    case Value::Type::Date:
      return !std::isnan(value.date()->secondsSince1970);
    case Value::Type::Array:
      for (const Value& item : *value.array()) {
        if (!storable(item, depth + 1)) {
          return false;
        }
      }
      return true;
    case Value::Type::Dictionary:
      for (const auto& [key, item] : *value.dictionary()) {
        if (key.find('\0') != std::string::npos || !storable(item, depth + 1)) {
          return false;
        }
      }
      return true;
    default:
      return true;
  }
}

}  // namespace

bool canWritePropertyList(const Value& value) {
  return storable(value, 0);
}

std::optional<Value> readPropertyList(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > kMaxFileBytes) {
    return std::nullopt;
  }
  const bool safe = bytes.substr(0, 6) == "bplist"
                        ? binaryPropertyListIsSafe(bytes, kMaxDepth, kMaxNodes)
                        : xmlPropertyListIsSafe(bytes, kMaxDepth);
  if (!safe) {
    return std::nullopt;
  }
  plist_t root = nullptr;
  plist_from_memory(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &root);
  PlistPtr owned(root);
  return fromNode(owned.get(), 0);
}

std::optional<Value> readPropertyListFile(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size > kMaxFileBytes) {
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    return std::nullopt;
  }
  return readPropertyList(bytes);
}

std::optional<std::string> writePropertyList(const Value& value, PropertyListFormat format) {
  PlistPtr root = toNode(value, 0);
  if (!root) {
    return std::nullopt;
  }
  char* buffer = nullptr;
  std::uint32_t length = 0;
  if (format == PropertyListFormat::Xml) {
    plist_to_xml(root.get(), &buffer, &length);
  } else {
    plist_to_bin(root.get(), &buffer, &length);
  }
  if (buffer == nullptr) {
    return std::nullopt;
  }
  std::string bytes(buffer, length);
  if (format == PropertyListFormat::Xml) {
    plist_to_xml_free(buffer);
  } else {
    plist_to_bin_free(buffer);
  }
  return bytes;
}

bool writePropertyListFile(const std::filesystem::path& file, const Value& value,
                           PropertyListFormat format) {
  const std::optional<std::string> bytes = writePropertyList(value, format);
  const std::optional<std::filesystem::path> target = linkTarget(file);
  if (!bytes || !target) {
    return false;
  }
  const std::filesystem::path folder = target->parent_path().empty() ? "." : target->parent_path();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  std::string temp;
  const int fd =
      lockedTemporaryFile(folder / (target->filename().string() + kTemporarySuffix), temp);
  if (fd < 0) {
    return false;
  }
  const bool written = writeAll(fd, *bytes) && ::fsync(fd) == 0;
  // Renamed while still locked, so that no cleaner can take it for a killed writer's leftover.
  const bool renamed = written && ::rename(temp.c_str(), target->c_str()) == 0;
  if (!renamed) {
    ::unlink(temp.c_str());
  }
  const bool closed = ::close(fd) == 0;
  if (!renamed) {
    return false;
  }
  syncFolder(folder);
  return closed;
}

void removeStaleTemporaryFiles(const std::filesystem::path& file) {
  const std::optional<std::filesystem::path> target = linkTarget(file);
  if (!target) {
    return;
  }
  const std::filesystem::path folder = target->parent_path().empty() ? "." : target->parent_path();
  const std::string prefix = target->filename().string() + ".tmp-";
  std::error_code error;
  std::vector<std::filesystem::path> candidates;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() == prefix.size() + 6 && name.starts_with(prefix)) {
      candidates.push_back(entry.path());
    }
  }
  for (const std::filesystem::path& candidate : candidates) {
    const int fd = ::open(candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
      continue;
    }
    // A writer holds its file locked until it has renamed it; a lock we can take means the
    // writer is gone. The name must still be this very file, not a new writer's namesake.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && isSameFile(fd, candidate)) {
      ::unlink(candidate.c_str());
    }
    ::close(fd);
  }
}

}  // namespace kit
