// One object of a parsed resource script: type, id, name, properties, sub-objects.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assetry/Assetry.h"

namespace assetry {

enum class PropKind { Integers, Text, Colour, Binary };

struct ResProperty {
  std::string name;
  PropKind kind = PropKind::Integers;
  std::vector<int32_t> ints;  // Integers and Colour (r, g, b)
  std::string text;           // Text; the values written out for Integers and Colour
  std::vector<uint8_t> bytes; // Binary
};

class CResObject final : public IResObject {
 public:
  CResObject(std::string type, int id, std::string name, CResObject* parent, int index);

  const char* GetType() override { return m_type.c_str(); }
  void SetType(const char* type) override { m_type = type ? type : ""; }
  int GetID() override { return m_id; }
  const char* GetName() override { return m_name.c_str(); }
  int GetIndex() override { return m_index; }
  IResObject* GetParent() override { return m_parent; }

  int GetSubObjCount() override { return int(m_children.size()); }
  IResObject* GetSubObj(int index) override;
  IResObject* FindSubObj(const char* name) override;

  int GetPropertyCount() override { return int(m_properties.size()); }
  const char* GetPropertyName(int index) override;
  bool HasProperty(const char* name) override { return Find(name) != nullptr; }
  const char* GetPropertyString(const char* name) override;
  int GetPropertyInt(const char* name, int def) override;
  int GetPropertyValueCount(const char* name) override;
  int GetPropertyIntArray(const char* name, int32_t* out, int max) override;
  uint32_t GetPropertyColor(const char* name, uint32_t def) override;
  int GetPropertyBinary(const char* name, void* out, int limit) override;

  // Building, by the parser.
  CResObject* AddChild(std::string type, int id, std::string name);
  bool AddProperty(ResProperty property);  // false when the name is taken

  // This object's descendants, depth first.
  CResObject* FindByID(int id);

 private:
  static constexpr size_t kScanLimit = 8;
  const ResProperty* Find(const char* name) const;
  static uint64_t NameBit(const char* name, size_t length);


  std::string m_type;
  int m_id;
  std::string m_name;
  CResObject* m_parent;
  int m_index;
  std::vector<std::unique_ptr<CResObject>> m_children;
  std::vector<ResProperty> m_properties;
  uint64_t m_nameBits = 0;  // NameBit of every property: most reads ask for one it does not hold
  std::unordered_map<std::string, size_t> m_byName;  // lower-case name to index, for long lists
};

}  // namespace assetry
