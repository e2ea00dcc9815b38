// A window's layout as the module reads it, with one object below it taken out: in its
// place stands a hidden plain window without children, at the same index, so that
// every other child keeps the id the window gives it. The object is named by its path
// of indices from the layout (a child, a child's child …). The shipped layout is left
// as it is; the object lives as long as any window made from it (windows keep their
// layout).
#pragma once

#include <strings.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/assetry/Assetry.h"
#include "tests/support/ForwardingResObject.h"

class CLayoutWithoutChild final : public CForwardingResObject {
 public:
  CLayoutWithoutChild(IResObject* layout, const std::vector<int>& path)
      : CForwardingResObject(layout), m_at(path.front()), m_stand(this, path.front(), layout->GetSubObj(path.front())) {
    if (path.size() > 1)
      m_inner = std::make_unique<CLayoutWithoutChild>(layout->GetSubObj(m_at), std::vector<int>(path.begin() + 1, path.end()));
  }
  CLayoutWithoutChild(IResObject* layout, int removed) : CLayoutWithoutChild(layout, std::vector<int>{removed}) {}

  // The type of the object taken out, as the layout names it.
  const char* RemovedType() const { return m_inner ? m_inner->RemovedType() : m_stand.type; }

  IResObject* GetSubObj(int i) override {
    if (i != m_at) return m_p->GetSubObj(i);
    return m_inner ? static_cast<IResObject*>(m_inner.get()) : &m_stand;
  }
  // The object taken out is found by its name no more.
  IResObject* FindSubObj(const char* name) override {
    for (int i = 0; name && i < GetSubObjCount(); ++i)
      if (IResObject* sub = GetSubObj(i); sub && sub->GetName() && !strcasecmp(sub->GetName(), name)) return sub;
    return nullptr;
  }

  // Every path of an object below layout, each object before those below it.
  static std::vector<std::vector<int>> PathsBelow(IResObject* layout) {
    std::vector<std::vector<int>> paths;
    std::vector<int> path;
    Walk(layout, &path, &paths);
    return paths;
  }

 private:
  static void Walk(IResObject* at, std::vector<int>* path, std::vector<std::vector<int>>* paths) {
    for (int i = 0; at && i < at->GetSubObjCount(); ++i) {
      path->push_back(i);
      paths->push_back(*path);
      Walk(at->GetSubObj(i), path, paths);
      path->pop_back();
    }
  }

  // "XWindow", hidden, nothing else: the plain window that stands in the object's place.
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

  int m_at;
  SStandIn m_stand;
  std::unique_ptr<CLayoutWithoutChild> m_inner;
};
