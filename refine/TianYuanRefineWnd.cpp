/*
 * Takes a weapon type from a drop to a server script call. The cell manager checks the dropped
 * item, stores its type and sends EVENT_WEAPON to the window, which fills its three text lines
 * from the item definition and the chance table. Refine and close both empty the cell through
 * TakeCell and put the bare captions back, and refine also hands the type to the script.
 */
#include "refine/TianYuanRefineWnd.h"

#include "contract/WindowIds.h"
#include "controls/ViewBoxRefs.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "refine/RefineWnd.h"

namespace {

struct SChance {
  int typeId;
  const char* word;
};
// Covers the whole range IsTianYuan accepts. MoveItem turns 60950 away before it can send the
// event that reads this table.
constexpr SChance kChances[] = {{60943, "极高"}, {60944, "极高"}, {60945, "中等"}, {60946, "中等"},
                                {60947, "低"},   {60948, "低"},   {60949, "极低"}, {60950, "极低"}};
const char kTopGrade[] = "对不起,您的天源兵器已是最高等级,不需要再精炼!";
// In the order of m_pLines: current item, cost, chance.
const char* const kCaptions[] = {"当前物品:", "升级所需:", "升级概率:"};
constexpr int kLineMax = 255, kCallMax = 511;

// Both ends count: 60943 and 60950 pass, 60942 and 60951 do not.
bool IsTianYuan(int typeId) {
  return typeId >= CTianYuanViewBoxMgr::kFirstGrade && typeId <= CTianYuanViewBoxMgr::kTopGrade;
}

}  // namespace

// ---- the cell -------------------------------------------------------------------------

int CTianYuanViewBoxMgr::CanAccept(IViewBoxItem* item, int) {
  if (!item || !DataCenter() || !GameData()) return 0;
  const int kind = item->GetKind();
  if (kind != VIEWBOX_KIND_ITEM && kind != VIEWBOX_KIND_ITEM2) return 0;
  // The top grade passes here too; MoveItem then refuses it with a message.
  return IsBagItem(item) && IsTianYuan(item->GetTypeId()) ? 1 : 0;
}

// Returns 0 only for a bad index or a null item. A refused weapon or a skill still returns 1 and
// leaves the entry unchanged.
int CTianYuanViewBoxMgr::MoveItem(IViewBoxItem* item, int index, int) {
  if (!ValidCell(index) || !item) return 0;
  switch (item->GetKind()) {
    case VIEWBOX_KIND_ITEM:
    case VIEWBOX_KIND_ITEM2: {
      const int typeId = item->GetTypeId();
      // Must come before IsTianYuan, which also accepts the top grade. Inside this class plain
      // kTopGrade is the enum value, so the message text of the same name needs the leading ::.
      if (typeId == kTopGrade) {
        ShowSystemMsg(::kTopGrade, int(sizeof ::kTopGrade) - 1);  // the text's length
      } else if (IsTianYuan(typeId)) {
        SetEntry(index, item->GetKind(), typeId);
        if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_TIAN_YUAN_REFINE, CTianYuanRefineWnd::EVENT_WEAPON, typeId, 0);
      }
      break;
    }
    case VIEWBOX_KIND_SKILL:
      break;
    case VIEWBOX_KIND_SHORTCUT: {
      auto* ref = static_cast<CShortcutRef*>(item);
      SetEntry(index, ref->GetType(), ref->GetID());
      // The entry is copied before its source is removed. A shortcut dropped on its own cell is
      // left alone, or the entry just written would be deleted.
      if (ref->GetOwner() && !(ref->GetOwner() == this && ref->GetCellIndex() == index)) ref->GetOwner()->RemoveItem(item);
      break;
    }
    default:
      // Any other kind empties the cell.
      SetEntry(index, -1, 0);
      break;
  }
  RefreshCells(index);
  return 1;
}

// ---- the window -----------------------------------------------------------------------

int CTianYuanRefineWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // Made before the children, because the cell maker is given its pointer.
  m_pCells = std::make_unique<CTianYuanViewBoxMgr>();
  m_pCells->InitPages(1, kEntries);
  if (!CreateWithChildren(helper, parent, res, wndId, ItemCellMaker(helper, this, m_pCells.get(), true))) return 0;
  XButton* refine = Require<XButton>(CHILD_REFINE);
  XButton* close = Require<XButton>(CHILD_CLOSE);
  XButton* close2 = Require<XButton>(CHILD_CLOSE2);
  if (!RequiredFound()) return 0;
  // The text lines are optional, unlike the buttons, so each use tests them for null.
  m_pLines[0] = FindWindowByID(CHILD_CURRENT);
  m_pLines[1] = FindWindowByID(CHILD_COST);
  m_pLines[2] = FindWindowByID(CHILD_CHANCE);
  refine->m_sigClick.connect(this, [this] { OnRefine(); });
  for (XButton* b : {close, close2}) b->m_sigClick.connect(this, [this] { OnClose(); });
  HideSelf();
  EnableShowEvents();
  return 1;
}

int CTianYuanRefineWnd::OnEvent(int eventId, int p1, int) {
  if (eventId != EVENT_WEAPON) return 1;
  // Neither value names a weapon, so the lines stay as they are.
  if (p1 == 0 || p1 == -1) return 0;
  ShowWeapon(p1);
  return 1;
}

// An unknown item leaves the name blank. For 60945 the chance line reads "升级概率:中等".
void CTianYuanRefineWnd::ShowWeapon(int typeId) {
  IDataCenter* center = DataCenter();
  const SItemDef* def = center ? center->GetItemDef(typeId) : nullptr;
  const std::string name = def ? RecordText(def->name, 0, int(sizeof def->name)) : std::string();
  if (m_pLines[0]) m_pLines[0]->SetWindowTextA(StrFormatCut(kLineMax, "当前物品:%s", name.c_str()).c_str());
  if (m_pLines[1]) m_pLines[1]->SetWindowTextA("升级所需:天源燧石×1");
  for (const SChance& c : kChances)
    if (c.typeId == typeId) {
      if (m_pLines[2]) m_pLines[2]->SetWindowTextA(StrFormatCut(kLineMax, "升级概率:%s", c.word).c_str());
      break;
    }
}

// Reads the type before RemoveItem and does not touch the item afterwards. An empty cell gives 0.
int CTianYuanRefineWnd::TakeCell() {
  IViewBoxItem* item = m_pCells ? m_pCells->GetCellItem(0) : nullptr;
  if (!item) return 0;
  const int typeId = static_cast<CShortcutRef*>(item)->GetID();
  m_pCells->RemoveItem(item);
  return typeId;
}

// An empty cell still calls: the server answers it.
void CTianYuanRefineWnd::OnRefine() {
  // Type 60945 sends "KDN_RefineHandleClientMSG?1=60945"; an empty cell sends 1=0.
  CallServerScript(StrFormatCut(kCallMax, "KDN_RefineHandleClientMSG?1=%d", TakeCell()).c_str());
  ShowCaptions();
}

void CTianYuanRefineWnd::OnClose() {
  // The type is dropped, so the weapon is gone from the cell when the window next opens.
  TakeCell();
  ShowCaptions();
  HideSelf();
}

void CTianYuanRefineWnd::ShowCaptions() {
  for (int i = 0; i < 3; ++i)
    if (m_pLines[i]) m_pLines[i]->SetWindowTextA(kCaptions[i]);
}
