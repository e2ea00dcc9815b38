/*
 * Shows the item placed in the furnace with the work skill's text for it, and sends the refining
 * request after a yes. Show events attach the cell to the work skill's container and start a timer
 * that compares the player's position with the one stored at opening. Cell events refresh the text
 * from the container's first item, and OnConfirm leads through the question to SendFurnaceRequest.
 */
#include "skills/workskill/LianYaoWnd.h"

#include <cstring>
#include <string>

#include "controls/ViewBoxButtonBase.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "skills/SkillWndNav.h"

namespace {

constexpr size_t kQuestionMax = 511;

}  // namespace

CLianYaoWnd::CLianYaoWnd() { m_cells.SetCellCount(1); }

int CLianYaoWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  AddLayoutCells(this, res, "ItemViewBox", m_cells);
  m_pClose = Require<XButton>(CHILD_CLOSE);
  m_pDesc = Require<XWindow>(CHILD_DESC);
  m_pConfirm = Require<XButton>(CHILD_CONFIRM);
  if (!RequiredFound()) return 0;
  m_pClose->m_sigClick.connect(this, [this] { HideSelf(); });
  m_pConfirm->m_sigClick.connect(this, [this] { OnConfirm(); });
  EnableShowEvents();
  return 1;
}

int CLianYaoWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId == WE_LIANYAO_0)
    OnCellsChanged(reinterpret_cast<const int*>(intptr_t(p1)), p2);
  else if (eventId == EVENT_SHOW_NOTICE)
    OnShow(p1 == 1);
  return 0;
}

IWorkSkill* CLianYaoWnd::WorkSkill() const {
  auto* skills = static_cast<IWorkSkillData*>(GetDataObject(GameData(), DATA_WORKSKILLS));
  return skills ? skills->GetWorkSkill(kWorkSkill) : nullptr;
}

void CLianYaoWnd::OnShow(bool shown) {
  if (!ClientHelper()) return;
  // This block runs on hiding too, so the KillTimer below has to come after it.
  if (GameData()) {
    m_shownPos = PlayerPos();
    m_registrations.SetTimer(this, TIMER_DISTANCE, kDistanceMs, "炼妖炉工作技能的窗口打开了");
  }
  IWorkSkill* skill = WorkSkill();
  if (IItemContainer* container = skill ? skill->CreateContainer() : nullptr)
    UseCraftContainer(container, GetID(), &m_cells, shown);
  if (shown) return;
  m_registrations.KillTimer(this, TIMER_DISTANCE);
  for (int i = 0; i < m_cells.GetCellsAdded(); ++i) {
    m_cells.GetCell(i)->ClearBitmaps();
    m_cells.GetCell(i)->SetCountText("");
  }
  m_pDesc->SetWindowTextA("");
}

void CLianYaoWnd::OnTimer(int timerId) {
  // The limit is a squared distance: 9 and 12 cells off gives 81 + 144 = 225 and closes, 10 and 11
  // gives 221 and doesn't.
  if (timerId == TIMER_DISTANCE && PlayerDistanceSquared(m_shownPos) >= kFarSquared) HideSelf();
}

void CLianYaoWnd::OnCellsChanged(const int* cells, int count) {
  // A null list refreshes no cell, but the description is still brought up to date.
  for (int i = 0; cells && i < count; ++i) m_cells.RefreshCells(cells[i]);
  IItemContainer* container = m_cells.GetContainer();
  IViewBoxItem* item = container ? container->GetItem(0) : nullptr;
  if (!item) {
    m_pDesc->SetWindowTextA("");
    return;
  }
  IWorkSkill* skill = GameData() && ClientHelper() ? WorkSkill() : nullptr;
  if (!skill) return;
  char text[kWorkSkillFurnaceTextSize] = {};
  // The buffer's address travels as an integer argument, and the work skill writes its text there.
  skill->Control(WORKSKILL_CONTROL_FURNACE_TEXT, item->GetTypeId(), intptr_t(text));
  // The host's text may end inside a character.
  m_pDesc->SetWindowTextA(FieldText(text, sizeof text - 1).c_str());
}

void CLianYaoWnd::OnConfirm() {
  IWorkSkill* skill = WorkSkill();
  u8 scratch = 0;
  // The work skill is asked first, so the question comes up just when a request is possible.
  if (!skill || !skill->CanRequest(&scratch, 1)) return;
  IItemContainer* container = skill->CreateContainer();
  IViewBoxItem* item = container ? container->GetItem(0) : nullptr;
  if (!item) return;
  const char* name = item->GetName();
  std::string text = StrFormatCut(kQuestionMax, "您确定要使用%d个[%s]来炼妖吗?", item->GetCount(), name ? name : "");
  m_question.AskMessage(MakeAnswer([this](int result, int, int) {
                          if (result == 1) SendFurnaceRequest(1);
                        }),
                        text.c_str(), 1, 2, 0);
}

void CLianYaoWnd::SendFurnaceRequest(u8 value) {
  // The window may have been closed while the question was open, so visibility is tested at the
  // moment of sending.
  if (!IsVisible()) return;
  if (IWorkSkill* skill = WorkSkill()) skill->Request(&value, 1);
}
