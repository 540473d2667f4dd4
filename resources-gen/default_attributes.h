// What the default attributes writer asks of the plug-in it is built for.
#pragma once

#include <string>
#include <vector>

// The identifier strings of the plug-in's palette tools, read from its own tool table.
std::vector<std::string> PaletteToolIdentifiers();
