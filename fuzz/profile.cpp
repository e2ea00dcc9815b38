// INI files as a damaged or foreign client file may hold them, read every way the module
// reads them; then a key is written and nothing the file said before is lost by it.
#include <strings.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "fuzz/TempFile.h"
#include "platform/win32/Win32.h"

namespace {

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

// Every key's value in every section the file lists, as the module reads them.
std::map<std::pair<std::string, std::string>, std::string> Values(const char* file) {
  std::map<std::pair<std::string, std::string>, std::string> values;
  static char list[65536], keys[65536], value[4096];
  DWORD n = GetPrivateProfileSectionNamesA(list, sizeof list, file);
  for (const std::string& section : Split(list, n)) {
    DWORD k = GetPrivateProfileStringA(section.c_str(), nullptr, "", keys, sizeof keys, file);
    for (const std::string& key : Split(keys, k)) {
      GetPrivateProfileStringA(section.c_str(), key.c_str(), "", value, sizeof value, file);
      values.emplace(std::make_pair(section, key), value);
    }
    GetPrivateProfileSectionA(section.c_str(), keys, sizeof keys, file);
  }
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& path = FuzzFilePath("profile");
  if (!WriteFuzzFile(path, data, size)) return 0;
  const char* file = path.c_str();
  const auto before = Values(file);
  char small[8];
  GetPrivateProfileStringA("Option", "WindowResKey", "", small, sizeof small, file);
  GetPrivateProfileIntA("Option", "TableKey", 0, file);
  uint8_t record[16];
  GetPrivateProfileStructA("S", "k", record, sizeof record, file);
  // A write to a section of its own: what the file said before is said after.
  const char kSection[] = "vaskel fuzz";
  for (const auto& [where, value] : before)
    if (!strcasecmp(where.first.c_str(), kSection)) return 0;
  if (!WritePrivateProfileStringA(kSection, "key", "value", file)) return 0;
  const auto after = Values(file);
  for (const auto& [where, value] : before) {
    auto found = after.find(where);
    if (found == after.end() || found->second != value) __builtin_trap();
  }
  char back[8];
  GetPrivateProfileStringA(kSection, "key", "", back, sizeof back, file);
  if (std::string(back) != "value") __builtin_trap();
  return 0;
}
