// Reads .dynsym, .dynstr and .dynamic through the section headers of a 64-bit ELF file.
#include "tests/support/elf_symbols.h"

#include <cxxabi.h>
#include <elf.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "tests/support/temp_dir.h"

namespace pdtest {
namespace {

// Copies a T out of `bytes` at `offset`, or gives nullopt when fewer than sizeof(T) bytes remain
// there. Testing `offset > bytes.size()` first keeps `bytes.size() - offset` from wrapping below
// zero.
template <class T>
std::optional<T> at(const std::string& bytes, std::size_t offset) {
  if (offset > bytes.size() || bytes.size() - offset < sizeof(T)) {
    return std::nullopt;
  }
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof(T));
  return value;
}

// The NUL-terminated name at `index` in string table `table`, or empty when the index lies past
// the table or the file. Reading through c_str() stops at the string's own terminator at the
// latest.
std::string stringAt(const std::string& bytes, const Elf64_Shdr& table, std::size_t index) {
  const std::size_t offset = table.sh_offset + index;
  if (index >= table.sh_size || offset >= bytes.size()) {
    return {};
  }
  return std::string(bytes.c_str() + offset);
}

}  // namespace

std::optional<DynamicTable> readDynamicTable(const std::filesystem::path& file) {
  const std::string bytes = fileText(file);
  const std::optional<Elf64_Ehdr> header = at<Elf64_Ehdr>(bytes, 0);
  // Entries are read at steps of sizeof(Elf64_Shdr), so a file with another entry size is refused.
  if (!header || std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0 ||
      header->e_ident[EI_CLASS] != ELFCLASS64 || header->e_shentsize != sizeof(Elf64_Shdr)) {
    return std::nullopt;
  }
  std::vector<Elf64_Shdr> sections;
  // One truncated section header fails the whole read rather than giving a partial table.
  for (std::size_t i = 0; i < header->e_shnum; ++i) {
    const std::optional<Elf64_Shdr> section =
        at<Elf64_Shdr>(bytes, header->e_shoff + i * sizeof(Elf64_Shdr));
    if (!section) {
      return std::nullopt;
    }
    sections.push_back(*section);
  }
  DynamicTable table;
  for (const Elf64_Shdr& section : sections) {
    // sh_link names the string table that holds this section's names, so a link past the section
    // list cannot be resolved and the section is skipped.
    if ((section.sh_type != SHT_DYNSYM && section.sh_type != SHT_DYNAMIC) ||
        section.sh_link >= sections.size()) {
      continue;
    }
    const Elf64_Shdr& strings = sections[section.sh_link];
    if (section.sh_type == SHT_DYNSYM) {
      // Entry 0 is the null symbol.
      for (std::size_t offset = sizeof(Elf64_Sym); offset < section.sh_size;
           offset += sizeof(Elf64_Sym)) {
        const std::optional<Elf64_Sym> sym = at<Elf64_Sym>(bytes, section.sh_offset + offset);
        if (!sym) {
          return std::nullopt;
        }
        const unsigned binding = ELF64_ST_BIND(sym->st_info);
        const unsigned visibility = ELF64_ST_VISIBILITY(sym->st_other);
        // Fields are name, defined (its section index is not SHN_UNDEF), weak and global.
        table.symbols.push_back(
            {stringAt(bytes, strings, sym->st_name), sym->st_shndx != SHN_UNDEF,
             binding == STB_WEAK,
             (binding == STB_GLOBAL || binding == STB_WEAK || binding == STB_GNU_UNIQUE) &&
                 (visibility == STV_DEFAULT || visibility == STV_PROTECTED)});
      }
    } else {
      for (std::size_t offset = 0; offset < section.sh_size; offset += sizeof(Elf64_Dyn)) {
        const std::optional<Elf64_Dyn> entry = at<Elf64_Dyn>(bytes, section.sh_offset + offset);
        // The dynamic array ends at DT_NULL; a truncated entry ends it the same way instead of
        // failing.
        if (!entry || entry->d_tag == DT_NULL) {
          break;
        }
        if (entry->d_tag == DT_NEEDED) {
          // For DT_NEEDED, d_val is an offset into the linked string table.
          table.needed.push_back(stringAt(bytes, strings, entry->d_un.d_val));
        }
      }
    }
  }
  return table;
}

std::vector<std::string> exportedNames(const DynamicTable& table) {
  std::vector<std::string> names;
  for (const DynamicSymbol& symbol : table.symbols) {
    if (symbol.defined && symbol.global) {
      names.push_back(symbol.name);
    }
  }
  return names;
}

std::string demangled(const std::string& name) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so the pointer is released with std::free.
  std::unique_ptr<char, decltype(&std::free)> text(
      abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status), &std::free);
  // A nonzero status means `name` was not mangled or could not be demangled, and it is returned
  // unchanged.
  return status == 0 && text ? std::string(text.get()) : name;
}

}  // namespace pdtest
