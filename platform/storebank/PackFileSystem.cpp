#include "platform/storebank/PackFileSystem.h"

#include <cstring>

#include "platform/storebank/HostPath.h"

namespace {

constexpr char kMagic[4] = {'F', 'S', 'P', '1'};
constexpr uint32_t kNameBytes = 64;
constexpr uint32_t kEntryBytes = kNameBytes + 8;
constexpr uint32_t kMaxEntries = 65536;

uint32_t U32(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

// The name with '/' as '\', as names inside a file system are written.
std::string Normal(const char* name) {
  std::string s = name;
  for (char& c : s)
    if (c == '/') c = '\\';
  return s;
}

}  // namespace

CPackFileSystem* CPackFileSystem::Open(const std::string& hostPath) {
  FILE* f = fopen(hostPath.c_str(), "rb");
  if (!f) return nullptr;
  unsigned char head[8];
  std::vector<unsigned char> bytes;
  bool ok = fread(head, 1, 8, f) == 8 && memcmp(head, kMagic, 4) == 0 && U32(head + 4) <= kMaxEntries;
  const uint32_t count = ok ? U32(head + 4) : 0;
  if (ok) {
    bytes.resize(size_t(count) * kEntryBytes);
    ok = fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
  }
  fseek(f, 0, SEEK_END);
  const uint64_t fileSize = uint64_t(ftell(f));
  fclose(f);
  if (!ok) return nullptr;
  auto* fs = new CPackFileSystem(hostPath);
  for (uint32_t i = 0; i < count; ++i) {
    const unsigned char* e = &bytes[size_t(i) * kEntryBytes];
    // The name is read only as far as its zero within the field, which a damaged index may lack.
    const void* end = memchr(e, 0, kNameBytes);
    Entry entry{std::string(reinterpret_cast<const char*>(e), end ? static_cast<const unsigned char*>(end) - e : 0),
                U32(e + kNameBytes), U32(e + kNameBytes + 4)};
    if (!end || entry.name.empty() || uint64_t(entry.offset) + entry.size > fileSize) {
      delete fs;
      return nullptr;
    }
    fs->m_entries.push_back(std::move(entry));
  }
  return fs;
}

const CPackFileSystem::Entry* CPackFileSystem::Find(const char* name) const {
  if (!name) return nullptr;
  std::string wanted = Normal(name);
  for (const Entry& e : m_entries)
    if (hostpath::EqualNoCase(Normal(e.name.c_str()).c_str(), wanted.c_str())) return &e;
  return nullptr;
}

IFile* CPackFileSystem::OpenFile(const char* name) {
  const Entry* e = Find(name);
  return e ? new CPackFile(m_hostPath, *e) : nullptr;
}

bool CPackFileSystem::Exists(const char* name) { return Find(name) != nullptr; }

void CPackFile::Close() {
  if (m_file) fclose(m_file);
  m_file = nullptr;
}

bool CPackFile::Open(const char* mode) {
  if (!mode || strcmp(mode, "rb") != 0) return false;
  Close();
  m_file = fopen(m_hostPath.c_str(), "rb");
  m_pos = 0;
  return m_file != nullptr;
}

uint32_t CPackFile::Read(void* buffer, uint32_t size) {
  if (!m_file || !buffer) return 0;
  uint32_t n = std::min(size, m_entry.size - m_pos);
  if (fseek(m_file, long(m_entry.offset) + long(m_pos), SEEK_SET) != 0) return 0;
  n = uint32_t(fread(buffer, 1, n, m_file));
  m_pos += n;
  return n;
}

bool CPackFile::Seek(int32_t offset, int origin) {
  int64_t base = origin == 0 ? 0 : origin == 1 ? int64_t(m_pos) : int64_t(m_entry.size);
  int64_t at = base + offset;
  if (!m_file || at < 0 || at > int64_t(m_entry.size)) return false;
  m_pos = uint32_t(at);
  return true;
}
