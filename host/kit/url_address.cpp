// Web address checks, with libcurl's URL parser from the curl module.
#include "host/kit/url_address.h"

#include <algorithm>
#include <cctype>

#include "host/kit/lazy_module.h"

namespace kit {
namespace {

// Bytes up to 0x20 (controls and space) and 0x7F count. The cast to unsigned char keeps UTF-8
// bytes above 0x7F from looking negative, so they pass.
bool hasControlOrSpace(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F;
  });
}

}  // namespace

std::optional<std::string> webAddressScheme(const std::string& address) {
  if (address.empty() || hasControlOrSpace(address)) {
    return std::nullopt;
  }
  std::string error;
  // The error text is not used: when the module or its entry cannot be opened, the address is
  // treated as one that does not parse.
  auto* parse = moduleEntry<decltype(pdhost_curl_web_address_scheme)>(
      Module::urlLoading, "pdhost_curl_web_address_scheme", error);
  std::string scheme;
  if (parse == nullptr || !parse(address.c_str(), &scheme)) {
    return std::nullopt;
  }
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return scheme;
}

}  // namespace kit
