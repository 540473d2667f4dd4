// A light check of web addresses shared by URL loading and the workspace.
#pragma once

#include <optional>
#include <string>

#include "host/kit/lazy_module.h"

namespace kit {

// The scheme of `address`, in lower case, when it parses as an absolute URL with a host name;
// nullopt when it does not parse, has no host or holds control characters or spaces, and when the
// curl module, whose parser this is, cannot be opened.
PD_API std::optional<std::string> webAddressScheme(const std::string& address);

}  // namespace kit

// The curl module's parser: true with the scheme as written when `address` parses as an absolute
// URL with a host name.
extern "C" PD_MODULE_ENTRY bool pdhost_curl_web_address_scheme(const char* address,
                                                               std::string* scheme);
