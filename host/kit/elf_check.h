// Checks that a plug-in's or a host module's code file is a complete shared object for this machine
// before dlopen maps it: mapping a truncated file kills the process with SIGBUS on first touch.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "host/kit/export.h"

namespace kit {

// Why `file` cannot be loaded as code on this machine (not an ELF shared object, another class,
// byte order or machine, program headers or a loadable segment beyond the end of the file), or
// nullopt when it looks whole.
PD_API std::optional<std::string> sharedObjectProblem(const std::filesystem::path& file);

}  // namespace kit
