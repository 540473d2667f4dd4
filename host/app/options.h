// pdhost's command line: options, session files and the --help text.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pdhost {

struct Options {
  bool help = false;
  bool trace = false;
  bool sound = false;                          // --sound: cues play on the sound device too
  std::filesystem::path outFolder;             // empty: the current folder
  std::filesystem::path bundlesFolder;         // empty: <executable's folder>/../bundles
  std::vector<std::filesystem::path> bundles;  // --bundle: load only these
  std::filesystem::path logFile;               // empty: stderr
  std::vector<std::filesystem::path> sessions;
};

// Parses argv (without argv[0]). On a bad command line returns nothing and sets `error`.
std::optional<Options> parseOptions(const std::vector<std::string>& arguments, std::string& error);

// The full --help text: options, coordinates and every registered script command.
std::string helpText();

}  // namespace pdhost
