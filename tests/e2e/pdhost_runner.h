// Runs the built pdhost as a separate process with its settings in a temporary folder, and
// collects its exit status, standard output, standard error and system log.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace pdtest {

struct PdhostRun {
  int status = -1;  // the exit status; -1 when pdhost did not exit normally
  std::string out;
  std::string err;
  std::string log;  // the system log (--log), written into the run's folder
};

inline std::string shellQuoted(const std::string& word) {
  std::string quoted = "'";
  for (char c : word) {
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return quoted + "'";
}

// Runs `pdhost --log <dir>/pdhost.log ARGS...` with PDHOST_HOME inside `dir`.
inline PdhostRun runPdhost(const TempDir& dir, const std::vector<std::string>& args) {
  const std::filesystem::path out = dir.path() / "pdhost.out";
  const std::filesystem::path err = dir.path() / "pdhost.err";
  const std::filesystem::path log = dir.path() / "pdhost.log";
  // Built by appending: g++ 12 at -O3 misreads `"literal" + std::string` chains (-Wrestrict).
  std::string command = "PDHOST_HOME=";
  const auto word = [&command](const char* separator, const std::string& text) {
    command += separator;
    command += shellQuoted(text);
  };
  word("", (dir.path() / "home").string());
  word(" ", PD_PDHOST);
  word(" --log ", log.string());
  for (const std::string& arg : args) {
    word(" ", arg);
  }
  word(" >", out.string());
  word(" 2>", err.string());
  command += " </dev/null";
  const int raw = std::system(command.c_str());
  PdhostRun run;
  run.status = raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = fileText(out);
  run.err = fileText(err);
  run.log = fileText(log);
  return run;
}

// The lines of `text` that start with `prefix`, in order.
inline std::vector<std::string> linesStartingWith(const std::string& text,
                                                  const std::string& prefix) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end;
    const std::string line = text.substr(start, end - start);
    if (line.rfind(prefix, 0) == 0) {
      lines.push_back(line);
    }
    start = end + 1;
  }
  return lines;
}

}  // namespace pdtest
