// INI files as a damaged or foreign client file may hold them, read every way the module
// reads them; then one of the writes the module makes goes into a section the file
// has (a key replaced, added or deleted, the section deleted, a struct stored), and
// what the file said outside that section is still there line for line, comments and
// foreign lines included, as is every value the write was not about.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "fuzz/TempFile.h"
#include "platform/win32/Win32.h"
#include "platform/win32/Win32Internal.h"

namespace {

using Values = std::map<std::pair<std::string, std::string>, std::string>;

std::vector<std::string> Split(const char* list, DWORD n) {
  std::vector<std::string> names;
  for (DWORD at = 0; at < n;) {
    std::string name(list + at);
    if (name.empty()) break;
    at += DWORD(name.size()) + 1;
    names.push_back(name);
  }
  return names;
}

std::vector<std::string> SectionNames(const char* file) {
  static char list[65536];
  return Split(list, GetPrivateProfileSectionNamesA(list, sizeof list, file));
}

std::vector<std::string> KeyNames(const char* section, const char* file) {
  static char keys[65536];
  return Split(keys, GetPrivateProfileStringA(section, nullptr, "", keys, sizeof keys, file));
}

// Every key's value in every section the file lists, as the module reads them.
Values ReadValues(const char* file) {
  Values values;
  static char value[4096], lines[65536];
  for (const std::string& section : SectionNames(file)) {
    for (const std::string& key : KeyNames(section.c_str(), file)) {
      GetPrivateProfileStringA(section.c_str(), key.c_str(), "", value, sizeof value, file);
      values.emplace(std::make_pair(section, key), value);
    }
    GetPrivateProfileSectionA(section.c_str(), lines, sizeof lines, file);
  }
  return values;
}

std::string ReadFile(const char* path) {
  std::string bytes;
  if (FILE* f = fopen(path, "rb")) {
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, n);
    fclose(f);
  }
  return bytes;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Whether a line is the header of a section named plain (ASCII, no brackets): a zero
// byte ends what a line says, blanks around it and the name do not count. For such a
// name the first ']' closes the header whatever double-byte characters the line holds.
bool IsHeaderOf(const std::string& line, const std::string& plain) {
  std::string said = line.substr(0, line.find('\0'));
  size_t b = 0, e = said.size();
  while (b < e && IsBlank(said[b])) ++b;
  while (e > b && IsBlank(said[e - 1])) --e;
  if (b == e || said[b] != '[') return false;
  size_t close = said.find(']', b + 1);
  if (close == std::string::npos || close > e) close = e;
  size_t nb = b + 1, ne = close;
  while (nb < ne && IsBlank(said[nb])) ++nb;
  while (ne > nb && IsBlank(said[ne - 1])) --ne;
  return win32::EqualNoCase(said.substr(nb, ne - nb).c_str(), plain.c_str());
}

bool IsHeader(const std::string& line) {
  size_t b = 0;
  while (b < line.size() && IsBlank(line[b])) ++b;
  return b < line.size() && line[b] == '[';
}

// The file's lines outside every section of that name; a line ends at CR LF, LF or a
// lone CR.
std::vector<std::string> LinesOutside(const std::string& bytes, const std::string& section) {
  std::vector<std::string> kept;
  bool inside = false;
  for (size_t pos = 0; pos < bytes.size();) {
    size_t end = bytes.find_first_of("\r\n", pos);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(pos, end - pos);
    pos = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    if (IsHeader(line.substr(0, line.find('\0')))) inside = IsHeaderOf(line, section);
    if (!inside) kept.push_back(line);
  }
  return kept;
}

bool IsPlain(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (unsigned char c : name)
    if (c < 0x20 || c >= 0x7F || c == '[' || c == ']') return false;
  return !IsBlank(name.front()) && !IsBlank(name.back());
}

std::string Read(const char* section, const char* key, const char* file) {
  static char value[4096];
  GetPrivateProfileStringA(section, key, "\x01missing", value, sizeof value, file);
  return value;
}

enum Write { kReplaceKey, kAddKey, kDeleteKey, kDeleteSection, kStruct, kWrites };

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& path = FuzzFilePath("profile");
  if (!WriteFuzzFile(path, data, size)) return 0;
  const char* file = path.c_str();
  const Values before = ReadValues(file);
  char small[8];
  GetPrivateProfileStringA("Option", "WindowResKey", "", small, sizeof small, file);
  GetPrivateProfileIntA("Option", "TableKey", 0, file);
  uint8_t record[16];
  GetPrivateProfileStructA("S", "k", record, sizeof record, file);

  // The section and the write, chosen from the input so that mutations reach them all.
  std::vector<std::string> sections;
  for (const std::string& name : SectionNames(file))
    if (IsPlain(name)) sections.push_back(name);
  if (sections.empty()) return 0;
  uint32_t pick = 0;
  for (size_t i = 0; i < size; ++i) pick = pick * 31 + data[i];
  const std::string section = sections[(pick / kWrites) % sections.size()];
  const char* s = section.c_str();
  const std::vector<std::string> keys = KeyNames(s, file);
  Write write = Write(pick % kWrites);
  if (keys.empty() && (write == kReplaceKey || write == kDeleteKey)) write = kAddKey;
  const std::string key = write == kReplaceKey || write == kDeleteKey ? keys[(pick / 7) % keys.size()] : "vaskel fuzz key";
  if (write == kAddKey || write == kStruct) {
    for (const std::string& k : keys)
      if (win32::EqualNoCase(k.c_str(), key.c_str())) return 0;
  }
  const std::string bytesBefore = ReadFile(file);
  const uint8_t blob[5] = {0x00, 0x7F, 0x80, 0xFF, uint8_t(pick)};

  bool written = false;
  switch (write) {
    case kReplaceKey:
    case kAddKey:
      written = WritePrivateProfileStringA(s, key.c_str(), "fuzz value", file);
      break;
    case kDeleteKey:
      written = WritePrivateProfileStringA(s, key.c_str(), nullptr, file);
      break;
    case kDeleteSection:
      written = WritePrivateProfileStringA(s, nullptr, nullptr, file);
      break;
    case kStruct:
      written = WritePrivateProfileStructA(s, key.c_str(), blob, sizeof blob, file);
      break;
    case kWrites:
      break;
  }
  if (!written) __builtin_trap();

  // Outside the section, the file is what it was.
  if (LinesOutside(ReadFile(file), section) != LinesOutside(bytesBefore, section)) __builtin_trap();
  // Every value the write was not about reads as before.
  const Values after = ReadValues(file);
  for (const auto& [where, value] : before) {
    const bool same = win32::EqualNoCase(where.first.c_str(), s);
    if (same && (write == kDeleteSection || win32::EqualNoCase(where.second.c_str(), key.c_str()))) continue;
    auto found = after.find(where);
    if (found == after.end() || found->second != value) __builtin_trap();
  }
  // And the write did what it was for.
  switch (write) {
    case kReplaceKey:
    case kAddKey:
      if (Read(s, key.c_str(), file) != "fuzz value") __builtin_trap();
      break;
    case kDeleteKey: {
      // One line of that key goes: the first.
      std::vector<std::string> left = keys;
      for (auto it = left.begin(); it != left.end(); ++it)
        if (win32::EqualNoCase(it->c_str(), key.c_str())) {
          left.erase(it);
          break;
        }
      if (KeyNames(s, file) != left) __builtin_trap();
      break;
    }
    case kDeleteSection:
      for (const std::string& name : SectionNames(file))
        if (win32::EqualNoCase(name.c_str(), s)) __builtin_trap();
      break;
    case kStruct: {
      uint8_t back[sizeof blob];
      if (!GetPrivateProfileStructA(s, key.c_str(), back, sizeof back, file) || memcmp(back, blob, sizeof blob))
        __builtin_trap();
      break;
    }
    case kWrites:
      break;
  }
  return 0;
}
