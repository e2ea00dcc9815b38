// Stand-ins the widget library's tests build windows over: resource objects made in
// code, a canvas that records what is drawn, a fixed font, a clock and a folder of
// pictures in memory.
#pragma once

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/orlith/OrlithHelper.h"

// A resource object with its properties and sub-objects.
class FakeRes : public IResObject {
 public:
  explicit FakeRes(std::string type, int id = 0, std::string name = "")
      : m_type(std::move(type)), m_id(id), m_name(std::move(name)) {}

  // A single number is stored as a list of one, so it can be read back through the array and
  // binary getters as well.
  FakeRes& Int(const char* name, int v) { return Set(name, {}, {v}, false); }
  FakeRes& Ints(const char* name, std::vector<int32_t> v) { return Set(name, {}, std::move(v), false); }
  FakeRes& Text(const char* name, std::string v) { return Set(name, std::move(v), {}, true); }
  FakeRes& Color(const char* name, int r, int g, int b) { return Set(name, {}, {r, g, b}, false); }
  // Adds a sub-object and answers it, for chaining its properties.
  FakeRes& Child(std::string type, int id = 0, std::string name = "") {
    m_children.push_back(std::make_unique<FakeRes>(std::move(type), id, std::move(name)));
    // The child keeps its parent's plain address, so a parent must not be moved once it has
    // children.
    m_children.back()->m_pParent = this;
    m_children.back()->m_index = int(m_children.size()) - 1;
    return *m_children.back();
  }

  const char* GetType() override { return m_type.c_str(); }
  int GetID() override { return m_id; }
  const char* GetName() override { return m_name.c_str(); }
  int GetIndex() override { return m_index; }
  IResObject* GetParent() override { return m_pParent; }
  int GetSubObjCount() override { return int(m_children.size()); }
  IResObject* GetSubObj(int i) override {
    return i >= 0 && i < int(m_children.size()) ? m_children[size_t(i)].get() : nullptr;
  }
  // Looks through direct children only and answers the first match. Case counts here, unlike in
  // property names.
  IResObject* FindSubObj(const char* name) override {
    for (auto& c : m_children)
      if (c->m_name == name) return c.get();
    return nullptr;
  }
  int GetPropertyCount() override { return int(m_props.size()); }
  const char* GetPropertyName(int i) override {
    return i >= 0 && i < int(m_props.size()) ? m_props[size_t(i)].name.c_str() : nullptr;
  }
  bool HasProperty(const char* name) override { return Find(name) != nullptr; }
  // A numeric property answers null and is not turned into text. The pointer is good until another
  // property is added, which may move the stored strings.
  const char* GetPropertyString(const char* name) override {
    const Prop* p = Find(name);
    return p && p->isText ? p->text.c_str() : nullptr;
  }
  // Answers the first number of a list. A text, an empty list or a missing name gives the default.
  int GetPropertyInt(const char* name, int def) override {
    const Prop* p = Find(name);
    return p && !p->isText && !p->ints.empty() ? p->ints[0] : def;
  }
  int GetPropertyValueCount(const char* name) override {
    const Prop* p = Find(name);
    return p ? int(p->isText ? 1 : p->ints.size()) : 0;
  }
  int GetPropertyIntArray(const char* name, int32_t* out, int max) override {
    const Prop* p = Find(name);
    if (!p || p->isText) return 0;
    int n = std::min(max, int(p->ints.size()));
    for (int i = 0; i < n; ++i) out[i] = p->ints[size_t(i)];
    return n;
  }
  // Only a property of exactly three numbers is a colour, packed as 0xRRGGBB: 255, 128, 0 gives
  // 0xFF8000. A text has no numbers and so falls back to the default.
  uint32_t GetPropertyColor(const char* name, uint32_t def) override {
    const Prop* p = Find(name);
    if (!p || p->ints.size() != 3) return def;
    return uint32_t(p->ints[0] & 0xFF) << 16 | uint32_t(p->ints[1] & 0xFF) << 8 | uint32_t(p->ints[2] & 0xFF);
  }
  // The limit is in bytes but the answer is the full count of 32-bit numbers, whatever was copied.
  // Only whole numbers are copied: with three stored and a limit of 10, two are written and 3 is
  // returned. A null buffer just asks for the count.
  int GetPropertyBinary(const char* name, void* out, int limit) override {
    const Prop* p = Find(name);
    if (!p || p->isText) return 0;
    int count = int(p->ints.size());
    if (out && limit > 0) memcpy(out, p->ints.data(), size_t(std::min(count, limit / 4)) * 4);
    return count;
  }

 private:
  struct Prop {
    std::string name;
    std::string text;
    std::vector<int32_t> ints;
    bool isText;
  };
  // Appends without looking for the name. Since Find answers the first match, a name set twice
  // keeps its first value, and both entries are counted.
  FakeRes& Set(const char* name, std::string text, std::vector<int32_t> ints, bool isText) {
    m_props.push_back({name, std::move(text), std::move(ints), isText});
    return *this;
  }
  const Prop* Find(const char* name) const {
    for (const Prop& p : m_props)
      if (strcasecmp(p.name.c_str(), name) == 0) return &p;
    return nullptr;
  }

  std::string m_type;
  int m_id;
  std::string m_name;
  int m_index = 0;
  FakeRes* m_pParent = nullptr;
  std::vector<Prop> m_props;
  std::vector<std::unique_ptr<FakeRes>> m_children;
};

// Six pixels a byte, twelve high.
struct FakeFont : ITTFont {
  int GetHeight() override { return 12; }
  // Counts bytes, not characters. A negative length means up to the terminating zero, so "abc"
  // with -1 is 18 wide.
  int GetTextWidth(const char* text, int length) override { return 6 * (length < 0 ? int(strlen(text)) : length); }
  void Release() override {}
};

// Only the size is real: Create and LoadFromMemory succeed without changing it, and there are no
// pixels to read. Release does nothing, so a test can keep one on the stack.
struct FakeBitmap : IBitmap {
  int w, h;
  FakeBitmap(int width, int height) : w(width), h(height) {}
  BOOL Create(int, int) override { return TRUE; }
  BOOL LoadFromMemory(const void*, uint32_t) override { return TRUE; }
  int GetWidth() override { return w; }
  int GetHeight() override { return h; }
  uint16_t* GetPixelInfo() override { return nullptr; }
  uint8_t* GetAlphaInfo() override { return nullptr; }
  void SetAlpha(int) override {}
  int GetAlpha() override { return 256; }
  void Draw(ICanvas*, int, int, int, int, int, int, int) override {}
  IBitmap* SubImage(int, int, int, int) override { return nullptr; }
  void Release() override {}
};

// Records one line per drawing call: "text <bytes> x,y", "bitmap x,y", "fill l,t,r,b".
struct RecordingCanvas : ICanvas {
  std::vector<std::string> calls;
  RECT clip{0, 0, 800, 600};

  int GetWidth() override { return 800; }
  int GetHeight() override { return 600; }
  uint16_t* GetPixels() override { return nullptr; }
  // A null rectangle lifts the clip back to the full 800 by 600.
  void SetClip(const RECT* c) override { clip = c ? *c : RECT{0, 0, 800, 600}; }
  void GetClip(RECT* c) override { *c = clip; }
  void FillRect(const RECT& r, uint16_t, int, int) override {
    calls.push_back("fill " + Pt(r.left, r.top) + "," + Pt(r.right, r.bottom));
  }
  void DrawLine(int, int, int, int, uint16_t, int, int) override {}
  void DrawPoint(int, int, uint16_t, int, int) override {}
  void DrawBitmap(int x, int y, IBitmap*, const RECT*, int, int) override { calls.push_back("bitmap " + Pt(x, y)); }
  // The text is taken by its length and needs no terminating zero, so the length must be the true
  // one and not negative.
  void DrawText(ITTFont*, int x, int y, const char* text, int length, uint16_t, int, const RECT*) override {
    calls.push_back("text " + std::string(text, size_t(length)) + " " + Pt(x, y));
  }
  void Release() override {}

  static std::string Pt(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
};

// No timer ever fires here; the map only shows which are running. Setting the same id and callback
// again replaces the interval, and killing an unknown one does nothing.
struct FakeTimeAxis : ITimeAxis {
  std::map<std::pair<int, ITimerCallback*>, int> running;  // interval by (id, callback)
  int SetTimer(int id, ITimerCallback* cb, int ms, const char*) override {
    running[{id, cb}] = ms;
    return 1;
  }
  void KillTimer(int id, ITimerCallback* cb) override { running.erase({id, cb}); }
};

// Files by name, without regard to case, as the picture file system answers them.
class FakeFileSystem : public IFileSystem {
 public:
  // Lookups lower the asked name but not the keys, so a key entered with a capital letter would
  // never be found.
  std::map<std::string, std::string> files;  // lower-cased name -> bytes
  // Counts successful opens only; a missing file leaves it as it is.
  int opened = 0;

  IFile* OpenFile(const char* name) override {
    auto it = files.find(Lower(name));
    if (it == files.end()) return nullptr;
    ++opened;
    // The file gets its own copy of the bytes, and the caller must end it with Release, which
    // deletes it.
    return new MemFile(it->second);
  }
  bool Exists(const char* name) override { return files.count(Lower(name)) != 0; }
  const char* GetRoot() override { return "pic"; }
  void Release() override {}

  // Lowers only A to Z and leaves other bytes as they are, so names beyond ASCII must match
  // exactly.
  static std::string Lower(std::string s) {
    for (char& c : s)
      if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
  }

 private:
  struct MemFile final : IFile {
    std::string data;
    size_t pos = 0;
    explicit MemFile(std::string d) : data(std::move(d)) {}
    bool Open(const char*) override { return true; }
    uint32_t GetSize() override { return uint32_t(data.size()); }
    uint32_t Read(void* out, uint32_t size) override {
      // A read near the end is cut short: with 10 bytes and the position at 8, asking for 4 gives
      // 2. The position must not lie past the end, or the unsigned difference wraps.
      size_t n = std::min(size_t(size), data.size() - pos);
      memcpy(out, data.data() + pos, n);
      pos += n;
      return uint32_t(n);
    }
    uint32_t Write(const void*, uint32_t) override { return 0; }
    // The offset is taken from the start of the file whatever the second argument says.
    bool Seek(int32_t offset, int) override {
      pos = size_t(offset);
      return true;
    }
    const char* GetName() override { return ""; }
    void Release() override { delete this; }
  };
};

// An uncompressed 24-bit TGA of w x h pixels.
inline std::string MakeTga(int w, int h) {
  // The 18 bytes are the TGA header, zero where not set below. Width and height go in low byte
  // first, so 300 becomes 0x2C, 0x01. With three bytes a pixel, a 2 by 2 picture is 18 + 12 = 30
  // bytes long.
  std::string tga(18, '\0');
  tga[2] = 2;
  tga[12] = char(w & 0xFF), tga[13] = char(w >> 8);
  tga[14] = char(h & 0xFF), tga[15] = char(h >> 8);
  tga[16] = 24;
  tga += std::string(size_t(w * h * 3), '\x40');
  return tga;
}
