// Walks an AIFF file's chunks by their declared sizes, reading only the headers.
#include "host/kit/aiff_check.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string_view>

namespace kit {
namespace {

// Upper bound for a COMM sample rate; a higher rate makes the file count as damaged.
constexpr double kHighestSampleRate = 768000.0;

// Reads `size` bytes as a big-endian unsigned number: bytes 00 00 00 12 with size 4 give 18.
std::uint64_t bigEndian(const unsigned char* bytes, int size) {
  std::uint64_t n = 0;
  for (int i = 0; i < size; ++i) {
    n = (n << 8) | bytes[i];
  }
  return n;
}

// The 80-bit extended float AIFF keeps its sample rate in; an infinity or NaN for exponent
// 0x7FFF.
double extended(const unsigned char* bytes) {
  // The top bit of the first byte is the sign; the low 15 bits of the first two bytes are the
  // exponent.
  const int exponent = static_cast<int>(bigEndian(bytes, 2) & 0x7FFF);
  const bool negative = (bytes[0] & 0x80) != 0;
  const std::uint64_t mantissa = bigEndian(bytes + 2, 8);
  if (exponent == 0x7FFF) {
    // Shifting out the top bit ignores the explicit integer bit, so only the fraction decides NaN
    // over infinity.
    if ((mantissa << 1) != 0) {
      return std::numeric_limits<double>::quiet_NaN();
    }
    return negative ? -std::numeric_limits<double>::infinity()
                    : std::numeric_limits<double>::infinity();
  }
  // The mantissa carries an explicit integer bit, so value = mantissa * 2^(exponent - 16383 - 63);
  // exponent 16398 with mantissa 0xAC44000000000000 gives 0xAC44 = 44100.
  const double value = std::ldexp(static_cast<double>(mantissa), exponent - 16383 - 63);
  return negative ? -value : value;
}

// Seeks to an absolute offset each time; a read that runs past the end returns false.
bool readAt(std::ifstream& in, std::uint64_t at, unsigned char* buffer, std::size_t size) {
  in.seekg(static_cast<std::streamoff>(at));
  in.read(reinterpret_cast<char*>(buffer), static_cast<std::streamsize>(size));
  return static_cast<std::size_t>(in.gcount()) == size;
}

std::uint64_t fileSize(std::ifstream& in) {
  in.seekg(0, std::ios::end);
  const std::streamoff end = in.tellg();
  // A failed tellg gives -1, which counts as an empty file.
  return end < 0 ? 0 : static_cast<std::uint64_t>(end);
}

struct Common {
  std::uint64_t channels = 0;
  std::uint64_t frames = 0;
  std::uint64_t bits = 0;
  double sampleRate = 0;
  bool compressed = false;
};

}  // namespace

// nullopt only when the file cannot be opened; a file shorter than 12 bytes is simply not AIFF.
std::optional<bool> isAiffFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char header[12];
  if (!in) {
    return std::nullopt;
  }
  if (!readAt(in, 0, header, sizeof header)) {
    return false;
  }
  const std::string_view form(reinterpret_cast<const char*>(header), 4);
  const std::string_view type(reinterpret_cast<const char*>(header + 8), 4);
  return form == "FORM" && (type == "AIFF" || type == "AIFC");
}

bool aiffIsWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return false;
  }
  const std::uint64_t size = fileSize(in);
  unsigned char header[12];
  if (!readAt(in, 0, header, sizeof header)) {
    return false;
  }
  // The FORM size counts from after its 8-byte header: a 1000-byte file with FORM size 992 ends
  // exactly at the file end.
  const std::uint64_t formEnd = 8 + bigEndian(header + 4, 4);
  const bool aifc = std::string_view(reinterpret_cast<const char*>(header + 8), 4) == "AIFC";
  if (formEnd > size) {
    return false;  // cut short, or a size that no file of this length holds
  }
  std::optional<Common> common;
  std::uint64_t soundBytes = 0;
  bool hasSound = false;
  // Walks chunks from just after the FORM type; a tail shorter than a chunk header is ignored.
  for (std::uint64_t at = 12; at + 8 <= formEnd;) {
    unsigned char chunk[8];
    if (!readAt(in, at, chunk, sizeof chunk)) {
      return false;
    }
    const std::string_view id(reinterpret_cast<const char*>(chunk), 4);
    const std::uint64_t length = bigEndian(chunk + 4, 4);
    const std::uint64_t body = at + 8;
    // Compared as a subtraction so a huge length cannot overflow body + length; body never exceeds
    // formEnd here.
    if (length > formEnd - body) {
      return false;
    }
    if (id == "COMM") {
      unsigned char c[22];
      // A plain AIFF COMM body has 18 bytes; AIFF-C adds a 4-byte compression type, read only when
      // the chunk is long enough.
      if (length < 18 || !readAt(in, body, c, length >= 22 ? 22 : 18)) {
        return false;
      }
      Common found;
      found.channels = bigEndian(c, 2);
      found.frames = bigEndian(c + 2, 4);
      found.bits = bigEndian(c + 6, 2);
      found.sampleRate = extended(c + 8);
      const std::string_view compression(reinterpret_cast<const char*>(c + 18), 4);
      // Only AIFF-C with a type other than these three counts as compressed; plain AIFF never
      // does.
      found.compressed = aifc && length >= 22 && compression != "NONE" && compression != "twos" &&
                         compression != "sowt";
      common = found;
    } else if (id == "SSND") {
      unsigned char s[8];
      if (length < 8 || !readAt(in, body, s, sizeof s)) {
        return false;
      }
      // The SSND body starts with an offset and a block size; the offset skips bytes before the
      // first sample.
      const std::uint64_t offset = bigEndian(s, 4);
      if (offset > length - 8) {
        return false;
      }
      // A length of 1008 with offset 0 leaves 1000 sample bytes.
      soundBytes = length - 8 - offset;
      hasSound = true;
    }
    // Chunks are padded to even length; a later COMM or SSND replaces what an earlier one gave.
    at = body + length + (length & 1);
  }
  if (!common || common->channels == 0 || common->bits == 0 || common->bits > 32 ||
      !std::isfinite(common->sampleRate) || common->sampleRate < 1.0 ||
      common->sampleRate > kHighestSampleRate) {
    return false;
  }
  // With no frames or with compressed samples, the size of the sound data is not checked.
  if (common->frames == 0 || common->compressed) {
    return true;
  }
  // Samples take whole bytes: 2 channels of 24 bits give 2 * 3 = 6 bytes per frame; the checks
  // above keep this from being zero.
  const std::uint64_t frameBytes = common->channels * ((common->bits + 7) / 8);
  // Dividing avoids overflowing frames * frameBytes: 1000 bytes at 6 per frame hold 166 frames, so
  // 167 announced frames fail.
  return hasSound && common->frames <= soundBytes / frameBytes;
}

}  // namespace kit
