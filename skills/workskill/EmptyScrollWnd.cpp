/*
 * Lets the player pick a recipe and a quantity, checks skill, bag space and blank scrolls, and
 * then leaves the making to m_composer. Selecting a recipe copies its materials from
 * CBlankScrollTable into m_materialList, which IncreaseQuantity checks against the player's items.
 * Compose sets m_bBusy, and event 7 from the composer's Stop clears it. The progress window
 * reports a finished bar with event 6, which lets the composer go on to the next scroll.
 */
#include "skills/workskill/EmptyScrollWnd.h"

#include <cstring>
#include <vector>

#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XListBox.h"
#include "skills/workskill/BlankScrollTable.h"

namespace {

constexpr int kMsgSize = 64;
constexpr int kNotMasterSize = 256;
constexpr char kShowCall[] = "BVQ_EMPTYSCROLL_CALLBACK_0210?1=0&2=0&3=1";
constexpr char kLacking[] = "对不起,[%s]的数量不足.";

const char* SkillName(int type) {
  switch (type) {
    case 4: return "提炼技能";
    case 5: return "精炼技能";
    case 6: return "镶嵌技能";
    case 7: return "合成技能";
    default: return "";
  }
}

IScriptFileService* ScriptFiles() { return g_pGameHost ? g_pGameHost->m_pScriptFiles : nullptr; }

}  // namespace

// The order must follow the MSG_ enum. Message 0 takes an int, messages 2 and 4 take a string, so
// a changed placeholder needs its StrFormat call changed too.
const char* const CEmptyScrollWnd::kMessages[6] = {
    "单次合成物品数量不能超过%d个。",   "请您先选择需要合成的物品。", "对不起，您%s等级还没达到宗师级。",
    "对不起，您还没有学习此技能。",     "对不起，[%s]数量不足。",     "对不起，卷轴的合成数量不能为0。",
};

CEmptyScrollWnd::~CEmptyScrollWnd() = default;

bool CEmptyScrollWnd::LoadData() { return CBlankScrollTable::GetInstance()->LoadFor(ScriptFiles()) != 0; }

int CEmptyScrollWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case WE_EMPTYSCROLL_5:
      // Stopping first sets the composer ready again, so a hide notice that follows reports no
      // interruption.
      m_composer.OnProgressNotify(WSSComposeMgr::NOTIFY_STOP, 0, 0);
      HideSelf();
      break;
    case WE_EMPTYSCROLL_6:
      m_composer.OnProgressNotify(WSSComposeMgr::NOTIFY_STEP_DONE, p1, p2);
      break;
    case WE_EMPTYSCROLL_7:
      m_bBusy = 0;
      m_pMaterials->RefreshCells(-1);
      break;
    case WE_EMPTYSCROLL_8:
    case WE_EMPTYSCROLL_1001:
      m_composer.OnProgressNotify(WSSComposeMgr::NOTIFY_INTERRUPTED, 0, 0);
      break;
    case EVENT_SHOW_NOTICE:
      CallServerScript(kShowCall);
      // Hiding the window ends a running batch.
      if (p1 != 1) m_composer.OnProgressNotify(WSSComposeMgr::NOTIFY_INTERRUPTED, 0, 0);
      break;
    default:
      break;
  }
  return CWorkSkillComposeWnd::OnEvent(eventId, p1, p2);
}

void CEmptyScrollWnd::OnShow(int shown) {
  if (shown) {
    StartDistanceCheck();
    FillRecipeList();
    m_nQuantity = 1;
  } else {
    m_registrations.KillTimer(this, TIMER_DISTANCE);
    m_pProducts->SetContainer(nullptr);
    ClearCells();
    m_pMaterials->ClearGoods();
  }
  ResetQuantity();
  ShowMoney(0);
}

void CEmptyScrollWnd::FillRecipeList() {
  m_pRecipes->ResetContent();
  std::vector<u32> ids;
  CBlankScrollTable::GetInstance()->GetAllIds(ids);
  for (u32 id : ids) AddRecipeRow(id);
}

bool CEmptyScrollWnd::CheckSelection() {
  if (HasSelection()) return true;
  ShowSystemMsg(kMessages[MSG_SELECT], kMsgSize);
  return false;
}

void CEmptyScrollWnd::FillMaterials(u32 itemId) {
  // Entries past the recipe's own stay zero, so nothing of the previous recipe is left and
  // CheckMaterials passes over them.
  memset(m_materialList, 0, sizeof m_materialList);
  std::vector<SGoodsEntry> list;
  CBlankScrollTable::GetInstance()->GetMaterials(itemId, list);
  for (size_t i = 0; i < list.size() && i < 12; ++i) m_materialList[i] = list[i];
}

void CEmptyScrollWnd::OnRecipeSelected() {
  if (!CheckSelection()) return;
  u32 id = SelectedRecipe();
  if (!id) return;
  FillMaterials(id);
  m_pMaterials->SetGoods(m_materialList);
  m_pMaterials->RefreshCells(-1);
  SetMaterialMultiplier(1);
  ResetQuantity();
}

void CEmptyScrollWnd::Search(const char* text) {
  m_pRecipes->ResetContent();
  std::vector<u32> ids;
  CBlankScrollTable::GetInstance()->GetAllIds(ids);
  // A null or empty text matches every name, because strstr finds an empty string anywhere.
  for (u32 id : ids)
    if (strstr(GetItemName(int(id)), text ? text : "")) AddRecipeRow(id);
  m_pMaterials->ClearGoods();
  m_nUnitMoney = 0;
  if (m_pRecipes->GetCount() > 0) {
    m_pRecipes->SetCurSel(0);
    OnRecipeSelected();
  }
  ResetQuantity();
}

void CEmptyScrollWnd::IncreaseQuantity() {
  if (!CheckSelection()) return;
  m_nQuantity = ReadQuantity();
  if (m_nQuantity >= kMaxQuantity) {
    ShowSystemMsgCut(StrFormat(kMessages[MSG_TOO_MANY], kMaxQuantity).c_str(), kMsgSize);
    return;
  }
  // The materials are checked for the raised quantity before it is stored: with 3 typed, they must
  // suffice for 4.
  if (CheckMaterials(SelectedRecipe(), m_nQuantity + 1)) {
    ++m_nQuantity;
    UpdateQuantity();
  }
}

bool CEmptyScrollWnd::CheckMaterials(u32, int quantity) {
  for (const SGoodsEntry& e : m_materialList) {
    // The product is taken in 64 bits so that it can't wrap. An amount of 5 for 3 scrolls needs
    // 15, so a count of 14 fails; an empty entry needs 0 and passes.
    if (u64(u32(GetItemCount(e.itemTypeId))) < u64(u32(e.amount)) * u32(quantity)) {
      ShowSystemMsgCut(StrFormat(kLacking, GetItemName(e.itemTypeId)).c_str(), kMsgSize);
      return false;
    }
  }
  return true;
}

bool CEmptyScrollWnd::CheckSkill(const SBlankScrollRecipe& recipe) {
  auto* skills = static_cast<IWorkSkillData*>(GetDataObject(GameData(), DATA_WORKSKILLS));
  // A type outside 4 to 7 fails without a message, as does missing skill data.
  if (!skills || recipe.workSkillType < 4 || recipe.workSkillType > 7) return false;
  IWorkSkill* skill = skills->GetWorkSkill(u8(recipe.workSkillType));
  if (!skill) {
    ShowSystemMsg(kMessages[MSG_NOT_LEARNT], kMsgSize);
    return false;
  }
  if (skill->GetLevel() == kGrandmaster) return true;
  ShowSystemMsgCut(StrFormat(kMessages[MSG_NOT_MASTER], SkillName(skill->GetType())).c_str(), kNotMasterSize);
  return false;
}

bool CEmptyScrollWnd::CheckScrollCount() {
  int quantity = ReadQuantity();
  if (quantity <= 0) {
    ShowSystemMsg(kMessages[MSG_ZERO], kMsgSize);
    return false;
  }
  // Each scroll made needs one blank-scroll item, so a quantity of 3 needs 3 of them.
  if (GetItemCount(int(kBlankScrollItem)) >= quantity) return true;
  ShowSystemMsgCut(StrFormat(kMessages[MSG_LACKING], GetItemName(int(kBlankScrollItem))).c_str(), kMsgSize);
  return false;
}

bool CEmptyScrollWnd::CheckAll() {
  if (!CheckSelection()) return false;
  u32 id = SelectedRecipe();
  const SBlankScrollRecipe* recipe = id ? CBlankScrollTable::GetInstance()->Find(id) : nullptr;
  if (!recipe) return false;
  // The first failing check ends the chain, so the later ones show no message.
  return CheckSkill(*recipe) && CheckBagSpace(id, ReadQuantity()) && CheckScrollCount();
}

// The materials are tested only when the quantity is raised, not here.
void CEmptyScrollWnd::Compose(int) {
  if (m_bBusy) {
    ShowSystemMsg("对不起，您还没有完成这一次合成操作。", kMsgSize);
    return;
  }
  if (!CheckAll()) return;
  u32 id = SelectedRecipe();
  if (const SBlankScrollRecipe* recipe = CBlankScrollTable::GetInstance()->Find(id))
    m_composer.Compose(id, ReadQuantity(), recipe->makeMs);
  m_bBusy = 1;
}

void CEmptyScrollProgressWnd::StopProgress() {
  // Event 6 reaches the composer as NOTIFY_STEP_DONE, which frees it to start the next bar at a
  // later timer tick.
  if (IVaskel* manager = Manager()) manager->SendEvent(WND_EMPTY_SCROLL, CEmptyScrollWnd::WE_EMPTYSCROLL_6, 0, 0);
  CProcessBarMoveWnd::StopProgress();
}
