#include <vector>

#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/Paint.h"

using namespace orlith;

CImageLoader* CImageLoader::GetInstance() {
  static CImageLoader instance;
  return &instance;
}

namespace {
// What the spare pictures may hold: their pixels and alpha planes.
constexpr uint64_t kSpareBytes = 48u << 20;
// How many missing names are remembered; past that a missing one is looked for again.
constexpr size_t kMissingNames = 4096;

uint64_t BytesOf(IBitmap* bitmap) { return uint64_t(bitmap->GetWidth()) * uint64_t(bitmap->GetHeight()) * 3; }
}  // namespace

// The spare pictures came from the old file system.
void CImageLoader::SetFileSystem(IFileSystem* fs) {
  ReleaseSpare();
  m_pFileSystem = fs;
}

void CImageLoader::ReleaseSpare() {
  for (auto& [key, spare] : m_spare) spare.entry.bitmap->Release();
  m_spare.clear();
  m_spareBytes = 0;
  m_missing.clear();
}

// The name inside the picture file system: full paths lose everything up to
// "\Data\Pic\"; slashes become backslashes.
static std::string PictureName(const char* name) {
  std::string s(name);
  for (char& c : s)
    if (c == '/') c = '\\';
  static const char kPicDir[] = "\\data\\pic\\";
  for (size_t i = 0; i + sizeof kPicDir - 1 <= s.size(); ++i) {
    if (_strnicmp(s.c_str() + i, kPicDir, sizeof kPicDir - 1) == 0) return s.substr(i + sizeof kPicDir - 1);
  }
  return s;
}

// ASCII letters lowered; the second byte of a GBK character is left alone, since it
// may fall in the letters' range and mean another character.
static std::string CacheKey(std::string key) {
  for (size_t i = 0; i < key.size(); ++i) {
    uint8_t c = uint8_t(key[i]);
    if (IsGbkLead(c) && i + 1 < key.size()) {
      ++i;
      continue;
    }
    if (c >= 'A' && c <= 'Z') key[i] = char(c - 'A' + 'a');
  }
  return key;
}

// Reads and decodes one picture; null when it is missing or malformed.
static IBitmap* ReadPicture(IFileSystem* fs, const std::string& name) {
  IFile* file = fs->OpenFile(name.c_str());
  if (!file) return nullptr;
  std::vector<uint8_t> data;
  if (file->Open("rb")) {
    data.resize(file->GetSize());
    data.resize(data.empty() ? 0 : file->Read(data.data(), uint32_t(data.size())));
  }
  file->Release();
  if (data.empty()) return nullptr;
  IBitmap* bitmap = nullptr;
  if (!CreateIBitmap(1, &bitmap, 0) || !bitmap) return nullptr;
  if (!bitmap->LoadFromMemory(data.data(), uint32_t(data.size()))) {
    bitmap->Release();
    return nullptr;
  }
  return bitmap;
}

IBitmap* CImageLoader::LoadImageA(const char* name) {
  if (!name || !*name || !m_pFileSystem) return nullptr;
  std::string key = CacheKey(PictureName(name));
  auto it = m_byName.find(key);
  if (it != m_byName.end()) {
    ++it->second.refs;
    return it->second.bitmap;
  }
  auto spare = m_spare.find(key);
  if (spare != m_spare.end()) {
    Entry entry = spare->second.entry;
    m_spareBytes -= BytesOf(entry.bitmap);
    m_spare.erase(spare);
    entry.bitmap->SetAlpha(entry.alpha);
    entry.refs = 1;
    m_byName[key] = entry;
    return entry.bitmap;
  }
  if (m_missing.count(key)) return nullptr;
  std::string file = PictureName(name);  // as asked for: the file system finds the case
  IBitmap* bitmap = ReadPicture(m_pFileSystem, file);
  if (bitmap)
    m_byName[key] = {bitmap, 1, file, bitmap->GetAlpha()};
  else if (m_missing.size() < kMissingNames)
    m_missing.insert(std::move(key));
  return bitmap;
}

void CImageLoader::FreeImage(const char* name) {
  if (!name || !*name) return;
  auto it = m_byName.find(CacheKey(PictureName(name)));
  if (it != m_byName.end()) FreeImage(it->second.bitmap);
}

const std::string& CImageLoader::GetPath(IBitmap* bitmap) const {
  static const std::string kNone;
  if (!bitmap) return kNone;
  for (const auto& [key, entry] : m_byName)
    if (entry.bitmap == bitmap) return entry.path;
  return kNone;
}

void CImageLoader::FreeImage(IBitmap* bitmap) {
  if (!bitmap) return;
  for (auto it = m_byName.begin(); it != m_byName.end(); ++it) {
    if (it->second.bitmap != bitmap) continue;
    if (--it->second.refs > 0) return;
    // Kept for the next window, the oldest spare ones going when they hold too much.
    // Without a file system (the module is gone) nothing is kept.
    uint64_t bytes = BytesOf(bitmap);
    if (!m_pFileSystem || bytes > kSpareBytes) {
      bitmap->Release();
    } else {
      while (m_spareBytes + bytes > kSpareBytes) {
        auto oldest = m_spare.begin();
        for (auto s = m_spare.begin(); s != m_spare.end(); ++s)
          if (s->second.order < oldest->second.order) oldest = s;
        m_spareBytes -= BytesOf(oldest->second.entry.bitmap);
        oldest->second.entry.bitmap->Release();
        m_spare.erase(oldest);
      }
      m_spare[it->first] = {it->second, ++m_spareOrder};
      m_spareBytes += bytes;
    }
    m_byName.erase(it);
    return;
  }
}

int CImageLoader::GetRefCount(IBitmap* bitmap) const {
  for (const auto& [key, entry] : m_byName)
    if (entry.bitmap == bitmap) return entry.refs;
  return 0;
}
