/*
 * Gives the seal craft windows their shared base, from making item cells to reaching the work
 * skill. A derived window creates itself through CreateChop, passes its show notice to
 * BindWorkSkill, and gets bag changes back from OnUpdate as OnBagChanged. Game data, work skill
 * and tooltip are looked up at each use and not kept, so the helpers test for null each time.
 */
#include "equipcraft/ChopCraftWnd.h"

#include "controls/ItemViewBoxMgr.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/PlayerAttrs.h"
#include "core/Utility.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"
#include "refine/RefineWnd.h"

namespace {

const char kBlankImage[] = "Eudemon\\Blank.bmp";

}  // namespace

// Does not leave the container itself: a cell manager that is a member of the derived window is
// already gone here, so the leaving belongs in the derived destructor.
CChopCraftWnd::~CChopCraftWnd() {
  m_blank.Release();
}

bool CChopCraftWnd::CreateChop(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId,
                               const OwnChildMaker& extra) {
  auto own = [&](IResObject* child, int id, bool* ok) -> XWindow* {
    if (extra)
      if (XWindow* made = extra(child, id, ok)) return made;
    return MakeItemCell(helper, this, child, id, &m_cells, ok);
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return false;
  m_blank.Load(kBlankImage);
  return true;
}

void CChopCraftWnd::Leave() {
  LeaveContainer();
  m_binding.ListenBag(false);
}

bool CChopCraftWnd::BindWorkSkill(bool shown, const char* tag) {
  if (!ClientHelper()) return false;
  if (!GameData()) return true;
  IWorkSkill* skill = OwnWorkSkill();
  // Without the skill no binding changes, yet a tagged window still switches its bag listener
  // below.
  if (skill) m_binding.Bind(skill->GetContainer(), GetID(), shown, tag);
  // Only a tagged window listens, to its container and to the bag alike.
  if (tag) m_binding.ListenBag(shown);
  return true;
}

void CChopCraftWnd::OnUpdate(IUpdateEvent* e) {
  // Other updates, such as those of the bound container, are dropped here.
  if (CWorkSkillBinding::IsBagUpdate(e)) OnBagChanged();
}

BOOL CChopCraftWnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  OnMouseMoveAt(pt);
  return CEventGeneralWnd::OnMouseMove(flags, keys, pt);
}

bool CChopCraftWnd::CanAffordSealCraft(u32 cost) {
  IGameData* data = GameData();
  if (!data) return false;
  // The first operand is widened so the sum is made in 64 bits and two large balances cannot
  // overflow. Balances of 30 and 80 pay a cost of 100.
  long long have = (long long)data->GetAttr(ATTR_GUANYIN) + data->GetAttr(ATTR_WENQIAN);
  return have >= (long long)cost;
}

IGameObject* CChopCraftWnd::FindItem(IViewBoxItem* item) {
  if (!item) return nullptr;
  u64 id = item->GetObjectId();
  return CHostHelper::FindObject(u32(id), u32(id >> 32));
}

IViewBoxItem* CChopCraftWnd::CellItem(int index) { return m_cells.GetCellItem(index); }

CViewBoxButtonBase* CChopCraftWnd::Cell(int index) { return m_cells.GetCell(index); }

IWorkSkill* CChopCraftWnd::OwnWorkSkill() { return GameData() ? GetWorkSkill(u8(GetWorkSkillId())) : nullptr; }

XToolTip* CChopCraftWnd::SysTip() {
  XDesktop* desktop = GetDesktop();
  return desktop ? desktop->GetSysToolTip() : nullptr;
}

void CChopCraftWnd::ShowMouseTip(const char* text, POINT pt) {
  XToolTip* tip = SysTip();
  if (!tip || !text || !*text) return;
  tip->SetText(text);
  tip->Show(pt.x + kTipOffsetX, pt.y);
}

void CChopCraftWnd::ApplyBlank(int cell) {
  if (CViewBoxButtonBase* c = Cell(cell)) m_blank.ApplyTo(c);
}


u16 ChopCountColor(bool enough) { return enough ? WPixel(0, 255, 0).value : WPixel(255, 0, 0).value; }
