// The dynamic symbol table of a shared object as the loader sees it: what it exports, what it
// imports, and the libraries it names, read from the file without loading it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pdtest {

struct DynamicSymbol {
  std::string name;  // as the compiler wrote it (mangled), without a version
  bool defined = false;
  bool weak = false;
  bool global = false;  // global or weak binding, default or protected visibility
};

struct DynamicTable {
  std::vector<DynamicSymbol> symbols;
  std::vector<std::string> needed;  // the DT_NEEDED library names, in order
};

// nullopt when `file` is not a readable ELF shared object of this machine's word size.
std::optional<DynamicTable> readDynamicTable(const std::filesystem::path& file);

// The defined symbols that other objects can bind to.
std::vector<std::string> exportedNames(const DynamicTable& table);

// The compiler's name in the source's spelling ("kit::log(...)"); the name itself when it is not
// a mangled one.
std::string demangled(const std::string& name);

}  // namespace pdtest
