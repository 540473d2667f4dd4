// User defaults: named domains of settings kept as property lists in the defaults folder, shared
// by every object opened on the same domain in the process.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "host/kit/export.h"
#include "host/kit/value.h"

namespace kit {

struct DefaultsDomain;

// A view of one defaults domain, stored in <defaults folder>/<domain>.plist. Objects on the same
// domain share one store, so a write through one is seen at once through every other. Opening one
// touches no file: the domain loads at its first use, and again after the folder changes.
//
// Reads after the load never touch the disk. Writes change the store at once and reach the disk
// atomically when kit::flushAllDefaults() or synchronize() runs, when the folder changes, or at
// the latest when the process exits normally. Safe to use from any thread (one lock per domain).
//
// A damaged domain file is renamed to "<domain>.plist.damaged-<n>" with one log line and the
// domain starts empty; a file that cannot be read at all is left alone and never overwritten.
class PD_API UserDefaults {
 public:
  // The host application's own domain name.
  static constexpr std::string_view kStandardDomain = "com.zentak.pdhost";

  // Opens the domain `suiteName`; an empty name opens the host application's own domain. A name
  // that is no plain file name (with "/", or "." or "..") gets a store that is never saved.
  explicit UserDefaults(std::string_view suiteName);

  // The host application's own domain, "com.zentak.pdhost". Lives until the process ends.
  static UserDefaults& standard();

  const std::string& domainName() const;

  // The stored value, or nullopt when the key is absent.
  std::optional<Value> objectForKey(std::string_view key) const;

  // Typed readers; an absent key reads as false, 0, 0.0 or nullopt. A stored value of another
  // type is converted as the platform does (value_conversions.h): a string of digits reads as a
  // number, a real as an integer truncated toward zero and saturated.
  bool boolForKey(std::string_view key) const;
  std::int64_t integerForKey(std::string_view key) const;
  double doubleForKey(std::string_view key) const;
  std::optional<std::string> stringForKey(std::string_view key) const;

  // Calls `read` with the stored value of `key` and returns true, or returns false when the key is
  // absent: one lookup, nothing copied, for getters that tell an absent key from a stored value.
  // `read` runs under the domain's lock, so it must not use any defaults object itself.
  template <typename Read>
  bool readObjectForKey(std::string_view key, const Read& read) const {
    return visitObject(
        key, [](const Value& value, const void* r) { (*static_cast<const Read*>(r))(value); },
        &read);
  }

  // Every key and value of the domain.
  Value::Dictionary dictionaryRepresentation() const;

  // Stores `value` under `key`; a null value removes the key. False, with one log line and
  // nothing changed, when the value cannot be kept in a property list (a null inside a container,
  // a date that is NaN, a string or key holding a NUL character).
  bool setObject(const Value& value, std::string_view key);
  void setBool(bool value, std::string_view key);
  void setInteger(std::int64_t value, std::string_view key);
  void setDouble(double value, std::string_view key);
  void removeObject(std::string_view key);

  // Writes this domain's pending changes now. False when the write failed (they stay pending).
  bool synchronize();

 private:
  bool visitObject(std::string_view key, void (*read)(const Value&, const void*),
                   const void* context) const;

  DefaultsDomain* domain_;  // shared, lives until the process ends
};

// The folder of the domain files: the one set here, else $PDHOST_HOME, else
// $XDG_CONFIG_HOME/pdhost, else ~/.config/pdhost.
PD_API std::filesystem::path defaultsFolder();

// Sets the folder (empty: back to the environment's choice) and returns the previous setting.
// Pending writes go to the old folder first; every domain then loads afresh from the new one.
PD_API std::string setDefaultsFolder(std::string folder);

// Writes the pending changes of every domain. False when a write failed. pdhost calls it at quit.
PD_API bool flushAllDefaults();

}  // namespace kit
