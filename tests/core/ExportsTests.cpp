// The module shows the game client only what the linker version script names.
#include <elf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

// A file that cannot be opened gives an empty string, and both parsers below turn that into an
// empty set, so the ASSERTs on CreateVaskelDLL catch it.
std::string ReadAll(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// The names of the defined symbols of a 32-bit ELF file's dynamic symbol table.
std::set<std::string> DefinedDynamicSymbols(const std::string& elf) {
  std::set<std::string> names;
  if (elf.size() < sizeof(Elf32_Ehdr)) return names;
  Elf32_Ehdr header;
  memcpy(&header, elf.data(), sizeof header);
  // A file that is not 32-bit ELF yields no names rather than being read with the wrong record
  // layouts.
  if (memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS32) return names;
  auto section = [&](size_t i) {
    Elf32_Shdr s;
    // The record is copied out because its offset in the string need not be aligned for
    // Elf32_Shdr.
    memcpy(&s, elf.data() + header.e_shoff + i * header.e_shentsize, sizeof s);
    return s;
  };
  for (size_t i = 0; i < header.e_shnum; ++i) {
    Elf32_Shdr symtab = section(i);
    if (symtab.sh_type != SHT_DYNSYM) continue;
    // In a dynamic symbol table sh_link is the index of the section that holds its names.
    Elf32_Shdr strtab = section(symtab.sh_link);
    for (size_t off = 0; off + sizeof(Elf32_Sym) <= symtab.sh_size; off += sizeof(Elf32_Sym)) {
      Elf32_Sym sym;
      memcpy(&sym, elf.data() + symtab.sh_offset + off, sizeof sym);
      // An undefined symbol is an import, not an export, and name offset 0 means the symbol has no
      // name.
      if (sym.st_shndx == SHN_UNDEF || sym.st_name == 0) continue;
      names.insert(elf.data() + strtab.sh_offset + sym.st_name);
    }
  }
  return names;
}

// The names the script's global part lists.
std::set<std::string> ScriptNames(std::string text) {
  // Comments go first, so that a "global:" or a name inside one is not taken for the script's own.
  // An unclosed comment is cut through to the end of the text.
  for (size_t open; (open = text.find("/*")) != std::string::npos;) {
    size_t close = text.find("*/", open + 2);
    text.erase(open, close == std::string::npos ? std::string::npos : close + 2 - open);
  }
  size_t from = text.find("global:");
  size_t to = text.find("local:");
  std::set<std::string> names;
  if (from == std::string::npos || to == std::string::npos || to < from) return names;
  // 7 is the length of "global:", so the piece starts just after the colon.
  std::string globals = text.substr(from + 7, to - from - 7);
  // With each semicolon made a line break, "a; b;" on one line gives two names. The loop below
  // keeps the first word of each piece and skips blank ones.
  for (char& c : globals)
    if (c == ';') c = '\n';
  std::istringstream lines(globals);
  for (std::string line, name; std::getline(lines, line);) {
    std::istringstream words(line);
    if (words >> name) names.insert(name);
  }
  return names;
}

}  // namespace

TEST(Exports, TheDynamicSymbolTableHoldsOnlyWhatTheScriptNames) {
  std::set<std::string> allowed = ScriptNames(ReadAll(VASKEL_EXPORTS_MAP));
  // Without the two ASSERTs an unreadable library would pass, since the loop over an empty set
  // checks nothing.
  ASSERT_TRUE(allowed.count("CreateVaskelDLL")) << "the script names the entry";
  std::set<std::string> exported = DefinedDynamicSymbols(ReadAll(VASKEL_LIBRARY));
  ASSERT_TRUE(exported.count("CreateVaskelDLL"));
  for (const std::string& name : exported) EXPECT_TRUE(allowed.count(name)) << name << " is exported but not named";
}
