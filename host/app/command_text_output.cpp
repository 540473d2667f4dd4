// Script commands about text output: echo and the system log's destination.
#include "host/app/command_registry.h"
#include "host/app/session.h"

namespace pdhost {
namespace {

const CommandRegistration echoCommand{{
    "echo",
    "echo TEXT...",
    "Prints the words, joined by single spaces, to standard output.",
    [](Session& session, const Arguments& args) { session.out() << args.rest(0) << '\n'; },
}};

const CommandRegistration logCommand{{
    "log",
    "log FILE",
    "Writes the system log to FILE from now on (relative to --out); the default is standard "
    "error.",
    [](Session& session, const Arguments& args) {
      args.expectCount(1);
      session.logTo(args.word(0));
    },
}};

}  // namespace
}  // namespace pdhost
