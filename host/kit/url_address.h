// A light check of web addresses shared by URL loading and the workspace.
#pragma once

#include <optional>
#include <string>

namespace kit {

// The scheme of `address`, in lower case, when it parses as an absolute URL with a host name;
// nullopt when it does not parse, has no host or holds control characters or spaces.
std::optional<std::string> webAddressScheme(const std::string& address);

}  // namespace kit
