// User defaults: the shared per-domain stores, their loading from and saving to the defaults
// folder, and the typed readers and writers over them.
#include "host/kit/user_defaults.h"

#include <atomic>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <utility>

#include "host/kit/key_table.h"
#include "host/kit/log.h"
#include "host/kit/property_list.h"
#include "host/kit/value_conversions.h"

namespace kit {

// One domain's store, shared by every UserDefaults opened on its name.
struct DefaultsDomain {
  explicit DefaultsDomain(std::string domainName, bool canPersist)
      : name(std::move(domainName)), persistent(canPersist) {}

  const std::string name;
  const bool persistent;  // false for a name that cannot be a file name

  std::mutex mutex;  // guards everything below
  KeyTable values;
  std::uint64_t generation = 0;  // the folder generation `values` were loaded for; 0 never
  std::filesystem::path file;
  bool dirty = false;
  bool writable = true;  // false when the file was there but could not be read or moved aside
};

namespace {

// The folder setting and its generation, which moves on at every change so that each domain
// reloads once from the new folder. A leaf lock: nothing else is taken while it is held.
struct FolderState {
  std::mutex mutex;
  std::string setting;
  std::uint64_t generation = 1;
};

// The generation as every read checks it, published after the folder state changed. Constant
// initialised at namespace scope: the check reaches no function-local static's guard.
constinit std::atomic<std::uint64_t> currentFolderGeneration{1};

struct Registry {
  std::mutex mutex;  // guards `domains`; taken before any domain's lock
  std::map<std::string, std::unique_ptr<DefaultsDomain>, std::less<>> domains;
  FolderState folder;
};

void flushAtExit() {
  flushAllDefaults();
}

// Never destroyed: plug-ins keep UserDefaults objects in statics of their own, and the writes
// still pending at exit are flushed by the handler registered here.
Registry& registry() {
  static Registry* instance = [] {
    auto* made = new Registry;
    std::atexit(flushAtExit);
    return made;
  }();
  return *instance;
}

bool isPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

std::filesystem::path folderFor(const std::string& setting) {
  if (!setting.empty()) {
    return setting;
  }
  if (const char* home = std::getenv("PDHOST_HOME"); home != nullptr && *home != '\0') {
    return home;
  }
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config != '\0') {
    return std::filesystem::path(config) / "pdhost";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : ".") / ".config" / "pdhost";
}

DefaultsDomain& domainNamed(std::string_view name) {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  auto it = r.domains.find(name);
  if (it == r.domains.end()) {
    const bool persistent = isPlainFileName(name);
    if (!persistent) {
      log("Defaults domain \"" + std::string(name) + "\" is no file name; it will not be saved");
    }
    auto made = std::make_unique<DefaultsDomain>(std::string(name), persistent);
    it = r.domains.emplace(std::string(name), std::move(made)).first;
  }
  return *it->second;
}

// In key order, as the file and every listing give it.
Value::Dictionary snapshot(const DefaultsDomain& d) {
  return Value::Dictionary(d.values.begin(), d.values.end());
}

// Writes pending changes; the domain's lock is held.
bool flushLocked(DefaultsDomain& d) {
  if (!d.dirty) {
    return true;
  }
  if (!d.persistent || !d.writable) {
    d.dirty = false;  // deliberately kept in memory only; the load said so in the log
    return true;
  }
  if (!writePropertyListFile(d.file, Value(snapshot(d)), PropertyListFormat::Binary)) {
    log("Defaults domain " + d.name + ": could not write " + d.file.string());
    return false;
  }
  d.dirty = false;
  return true;
}

// Renames a damaged file out of the way so that the next save cannot overwrite it. A link is
// left where it is, so that the next save goes through it to a fresh file: the file it names is
// what moves, once resolved to a regular file; one that cannot be is left alone.
void moveAside(DefaultsDomain& d) {
  std::error_code error;
  std::filesystem::path damaged = d.file;
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(d.file, error))) {
    damaged = std::filesystem::canonical(d.file, error);
    if (error || !std::filesystem::is_regular_file(std::filesystem::status(damaged, error))) {
      d.writable = false;
      log("Defaults domain " + d.name + ": damaged file " + d.file.string() +
          " is a link to no regular file; starting empty and leaving it untouched");
      return;
    }
  }
  for (int n = 1; n < 10000; ++n) {
    std::filesystem::path aside = damaged;
    aside += ".damaged-" + std::to_string(n);
    if (std::filesystem::exists(aside, error)) {
      continue;
    }
    std::filesystem::rename(damaged, aside, error);
    if (!error) {
      log("Defaults domain " + d.name + ": damaged file moved aside to " + aside.string() +
          "; starting empty");
      return;
    }
    break;
  }
  d.writable = false;
  log("Defaults domain " + d.name + ": damaged file " + damaged.string() +
      " could not be moved aside; starting empty and leaving it untouched");
}

void load(DefaultsDomain& d, const std::filesystem::path& folder) {
  d.values.clear();
  d.dirty = false;
  d.writable = true;
  d.file = folder / (d.name + ".plist");
  if (!d.persistent) {
    return;
  }
  // Writes killed midway leave their temporary files; without this they pile up for ever.
  removeStaleTemporaryFiles(d.file);
  std::error_code error;
  const bool present = std::filesystem::exists(d.file, error);
  if (error) {
    d.writable = false;
    log("Defaults domain " + d.name + ": cannot reach " + d.file.string() +
        "; starting empty and leaving it untouched");
    return;
  }
  if (!present) {
    return;
  }
  std::optional<Value> root = readPropertyListFile(d.file);
  if (root && root->dictionary() != nullptr) {
    const Value::Dictionary& entries = *root->dictionary();
    d.values.insert(entries.begin(), entries.end());
    return;
  }
  moveAside(d);
}

// Loads the domain afresh from the folder set now; the domain's lock is held. Out of line: it
// runs once per folder, while the check before it runs on every read.
[[gnu::noinline]] void reload(DefaultsDomain& d) {
  FolderState& folder = registry().folder;
  std::uint64_t generation = 0;
  std::filesystem::path path;
  {
    std::lock_guard<std::mutex> lock(folder.mutex);
    generation = folder.generation;
    path = folderFor(folder.setting);
  }
  flushLocked(d);  // changes made since the folder moved belong to the old folder
  load(d, path);
  d.generation = generation;
}

// Makes the domain's values those of the current folder; the domain's lock is held.
inline void ensureCurrent(DefaultsDomain& d) {
  if (d.generation != currentFolderGeneration.load(std::memory_order_acquire)) {
    reload(d);
  }
}

template <typename Result, typename Read>
Result readKey(DefaultsDomain& d, std::string_view key, Result absent, Read read) {
  std::lock_guard<std::mutex> lock(d.mutex);
  ensureCurrent(d);
  auto it = d.values.find(key);
  return it != d.values.end() ? read(it->second) : absent;
}

void store(DefaultsDomain& d, std::string_view key, Value value) {
  std::lock_guard<std::mutex> lock(d.mutex);
  ensureCurrent(d);
  auto it = d.values.find(key);
  if (it != d.values.end()) {
    it->second = std::move(value);
  } else {
    d.values.emplace(std::string(key), std::move(value));
  }
  d.dirty = true;
}

}  // namespace

UserDefaults::UserDefaults(std::string_view suiteName)
    : domain_(&domainNamed(suiteName.empty() ? kStandardDomain : suiteName)) {}

UserDefaults& UserDefaults::standard() {
  static UserDefaults* instance = new UserDefaults(kStandardDomain);
  return *instance;
}

const std::string& UserDefaults::domainName() const {
  return domain_->name;
}

std::optional<Value> UserDefaults::objectForKey(std::string_view key) const {
  // Emplaced in place: GCC 12 sees a returned optional of a variant as maybe uninitialised.
  std::optional<Value> value;
  readObjectForKey(key, [&](const Value& stored) { value.emplace(stored); });
  return value;
}

bool UserDefaults::visitObject(std::string_view key, void (*read)(const Value&, const void*),
                               const void* context) const {
  return readKey(*domain_, key, false, [&](const Value& v) {
    read(v, context);
    return true;
  });
}

bool UserDefaults::boolForKey(std::string_view key) const {
  return readKey(*domain_, key, false, boolValue);
}

std::int64_t UserDefaults::integerForKey(std::string_view key) const {
  return readKey(*domain_, key, std::int64_t{0}, integerValue);
}

double UserDefaults::doubleForKey(std::string_view key) const {
  return readKey(*domain_, key, 0.0, doubleValue);
}

std::optional<std::string> UserDefaults::stringForKey(std::string_view key) const {
  return readKey(*domain_, key, std::optional<std::string>(), stringValue);
}

Value::Dictionary UserDefaults::dictionaryRepresentation() const {
  std::lock_guard<std::mutex> lock(domain_->mutex);
  ensureCurrent(*domain_);
  return snapshot(*domain_);
}

bool UserDefaults::setObject(const Value& value, std::string_view key) {
  if (value.isNull()) {
    removeObject(key);
    return true;
  }
  if (key.find('\0') != std::string_view::npos || !canWritePropertyList(value)) {
    log("Defaults domain " + domain_->name + ": the value for \"" + std::string(key) +
        "\" cannot be stored in a property list; not stored");
    return false;
  }
  store(*domain_, key, value);
  return true;
}

void UserDefaults::setBool(bool value, std::string_view key) {
  setObject(Value(value), key);
}

void UserDefaults::setInteger(std::int64_t value, std::string_view key) {
  setObject(Value(value), key);
}

void UserDefaults::setDouble(double value, std::string_view key) {
  setObject(Value(value), key);
}

void UserDefaults::removeObject(std::string_view key) {
  std::lock_guard<std::mutex> lock(domain_->mutex);
  ensureCurrent(*domain_);
  auto it = domain_->values.find(key);
  if (it != domain_->values.end()) {
    domain_->values.erase(it);
    domain_->dirty = true;
  }
}

bool UserDefaults::synchronize() {
  std::lock_guard<std::mutex> lock(domain_->mutex);
  ensureCurrent(*domain_);
  return flushLocked(*domain_);
}

std::filesystem::path defaultsFolder() {
  FolderState& folder = registry().folder;
  std::lock_guard<std::mutex> lock(folder.mutex);
  return folderFor(folder.setting);
}

std::string setDefaultsFolder(std::string folderSetting) {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  for (auto& [name, domain] : r.domains) {
    std::lock_guard<std::mutex> domainLock(domain->mutex);
    flushLocked(*domain);
  }
  std::lock_guard<std::mutex> folderLock(r.folder.mutex);
  std::string previous = std::exchange(r.folder.setting, std::move(folderSetting));
  currentFolderGeneration.store(++r.folder.generation, std::memory_order_release);
  return previous;
}

bool flushAllDefaults() {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  bool ok = true;
  for (auto& [name, domain] : r.domains) {
    std::lock_guard<std::mutex> domainLock(domain->mutex);
    ok = flushLocked(*domain) && ok;
  }
  return ok;
}

}  // namespace kit
