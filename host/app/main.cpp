// pdhost: the drafting host stand-in's command line.
#include <iostream>
#include <string>
#include <vector>

#include "host/app/app.h"

#if defined(__SANITIZE_ADDRESS__)
// The leak checker of the sanitised builds asks the program for this. cairo keeps its font faces,
// and fontconfig its configuration, in caches that live until the process ends; since the renderer
// is a module opened at the first save, the checker no longer sees them held and reports them.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libcairo.so\n";
}
#endif

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return pdhost::runPdhost(arguments, std::cout, std::cerr);
}
