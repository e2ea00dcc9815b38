// The view-box manager's tooltips and item descriptions.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "controls/ViewBoxButtonBase.h"
#include "controls/ViewBoxMgr.h"
#include "controls/ViewBoxRefs.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "itemdesc/ToolTipBuilderHub.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"

namespace {

constexpr int kFeaturePriceSections = 168;
constexpr int kSecondBoxAlpha = 190;
constexpr int kSkillTipSize = 1024;

// Sections reach the hub in list order, so reordering a list changes the order in which they are
// added.
void Add(CToolTipBuilderHub* hub, const std::vector<int>& ids) {
  for (int id : ids) hub->AddSection(id);
}

}  // namespace

// ---- showing and hiding ---------------------------------------------------------------------

void CViewBoxMgr::HideOwnGroup() {
  // Acts only on a group that ShowCellTip stored. Forgetting the pointer makes a second call
  // harmless, for example the destructor's after HideCellTip.
  if (!m_pTipGroup) return;
  m_pTipGroup->Clear();
  m_pTipGroup->Hide();
  m_pTipGroup = nullptr;
}

// The index is stored first because ShowTipTexts finds the cell through m_nHovered rather than a
// parameter. Old boxes are then cleared, and the item's object decides what is shown: the plain
// cell text without an object, the metasoul text alone for a non-equipment metasoul, otherwise the
// cell text with the hub's text in a second box. The result is 0 on every path.
int CViewBoxMgr::ShowCellTip(int index) {
  m_nHovered = index;
  CViewBoxButtonBase* cell = GetCell(index);
  if (!cell || !cell->IsShowTip()) return 0;
  HideOwnGroup();
  XDesktop* desktop = cell->GetDesktop();
  if (desktop) {
    // The desktop's group is shared, so boxes left by an earlier tip have to go before new ones
    // are added.
    desktop->GetToolTipGroup()->Clear();
    desktop->GetToolTipGroup()->Hide();
  }
  IViewBoxItem* item = GetCellItem(index);
  if (!item) {
    ShowTipTexts(GetCellTipText(index), "");
    return 0;
  }
  IDataCenter* dc = DataCenter();
  const SItemDef* record = dc ? dc->GetItemDef(item->GetTypeId()) : nullptr;
  u64 id = item->GetObjectId();
  // The 64-bit id is passed as low half, then high half: 0x0000000200000001 becomes 1 and 2.
  IGameObject* object = FindObject(u32(id), u32(id >> 32));
  if (!object) {
    ShowTipTexts(GetCellTipText(index), "");
    return 0;
  }
  // An item without a definition record counts as non-equipment, so with a metasoul it takes the
  // branch below.
  bool equipment = record && record->mainType == 1;
  if (object->GetMetasoul() && !equipment) {
    ShowTipTexts(GetMetasoulTip(index, 1), "");
    return 0;
  }
  std::string text;
  if (object->GetMetasoul()) {
    // Copied into a string because the returned pointer leads into m_tipText, which a later text
    // call may change.
    text = GetCellTipText(index);
    m_pTipGroup = desktop ? desktop->GetToolTipGroup() : nullptr;
    if (m_pTipGroup) {
      const char* soul = GetMetasoulTip(index, 0);
      if (soul && *soul) {
        m_pTipGroup->Clear();
        // Added before ShowTipTexts adds the hub's text, so the metasoul box comes first in the
        // group; the group is shown there too.
        m_pTipGroup->AddToolTip(soul, kSecondBoxAlpha);
      } else {
        m_pTipGroup->Hide();
      }
    }
  } else {
    text = GetCellTipText(index);
  }
  CToolTipBuilderHub* hub = CToolTipBuilderHub::GetInstance();
  // BuildTipText returns only the hub's title, so the body is fetched from the hub here for the
  // second box.
  if (!text.empty()) ShowTipTexts(text.c_str(), hub ? hub->GetText() : "");
  return 0;
}

// An empty first text shows nothing, even when there is a second one. An empty second text leaves
// just the system tooltip.
void CViewBoxMgr::ShowTipTexts(const char* text, const char* second) {
  if (!text || !*text) return;
  CViewBoxButtonBase* cell = GetCell(m_nHovered);
  XDesktop* desktop = cell ? cell->GetDesktop() : nullptr;
  XToolTip* tip = desktop ? desktop->GetSysToolTip() : nullptr;
  if (!tip) return;
  RECT r;
  cell->GetWindowRect(&r);
  tip->SetText(text);
  tip->Show(r.right + 30, r.top);
  if (!second || !*second) return;
  XTooltipGroup* group = desktop->GetToolTipGroup();
  group->AddToolTip(second, kSecondBoxAlpha);
  // The tip's rectangle is read after its text is set and it is shown, so the group follows its
  // actual place and width. A tip spanning 230 to 430 with its top at 100 gives the start point
  // 198, 68 and the width 200.
  RECT t;
  tip->GetWindowRect(&t);
  group->SetStartPoint(t.left - 32, t.top - 32, t.right - t.left);
  group->Show();
}

int CViewBoxMgr::HideCellTip(int) {
  HideOwnGroup();
  return 0;
}

// ---- texts ----------------------------------------------------------------------------------

const char* CViewBoxMgr::GetCellTipText(int index) {
  m_descText.clear();
  m_tipText.clear();
  IViewBoxItem* item = GetCellItem(index);
  if (!item) return m_tipText.c_str();
  int kind = item->GetKind();
  if (kind == VIEWBOX_KIND_ITEM || kind == VIEWBOX_KIND_ITEM2) return GetItemTipText(item);
  // Other kinds, such as a shortcut (103), end here with an empty text.
  if (kind != VIEWBOX_KIND_SKILL) return m_tipText.c_str();
  ISkillTable* table = g_pGameHost ? g_pGameHost->m_pSkillTable : nullptr;
  auto* skills = static_cast<ISkillData*>(GetDataObject(GameData(), DATA_SKILLS));
  if (!table || !skills) return m_tipText.c_str();
  u16 skillId = u16(item->GetParam(0));
  u16 level = u16(skills->GetSkillLevel(skillId) + skills->GetAddedLevel(skillId));
  char buf[kSkillTipSize] = {};
  // The skill id sits in the low 16 bits and the level, base plus added, in the high 16: skill 300
  // at level 5 is passed as 327980.
  table->GetSkillTipText(u32(skillId) | u32(level) << 16, buf, int(sizeof buf));
  // Guarantees an end to the string even if the host fills the whole buffer.
  buf[sizeof buf - 1] = 0;
  m_tipText = buf;
  return m_tipText.c_str();
}

const char* CViewBoxMgr::GetItemTipText(IViewBoxItem* item) {
  if (!item) {
    m_tipText.clear();
    return m_tipText.c_str();
  }
  return GetTipTextByGuid(item->GetTypeId(), item->GetObjectId());
}

// The hub has to be built for the item before BuildTipText adds sections to it; if that fails the
// text is empty, not null.
const char* CViewBoxMgr::GetTipTextByGuid(int itemTypeId, u64 objectId) {
  m_descText.clear();
  m_tipText.clear();
  CToolTipBuilderHub* hub = CToolTipBuilderHub::GetInstance();
  IDataCenter* dc = DataCenter();
  if (!hub || !dc || !hub->BuildForGuid(itemTypeId, u32(objectId), u32(objectId >> 32))) return m_tipText.c_str();
  return BuildTipText(dc->GetItemDef(itemTypeId));
}

const char* CViewBoxMgr::GetItemDesc(IGameObject* item) {
  m_descText.clear();
  m_tipText.clear();
  CToolTipBuilderHub* hub = CToolTipBuilderHub::GetInstance();
  IDataCenter* dc = DataCenter();
  if (!item || !hub || !dc) return m_tipText.c_str();
  int typeId = item->GetTypeId();
  if (!hub->BuildForItem(typeId, item)) return m_tipText.c_str();
  // Held at 1 just for this call, so a description never carries the optional leading sections,
  // whatever the feature switch says.
  m_nBusy = 1;
  BuildTipText(dc->GetItemDef(typeId));
  m_nBusy = 0;
  return m_tipText.c_str();
}

const char* CViewBoxMgr::GetDescText() { return m_descText.c_str(); }

// Expects a hub already built for the item, then picks the section list by main and sub type. With
// the feature on and m_nBusy at 0, some lists get leading sections: sub type 15 starts 0, 1, 22
// instead of 1, 22.
const char* CViewBoxMgr::BuildTipText(const SItemDef* record) {
  CToolTipBuilderHub* hub = CToolTipBuilderHub::GetInstance();
  if (!hub || !record) {
    m_tipText.clear();
    return m_tipText.c_str();
  }
  IFeatureSwitch* features = g_pGameHost ? g_pGameHost->GetFeatureSwitch() : nullptr;
  bool price = features && features->IsEnabled(kFeaturePriceSections) && !m_nBusy;
  auto prefix = [&](const std::vector<int>& ids) {
    if (price) Add(hub, ids);
  };
  int main = record->mainType, sub = record->subType;
  if (main == 1) {
    if (sub == 15) {
      prefix({0});
      Add(hub, {1, 22, 35, 32, 6, 8, 7, 9, 12, 16, 34, 33, 14, 21, 18});
    } else if (sub == 16 || sub == 17) {
      IDataCenter* dc = DataCenter();
      int category = dc ? dc->GetEquipDef(record->id, 0)->position : 0;
      prefix({0, 23, 22});
      Add(hub, {1, 22});
      // Position 3 loses sections 39 and 14, position 8 loses only 39. Without a data center the
      // position counts as 0 and both stay.
      if (category != 8 && category != 3) hub->AddSection(39);
      Add(hub, {38, 32, 3, 4, 6, 8, 7, 9, 12, 16});
      if (category != 3) hub->AddSection(14);
      hub->AddSection(18);
      if (WantsExtraSection(0)) hub->AddSection(36);
      hub->AddSection(37);
    } else if (sub >= 18 && sub <= 22) {
      Add(hub, {1, 33, 19, 32, 6, 8, 7, 9, 11, 12, 16, 14, 34, 21, 35, 36, 28, 18});
    } else if (sub == 23) {
      prefix({0});
      Add(hub, {1, 22, 35, 32, 6, 8, 7, 9, 12, 16, 34, 33, 37, 36, 18});
    } else if (sub == 24) {
      Add(hub, {1000, 32, 1001, 1002, 1004, 1003});
    } else if (sub == 25) {
      Add(hub, {1000, 32, 1006, 1005, 1004});
    } else if (sub >= 26 && sub <= 33) {
      prefix({0, 23, 22});
      Add(hub, {1, 22, 19, 20, 2, 32, 3, 4, 6, 8, 7, 9, 11, 29, 25, 30, 14, 21, 28, 18});
    } else if (sub == 34) {
      hub->AddSection(18);
    } else if (sub >= 35 && sub <= 41) {
      Add(hub, {34, 35, 6, 7, 8, 9, 11, 36, 37, 16, 38, 39, 40, 41});
      // The one place that fills m_descText, so GetDescText is empty after any other item type.
      m_descText = hub->GetText();
    } else {
      prefix({0, 23, 22});
      Add(hub, {1, 22, 19, 20, 2, 32, 3, 4, 6, 8, 7, 9, 11, 12, 25, 16, 14, 21, 27, 28, 18});
    }
  } else if (main == 2 && sub == 14) {
    Add(hub, {0, 1, 2, 3, 6, 4, 5, 8, GetMgrKind() == 4 ? 9 : 7});
  } else if (main == 2 || main == 3) {
    prefix({0, 6});
    Add(hub, {1, 6, 7, 8, 4, 5, 3, 10, 9, 2});
  } else {
    prefix({0});
    Add(hub, {1, 7, 8, 2});
  }
  // Only the title is kept here; the body stays in the hub until ShowCellTip reads it.
  m_tipText = hub->GetTitle();
  return m_tipText.c_str();
}

// Returns null, not an empty text, when the cell has no item, no object or no metasoul, so callers
// test the pointer first.
const char* CViewBoxMgr::GetMetasoulTip(int index, int fromWarSoul) {
  IViewBoxItem* item = GetCellItem(index);
  if (!item) return nullptr;
  u64 id = item->GetObjectId();
  IGameObject* object = FindObject(u32(id), u32(id >> 32));
  if (!object || !object->GetMetasoul()) return nullptr;
  m_metasoulBuilder.SetItemByGuid(u32(id), u32(id >> 32));
  return m_metasoulBuilder.Build(fromWarSoul);
}
