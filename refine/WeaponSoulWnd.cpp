#include "refine/WeaponSoulWnd.h"

#include <cstring>
#include <string>
#include <string_view>

#include "controls/LayoutProps.h"
#include "controls/ViewBoxButton.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "core/Utility.h"
#include "items/ItemsShared.h"
#include "core/WindowIds.h"
#include "platform/orlith/XButton.h"
#include "refine/CraftRecords.h"
#include "refine/RuneStoneParts.h"

namespace {

constexpr SCellGroupLayout kRows[] = {{1, 387, 235, 5, 1}, {2, 367, 316, 20, 2}};
constexpr int kBagKind = 7;

struct SModePage {
  int mode;
  const char* title;
  int materials;
};
constexpr SModePage kPages[] = {{14, "武魂升级", 2}, {15, "武魂激活", 1}, {16, "武魂融合", 2}, {17, "武魂还原", 1}};
const char kNoItemTitle[] = "武魂技能";

}  // namespace

int CWeaponSoulWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  auto own = [&](IResObject* child, int, bool* ok) -> XWindow* {
    if (!IsLayoutType(child, "ItemViewBox")) return nullptr;
    const SCellGroupLayout* group = FindCellGroup(child, kRows, 2, wndId);
    *ok = group && BuildCellGroup(helper, this, child, *group, &m_cells);
    return this;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  XButton* close = Require<XButton>(CHILD_CLOSE);
  XButton* close2 = Require<XButton>(CHILD_CLOSE2);
  XButton* operate = Require<XButton>(CHILD_OPERATE);
  if (!RequiredFound()) return 0;
  m_pTitle = FindWindowByID(CHILD_TITLE);
  m_pLabels[0] = FindWindowByID(CHILD_LABEL1);
  m_pLabels[1] = FindWindowByID(CHILD_LABEL2);
  for (XButton* b : {close, close2}) b->m_sigClick.connect(this, [this] { HideSelf(); });
  operate->m_sigClick.connect(this, [this] { OnOperate(); });
  ResetView();
  EnableShowEvents();
  return 1;
}

int CWeaponSoulWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId == WE_WEAPONSOUL_0)
    OnCellsChanged(reinterpret_cast<const int*>(intptr_t(p1)), p2);
  else if (eventId == WE_WEAPONSOUL_1)
    OnResult(reinterpret_cast<const void*>(intptr_t(p1)));
  else if (eventId == EVENT_SHOW_NOTICE)
    OnShowWnd(p1);
  return 1;
}

void CWeaponSoulWnd::OnShowWnd(int shown) {
  IWorkSkill* skill = GameData() ? GetWorkSkill(kWorkSkill) : nullptr;
  if (!skill) return;
  if (m_pTitle) m_pTitle->SetWindowTextA("");
  IItemContainer* container = skill->GetContainer();
  if (!container) return;
  UseCraftContainer(container, GetID(), &m_cells, shown != 0);
  if (shown) {
    IItemContainer* bag = GetMainBag();
    if (bag && MsgRegistry())
      m_registrations.AddUpdateListener(this, PZUV_PACKAGEUPDATE, kBagKind, bag, "CWeaponSoulWnd::RegPackageUpdate");
    return;
  }
  m_registrations.RemoveListener(static_cast<IUpdateListener*>(this), PZUV_PACKAGEUPDATE);
  ClearCraftCells(m_cells);
}

void CWeaponSoulWnd::OnCellsChanged(const int* cells, int count) {
  for (int i = 0; cells && i < count; ++i) m_cells.RefreshCells(cells[i]);
  const u64 id = m_cells.GetItemObjectID(0);
  if (id == ~u64(0)) {
    ResetView();
    return;
  }
  IGameObject* object = GetItemObject(IdLow(id), IdHigh(id));
  if (!object) return;
  auto* skills = static_cast<IWorkSkillData*>(GetDataObject(GameData(), DATA_WORKSKILLS));
  if (skills) m_mode = u8(skills->GetItemWorkSkill(object->GetTypeId()));
  ShowModePage();
}

void CWeaponSoulWnd::ShowModePage() {
  for (const SModePage& page : kPages) {
    if (page.mode != m_mode) continue;
    if (m_pTitle) m_pTitle->SetWindowTextA(page.title);
    ShowMaterialCells(page.materials);
  }
}

void CWeaponSoulWnd::ShowMaterialCells(int count) {
  ShowCell(1, true);
  ShowCell(2, count > 1);
  if (m_pLabels[0]) m_pLabels[0]->SetVisible(1);
  if (m_pLabels[1]) m_pLabels[1]->SetVisible(count > 1);
}

void CWeaponSoulWnd::ShowCell(int index, bool shown) {
  if (index < m_cells.GetCellsAdded())
    if (CViewBoxButtonBase* cell = m_cells.GetCell(index)) cell->SetVisible(shown ? 1 : 0);
}

void CWeaponSoulWnd::ResetView() {
  ShowCell(1, false);
  ShowCell(2, false);
  if (m_pTitle) m_pTitle->SetWindowTextA(kNoItemTitle);
  for (XWindow* label : m_pLabels)
    if (label) label->SetVisible(0);
}

void CWeaponSoulWnd::OnResult(const void* record) {
  if (record) {
    const char* text = static_cast<const char*>(record) + kResultTextAt;
    // Cut at a whole character: a lead byte whose trail lies past the field would
    // reach the host alone.
    const std::string_view field(text, strnlen(text, kResultTextMax));
    size_t whole = 0;
    while (whole < field.size()) {
      const unsigned char c = static_cast<unsigned char>(field[whole]);
      const size_t width = c >= 0x81 && c <= 0xFE ? 2 : 1;
      if (whole + width > field.size()) break;
      whole += width;
    }
    const std::string line(field.substr(0, whole));
    ShowSystemMsgCut(line.c_str(), kResultTextMax + 1);
  }
  HideSelf();
}

void CWeaponSoulWnd::OnOperate() {
  // Unchecked: the server judges what the container holds.
  if (IWorkSkill* skill = GameData() ? GetWorkSkill(kWorkSkill) : nullptr) skill->Request(nullptr, 0);
  HideSelf();
}
