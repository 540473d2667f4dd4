// The table of session script commands.
#include "host/app/command_registry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace pdhost {

CommandRegistry& CommandRegistry::shared() {
  // A function-local static is built on its first call, so command files registering from their
  // own static initialisers find it ready whatever order those files initialise in.
  static CommandRegistry registry;
  return registry;
}

void CommandRegistry::add(Command command) {
  if (find(command.name) != nullptr || command.name.empty() || !command.handler) {
    std::fprintf(stderr, "pdhost: command \"%s\" registered twice or without a handler\n",
                 command.name.c_str());
    std::abort();
  }
  // push_back on a deque keeps earlier elements in place, so pointers from find and all stay valid
  // as commands are added.
  commands_.push_back(std::move(command));
}

const Command* CommandRegistry::find(std::string_view name) const {
  for (const Command& command : commands_) {
    if (command.name == name) {
      return &command;
    }
  }
  return nullptr;
}

std::vector<const Command*> CommandRegistry::all() const {
  std::vector<const Command*> sorted;
  for (const Command& command : commands_) {
    sorted.push_back(&command);
  }
  std::sort(sorted.begin(), sorted.end(),
            [](const Command* a, const Command* b) { return a->name < b->name; });
  return sorted;
}

}  // namespace pdhost
