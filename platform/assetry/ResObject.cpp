#include "platform/assetry/ResObject.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/assetry/ResParser.h"
#include "platform/storebank/HostPath.h"

namespace assetry {

namespace {

std::string Lower(const char* name) {
  std::string s(name);
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  return s;
}

// Names as Lower compares them: ASCII letters without case.
bool SameName(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i]; ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
    if (x != y) return false;
  }
  return i == a.size() && !b[i];
}

// A text that is a whole decimal or 0x number, as the script's integers are written.
bool TextAsInt(const std::string& text, int& value) {
  const char* p = text.data();
  const char* end = p + text.size();
  int32_t v = 0;
  if (!ReadIntLiteral(p, end, v) || p != end) return false;
  value = v;
  return true;
}

uint32_t PackColour(int32_t r, int32_t g, int32_t b) {
  return (uint32_t(r & 0xFF) << 16) | (uint32_t(g & 0xFF) << 8) | uint32_t(b & 0xFF);
}

}  // namespace

CResObject::CResObject(std::string type, int id, std::string name, CResObject* parent, int index)
    : m_type(std::move(type)), m_id(id), m_name(std::move(name)), m_parent(parent), m_index(index) {}

IResObject* CResObject::GetSubObj(int index) {
  if (index < 0 || index >= int(m_children.size())) return nullptr;
  return m_children[index].get();
}

IResObject* CResObject::FindSubObj(const char* name) {
  if (!name) return nullptr;
  for (auto& child : m_children) {
    if (hostpath::EqualNoCase(child->m_name.c_str(), name)) return child.get();
  }
  return nullptr;
}

const char* CResObject::GetPropertyName(int index) {
  if (index < 0 || index >= int(m_properties.size())) return nullptr;
  return m_properties[index].name.c_str();
}

// One of 64 bits for a name, from its length and its last letter without case: a
// control's readers mostly ask for properties its layout does not give, and the bit
// answers most of them without looking at a name.
uint64_t CResObject::NameBit(const char* name, size_t length) {
  unsigned last = length ? uint8_t(name[length - 1]) : 0;
  if (last >= 'A' && last <= 'Z') last += 'a' - 'A';
  return uint64_t(1) << ((length * 7 + last) & 63);
}

// Most objects hold a handful of properties: looking through them is quicker than
// lowering the name and hashing it, which only the long lists (tooltip groups) do.
const ResProperty* CResObject::Find(const char* name) const {
  if (!name) return nullptr;
  const size_t length = strlen(name);  // names of another length are passed over at once
  if (!(m_nameBits & NameBit(name, length))) return nullptr;
  if (m_properties.size() <= kScanLimit) {
    for (const ResProperty& p : m_properties)
      if (p.name.size() == length && SameName(p.name, name)) return &p;
    return nullptr;
  }
  auto it = m_byName.find(Lower(name));
  return it == m_byName.end() ? nullptr : &m_properties[it->second];
}

const char* CResObject::GetPropertyString(const char* name) {
  const ResProperty* p = Find(name);
  return p && p->kind != PropKind::Binary ? p->text.c_str() : nullptr;
}

int CResObject::GetPropertyInt(const char* name, int def) {
  const ResProperty* p = Find(name);
  if (!p) return def;
  int value = def;
  switch (p->kind) {
    case PropKind::Integers: return p->ints.empty() ? def : p->ints[0];
    case PropKind::Colour: return int(PackColour(p->ints[0], p->ints[1], p->ints[2]));
    case PropKind::Text: return TextAsInt(p->text, value) ? value : def;
    case PropKind::Binary: return def;
  }
  return def;
}

int CResObject::GetPropertyValueCount(const char* name) {
  const ResProperty* p = Find(name);
  return p && (p->kind == PropKind::Integers || p->kind == PropKind::Colour) ? int(p->ints.size()) : 0;
}

int CResObject::GetPropertyIntArray(const char* name, int32_t* out, int max) {
  const ResProperty* p = Find(name);
  if (!p || !out || max <= 0 || (p->kind != PropKind::Integers && p->kind != PropKind::Colour)) return 0;
  const int n = std::min(max, int(p->ints.size()));
  std::copy_n(p->ints.begin(), n, out);
  return n;
}

uint32_t CResObject::GetPropertyColor(const char* name, uint32_t def) {
  const ResProperty* p = Find(name);
  if (!p) return def;
  if (p->kind == PropKind::Colour || (p->kind == PropKind::Integers && p->ints.size() == 3)) {
    return PackColour(p->ints[0], p->ints[1], p->ints[2]);
  }
  if (p->kind == PropKind::Integers && p->ints.size() == 1) return uint32_t(p->ints[0]) & 0xFFFFFF;
  return def;
}

int CResObject::GetPropertyBinary(const char* name, void* out, int limit) {
  const ResProperty* p = Find(name);
  if (!p || p->kind == PropKind::Text) return 0;
  if (p->kind == PropKind::Binary) {
    if (out && limit > 0 && !p->bytes.empty())
      memcpy(out, p->bytes.data(), std::min<size_t>(size_t(limit), p->bytes.size()));
    return int(p->bytes.size());
  }
  auto* to = static_cast<uint8_t*>(out);
  for (size_t i = 0; to && limit > 0 && i < std::min<size_t>(size_t(limit) / 4, p->ints.size()); ++i)
    for (int shift = 0; shift < 32; shift += 8) *to++ = uint8_t(uint32_t(p->ints[i]) >> shift);
  return int(p->ints.size());
}

CResObject* CResObject::AddChild(std::string type, int id, std::string name) {
  m_children.push_back(std::make_unique<CResObject>(std::move(type), id, std::move(name), this,
                                                    int(m_children.size())));
  return m_children.back().get();
}

// The name index is made only once an object holds more than Find looks through.
bool CResObject::AddProperty(ResProperty property) {
  if (m_properties.size() < kScanLimit) {
    if (Find(property.name.c_str())) return false;
  } else {
    if (m_byName.empty())
      for (size_t i = 0; i < m_properties.size(); ++i) m_byName.emplace(Lower(m_properties[i].name.c_str()), i);
    if (!m_byName.emplace(Lower(property.name.c_str()), m_properties.size()).second) return false;
  }
  m_nameBits |= NameBit(property.name.c_str(), property.name.size());
  m_properties.push_back(std::move(property));
  return true;
}

// Level by level: a window (a top-level object) is found before any control deeper
// in the file that happens to carry the same id.
CResObject* CResObject::FindByID(int id) {
  std::vector<CResObject*> level{this};
  while (!level.empty()) {
    std::vector<CResObject*> next;
    for (CResObject* obj : level) {
      for (auto& child : obj->m_children) {
        if (child->m_id == id) return child.get();
        next.push_back(child.get());
      }
    }
    level.swap(next);
  }
  return nullptr;
}

}  // namespace assetry
