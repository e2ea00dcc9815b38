// INI profile files. Every call reads the file afresh and every write rewrites it
// whole, changing only the line it is about, so that comments and foreign lines survive.
// A rewrite goes to a file beside the old one that then replaces it, so that a write
// that fails half-way leaves the old file as it was. A write that would leave the
// file's bytes as they are only stamps it as written: windows store their settings
// again as they are made and closed, mostly unchanged, and the temporary file's fsync
// was most of their cost.
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "platform/win32/Win32.h"
#include "platform/win32/Win32Internal.h"

namespace {

// Profile writes are read-modify-write: one lock keeps threads from losing each other's.
std::mutex& ProfileLock() {
  static auto* lock = new std::mutex;
  return *lock;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

std::string Unquote(const std::string& s) {
  if (s.size() >= 2 && (s[0] == '"' || s[0] == '\'') && s.back() == s[0]) return s.substr(1, s.size() - 2);
  return s;
}

struct Line {
  enum Kind { kOther, kSection, kKey };
  std::string text;
  Kind kind = kOther;
  std::string name;   // of the section or key
  std::string value;  // of a key: trimmed, quotes stripped
};

bool IsGbkLead(char c) { return static_cast<unsigned char>(c) >= 0x81 && static_cast<unsigned char>(c) <= 0xFE; }

// The ']' that closes a section header: 0x5D is also the second byte of some GBK
// characters, which a player's name used as a section name may hold. A name cut short
// may end in a lead byte whose ']' is the header's own: with no ']' left standing alone,
// the last one closes, so that such a section reads back as it was written.
size_t FindClosingBracket(const std::string& t) {
  for (size_t i = 1; i < t.size(); ++i) {
    if (t[i] == ']') return i;
    if (IsGbkLead(t[i]) && i + 1 < t.size()) ++i;
  }
  return t.rfind(']');
}

// What a line says: a zero byte ends it (a file may end with one). The line's bytes are
// kept as they are for a rewrite.
std::string Said(const std::string& text) { return text.substr(0, text.find('\0')); }

Line ParseLine(std::string text) {
  Line line;
  std::string t = Trim(Said(text));
  line.text = std::move(text);
  if (t.empty() || t[0] == ';') return line;
  if (t[0] == '[') {
    size_t close = FindClosingBracket(t);
    line.kind = Line::kSection;
    line.name = Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
    return line;
  }
  // Only a line holding '=' is a key; its name may be empty.
  size_t eq = t.find('=');
  if (eq == std::string::npos) return line;
  line.kind = Line::kKey;
  line.name = Trim(t.substr(0, eq));
  line.value = Unquote(Trim(t.substr(eq + 1)));
  return line;
}

// The Windows error for a failed file operation.
DWORD ErrorOf(int error, DWORD otherwise) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
      return ERROR_ACCESS_DENIED;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return ERROR_DISK_FULL;
    default:
      return otherwise;
  }
}

bool Fail(DWORD code) {
  SetLastError(code);
  return false;
}

// Writes all of data to fd; false, with errno, when any of it could not be written.
bool WriteAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += size_t(n);
  }
  return true;
}

class IniFile {
 public:
  // Reads the file; a missing one reads as empty. Any other failure to read leaves
  // Failed() true, so that no write replaces a file that was never read.
  explicit IniFile(const char* file) : m_path(win32::HostPath(file)) {
    if (m_path.empty()) {
      m_error = ERROR_INVALID_PARAMETER;
      return;
    }
    FILE* f = fopen(m_path.c_str(), "rb");
    if (!f) {
      if (errno != ENOENT) m_error = ErrorOf(errno, ERROR_READ_FAULT);
      return;
    }
    std::string data;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) data.append(buf, n);
    if (ferror(f)) m_error = ErrorOf(errno, ERROR_READ_FAULT);
    fclose(f);
    if (m_error) return;
    m_exists = true;
    // A line ends at CR LF, at LF or at a lone CR.
    size_t pos = 0;
    while (pos < data.size()) {
      size_t end = data.find_first_of("\r\n", pos);
      if (end == std::string::npos) end = data.size();
      m_lines.push_back(ParseLine(data.substr(pos, end - pos)));
      pos = end + (data.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    m_read = std::move(data);
  }

  bool Failed() const { return m_error != 0; }
  DWORD Error() const { return m_error; }
  bool Exists() const { return m_exists; }

  // Whether the file's folder lets a rewrite put a new file in its place; where it does
  // not, the rewrite is tried and fails as it always did.
  static bool CanReplace(const std::string& target) {
    size_t slash = target.rfind('/');
    std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    return faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
  }

  // False, with the last error set, when the file could not be replaced.
  bool Save() const {
    if (m_error) return Fail(m_error);
    std::string data;
    for (const Line& line : m_lines) data += line.text + "\r\n";
    // Through a link, the file it names is the one replaced.
    std::string target = m_path;
    char real[PATH_MAX];
    if (realpath(m_path.c_str(), real)) target = real;
    struct stat st;
    bool existed = stat(target.c_str(), &st) == 0;
    if (existed && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
      return Fail(ErrorOf(errno, ERROR_ACCESS_DENIED));
    if (existed && m_exists && data == m_read && CanReplace(target) && utimensat(AT_FDCWD, target.c_str(), nullptr, 0) == 0)
      return true;
    static unsigned counter = 0;
    std::string temp = target + ".~" + std::to_string(getpid()) + "." + std::to_string(++counter);
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return Fail(ErrorOf(errno, ERROR_WRITE_FAULT));
    bool ok = (!existed || fchmod(fd, st.st_mode & 07777) == 0) && WriteAll(fd, data) && fsync(fd) == 0;
    int error = errno;
    if (close(fd) != 0 && ok) {
      ok = false;
      error = errno;
    }
    if (ok && rename(temp.c_str(), target.c_str()) == 0) return true;
    if (ok) error = errno;
    unlink(temp.c_str());
    return Fail(ErrorOf(error, ERROR_WRITE_FAULT));
  }

  // The lines [begin, end) of the first section of that name: its header and its body.
  bool FindSection(const char* section, size_t* begin, size_t* end) const {
    for (size_t i = 0; i < m_lines.size(); ++i) {
      if (m_lines[i].kind != Line::kSection || !win32::EqualNoCase(m_lines[i].name.c_str(), section)) continue;
      size_t j = i + 1;
      while (j < m_lines.size() && m_lines[j].kind != Line::kSection) ++j;
      *begin = i;
      *end = j;
      return true;
    }
    return false;
  }

  // The index of the key's line in the section, or npos.
  size_t FindKey(const char* section, const char* key) const {
    size_t begin, end;
    if (!FindSection(section, &begin, &end)) return std::string::npos;
    for (size_t i = begin + 1; i < end; ++i)
      if (m_lines[i].kind == Line::kKey && win32::EqualNoCase(m_lines[i].name.c_str(), key)) return i;
    return std::string::npos;
  }

  const Line* Value(const char* section, const char* key) const {
    size_t i = FindKey(section, key);
    return i == std::string::npos ? nullptr : &m_lines[i];
  }

  std::vector<std::string> SectionNames() const {
    std::vector<std::string> names;
    for (const Line& line : m_lines)
      if (line.kind == Line::kSection && !line.name.empty()) names.push_back(line.name);
    return names;
  }

  // An empty name cannot stand in a zero-separated list: it is left out.
  std::vector<std::string> KeyNames(const char* section) const {
    std::vector<std::string> names;
    size_t begin, end;
    if (FindSection(section, &begin, &end))
      for (size_t i = begin + 1; i < end; ++i)
        if (m_lines[i].kind == Line::kKey && !m_lines[i].name.empty()) names.push_back(m_lines[i].name);
    return names;
  }

  // The section's lines: keys as "name=value", names and values trimmed, quotes kept;
  // a line without '=' as it stands, trimmed. Blank lines and comments are left out.
  std::vector<std::string> SectionLines(const char* section) const {
    std::vector<std::string> lines;
    size_t begin, end;
    if (FindSection(section, &begin, &end))
      for (size_t i = begin + 1; i < end; ++i) {
        const Line& line = m_lines[i];
        const std::string said = Said(line.text);
        std::string t = Trim(said);
        if (line.kind == Line::kKey)
          lines.push_back(line.name + "=" + Trim(said.substr(said.find('=') + 1)));
        else if (!t.empty() && t[0] != ';')
          lines.push_back(t);
      }
    return lines;
  }

  // Every section of that name goes. Returns whether the file changed.
  bool DeleteSection(const char* section) {
    size_t begin, end;
    bool changed = false;
    while (FindSection(section, &begin, &end)) {
      m_lines.erase(m_lines.begin() + begin, m_lines.begin() + end);
      changed = true;
    }
    return changed;
  }

  bool DeleteKey(const char* section, const char* key) {
    size_t i = FindKey(section, key);
    if (i == std::string::npos) return false;
    m_lines.erase(m_lines.begin() + i);
    return true;
  }

  // Replaces the key's line (keeping the key's spelling), else adds it after the last key
  // of the section, else adds the section at the end.
  void Set(const char* section, const char* key, const char* value) {
    size_t i = FindKey(section, key);
    if (i != std::string::npos) {
      m_lines[i] = ParseLine(m_lines[i].name + "=" + value);
      return;
    }
    Line line = ParseLine(std::string(key) + "=" + value);
    size_t begin, end;
    if (FindSection(section, &begin, &end)) {
      size_t at = begin + 1;
      for (size_t j = begin + 1; j < end; ++j)
        if (m_lines[j].kind == Line::kKey) at = j + 1;
      m_lines.insert(m_lines.begin() + at, std::move(line));
      return;
    }
    m_lines.push_back(ParseLine("[" + std::string(section) + "]"));
    m_lines.push_back(std::move(line));
  }

 private:
  std::string m_path;
  std::string m_read;  // the file's bytes as read
  std::vector<Line> m_lines;
  DWORD m_error = 0;
  bool m_exists = false;
};

// Copies one text, truncating to size-1 bytes and never inside a double-byte character,
// as the code page conversion cuts; answers the bytes copied.
DWORD CopyText(const std::string& text, char* out, DWORD size) {
  size_t n = 0;
  while (n < text.size()) {
    size_t step = IsGbkLead(text[n]) && n + 1 < text.size() ? 2 : 1;
    if (n + step > size - 1) break;
    n += step;
  }
  memcpy(out, text.data(), n);
  out[n] = '\0';
  return DWORD(n);
}

// Copies names as a double-zero-terminated list; a list that does not fit is cut and
// answers size-2, as Windows does. The list of section names is cut so also when it
// fills the buffer exactly.
DWORD CopyList(const std::vector<std::string>& names, char* out, DWORD size, bool cutWhenFull = false) {
  std::string list;
  for (const std::string& name : names) list.append(name).push_back('\0');
  if (size < 2) {
    if (size == 1) out[0] = '\0';
    return 0;
  }
  if (list.size() + (cutWhenFull && !list.empty() ? 2 : 1) <= size) {
    memcpy(out, list.data(), list.size());
    out[list.size()] = '\0';
    if (list.empty()) out[1] = '\0';
    return DWORD(list.size());
  }
  memcpy(out, list.data(), size - 2);
  out[size - 2] = '\0';
  out[size - 1] = '\0';
  return size - 2;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

// A file that cannot be read gives what a missing one gives, with the last error set.
DWORD GetPrivateProfileStringA(const char* section, const char* key, const char* def, char* out, DWORD size,
                               const char* file) {
  if (!out || size == 0) return 0;
  std::lock_guard<std::mutex> hold(ProfileLock());
  IniFile ini(file);
  if (ini.Failed()) SetLastError(ini.Error());
  if (!section) return CopyList(ini.SectionNames(), out, size);
  if (!key) return CopyList(ini.KeyNames(section), out, size);
  if (const Line* line = ini.Value(section, key)) return CopyText(line->value, out, size);
  // Windows drops the default's trailing blanks.
  std::string d = def ? def : "";
  while (!d.empty() && IsBlank(d.back())) d.pop_back();
  return CopyText(d, out, size);
}

namespace {

// The section functions' answers as Windows gives them: 87 for bad parameters, 2 for a
// missing file (the buffer then holds one zero), the read error of an unreadable one,
// 0 with the list otherwise. No file name names the system's own profile, which this
// host does not have: a missing file.
template <class List>
DWORD SectionList(char* out, DWORD size, const char* file, List list, bool cutWhenFull = false) {
  if (!out || size == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (!file) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    out[0] = '\0';
    return 0;
  }
  std::lock_guard<std::mutex> hold(ProfileLock());
  IniFile ini(file);
  if (ini.Failed() || !ini.Exists()) {
    SetLastError(ini.Failed() ? ini.Error() : ERROR_FILE_NOT_FOUND);
    out[0] = '\0';
    return 0;
  }
  SetLastError(0);
  return CopyList(list(ini), out, size, cutWhenFull);
}

}  // namespace

DWORD GetPrivateProfileSectionNamesA(char* out, DWORD size, const char* file) {
  return SectionList(
      out, size, file, [](const IniFile& ini) { return ini.SectionNames(); }, true);
}

DWORD GetPrivateProfileSectionA(const char* section, char* out, DWORD size, const char* file) {
  if (!section) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return SectionList(out, size, file, [section](const IniFile& ini) { return ini.SectionLines(section); });
}

UINT GetPrivateProfileIntA(const char* section, const char* key, int def, const char* file) {
  if (!section || !key) return UINT(def);
  std::string value;
  {
    std::lock_guard<std::mutex> hold(ProfileLock());
    IniFile ini(file);
    const Line* line = ini.Value(section, key);
    if (!line) return UINT(def);
    value = line->value;
  }
  if (value.empty()) return UINT(def);
  size_t i = 0;
  bool negative = value[0] == '-';
  if (value[0] == '-' || value[0] == '+') ++i;
  UINT n = 0;  // unsigned, so that a long number wraps instead of overflowing
  for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) n = n * 10 + UINT(value[i] - '0');
  return negative ? 0u - n : n;
}

BOOL WritePrivateProfileStringA(const char* section, const char* key, const char* value, const char* file) {
  if (!section && !key && !value) return TRUE;  // all null only flushes
  if (file && !*file) return Fail(ERROR_ACCESS_DENIED);
  if (!section) return Fail(ERROR_FILE_NOT_FOUND);
  std::lock_guard<std::mutex> hold(ProfileLock());
  IniFile ini(file);
  if (ini.Failed()) return Fail(ini.Error());
  // A deletion from a file that is not there still leaves an empty file behind.
  if (!key) return (!ini.DeleteSection(section) && ini.Exists()) || ini.Save();
  if (!value) return (!ini.DeleteKey(section, key) && ini.Exists()) || ini.Save();
  ini.Set(section, key, value);
  return ini.Save();
}

// The longest struct whose hex text, with its checksum byte, still has a 32-bit length.
constexpr UINT kMaxStructSize = UINT(-1) / 2 - 1;

BOOL GetPrivateProfileStructA(const char* section, const char* key, void* out, UINT size, const char* file) {
  if (!section || !key || !out || size > kMaxStructSize) return Fail(ERROR_INVALID_PARAMETER);
  std::string hex;
  {
    std::lock_guard<std::mutex> hold(ProfileLock());
    IniFile ini(file);
    if (ini.Failed()) return Fail(ini.Error());
    if (!ini.Exists()) return Fail(ERROR_BAD_LENGTH);
    const Line* line = ini.Value(section, key);
    if (!line) return Fail(ERROR_FILE_NOT_FOUND);
    hex = line->value;
  }
  if (hex.size() != (size_t(size) + 1) * 2) return Fail(ERROR_BAD_LENGTH);
  std::vector<BYTE> bytes(size + 1);
  for (size_t i = 0; i < bytes.size(); ++i) {
    int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) return Fail(ERROR_INVALID_DATA);
    bytes[i] = BYTE(hi * 16 + lo);
  }
  BYTE sum = 0;
  for (UINT i = 0; i < size; ++i) sum = BYTE(sum + bytes[i]);
  if (sum != bytes[size]) return Fail(ERROR_INVALID_DATA);
  memcpy(out, bytes.data(), size);
  return TRUE;
}

BOOL WritePrivateProfileStructA(const char* section, const char* key, const void* data, UINT size,
                                const char* file) {
  if (!data) return WritePrivateProfileStringA(section, key, nullptr, file);
  if (size > kMaxStructSize) return Fail(ERROR_INVALID_PARAMETER);
  static const char kDigits[] = "0123456789ABCDEF";
  const BYTE* p = static_cast<const BYTE*>(data);
  std::string hex;
  BYTE sum = 0;
  for (UINT i = 0; i <= size; ++i) {
    BYTE b = i < size ? p[i] : sum;
    sum = BYTE(sum + b);
    hex += kDigits[b >> 4];
    hex += kDigits[b & 15];
  }
  return WritePrivateProfileStringA(section, key, hex.c_str(), file);
}
