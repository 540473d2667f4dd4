// The table of session script commands, filled by self-registration from the command_*.cpp files.
//
// A file adds its commands with a static registration object:
//
//   const pdhost::CommandRegistration echoCommand{{"echo", "echo TEXT...",
//       "Prints the words to standard output.", [](pdhost::Session& s, const pdhost::Arguments& a)
//       {
//         s.out() << a.rest(0) << '\n';
//       }}};
//
// Handlers report bad arguments and failed actions by throwing ScriptError; the player adds the
// file and line and stops the script. Any other exception is caught by the player as well.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/app/arguments.h"

namespace pdhost {

class Session;

struct Command {
  std::string name;
  std::string usage;  // the name with its arguments, as --help shows it
  std::string help;   // one or two sentences
  std::function<void(Session&, const Arguments&)> handler;
};

class CommandRegistry {
 public:
  // The one table of the program; safe to use from static initialisers.
  static CommandRegistry& shared();

  // Adds a command. Two commands of one name are a programming error: the program stops at once
  // with a message naming it.
  void add(Command command);
  // The command of that name, or nullptr.
  const Command* find(std::string_view name) const;
  // Every command, sorted by name.
  std::vector<const Command*> all() const;

 private:
  std::deque<Command> commands_;  // a deque, so that found commands stay put
};

// Registers a command when constructed; define one at namespace scope per command.
struct CommandRegistration {
  explicit CommandRegistration(Command command) {
    CommandRegistry::shared().add(std::move(command));
  }
};

}  // namespace pdhost
