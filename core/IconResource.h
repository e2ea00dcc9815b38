// An icon made afresh through the host's resource factory (kind 17, keyed by the 4-byte
// icon id) for a window that makes one per record or per refresh: it keeps the resource
// its picture belongs to and gives it back when it makes the next one or goes.
#pragma once

#include <map>
#include <utility>

#include "contract/GameHost.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"

class CIconResource {
 public:
  CIconResource() = default;
  CIconResource(CIconResource&& other) noexcept
      : m_held(std::move(other.m_held)), m_pImage(std::exchange(other.m_pImage, nullptr)) {}
  CIconResource& operator=(CIconResource&&) = delete;

  // The icon's picture, or null when the factory has no resource for the id. The resource
  // held before is given back after the new one is made.
  IBitmap* Make(u32 iconId) {
    IResource* made = CHeldIcon::Create(iconId);
    m_held.Hold(made);
    m_pImage = made ? made->GetImage() : nullptr;
    return m_pImage;
  }
  void Release() {
    m_held.Hold(nullptr);
    m_pImage = nullptr;
  }
  IBitmap* GetImage() const { return m_pImage; }

 private:
  CHeldIcon m_held;
  IBitmap* m_pImage = nullptr;
};

// One icon resource per place that shows one (a cell, a preview), each made afresh.
class CIconResources {
 public:
  // The item type's icon for that place: its definition's icon id through the factory;
  // null, and the place's earlier resource given back, without a definition.
  IBitmap* MakeItemIcon(const void* place, u32 itemTypeId) {
    IDataCenter* dc = g_pGameHost ? g_pGameHost->m_pDataCenter : nullptr;
    const SItemDef* def = dc ? dc->GetItemDef(int(itemTypeId)) : nullptr;
    CIconResource& icon = m_icons[place];
    if (!def) {
      icon.Release();
      return nullptr;
    }
    return icon.Make(def->iconId);
  }

 private:
  std::map<const void*, CIconResource> m_icons;
};
