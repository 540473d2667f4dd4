// The session script player.
#include "host/app/player.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <optional>

#include "host/app/command_registry.h"
#include "host/app/quoting.h"
#include "host/app/script.h"
#include "host/app/session.h"

namespace pdhost {
namespace {

// Longer than any message of ours with its quoted input: a bound for parts that quote raw input.
constexpr std::size_t kLongestMessage = 1000;

// Caps the message at kLongestMessage characters with control bytes escaped, so raw script input
// quoted in it cannot flood or garble the error stream.
void report(std::ostream& errors, const std::string& name, int line, const std::string& message) {
  errors << "pdhost: " << name << ":" << line << ": " << printableMessage(message, kLongestMessage)
         << std::endl;
}

// Runs one line; the message of whatever it threw, or nothing when it went well.
std::optional<std::string> run(Session& session, const Command& command, const ScriptLine& line) {
  try {
    // The handler sees only the arguments, with the command word words[0] dropped. parseScript
    // keeps no empty lines, so words[0] exists for each line it returns.
    command.handler(session, Arguments({line.words.begin() + 1, line.words.end()}));
    return std::nullopt;
  } catch (const ScriptError& error) {
    return std::string(line.words[0]) + ": " + error.what();
  } catch (const std::exception& error) {
    return std::string(line.words[0]) + " failed: " + error.what();
  } catch (...) {
    return std::string(line.words[0]) + " failed with an unknown exception";
  }
}

}  // namespace

bool playScriptText(Session& session, std::string_view text, const std::string& name,
                    std::ostream& errors) {
  std::vector<ScriptLine> lines;
  try {
    lines = parseScript(text);
  } catch (const ScriptError& error) {
    // A syntax fault anywhere stops the script before any line runs; the error carries the line
    // number that parseScript filled in.
    report(errors, name, error.line(), error.what());
    return false;
  }
  const CommandRegistry& registry = CommandRegistry::shared();
  // In this first pass every command name is looked up before anything runs. A misspelt command
  // late in the script therefore fails without half the script having taken effect.
  for (const ScriptLine& line : lines) {
    if (registry.find(line.words[0]) == nullptr) {
      report(errors, name, line.number, "unknown command " + quotedInput(line.words[0]));
      return false;
    }
  }
  for (const ScriptLine& line : lines) {
    if (std::optional<std::string> failure = run(session, *registry.find(line.words[0]), line)) {
      // What earlier lines printed is flushed before the error is written, so it comes out ahead
      // of the error where both streams share a terminal.
      session.out().flush();
      report(errors, name, line.number, *failure);
      return false;
    }
  }
  session.out().flush();
  return true;
}

bool playScriptFile(Session& session, const std::filesystem::path& file, std::ostream& errors) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    errors << "pdhost: cannot read the session script " << file.string() << std::endl;
    return false;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return playScriptText(session, text, file.string(), errors);
}

}  // namespace pdhost
