// Bundles: the registry by folder and identifier, the lookup by code address, resources, string
// tables and file URLs.
#include "host/kit/bundle.h"

#include <dlfcn.h>

#include <system_error>

#include "host/kit/log.h"
#include "host/kit/property_list.h"

namespace kit {
namespace {

// byPath owns every bundle, keyed by canonical folder; byIdentifier only points into those
// bundles. One mutex guards both maps.
struct Registry {
  std::mutex mutex;
  std::map<std::string, std::unique_ptr<Bundle>, std::less<>> byPath;
  std::map<std::string, Bundle*, std::less<>> byIdentifier;
};

// Never destroyed: plug-ins keep Bundle pointers in statics of their own until the very end.
Registry& registry() {
  static Registry* instance = new Registry;
  return *instance;
}

// Resolves links and dots where possible, else falls back to a normalised absolute path, then
// strips trailing slashes so /a/b/ and /a/b give one registry key.
std::string canonicalFolder(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path full = std::filesystem::weakly_canonical(path, error);
  if (error) {
    full = std::filesystem::absolute(path, error).lexically_normal();
  }
  std::string text = full.string();
  while (text.size() > 1 && text.back() == '/') {
    text.pop_back();
  }
  return text;
}

// A relative resource name that stays inside the folder it is looked up in.
bool staysInside(const std::filesystem::path& relative) {
  // Any ".." part is refused, even one that would land back inside, such as a/../b.
  if (relative.empty() || relative.is_absolute()) {
    return false;
  }
  for (const auto& part : relative) {
    if (part == "..") {
      return false;
    }
  }
  return true;
}

// "/" counts as unreserved so path separators stay readable in file URLs.
bool isUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~' || c == '/';
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  return -1;
}

std::optional<std::string> percentDecoded(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // A "%" needs two hex digits after it: "%4" at the end of the text is refused.
    if (i + 2 >= text.size()) {
      return std::nullopt;
    }
    const int high = hexDigit(text[i + 1]);
    const int low = hexDigit(text[i + 2]);
    if (high < 0 || low < 0 || (high == 0 && low == 0)) {
      return std::nullopt;  // a NUL would cut the path short
    }
    // "%20" gives 2 * 16 + 0 = 32, a space; the index then skips both digits.
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

}  // namespace

// Resources always sit under Contents/Resources of the bundle folder; a CFBundleIdentifier that is
// not a string leaves the identifier empty.
Bundle::Bundle(std::string path, Value::Dictionary info)
    : bundlePath_(std::move(path)),
      resourcePath_(bundlePath_ + "/Contents/Resources"),
      info_(std::move(info)) {
  if (auto it = info_.find("CFBundleIdentifier"); it != info_.end() && it->second.string()) {
    identifier_ = *it->second.string();
  }
}

Bundle::~Bundle() = default;

Bundle* Bundle::load(const std::filesystem::path& path) {
  const std::string folder = canonicalFolder(path);
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  // Looked up by canonical folder under the lock, so repeated loads of one folder return one
  // object.
  if (auto it = r.byPath.find(folder); it != r.byPath.end()) {
    return it->second.get();
  }
  const std::filesystem::path plist = std::filesystem::path(folder) / "Contents" / "Info.plist";
  std::optional<Value> info = readPropertyListFile(plist);
  // A failed load registers nothing, so a later call reads the Info.plist again.
  if (!info || info->dictionary() == nullptr) {
    log("Bundle " + folder + ": Info.plist is missing or damaged");
    return nullptr;
  }
  // The constructor is private, so the bundle is built with new inside the member function rather
  // than make_unique.
  std::unique_ptr<Bundle> made(new Bundle(folder, *info->dictionary()));
  Bundle* bundle = made.get();
  r.byPath.emplace(folder, std::move(made));
  if (!bundle->identifier().empty()) {
    auto [it, added] = r.byIdentifier.emplace(bundle->identifier(), bundle);
    // The first bundle keeps the identifier; the later one is still registered by path and
    // returned.
    if (!added) {
      log("Bundle " + folder + ": identifier " + bundle->identifier() + " already belongs to " +
          it->second->bundlePath());
    }
  }
  return bundle;
}

Bundle* Bundle::withIdentifier(std::string_view identifier) {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  auto it = r.byIdentifier.find(identifier);
  return it != r.byIdentifier.end() ? it->second : nullptr;
}

Bundle* Bundle::forAddress(const void* address) {
  Dl_info info{};
  // dladdr names the shared object holding the address; that file name is resolved like a folder
  // before its layout is checked.
  if (address == nullptr || dladdr(address, &info) == 0 || info.dli_fname == nullptr) {
    return nullptr;
  }
  // The code lies at <bundle>/Contents/Linux/<Name>.so.
  const std::filesystem::path code = canonicalFolder(info.dli_fname);
  const std::filesystem::path linuxFolder = code.parent_path();
  const std::filesystem::path contents = linuxFolder.parent_path();
  // Only code directly inside Contents/Linux counts, so the host program and libraries outside
  // bundles give nullptr.
  if (linuxFolder.filename() != "Linux" || contents.filename() != "Contents") {
    return nullptr;
  }
  // Loads, or finds already registered, the folder above Contents.
  return load(contents.parent_path());
}

std::string Bundle::executablePath() const {
  auto it = info_.find("CFBundleExecutable");
  if (it == info_.end() || it->second.string() == nullptr || it->second.string()->empty()) {
    return {};
  }
  return bundlePath_ + "/Contents/Linux/" + *it->second.string() + ".so";
}

std::optional<Value> Bundle::infoValue(std::string_view key) const {
  auto it = info_.find(std::string(key));
  if (it == info_.end()) {
    return std::nullopt;
  }
  return it->second;
}

std::optional<std::string> Bundle::pathForResource(std::string_view name,
                                                   std::string_view type) const {
  // The extension is appended only when given, so name "x.png" with an empty type finds the same
  // file.
  std::string file(name);
  if (!type.empty()) {
    file += '.';
    file += type;
  }
  const std::filesystem::path relative(file);
  // An empty name is refused even with a type, so ".png" alone is never looked up.
  if (name.empty() || !staysInside(relative)) {
    return std::nullopt;
  }
  const std::filesystem::path resources(resourcePath_);
  // Resources/ wins over Resources/en.lproj/ when both hold the file; an error from exists counts
  // as missing.
  for (const std::filesystem::path& candidate :
       {resources / relative, resources / "en.lproj" / relative}) {
    std::error_code error;
    if (std::filesystem::exists(candidate, error)) {
      return candidate.string();
    }
  }
  return std::nullopt;
}

std::optional<std::string> Bundle::urlForResource(std::string_view name,
                                                  std::string_view extension) const {
  std::optional<std::string> path = pathForResource(name, extension);
  if (!path) {
    return std::nullopt;
  }
  return fileURLFromPath(*path);
}

const Value::Dictionary& Bundle::table(const std::string& name) const {
  // The lock covers the whole read, so concurrent first lookups of one table read the file once.
  std::lock_guard<std::mutex> lock(tablesMutex_);
  if (auto it = tables_.find(name); it != tables_.end()) {
    return *it->second;
  }
  auto entries = std::make_unique<Value::Dictionary>();
  const std::filesystem::path relative(name + ".strings");
  const std::filesystem::path file = std::filesystem::path(resourcePath_) / "en.lproj" / relative;
  std::error_code error;
  // A missing file and a damaged one both leave an empty table that is cached; only damage is
  // logged, and neither is read again.
  if (staysInside(relative) && std::filesystem::exists(file, error)) {
    std::optional<Value> read = readPropertyListFile(file);
    if (read && read->dictionary() != nullptr) {
      *entries = *read->dictionary();
    } else {
      log("Bundle " + bundlePath_ + ": string table " + file.string() + " is damaged");
    }
  }
  // The reference is taken before the move and stays valid because the map holds the dictionary
  // through a unique_ptr and tables are never erased.
  const Value::Dictionary& result = *entries;
  tables_.emplace(name, std::move(entries));
  return result;
}

std::string Bundle::localizedString(std::string_view key, std::string_view value,
                                    std::string_view tableName) const {
  const Value::Dictionary& entries =
      table(tableName.empty() ? std::string("Localizable") : std::string(tableName));
  // An entry that is not a string falls back like a missing one.
  if (auto it = entries.find(std::string(key)); it != entries.end() && it->second.string()) {
    return *it->second.string();
  }
  // Key "Open" with an empty value and no entry gives "Open".
  return std::string(value.empty() ? key : value);
}

std::string fileURLFromPath(const std::filesystem::path& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::error_code error;
  // A relative path is made absolute against the current directory and its dots removed before
  // encoding.
  const std::string text = std::filesystem::absolute(path, error).lexically_normal().string();
  std::string url = "file://";
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (isUnreserved(c)) {
      url += static_cast<char>(c);
    } else {
      // Every other byte becomes %XX in upper-case hex: a space (32) becomes %20, and each byte of
      // a multibyte character is encoded on its own.
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 0xF];
    }
  }
  return url;
}

std::optional<std::filesystem::path> pathFromFileURL(std::string_view url) {
  constexpr std::string_view kScheme = "file://";
  if (url.substr(0, kScheme.size()) != kScheme) {
    return std::nullopt;
  }
  url.remove_prefix(kScheme.size());
  // An empty host or "localhost" is accepted; any other host leaves no leading "/" and is refused.
  if (url.substr(0, 9) == "localhost") {
    url.remove_prefix(9);
  }
  if (url.empty() || url.front() != '/') {
    return std::nullopt;
  }
  // One bad or NUL escape makes the whole URL fail.
  std::optional<std::string> decoded = percentDecoded(url);
  if (!decoded) {
    return std::nullopt;
  }
  return std::filesystem::path(*decoded);
}

}  // namespace kit
