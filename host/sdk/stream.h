// The host's simple binary stream: values written with Put come back with Get in the same order,
// in a fixed little-endian layout that does not depend on the machine.
#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/kit/export.h"

class PD_API PDSimpleStream {
 public:
  // Header option kWithHeader makes the stream begin with a short stream header (magic and format
  // version), written by an empty stream and required of the data a stream reads; option 0 is
  // the bare values.
  static constexpr long kWithHeader = 1;

  // An empty stream to write into.
  explicit PDSimpleStream(long headerOption = kWithHeader);
  // A stream that reads `data` from its start. With a header option, data that does not begin
  // with the stream header leaves the stream failed: every Get then fails.
  PDSimpleStream(std::vector<std::uint8_t> data, long headerOption);
  virtual ~PDSimpleStream();

  PDSimpleStream(const PDSimpleStream&) = default;
  PDSimpleStream& operator=(const PDSimpleStream&) = default;

  // Everything written so far (or the data read from), header included.
  const std::vector<std::uint8_t>& StreamData() const { return data_; }

  // Arithmetic values take exactly sizeof(T) bytes; bool takes one byte.
  template <typename T>
  requires std::is_arithmetic_v<T>
  void Put(T value) {
    if constexpr (std::is_same_v<T, bool>) {
      putRaw(value ? 1 : 0, 1);
    } else if constexpr (std::is_floating_point_v<T>) {
      using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>;
      putRaw(std::bit_cast<Bits>(value), sizeof(T));
    } else {
      putRaw(static_cast<std::uint64_t>(value), sizeof(T));
    }
  }
  // A string or a byte block: a 32-bit length, then the bytes.
  void Put(std::string_view text);
  void Put(const char* text) { Put(std::string_view(text ? text : "")); }
  void Put(const std::string& text) { Put(std::string_view(text)); }
  void PutBytes(const std::vector<std::uint8_t>& bytes);

  // Reads the next value of the type that was put. Past the end of the data, or on a length that
  // the data cannot hold, the value becomes zero or empty, the stream is marked failed and stays
  // so; the result tells whether this read (and all before it) succeeded.
  template <typename T>
  requires std::is_arithmetic_v<T>
  bool Get(T& value) {
    std::uint64_t raw = 0;
    const std::size_t size = std::is_same_v<T, bool> ? 1 : sizeof(T);
    if (!getRaw(raw, size)) {
      value = T{};
      return false;
    }
    if constexpr (std::is_same_v<T, bool>) {
      value = raw != 0;
    } else if constexpr (std::is_floating_point_v<T>) {
      using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>;
      value = std::bit_cast<T>(static_cast<Bits>(raw));
    } else {
      value = static_cast<T>(raw);
    }
    return true;
  }
  bool Get(std::string& text);
  bool GetBytes(std::vector<std::uint8_t>& bytes);

  bool Failed() const { return failed_; }
  // True when every byte has been read.
  bool AtEnd() const { return position_ >= data_.size(); }
  std::size_t Remaining() const { return failed_ ? 0 : data_.size() - position_; }

 private:
  void putRaw(std::uint64_t value, std::size_t size);
  bool getRaw(std::uint64_t& value, std::size_t size);
  bool getBlock(std::size_t& offset, std::size_t& length);

  std::vector<std::uint8_t> data_;
  std::size_t position_ = 0;
  bool failed_ = false;
};
