#include "maps/FamilyMap.h"

#include <cstring>

#include "core/MapDef.h"
#include "core/Utility.h"
#include "core/HostPtr.h"
#include "core/ResTableLoader.h"

CFamilyNpcTable g_FamilyNpcTable;

int CFamilyNpcTable::Load() {
  if (!g_pGameHost || !g_pGameHost->m_pResMgr) return 0;
  char key[64];
  GetTableResKey(g_pGameHost->m_szClientDir, key, sizeof key);
  IResScript* script = g_pGameHost->m_pResMgr->Open("Data\\Scp\\Family_NPCDF.res", 0, key);
  IResObject* top = script && script->GetRoot() ? script->GetRoot()->GetSubObj(0) : nullptr;
  if (!top) {
    if (script) script->Release();
    return 0;
  }
  m_nCount = top->GetSubObjCount();
  for (int i = 0; i < m_nCount; ++i) {
    IResObject* o = top->GetSubObj(i);
    if (!o) break;
    SMapIconRecord row{};
    row.id = u32(o->GetPropertyInt("NPCID", 0));
    row.kind = u32(o->GetPropertyInt("IconType", 0));
    row.mapId = u32(o->GetPropertyInt("MapID", 0));
    row.x = o->GetPropertyInt("x", 0);
    row.y = o->GetPropertyInt("y", 0);
    CopyGbkCut(row.text, o->GetPropertyString("szDescribe"));
    m_rows[row.id] = row;
  }
  script->Release();
  return 1;
}

const SMapIconRecord* CFamilyNpcTable::Find(u32 npcId) const {
  auto it = m_rows.find(npcId);
  return it == m_rows.end() ? nullptr : &it->second;
}

void CFamilyNpcIconLayer::AddIcon(const SMapIconRecord* r) {
  if (!r) return;
  RECT rect = FamilyPosToRect(POINT{r->x, r->y}, 7);
  if (!IsRect(rect)) return;
  m_icons[r->id] = SIcon{*r, rect};
}

void CFamilyNpcIconLayer::Draw(ICanvas* canvas, int) {
  if (!canvas) return;
  for (auto& [id, icon] : m_icons) DrawIcon(canvas, icon);
}

const char* CFamilyNpcIconLayer::GetToolTip(POINT pt, int) {
  m_tip.clear();
  for (auto& [id, icon] : m_icons)
    if (PtInRect(&icon.rect, pt) && icon.record.text[0]) m_tip += "[:255,255,000,c]" + IconText(icon);
  return m_tip.c_str();
}
