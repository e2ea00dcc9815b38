/*
 * Turns a setting's text into plain words and named values, then converts those to integers, ids,
 * lists and keys. With ties the steps together: Split fills a fresh Args, the body reads from it,
 * and the setter succeeds only if the named values were all looked up. Converters report bad input
 * by returning false; the optional ones accept an absent name and leave the output as it was.
 */
#include "platform/host/StateArgs.h"

#include <cstring>

#include "platform/host/Hex.h"

bool Split(const std::string& value, Args* args) {
  size_t i = 0;
  while (i < value.size()) {
    while (i < value.size() && (value[i] == ' ' || value[i] == '\t')) ++i;
    if (i >= value.size()) break;
    std::string word;
    bool quoted = false;
    size_t eq = std::string::npos;  // a name= before any quoted part
    while (i < value.size() && value[i] != ' ' && value[i] != '\t') {
      if (value[i] == '"') {
        // A quoted part may hold blanks; "" inside it is one quote.
        quoted = true;
        ++i;
        while (true) {
          // An unclosed quote fails the whole value.
          if (i >= value.size()) return false;
          if (value[i] == '"') {
            if (i + 1 < value.size() && value[i + 1] == '"') {
              word += '"';
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          word += value[i++];
        }
        continue;
      }
      // The offset is into word, where quote marks are already dropped. Only the first = counts,
      // so a=b=c names a with the value b=c, while a fully quoted "a=b" stays a plain word.
      if (value[i] == '=' && !quoted && eq == std::string::npos) eq = word.size();
      word += value[i++];
    }
    // A word that starts with = has no name and stays plain; a repeated name keeps its last value.
    if (eq != std::string::npos && eq > 0) {
      args->named[word.substr(0, eq)] = word.substr(eq + 1);
    } else {
      args->words.push_back(word);
    }
  }
  return true;
}

bool ToInt(const std::string& s, int* out) {
  long long v;
  // The upper bound is the unsigned 32-bit maximum, so 0xFFFFFFFF is accepted and becomes -1 in
  // the int.
  if (!ParseNumber(s, &v) || v < -2147483648LL || v > 4294967295LL) return false;
  *out = int(v);
  return true;
}

bool ToId(const std::string& s, u64* out) {
  if (s == "none") {
    *out = ~u64(0);
    return true;
  }
  long long v;
  if (!ParseNumber(s, &v)) return false;
  *out = u64(v);
  return true;
}

bool WordInt(const Args& a, size_t i, int* out) { return i < a.Count() && ToInt(a.words[i], out); }

// An optional name=value integer: true when absent or valid.
bool OptInt(Args& a, const std::string& name, int* out) {
  const std::string* v = a.Named(name);
  return !v || ToInt(*v, out);
}

bool OptText(Args& a, const std::string& name, char* out, size_t size) {
  const std::string* v = a.Named(name);
  if (!v) return true;
  // Leaves room for the terminating zero: an 8-byte buffer takes at most 7 bytes of text.
  if (v->size() >= size) return false;
  memset(out, 0, size);
  memcpy(out, v->data(), v->size());
  return true;
}

bool CopyText(const std::string& text, char* out, size_t size) {
  if (text.size() >= size) return false;
  memset(out, 0, size);
  memcpy(out, text.data(), text.size());
  return true;
}

// "a,b,c" into up to max integers.
bool IntList(const std::string& s, std::vector<int>* out, size_t max) {
  out->clear();
  size_t pos = 0;
  // With <= even an empty string, or the piece after a trailing comma, is handed to ToInt.
  while (pos <= s.size()) {
    size_t comma = s.find(',', pos);
    if (comma == std::string::npos) comma = s.size();
    int v;
    if (!ToInt(s.substr(pos, comma - pos), &v)) return false;
    out->push_back(v);
    pos = comma + 1;
  }
  // The limit is checked last, so out may hold more than max entries when this returns false.
  return out->size() <= max;
}

bool OptIcons(Args& a, const std::string& name, u32 icons[4]) {
  const std::string* v = a.Named(name);
  if (!v) return true;
  std::vector<int> list;
  if (!IntList(*v, &list, 4)) return false;
  // A shorter list leaves the remaining icons unchanged.
  for (size_t i = 0; i < list.size(); ++i) icons[i] = u32(list[i]);
  return true;
}

// "a:b:c:d:e", the five fields of an object key.
bool ParseGuid(const std::string& s, SGuid* key) {
  std::vector<int> f;
  std::string list = s;
  for (char& c : list) {
    if (c == ':') c = ',';
  }
  // IntList only caps the count, so fewer than five fields must be refused here.
  if (!IntList(list, &f, 5) || f.size() != 5) return false;
  key->data1 = u32(f[0]);
  key->data2 = u16(f[1]);
  key->data3 = u16(f[2]);
  key->data4 = u32(f[3]);
  key->data5 = u32(f[4]);
  return true;
}

// A setter over parsed arguments, refusing name=value words it does not know.
CStandInHost::StateSetter With(std::function<bool(Args&)> body) {
  return [body](const std::string& value) {
    Args args;
    // AllUsed must come after the body, whose Named calls mark the names as used.
    return Split(value, &args) && body(args) && args.AllUsed();
  };
}
