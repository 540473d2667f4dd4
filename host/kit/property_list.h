// Reading and writing property lists (XML or binary) as kit::Value.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "host/kit/export.h"
#include "host/kit/value.h"

namespace kit {

enum class PropertyListFormat {
  Xml,     // readable text; dates keep whole seconds only
  Binary,  // compact; dates keep their fraction, as the platform's defaults files do
};

// The value held by `bytes`, whichever format they are in. Damaged or empty input, containers
// nested more than 512 deep, or a null inside gives nullopt, checked before any parser recurses;
// never throws. Ill-formed UTF-8 in a string or key reads with replacement characters.
PD_API std::optional<Value> readPropertyList(std::string_view bytes);

// The same for a file; nullopt also when the file cannot be read.
PD_API std::optional<Value> readPropertyListFile(const std::filesystem::path& file);

// Whether `value` can be written in either format: no null anywhere, no NaN date, no NUL inside
// a string or key, nesting within the readable depth.
PD_API bool canWritePropertyList(const Value& value);

// The bytes of `value` in `format`; nullopt when it holds something the format cannot carry
// (a null anywhere). Ill-formed UTF-8 in a string or key is written with replacement characters.
// Dates are kept to the format's resolution and clamped to the range it holds.
PD_API std::optional<std::string> writePropertyList(const Value& value, PropertyListFormat format);

// Writes `value` to `file` atomically: a temporary file beside it, flushed to disk, then renamed
// over it, so a reader sees the old or the new contents and never a half. Creates the folder.
// Where `file` is a symbolic link, the link's final target is written so that the link stays.
// The temporary file ("<name>.tmp-XXXXXX") is locked while it is written; see
// removeStaleTemporaryFiles. False on any failure, with the target left as it was.
PD_API bool writePropertyListFile(const std::filesystem::path& file, const Value& value,
                                  PropertyListFormat format);

// Removes the temporary files that writes to `file` left behind when they were killed midway:
// those named "<file name>.tmp-XXXXXX" beside it (beside its target where it is a symbolic link)
// that no live writer holds locked.
PD_API void removeStaleTemporaryFiles(const std::filesystem::path& file);

}  // namespace kit
