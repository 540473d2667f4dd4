// pdhost: the drafting host stand-in's command line.
#include <iostream>
#include <string>
#include <vector>

#include "host/app/app.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return pdhost::runPdhost(arguments, std::cout, std::cerr);
}
