// Parsing `set` values: blank-separated words, "quoted texts" (with "" for a quote)
// and name=value words. Numbers are decimal or 0x hexadecimal; an object id may be
// `none` (all ones); an object key is "a:b:c:d:e".
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "contract/GameHost.h"
#include "contract/HostTypes.h"
#include "platform/host/StandInHost.h"

struct Args {
  std::vector<std::string> words;
  std::map<std::string, std::string> named;
  std::set<std::string> used;

  size_t Count() const { return words.size(); }
  bool Has(const std::string& name) const { return named.count(name) != 0; }
  const std::string* Named(const std::string& name) {
    auto it = named.find(name);
    if (it == named.end()) return nullptr;
    used.insert(name);
    return &it->second;
  }
  // Every name=value word was one the key knows.
  bool AllUsed() const { return used.size() == named.size(); }
};

bool Split(const std::string& value, Args* args);
bool ToInt(const std::string& s, int* out);
bool ToId(const std::string& s, u64* out);
bool WordInt(const Args& a, size_t i, int* out);
// An optional name=value integer: true when absent or valid.
bool OptInt(Args& a, const std::string& name, int* out);
bool OptText(Args& a, const std::string& name, char* out, size_t size);
bool CopyText(const std::string& text, char* out, size_t size);
// "a,b,c" into up to max integers.
bool IntList(const std::string& s, std::vector<int>* out, size_t max);
bool OptIcons(Args& a, const std::string& name, u32 icons[4]);
bool ParseGuid(const std::string& s, SGuid* key);
// A setter over parsed arguments, refusing name=value words it does not know.
CStandInHost::StateSetter With(std::function<bool(Args&)> body);
