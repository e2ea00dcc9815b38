// A resource object that answers as another one does: the base of test layouts that
// change one answer of a shipped layout and leave the rest as they stand.
#pragma once

#include <cstdint>

#include "platform/assetry/Assetry.h"

class CForwardingResObject : public IResObject {
 public:
  explicit CForwardingResObject(IResObject* to) : m_p(to) {}

  const char* GetType() override { return m_p->GetType(); }
  int GetID() override { return m_p->GetID(); }
  const char* GetName() override { return m_p->GetName(); }
  int GetIndex() override { return m_p->GetIndex(); }
  IResObject* GetParent() override { return m_p->GetParent(); }
  int GetSubObjCount() override { return m_p->GetSubObjCount(); }
  IResObject* GetSubObj(int i) override { return m_p->GetSubObj(i); }
  IResObject* FindSubObj(const char* name) override { return m_p->FindSubObj(name); }
  int GetPropertyCount() override { return m_p->GetPropertyCount(); }
  const char* GetPropertyName(int i) override { return m_p->GetPropertyName(i); }
  bool HasProperty(const char* name) override { return m_p->HasProperty(name); }
  const char* GetPropertyString(const char* name) override { return m_p->GetPropertyString(name); }
  int GetPropertyInt(const char* name, int def) override { return m_p->GetPropertyInt(name, def); }
  int GetPropertyValueCount(const char* name) override { return m_p->GetPropertyValueCount(name); }
  int GetPropertyIntArray(const char* name, int32_t* out, int max) override {
    return m_p->GetPropertyIntArray(name, out, max);
  }
  uint32_t GetPropertyColor(const char* name, uint32_t def) override { return m_p->GetPropertyColor(name, def); }
  int GetPropertyBinary(const char* name, void* out, int limit) override {
    return m_p->GetPropertyBinary(name, out, limit);
  }

 protected:
  IResObject* m_p;
};
