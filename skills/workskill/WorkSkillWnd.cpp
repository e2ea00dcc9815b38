/*
 * Drives the life-skill list window. A click on a cell comes back from the cell manager through
 * OnWorkSkillSelected, which fills the detail children from the skill's definition and the
 * player's own record of it. While the window is shown it listens for work-skill updates, and an
 * update recolours the labels, refreshes the cells and drops the selection. Forgetting a skill is
 * a question in the message box, whose answer arrives later in OnForgetAnswer. The handlers use
 * the child pointers unchecked, so they rely on Create having succeeded.
 */
#include "skills/workskill/WorkSkillWnd.h"

#include <cstring>

#include "chat/CustomMsgBox.h"
#include "contract/WindowIds.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"
#include "platform/orlith/XChatItems.h"
#include "skills/SkillWndNav.h"

namespace {

constexpr int kKindUpdate = 3;
constexpr uint32_t kKeyEscape = 27;
constexpr size_t kNameMax = 127;
constexpr char kNotLearnt[] = "未学会";

// Every window that may be working with a skill the player forgets.
constexpr int kForgetHides[] = {145, 154, 147, 149, 152, 176, 177, 178, 179, 180, 280, 281, 282, 283, 284,
                                286, 287, 288, 233, 234, 235, 238, 239, 285, 247, 248, 256, 262, 298, 299,
                                229, 214, 215, 216, 217, 218, 219, 232, 297, 304, 305, 1000029, 1000030, 1000031};

const WPixel& LearntColour() {
  static const WPixel c(255, 255, 200);
  return c;
}
const WPixel& NotLearntColour() {
  static const WPixel c(180, 180, 180);
  return c;
}

}  // namespace

// Inside a destructor the virtual call reaches this class's StopListenSkillUpgrade, even when the
// object was a CWorkSkillWnd2. It takes the listener out of the game data while the members it
// needs still exist.
CWorkSkillWnd::~CWorkSkillWnd() {
  StopListenSkillUpgrade();
  DisableShowEvents();
}

// The manager must exist before the layout's cells are added to it. The result of LoadSkills is
// not checked, so the window still opens with empty cells. A missing child returns 0 before any
// click is connected, and show events come last because showing runs RefreshAll over the child
// arrays.
int CWorkSkillWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  m_pMgr = std::make_unique<CWorkSkillViewBoxMgr>();
  m_pMgr->SetSelectSink(this);
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  AddLayoutCells(this, res, "ItemViewBox", *m_pMgr);
  m_pMgr->LoadSkills();
  m_pClose = Require<XButton>(CHILD_CLOSE);
  m_pTab2 = Require<XButton>(CHILD_TAB2);
  m_pTab3 = Require<XButton>(CHILD_TAB3);
  m_pTab25 = Require<XButton>(CHILD_TAB25);
  for (int i = 0; i < CWorkSkillViewBoxMgr::kSkillCells; ++i) m_pLabels[i] = Require<XWindow>(CHILD_LABEL0 + i);
  // The index is the child id less CHILD_FRAME, so the name (21) sits at 1. Entries 3 and 4 are
  // the same children as m_pDesc and m_pForget, which is how ShowDetails hides those two as well.
  for (int i = 0; i < 5; ++i) m_pDetails[i] = Require<XWindow>(CHILD_FRAME + i);
  m_pDesc = Require<XChat>(CHILD_DESC);
  m_pForget = Require<XButton>(CHILD_FORGET);
  if (!RequiredFound()) return 0;
  m_pClose->m_sigClick.connect(this, &CWorkSkillWnd::OnCloseClick);
  m_pTab2->m_sigClick.connect(this, [this] { OnTab2Click(); });
  m_pTab3->m_sigClick.connect(this, [this] { OnTab3Click(); });
  m_pTab25->m_sigClick.connect(this, [this] { OnTab25Click(); });
  m_pForget->m_sigClick.connect(this, &CWorkSkillWnd::OnForgetClick);
  EnableShowEvents();
  return 1;
}

// Updates are not heard while the window is hidden, so showing it (p1 of 1) also refreshes
// everything at once.
int CWorkSkillWnd::OnEvent(int eventId, int p1, int) {
  if (eventId == EVENT_SHOW_NOTICE) {
    if (p1 == 1) {
      StartListenSkillUpgrade();
      RefreshAll();
    } else {
      StopListenSkillUpgrade();
    }
  }
  return 1;
}

// Stopping first keeps a repeated show notice from registering the window twice. m_pSource
// remembers the object registered with, so that unregistering goes to that same one.
void CWorkSkillWnd::StartListenSkillUpgrade() {
  StopListenSkillUpgrade();
  IGameData* data = GameData();
  if (!data) return;
  m_pSource = data;
  m_registrations.AddUpdateListener(this, PZUV_WORKSKILL_UPDATE, kKindUpdate, data, ListenerTag());
}

void CWorkSkillWnd::StopListenSkillUpgrade() {
  if (!m_pSource) return;
  m_registrations.UnregisterUpdateListener(this, PZUV_WORKSKILL_UPDATE, kKindUpdate, m_pSource);
  m_pSource = nullptr;
}

void CWorkSkillWnd::OnUpdate(IUpdateEvent* e) {
  if (e && e->GetMsgId() == PZUV_WORKSKILL_UPDATE) RefreshAll();
}

// Label i belongs to cell i. A type for which the player has no record counts as not learnt and is
// greyed.
void CWorkSkillWnd::RefreshColors() {
  for (int i = 0; i < CWorkSkillViewBoxMgr::kSkillCells; ++i)
    m_pLabels[i]->SetForeColor(GetWorkSkillByType(CWorkSkillViewBoxMgr::CellType(i)) ? LearntColour()
                                                                                      : NotLearntColour());
}

// Ends with type 0 selected, which OnForgetClick takes as no selection; the player has to pick a
// skill again after an update.
void CWorkSkillWnd::RefreshAll() {
  RefreshColors();
  m_pMgr->Refresh(-1);
  OnWorkSkillSelected(0);
}

void CWorkSkillWnd::ShowDetails(BOOL show) {
  for (XWindow* w : m_pDetails) w->SetVisible(show);
}

// The type is stored even when no definition is found; in that case the details, with the forget
// button among them, are hidden.
void CWorkSkillWnd::OnWorkSkillSelected(int type) {
  m_nSelected = u32(type);
  IClientHelper* helper = ClientHelper();
  auto* found = helper ? static_cast<const SWorkSkillDef*>(helper->GetWorkSkillDef(type)) : nullptr;
  if (!found) {
    ShowDetails(FALSE);
    return;
  }
  // A copy, so the calls below do not depend on how long the helper's pointer stays valid.
  const SWorkSkillDef def = *found;
  ShowDetails(TRUE);
  IWorkSkill* skill = GetWorkSkillByType(u8(type));
  // A learnt skill without a title shows nothing after the colon; one not learnt shows kNotLearnt
  // there.
  const char* title = skill && skill->GetTitle() ? skill->GetTitle() : "";
  std::string name = FieldText(def.name);
  m_pDetails[CHILD_NAME - CHILD_FRAME]->SetWindowTextA(
      StrFormatCut(kNameMax, "%s : %s", name.c_str(), skill ? title : kNotLearnt).c_str());
  m_pDetails[CHILD_PROFICIENCY - CHILD_FRAME]->SetWindowTextA(
      skill ? StrFormat("熟练度 : %d/%d", skill->GetProficiency(), skill->GetNextProficiency()).c_str() : "熟练度 : ");
  m_pDesc->Clear();
  auto* item = new XItemText;
  item->SetText(FieldText(def.desc).c_str());
  item->SetTextColor(LearntColour());
  if (ITTFont* font = GetFont()) item->SetFont(font);
  // The container owns the item once it has accepted it; a refused item is still ours to delete.
  if (!m_pDesc->GetItemContainer()->AddItem(item, 1, 0, 2)) delete item;
  m_pForget->SetEnabled(skill ? TRUE : FALSE);
}

void CWorkSkillWnd::OnForgetClick() {
  if (!m_nSelected) {
    if (IMessageCenter* center = MessageCenter()) center->ShowTip("请选择要遗忘的技能!", 0);
    return;
  }
  IVaskel* manager = Manager();
  if (!manager) return;
  // The message box writes the tag of its front question through this address. The variable is
  // local, so the answer has to be there when SendEvent returns.
  int shown = 0;
  manager->SendEvent(WND_MSGBOX, CCustomMsgBox::EVENT_FRONT_TAG, int(intptr_t(&shown)), 0);
  if (shown == kForgetTag) return;  // this question is on screen already
  // The type is fixed when the question is asked. An update that arrives while it is open resets
  // m_nSelected to 0, and the answer must still apply to the skill the player was asked about.
  u32 type = m_nSelected;
  m_forget.AskMessage(MakeAnswer([this, type](int result, int, int) { OnForgetAnswer(result, type); }),
                      "您确定要遗忘该技能吗?", 1, 2, 0, 0, kForgetTag);
}

// Only a result of 1 goes ahead. The windows are then hidden whichever skill it was, and even if
// the skill data object could not be had.
void CWorkSkillWnd::OnForgetAnswer(int result, u32 type) {
  if (result != 1) return;
  if (auto* skills = static_cast<IWorkSkillData*>(GetDataObject(GameData(), DATA_WORKSKILLS)))
    skills->ForgetWorkSkill(u8(type));
  if (IVaskel* manager = Manager())
    for (int id : kForgetHides) manager->ShowWnd(id, SHOW_MODE_HIDE);
}

void CWorkSkillWnd::OnCloseClick() { CloseSkillWnd(this, {WND_PACKAGE, WND_SKILL, WND_EQUIPMENT, WND_JOB_SKILL}); }

void CWorkSkillWnd::OnTab2Click() { SwitchSkillWnd(this, WND_JOB_SKILL); }

void CWorkSkillWnd::OnTab3Click() { SwitchSkillWnd(this, WND_SKILL); }

void CWorkSkillWnd::OnTab25Click() { ToggleCultivationWnd(); }

BOOL CWorkSkillWnd::OnMouseDown(uint32_t button, uint32_t keys, int x, int y) {
  DropCursorOutside(m_pClose, x, y);
  return CEventGeneralWnd::OnMouseDown(button, keys, x, y);
}

// A hidden window returns -1 without handing the key to the base class. Escape closes through
// OnCloseClick, like the button, and goes no further.
BOOL CWorkSkillWnd::OnKeyDown(uint32_t key, uint32_t flags) {
  if (!IsVisible()) return -1;
  if (key == kKeyEscape) {
    OnCloseClick();
    return 0;
  }
  return CEventGeneralWnd::OnKeyDown(key, flags);
}
