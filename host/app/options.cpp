// pdhost's command line parsing and its help text.
#include "host/app/options.h"

#include <sstream>

#include "host/app/command_registry.h"

namespace pdhost {
namespace {

// The command table follows this text: helpText appends each registered command's usage and
// wrapped help after "Commands:".
constexpr const char* kUsage = R"(usage: pdhost [options] SESSION...

Loads the plug-in bundles, then plays each session script in turn, and quits.

Options:
  --help          print this text and quit
  --out DIR       folder where save and log write relative file names (default: current folder)
  --bundles DIR   load every *.bundle in DIR (default: <pdhost's folder>/../bundles)
  --bundle PATH   load this bundle; may be repeated; only these bundles are loaded
  --log FILE      write the system log to FILE instead of standard error
  --trace         log each sound cue as it plays and each cursor as it becomes current
  --sound         play the sound cues on the machine's sound device too (PulseAudio), each at
                  once, so that cues in quick succession sound together; at the end pdhost lets
                  the cues still playing finish (5 s at most). When no device opens, one log
                  line says so and the cues are only recorded

Session scripts:
  One command a line. Words are separated by spaces; "#" outside quotes starts a comment.
  A word in double quotes may hold spaces; inside it \" is a quote and \\ a backslash.
  Colours are six hex digits, RRGGBB (a bare "#" would start a comment).
  A bad line (unknown command, wrong arguments, bad number, a failed action) stops pdhost with
  an error naming the file and the line, and a non-zero exit status.

Coordinates:
  A point is written "x y": x is the horizontal h growing rightward, y the vertical v growing
  downward, both in drawing units (points of 1/72 inch), as the drawing stores them.

Commands:
)";

// Takes the value of an option that needs one; false when it is missing.
bool takeValue(const std::vector<std::string>& args, size_t& i, std::filesystem::path& value) {
  // The value must be the next argument, so "--out" given as the last argument has none. The index
  // is moved past the value so that the loop does not read it as a session.
  if (i + 1 >= args.size()) {
    return false;
  }
  value = args[++i];
  return true;
}

// Wraps `text` into lines of at most `width` columns, each starting with `indent`.
std::string wrapped(const std::string& text, const std::string& indent, size_t width) {
  std::istringstream words(text);
  std::string word;
  std::string out;
  std::string line;
  while (words >> word) {
    // A word that would push the line past `width` starts a new line, counting the indent and the
    // joining space. With indent 6 and width 96, an 85-column line plus a 6-letter word makes 98,
    // so the line is flushed first. A word longer than `width` still goes alone on a line, because
    // an empty line is never flushed.
    if (!line.empty() && indent.size() + line.size() + 1 + word.size() > width) {
      out += indent + line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) {
    out += indent + line + "\n";
  }
  return out;
}

}  // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Options options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::filesystem::path value;
    if (a == "--help" || a == "-h") {
      options.help = true;
    } else if (a == "--trace") {
      options.trace = true;
    } else if (a == "--sound") {
      options.sound = true;
    } else if (a == "--out" || a == "--bundles" || a == "--bundle" || a == "--log") {
      if (!takeValue(args, i, value)) {
        error = "option " + a + " needs a value";
        return std::nullopt;
      }
      if (a == "--out") {
        options.outFolder = value;
      } else if (a == "--bundles") {
        options.bundlesFolder = value;
      } else if (a == "--bundle") {
        options.bundles.push_back(value);
      } else {
        options.logFile = value;
      }
    } else if (a.size() > 1 && a[0] == '-') {
      error = "unknown option " + a;
      return std::nullopt;
    } else {
      options.sessions.emplace_back(a);
    }
  }
  // --help needs no session, so "pdhost --help" parses; any other command line needs at least one.
  if (!options.help && options.sessions.empty()) {
    error = "no session script given";
    return std::nullopt;
  }
  return options;
}

std::string helpText() {
  std::ostringstream text;
  text << kUsage;
  for (const Command* command : CommandRegistry::shared().all()) {
    // Each command's usage line is indented two columns and its help six, wrapped to 96 columns.
    text << "  " << command->usage << "\n" << wrapped(command->help, "      ", 96);
  }
  return text.str();
}

}  // namespace pdhost
