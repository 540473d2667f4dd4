// The update check's messages: their keys in the "OVUpdateMessages" string table, the lookup,
// the safe filling of their "%@" places, and the outcome alert.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Keys of the "OVUpdateMessages" table, each also the English text.
namespace ovmessage {
inline constexpr std::string_view kTitle = "Orvane Update";
inline constexpr std::string_view kOK = "OK";
inline constexpr std::string_view kVersionMissing = "The plug-in version is missing or invalid.";
inline constexpr std::string_view kReadFailed = "Could not read the online version file.";
inline constexpr std::string_view kOnlineInvalid =
    "The online file does not contain a valid version.";
inline constexpr std::string_view kSameVersion =
    "You have the same version %@ as the one published on the website.";
inline constexpr std::string_view kNewerInstalled =
    "Your version %@ is newer than the version %@ published on the website.";
inline constexpr std::string_view kWindowFailed = "Could not load the update window.";
inline constexpr std::string_view kLinkFailed = "Could not open the download link.";
inline constexpr std::string_view kDetails = "Installed version: %@\nAvailable version: %@";
}  // namespace ovmessage

// The text of `key` in the update bundle's "OVUpdateMessages" table; a key the table lacks, or
// no bundle at all, gives the key itself.
std::string Localizza(std::string_view key);

// `format` with its places filled in order from `values`, as text and never as a format: "%@"
// takes the next value, "%1$@" to "%9$@" the value of that number, "%%" is one "%". A place
// without a value, and every other "%", stay as written; what a value holds is never read again.
std::string FillPlaceholders(std::string_view format,
                             std::initializer_list<std::string_view> values);

// Queues an alert on the main queue and returns at once: title Localizza("Orvane Update"),
// informative text Localizza(message), one button Localizza("OK"), run modally. Looking the
// message up again means a filled-in message that is no key shows unchanged.
void MostraEsito(std::string message);
