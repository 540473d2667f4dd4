// Script command that runs the host's main run loop: queued work, timers and URL completions.
#include <optional>
#include <string>
#include <string_view>

#include "host/app/command_registry.h"
#include "host/app/quoting.h"
#include "host/app/session.h"
#include "host/app/session_screen.h"
#include "host/kit/run_loop.h"

namespace pdhost {
namespace {

// How long `run idle` waits at most when the script gives no limit, in seconds.
constexpr double kDefaultIdleLimit = 30.0;

// "2s", "0.5s" or "500ms" as seconds; a ScriptError for anything else.
double durationSeconds(const std::string& word) {
  const bool milliseconds = word.ends_with("ms");
  const bool seconds = !milliseconds && word.ends_with('s');
  const std::size_t unitLength = milliseconds ? 2 : seconds ? 1 : 0;
  const std::optional<double> number =
      unitLength > 0 ? parseNumber(std::string_view(word).substr(0, word.size() - unitLength))
                     : std::nullopt;
  if (!number || *number < 0) {
    throw ScriptError(quotedInput(word) + " is no duration: write it as 2s, 0.5s or 500ms");
  }
  return milliseconds ? *number / 1000.0 : *number;
}

void run(Session& session, const Arguments& args) {
  args.expectCount(1, 2);
  const SessionScreen screen(session.out());
  kit::RunLoop& loop = kit::RunLoop::main();
  if (args.word(0) == "idle") {
    const double limit = args.size() == 2 ? durationSeconds(args.word(1)) : kDefaultIdleLimit;
    loop.runUntilIdle(limit);
    return;
  }
  args.expectCount(1);
  loop.runFor(durationSeconds(args.word(0)));
}

const CommandRegistration runCommand{{
    "run",
    "run DURATION | run idle [LIMIT]",
    "Runs the main run loop for DURATION (2s, 0.5s, 500ms): queued work, timers and the "
    "completions of URL requests. \"run idle\" runs until nothing is queued or in flight, for at "
    "most LIMIT (default 30s). Alerts, windows and opened addresses are printed as they happen; "
    "alerts are answered with their first button.",
    run,
}};

}  // namespace
}  // namespace pdhost
