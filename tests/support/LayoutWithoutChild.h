// A window's layout as the module reads it, with one of its children taken out: in its
// place stands a hidden plain window without children, at the same index, so that
// every other child keeps the id the window gives it. The shipped layout is left as it
// is; the object lives as long as any window made from it (windows keep their layout).
#pragma once

#include <strings.h>

#include <cstdint>

#include "platform/assetry/Assetry.h"

class CLayoutWithoutChild final : public IResObject {
 public:
  CLayoutWithoutChild(IResObject* layout, int removed) : m_p(layout), m_stand(this, removed, layout->GetSubObj(removed)) {}

  int Removed() const { return m_stand.index; }
  // The type of the child taken out, as the layout names it.
  const char* RemovedType() const { return m_stand.type; }

  const char* GetType() override { return m_p->GetType(); }
  int GetID() override { return m_p->GetID(); }
  const char* GetName() override { return m_p->GetName(); }
  int GetIndex() override { return m_p->GetIndex(); }
  IResObject* GetParent() override { return m_p->GetParent(); }
  int GetSubObjCount() override { return m_p->GetSubObjCount(); }
  IResObject* GetSubObj(int i) override { return i == m_stand.index ? &m_stand : m_p->GetSubObj(i); }
  // The child taken out is found by its name no more.
  IResObject* FindSubObj(const char* name) override {
    for (int i = 0; name && i < GetSubObjCount(); ++i)
      if (IResObject* sub = GetSubObj(i); sub && sub->GetName() && !strcasecmp(sub->GetName(), name)) return sub;
    return nullptr;
  }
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

 private:
  // "XWindow", hidden, nothing else: the plain window that stands in the child's place.
  struct SStandIn final : IResObject {
    SStandIn(IResObject* parent, int at, IResObject* removed)
        : owner(parent), index(at), id(removed ? removed->GetID() : at), type(removed ? removed->GetType() : "") {}
    const char* GetType() override { return "XWindow"; }
    int GetID() override { return id; }
    const char* GetName() override { return ""; }
    int GetIndex() override { return index; }
    IResObject* GetParent() override { return owner; }
    int GetSubObjCount() override { return 0; }
    IResObject* GetSubObj(int) override { return nullptr; }
    IResObject* FindSubObj(const char*) override { return nullptr; }
    int GetPropertyCount() override { return 1; }
    const char* GetPropertyName(int i) override { return i == 0 ? "visible" : nullptr; }
    bool HasProperty(const char* name) override { return IsVisible(name); }
    const char* GetPropertyString(const char* name) override { return IsVisible(name) ? "0" : nullptr; }
    int GetPropertyInt(const char* name, int def) override { return IsVisible(name) ? 0 : def; }
    int GetPropertyValueCount(const char* name) override { return IsVisible(name) ? 1 : 0; }
    int GetPropertyIntArray(const char* name, int32_t* out, int max) override {
      if (!IsVisible(name) || max < 1 || !out) return 0;
      out[0] = 0;
      return 1;
    }
    uint32_t GetPropertyColor(const char* name, uint32_t def) override { return IsVisible(name) ? 0 : def; }
    int GetPropertyBinary(const char* name, void* out, int limit) override {
      if (!IsVisible(name)) return 0;
      if (out && limit >= 4) *static_cast<int32_t*>(out) = 0;
      return 1;
    }
    static bool IsVisible(const char* name) { return name && !strcasecmp(name, "visible"); }

    IResObject* owner;
    int index;
    int id;
    const char* type;
  };

  IResObject* m_p;
  SStandIn m_stand;
};
