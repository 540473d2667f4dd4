// pdhost's program: options, bundles, sessions, quit.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace pdhost {

// Runs pdhost with the arguments after the program name. Returns the exit status: 0 when every
// session played, 1 when a session failed, 2 on a bad command line.
int runPdhost(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors);

}  // namespace pdhost
