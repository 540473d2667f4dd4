// The host's simple binary stream: little-endian values, length-prefixed blocks, soft failure.
#include "host/sdk/stream.h"

#include <array>
#include <utility>

namespace {

// "PDSS" and the layout version: the first six bytes of every stream with a header.
constexpr std::array<std::uint8_t, 4> kMagic = {'P', 'D', 'S', 'S'};
constexpr std::uint16_t kFormatVersion = 1;

}  // namespace

PDSimpleStream::PDSimpleStream(long headerOption) {
  if (headerOption == kWithHeader) {
    data_.assign(kMagic.begin(), kMagic.end());
    Put(kFormatVersion);
  }
}

PDSimpleStream::PDSimpleStream(std::vector<std::uint8_t> data, long headerOption)
    : data_(std::move(data)) {
  if (headerOption != kWithHeader) {
    return;
  }
  for (std::uint8_t expected : kMagic) {
    std::uint8_t byte = 0;
    if (!Get(byte) || byte != expected) {
      failed_ = true;
      return;
    }
  }
  std::uint16_t version = 0;
  // A later layout would be unreadable here, so it counts as damaged data.
  if (!Get(version) || version != kFormatVersion) {
    failed_ = true;
  }
}

PDSimpleStream::~PDSimpleStream() = default;

void PDSimpleStream::Put(std::string_view text) {
  Put(static_cast<std::uint32_t>(text.size()));
  data_.insert(data_.end(), text.begin(), text.end());
}

void PDSimpleStream::PutBytes(const std::vector<std::uint8_t>& bytes) {
  Put(static_cast<std::uint32_t>(bytes.size()));
  data_.insert(data_.end(), bytes.begin(), bytes.end());
}

bool PDSimpleStream::Get(std::string& text) {
  std::size_t offset = 0;
  std::size_t length = 0;
  if (!getBlock(offset, length)) {
    text.clear();
    return false;
  }
  text.assign(reinterpret_cast<const char*>(data_.data() + offset), length);
  return true;
}

bool PDSimpleStream::GetBytes(std::vector<std::uint8_t>& bytes) {
  std::size_t offset = 0;
  std::size_t length = 0;
  if (!getBlock(offset, length)) {
    bytes.clear();
    return false;
  }
  bytes.assign(data_.begin() + static_cast<std::ptrdiff_t>(offset),
               data_.begin() + static_cast<std::ptrdiff_t>(offset + length));
  return true;
}

void PDSimpleStream::putRaw(std::uint64_t value, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    data_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }
}

bool PDSimpleStream::getRaw(std::uint64_t& value, std::size_t size) {
  if (failed_ || data_.size() - position_ < size) {
    failed_ = true;
    return false;
  }
  value = 0;
  for (std::size_t i = 0; i < size; ++i) {
    value |= static_cast<std::uint64_t>(data_[position_ + i]) << (8 * i);
  }
  position_ += size;
  return true;
}

// Reads a block's length and checks the data holds it before anything is allocated, so a
// damaged length cannot ask for gigabytes.
bool PDSimpleStream::getBlock(std::size_t& offset, std::size_t& length) {
  std::uint32_t size = 0;
  if (!Get(size)) {
    return false;
  }
  if (data_.size() - position_ < size) {
    failed_ = true;
    return false;
  }
  offset = position_;
  length = size;
  position_ += size;
  return true;
}
