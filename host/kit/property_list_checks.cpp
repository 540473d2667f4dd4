// Pre-parse checks of property lists: the binary format's object table and reference graph, and
// the XML form's element nesting, both walked with explicit stacks.
#include "host/kit/property_list_checks.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include <pugixml.hpp>

namespace kit {
namespace {

constexpr std::size_t kHeader = 8;
constexpr std::size_t kTrailer = 32;

std::uint64_t bigEndian(std::string_view bytes, std::size_t at, std::size_t size) {
  std::uint64_t n = 0;
  for (std::size_t i = 0; i < size; ++i) {
    n = (n << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  }
  return n;
}

// The count held by the object marker at `at` (a string's length, a container's entries) and
// where the object's contents start; nullopt when the count runs past `end`.
std::optional<std::pair<std::uint64_t, std::size_t>> countedObject(std::string_view bytes,
                                                                   std::size_t at,
                                                                   std::size_t end) {
  std::uint64_t count = static_cast<std::uint8_t>(bytes[at]) & 0x0F;
  std::size_t start = at + 1;
  if (count == 0x0F) {
    if (start >= end) {
      return std::nullopt;
    }
    const auto marker = static_cast<std::uint8_t>(bytes[start]);
    const std::size_t size = std::size_t{1} << (marker & 0x0F);
    if ((marker & 0xF0) != 0x10 || size > 8 || start + 1 + size > end) {
      return std::nullopt;
    }
    count = bigEndian(bytes, start + 1, size);
    start += 1 + size;
  }
  return std::make_pair(count, start);
}

// Whether the string object at `at` holds a NUL character (or cannot be read).
bool holdsNul(std::string_view bytes, std::size_t at, std::size_t end) {
  const auto type = static_cast<std::uint8_t>(bytes[at]) >> 4;
  if (type != 0x5 && type != 0x6) {
    return false;
  }
  const auto object = countedObject(bytes, at, end);
  if (!object) {
    return true;
  }
  const auto [length, start] = *object;
  const std::uint64_t unit = type == 0x5 ? 1 : 2;
  if (length > (end - start) / unit) {
    return true;
  }
  for (std::uint64_t i = 0; i < length; ++i) {
    if (bigEndian(bytes, start + i * unit, unit) == 0) {
      return true;
    }
  }
  return false;
}

// The layout a binary property list's trailer gives.
struct BinaryLayout {
  std::size_t trailer = 0;  // where the trailer starts: the end of the objects
  std::size_t offsetSize = 0;
  std::size_t refSize = 0;
  std::uint64_t count = 0;
  std::uint64_t top = 0;
  std::uint64_t table = 0;

  std::size_t offsetOf(std::string_view bytes, std::uint64_t object) const {
    return static_cast<std::size_t>(bigEndian(bytes, table + object * offsetSize, offsetSize));
  }
};

std::optional<BinaryLayout> layoutOf(std::string_view bytes) {
  if (bytes.size() < kHeader + kTrailer) {
    return std::nullopt;
  }
  BinaryLayout l;
  l.trailer = bytes.size() - kTrailer;
  l.offsetSize = static_cast<std::uint8_t>(bytes[l.trailer + 6]);
  l.refSize = static_cast<std::uint8_t>(bytes[l.trailer + 7]);
  l.count = bigEndian(bytes, l.trailer + 8, 8);
  l.top = bigEndian(bytes, l.trailer + 16, 8);
  l.table = bigEndian(bytes, l.trailer + 24, 8);
  if (l.offsetSize < 1 || l.offsetSize > 8 || l.refSize < 1 || l.refSize > 8 ||
      l.table > l.trailer || l.count > (l.trailer - l.table) / l.offsetSize || l.top >= l.count) {
    return std::nullopt;
  }
  return l;
}

// The references a container holds (a dictionary's keys, then its values); none for a scalar.
struct References {
  std::size_t start = 0;
  std::uint64_t count = 0;
};

std::optional<References> referencesOf(std::string_view bytes, const BinaryLayout& l,
                                       std::size_t at) {
  const auto type = static_cast<std::uint8_t>(bytes[at]) >> 4;
  if (type != 0xA && type != 0xC && type != 0xD) {
    return References{};
  }
  const auto object = countedObject(bytes, at, l.trailer);
  if (!object) {
    return std::nullopt;
  }
  const auto [entries, start] = *object;
  const std::uint64_t room = (l.trailer - start) / l.refSize;
  const std::uint64_t count = type == 0xD ? entries * 2 : entries;
  if (entries > room || count > room) {
    return std::nullopt;
  }
  return References{start, count};
}

// Depth-first over the reference graph with an explicit stack. Each object is walked once; its
// height (containers below it, itself included) and the size of the tree it spells out are kept,
// so that an object shared by many parents costs nothing more and a shared subtree that libplist
// would copy out many times is still counted in full.
bool referencesAreSafe(std::string_view bytes, const BinaryLayout& l, int maxDepth,
                       std::uint64_t maxNodes) {
  constexpr int kUnseen = -1;
  constexpr int kOnPath = -2;
  std::vector<int> height(l.count, kUnseen);
  std::vector<std::uint64_t> nodes(l.count, 0);
  struct Frame {
    std::uint64_t object;
    References refs;
    std::uint64_t next = 0;
    int height = 0;
    std::uint64_t nodes = 1;
  };
  std::vector<Frame> path;

  // Enters `object` below the current path; false when that is damage or too deep.
  auto enter = [&](std::uint64_t object) -> bool {
    if (object >= l.count || height[object] == kOnPath) {
      return false;  // a reference out of the table, or a loop
    }
    if (height[object] == kUnseen) {
      const std::size_t at = l.offsetOf(bytes, object);
      if (at < kHeader || at >= l.trailer) {
        return false;
      }
      const std::optional<References> refs = referencesOf(bytes, l, at);
      if (!refs) {
        return false;
      }
      if (refs->count == 0) {
        height[object] = static_cast<std::uint8_t>(bytes[at]) >> 4 >= 0xA ? 1 : 0;
        nodes[object] = 1;
      } else {
        if (static_cast<int>(path.size()) >= maxDepth) {
          return false;
        }
        height[object] = kOnPath;
        path.push_back(Frame{object, *refs});
        return true;
      }
    }
    if (static_cast<int>(path.size()) + height[object] > maxDepth) {
      return false;
    }
    if (!path.empty()) {
      Frame& parent = path.back();
      parent.height = std::max(parent.height, height[object]);
      parent.nodes = std::min(maxNodes + 1, parent.nodes + nodes[object]);
    }
    return true;
  };

  if (!enter(l.top)) {
    return false;
  }
  while (!path.empty()) {
    Frame& frame = path.back();
    if (frame.next == frame.refs.count) {
      const Frame done = frame;
      path.pop_back();
      height[done.object] = done.height + 1;
      nodes[done.object] = done.nodes;
      if (done.nodes > maxNodes || !enter(done.object)) {
        return false;
      }
      continue;
    }
    const std::uint64_t child =
        bigEndian(bytes, frame.refs.start + frame.next * l.refSize, l.refSize);
    ++frame.next;
    if (!enter(child)) {
      return false;
    }
  }
  return nodes[l.top] <= maxNodes;
}

}  // namespace

bool binaryPropertyListIsSafe(std::string_view bytes, int maxDepth, std::uint64_t maxNodes) {
  const std::optional<BinaryLayout> layout = layoutOf(bytes);
  if (!layout) {
    return false;
  }
  // libplist asserts, and so aborts the process, when it hands out a dictionary key that holds a
  // NUL character.
  for (std::uint64_t i = 0; i < layout->count; ++i) {
    const std::size_t at = layout->offsetOf(bytes, i);
    if (at < kHeader || at >= layout->trailer || holdsNul(bytes, at, layout->trailer)) {
      return false;
    }
  }
  return referencesAreSafe(bytes, *layout, maxDepth, maxNodes);
}

bool xmlPropertyListIsSafe(std::string_view bytes, int maxDepth) {
  // A NUL ends pugixml's reading early but not libplist's, so what follows it would go unchecked.
  if (bytes.find('\0') != std::string_view::npos) {
    return false;
  }
  pugi::xml_document document;
  if (!document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_doctype,
                            pugi::encoding_utf8)) {
    return false;
  }
  // A document type with an internal subset is no property list, and libplist may not skip the
  // subset as an XML parser does.
  for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling()) {
    if (node.type() == pugi::node_doctype &&
        std::string_view(node.value()).find('[') != std::string_view::npos) {
      return false;
    }
  }
  // Containers count toward the depth; the <plist> element, a leaf element and its text add at
  // most three more levels.
  const int limit = maxDepth + 3;
  int depth = 0;
  for (pugi::xml_node node = document.first_child(); node;) {
    if (pugi::xml_node child = node.first_child()) {
      if (++depth > limit) {
        return false;
      }
      node = child;
      continue;
    }
    while (node && !node.next_sibling()) {
      node = node.parent();
      --depth;
    }
    if (node) {
      node = node.next_sibling();
    }
  }
  return true;
}

}  // namespace kit
