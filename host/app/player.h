// Plays session scripts: each line's command looked up in the command table and run in order.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

namespace pdhost {

class Session;

// Plays the script text; `name` is what error messages call it. The whole text is checked for
// syntax and unknown commands before the first line runs. On the first bad or failing line writes
// "pdhost: NAME:LINE: message" to `errors` and returns false; nothing thrown by a command or a
// plug-in escapes.
bool playScriptText(Session& session, std::string_view text, const std::string& name,
                    std::ostream& errors);

// Reads the file and plays it; a file that cannot be read is an error as well.
bool playScriptFile(Session& session, const std::filesystem::path& file, std::ostream& errors);

}  // namespace pdhost
