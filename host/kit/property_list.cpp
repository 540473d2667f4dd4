// Property lists through libplist: conversion between plist nodes and kit::Value, and atomic
// file writes.
#include "host/kit/property_list.h"

#include <fcntl.h>
#include <plist/plist.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>
#include <utility>

namespace kit {
namespace {

// Deeper nesting than this is no settings file of ours; refusing it keeps recursion bounded.
constexpr int kMaxDepth = 256;
// libplist takes 32-bit lengths; a defaults file or string table is far smaller than this.
constexpr std::uintmax_t kMaxFileBytes = 256u * 1024u * 1024u;
// libplist counts dates from 2001-01-01, the platform's reference date.
constexpr double kReferenceDateSince1970 = 978307200.0;

struct PlistFree {
  void operator()(void* node) const { plist_free(node); }
};
using PlistPtr = std::unique_ptr<void, PlistFree>;

std::optional<Value> fromNode(plist_t node, int depth);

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
    entries.insert_or_assign(std::string(key), std::move(*value));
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
      return Value(std::string(text != nullptr ? text : "", text != nullptr ? length : 0));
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

std::optional<Value> fromNode(plist_t node, int depth) {
  if (node == nullptr || depth > kMaxDepth) {
    return std::nullopt;
  }
  switch (plist_get_node_type(node)) {
    case PLIST_ARRAY:
      return fromArray(node, depth);
    case PLIST_DICT:
      return fromDictionary(node, depth);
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
    plist_dict_set_item(dict.get(), key.c_str(), node.release());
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

PlistPtr toNode(const Value& value, int depth) {
  if (depth > kMaxDepth) {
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
      return PlistPtr(plist_new_string(text.c_str()));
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

// Makes the rename itself durable; a failure here leaves the new contents in place anyway.
void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

std::uint64_t bigEndian(std::string_view bytes, std::size_t at, std::size_t size) {
  std::uint64_t n = 0;
  for (std::size_t i = 0; i < size; ++i) {
    n = (n << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  }
  return n;
}

// The length of a binary-plist string object at `at` and where its characters start; nullopt
// when the object runs past the end.
std::optional<std::pair<std::uint64_t, std::size_t>> stringObject(std::string_view bytes,
                                                                  std::size_t at) {
  std::uint64_t length = static_cast<std::uint8_t>(bytes[at]) & 0x0F;
  std::size_t start = at + 1;
  if (length == 0x0F) {
    if (start >= bytes.size()) {
      return std::nullopt;
    }
    const auto marker = static_cast<std::uint8_t>(bytes[start]);
    const std::size_t size = std::size_t{1} << (marker & 0x0F);
    if ((marker & 0xF0) != 0x10 || size > 8 || start + 1 + size > bytes.size()) {
      return std::nullopt;
    }
    length = bigEndian(bytes, start + 1, size);
    start += 1 + size;
  }
  return std::make_pair(length, start);
}

// Whether the string object at `at` holds a NUL character.
bool holdsNul(std::string_view bytes, std::size_t at) {
  const auto type = static_cast<std::uint8_t>(bytes[at]) >> 4;
  if (type != 0x5 && type != 0x6) {
    return false;
  }
  const auto object = stringObject(bytes, at);
  if (!object) {
    return true;  // unreadable: count it as damage
  }
  const auto [length, start] = *object;
  const std::uint64_t unit = type == 0x5 ? 1 : 2;
  if (length > (bytes.size() - start) / unit) {
    return true;
  }
  for (std::uint64_t i = 0; i < length; ++i) {
    if (bigEndian(bytes, start + i * unit, unit) == 0) {
      return true;
    }
  }
  return false;
}

// libplist asserts, and so aborts the process, when it hands out a dictionary key that holds a
// NUL character; a damaged binary file can carry one. Such a file counts as damaged, as does one
// whose object table cannot be walked.
bool binaryStringsAreSafe(std::string_view bytes) {
  constexpr std::size_t kHeader = 8;
  constexpr std::size_t kTrailer = 32;
  if (bytes.size() < kHeader + kTrailer) {
    return false;
  }
  const std::size_t trailer = bytes.size() - kTrailer;
  const std::size_t offsetSize = static_cast<std::uint8_t>(bytes[trailer + 6]);
  const std::uint64_t count = bigEndian(bytes, trailer + 8, 8);
  const std::uint64_t table = bigEndian(bytes, trailer + 24, 8);
  if (offsetSize < 1 || offsetSize > 8 || table > trailer ||
      count > (trailer - table) / offsetSize) {
    return false;
  }
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::uint64_t at = bigEndian(bytes, table + i * offsetSize, offsetSize);
    if (at < kHeader || at >= trailer || holdsNul(bytes, at)) {
      return false;
    }
  }
  return true;
}

bool storable(const Value& value, int depth) {
  if (depth > kMaxDepth) {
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
  if (bytes.substr(0, 6) == "bplist" && !binaryStringsAreSafe(bytes)) {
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
  if (!bytes) {
    return false;
  }
  const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  std::string temp = (folder / (file.filename().string() + ".tmp-XXXXXX")).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    return false;
  }
  const bool written = writeAll(fd, *bytes) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temp.c_str(), file.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  syncFolder(folder);
  return true;
}

}  // namespace kit
