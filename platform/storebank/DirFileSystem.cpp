/*
 * Serves files by name from one host directory. A name is matched to an existing entry under the
 * root, and only a regular file yields a CDirFile. That object starts closed: reads, writes and
 * seeks fail until Open succeeds, while GetSize can already ask by path. Release deletes the
 * object, so it must come from new.
 */
#include "platform/storebank/DirFileSystem.h"

#include <sys/stat.h>

#include <cstring>

#include "platform/storebank/HostPath.h"

namespace {

// The fopen mode of a Windows mode text; empty when it is not one.
std::string HostMode(const char* mode) {
  if (!mode || !strchr("rwa", mode[0])) return {};
  bool update = false;
  for (const char* p = mode + 1; *p; ++p) {
    if (*p == '+') update = true;
    else if (*p != 'b' && *p != 't') return {};
  }
  // The t flag is dropped and b is always added: "r+t" gives "r+b", "w" gives "wb".
  return std::string(1, mode[0]) + (update ? "+b" : "b");
}

}  // namespace

CDirFile::CDirFile(std::string hostPath, std::string name)
    : m_hostPath(std::move(hostPath)), m_name(std::move(name)) {}

CDirFile::~CDirFile() { Close(); }

void CDirFile::Close() {
  if (m_file) fclose(m_file);
  m_file = nullptr;
}

bool CDirFile::Open(const char* mode) {
  // Checked before Close, so a rejected mode leaves an already open file as it was.
  std::string hostMode = HostMode(mode);
  if (hostMode.empty()) return false;
  Close();
  m_file = fopen(m_hostPath.c_str(), hostMode.c_str());
  return m_file != nullptr;
}

uint32_t CDirFile::GetSize() {
  struct stat st;
  if (m_file) {
    // Buffered writes must reach the host first, or fstat would miss them.
    fflush(m_file);
    if (fstat(fileno(m_file), &st) != 0) return 0;
  } else if (stat(m_hostPath.c_str(), &st) != 0) {
    return 0;
  }
  return uint32_t(st.st_size);
}

uint32_t CDirFile::Read(void* buffer, uint32_t size) {
  if (!m_file || !buffer) return 0;
  return uint32_t(fread(buffer, 1, size, m_file));
}

uint32_t CDirFile::Write(const void* data, uint32_t size) {
  if (!m_file || !data) return 0;
  return uint32_t(fwrite(data, 1, size, m_file));
}

bool CDirFile::Seek(int32_t offset, int origin) {
  static const int kOrigins[] = {SEEK_SET, SEEK_CUR, SEEK_END};
  if (!m_file || origin < 0 || origin > 2) return false;
  return fseek(m_file, offset, kOrigins[origin]) == 0;
}

const char* CDirFile::GetName() { return m_name.c_str(); }

void CDirFile::Release() { delete this; }

CDirFileSystem::CDirFileSystem(std::string root) : m_root(std::move(root)) {}

// Refuses any ".." part, even one that would stay inside: "a\..\b" fails. On success hostPath has
// the case found on disk.
bool CDirFileSystem::Locate(const char* name, std::string& hostPath) {
  if (!name || !*name || hostpath::IsAbsolute(name)) return false;
  std::vector<std::string> parts = hostpath::Split(name);
  for (const std::string& part : parts) {
    if (part == "..") return false;
  }
  return !parts.empty() && hostpath::Resolve(m_root, parts, hostPath);
}

IFile* CDirFileSystem::OpenFile(const char* name) {
  std::string hostPath;
  if (!Locate(name, hostPath) || !hostpath::IsRegularFile(hostPath)) return nullptr;
  return new CDirFile(hostPath, name);
}

// Also true for a directory, for which OpenFile returns null.
bool CDirFileSystem::Exists(const char* name) {
  std::string hostPath;
  return Locate(name, hostPath);
}

const char* CDirFileSystem::GetRoot() { return m_root.c_str(); }

void CDirFileSystem::Release() { delete this; }
