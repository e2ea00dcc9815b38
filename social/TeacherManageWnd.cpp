/*
 * Shows the player's own teacher relation and keeps it in step with the service. Refresh reloads
 * everything, while the notifications update just the part that changed. UpdateMode derives the
 * player's role from the teacher's id, and ApplyMode turns the buttons on or off to suit. The
 * notice is edited and published with one button, whose meaning depends on m_nEditMode. Expelling
 * goes through a confirmation answered by CTeacherConfirm. The handlers count on a Create that
 * succeeded.
 */
#include "social/TeacherManageWnd.h"

#include <cstdio>
#include <cstring>

#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XEdit.h"
#include "platform/orlith/XListBox.h"
#include "social/Teacher.h"

namespace {

constexpr int kMinimapTeacherEvent = 3;
constexpr int kNoticeBytes = 256;

const uint16_t kDisabledText = RGB565(125, 125, 125);

u32 ReadId(const void* data, int size) {
  u32 id = 0;
  // Missing or short data gives id 0. The bytes are copied because the buffer need not be aligned
  // for a u32.
  if (data && size >= int(sizeof id)) memcpy(&id, data, sizeof id);
  return id;
}

void Say(const char* text) { ShowSystemMsg(text, 64); }

}  // namespace

CTeacherManageWnd::~CTeacherManageWnd() {
  // Going leaves the manager broadcasting this id's showing.
  m_registrations.KeepShowEvent(GetID());
  // Null if Create stopped before it found the service.
  if (m_pService) m_pService->RemoveListener(this);
  m_members.clear();
}

int CTeacherManageWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pRank = Require<XWindow>(CHILD_RANK);
  m_pCount = Require<XWindow>(CHILD_COUNT);
  m_pExpel = Require<XButton>(CHILD_EXPEL);
  m_pRelation = Require<XButton>(CHILD_RELATION);
  m_pEdit = Require<XButton>(CHILD_EDIT);
  m_pNotice = Require<XEdit>(CHILD_NOTICE);
  m_pMembers = Require<XListBox>(CHILD_MEMBERS);
  if (!RequiredFound()) return 0;
  m_pService = HostTeacherService();
  if (!m_pService) return 0;
  m_pExpel->m_sigClick.connect(this, [this] { OnExpel(); });
  m_pRelation->m_sigClick.connect(this, [this] { m_pService->RelationAction(); });
  m_pEdit->m_sigClick.connect(this, [this] { OnEditPublish(); });
  for (XButton* b : {m_pExpel, m_pEdit, m_pRelation}) b->SetDisableForeColor(kDisabledText);
  EnableShowEvents();
  m_pService->AddListener(this);
  return 1;
}

int CTeacherManageWnd::OnEvent(int eventId, int, int) {
  if (eventId == EVENT_SHOW_NOTICE) CloseEditing();
  return 1;
}

int CTeacherManageWnd::OnTeacherNotify(int code, const void* data, int size) {
  switch (u16(code)) {
    case TEACHER_RELOADED:
    case TEACHER_REFRESH:
      Refresh();
      break;
    case TEACHER_NOTICE_CHANGED:
      m_pNotice->SetWindowTextA(m_pService->GetNotice());
      break;
    case TEACHER_MEMBER_CHANGED:
      RebuildRows();
      // The rank and the cap come from the teacher's points alone, so a change to another member
      // needs only the new rows.
      if (ReadId(data, size) == m_pService->GetTeacherId()) {
        m_nPoints = m_pService->GetTeacherPoints();
        UpdateRankText();
        UpdateCountText();
      }
      break;
    case TEACHER_MEMBER_LEFT: {
      u32 id = ReadId(data, size);
      for (auto it = m_members.begin(); it != m_members.end(); ++it) {
        if ((*it)->id != id) continue;
        m_members.erase(it);
        RebuildRows();
        // Leaves the loop, not the switch, so the count below is still updated. The loop must end
        // here because erase has invalidated the iterator.
        break;
      }
      m_nMemberCount = m_pService->GetMemberCount();
      UpdateCountText();
      break;
    }
    case TEACHER_MINIMAP_A:
    case TEACHER_MINIMAP_B:
      if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_MINIMAP, kMinimapTeacherEvent, 0, 0);
      break;
    default:
      break;
  }
  return 1;
}

void CTeacherManageWnd::CloseEditing() {
  m_nEditMode = 0;
  m_pEdit->SetWindowTextA("编辑");
  m_pNotice->SetEnabled(0);
}

void CTeacherManageWnd::Refresh() {
  // A refresh ends editing, and the notice is then reloaded below, so text typed but not published
  // is lost.
  CloseEditing();
  m_nMemberCount = m_pService->GetMemberCount();
  m_nPoints = m_pService->GetTeacherPoints();
  m_pNotice->SetWindowTextA(m_pService->GetNotice());
  UpdateMode();
  UpdateRankText();
  UpdateCountText();
  m_pMembers->ResetContent();
  // m_members is rebuilt from the service before RebuildRows, which formats whatever the vector
  // points to.
  m_members.clear();
  for (int i = 0; i < m_nMemberCount; ++i)
    if (const STeacherMember* m = m_pService->GetMember(i)) m_members.push_back(m);
  RebuildRows();
}

void CTeacherManageWnd::RebuildRows() {
  m_pMembers->ResetContent();
  for (size_t i = 0; i < m_members.size(); ++i)
    m_pMembers->AddString(FormatTeacherMemberRow(*m_members[i]).c_str(), u32(i));
}

void CTeacherManageWnd::UpdateMode() {
  u32 teacher = m_pService->GetTeacherId();
  IGameData* data = GameData();
  // Tested first, so that 0 means no relation even if the player's id were 0 too. Without game
  // data an existing relation counts as that of an apprentice.
  if (teacher == 0)
    m_nMode = MODE_NONE;
  else if (data && teacher == data->GetPlayerId())
    m_nMode = MODE_TEACHER;
  else
    m_nMode = MODE_APPRENTICE;
  ApplyMode();
}

void CTeacherManageWnd::ApplyMode() {
  int mode = m_nMode >= MODE_NONE && m_nMode <= MODE_APPRENTICE ? m_nMode : MODE_NONE;
  bool teacher = mode == MODE_TEACHER;
  m_pEdit->SetEnabled(teacher);
  // Being the teacher does not open the notice here; only OnEditPublish does, so that the field
  // and the button's caption change together.
  if (!teacher) m_pNotice->SetEnabled(0);
  m_pExpel->SetEnabled(teacher);
  m_pRelation->SetEnabled(mode != MODE_NONE);
  uint16_t colour = mode == MODE_NONE ? RGB565(130, 130, 130) : RGB565(0, 255, 0);
  m_pRank->SetForeColor(colour);
  m_pCount->SetForeColor(colour);
}

void CTeacherManageWnd::UpdateRankText() {
  char text[32];
  snprintf(text, sizeof text, "师父等级: %s", GetTeacherRankName(m_nPoints));
  m_pRank->SetWindowTextA(text);
}

void CTeacherManageWnd::UpdateCountText() {
  // The member count includes the teacher, who is taken off below: 4 members at 1600 points show
  // 3/8. The floor of 1 keeps an empty relation at 0 instead of -1.
  int members = m_nMemberCount < 1 ? 1 : m_nMemberCount;
  char text[32];
  snprintf(text, sizeof text, "徒弟数量: %d/%d", members - 1, GetApprenticeCap(m_nPoints));
  m_pCount->SetWindowTextA(text);
}

void CTeacherManageWnd::OnEditPublish() {
  if (m_nEditMode == 1) {
    char text[kNoticeBytes];
    m_pNotice->GetWindowTextA(text, sizeof text);
    if (m_nMode != MODE_TEACHER)
      ShowSystemMsg("只有师父才能发布收徒公告", 64);
    else if (m_pService->PublishNotice(text))
      CloseEditing();
    return;
  }
  m_pEdit->SetWindowTextA("发布");
  m_pNotice->SetEnabled(1);
  m_pNotice->SetFocus();
  // The next click on the same button takes the publishing branch above. CloseEditing is what sets
  // this back to 0.
  m_nEditMode = 1;
}

void CTeacherManageWnd::OnExpel() {
  // The checks run from the role to the selection to the member, and each ends with its own
  // message, so nothing is asked until all of them pass.
  if (m_nMode != MODE_TEACHER) return Say("您不是师父，您不能进行逐出师门操作!");
  int row = m_pMembers->GetCurSel();
  if (row < 0) return Say("您还没有选择要把哪个徒弟逐出师门!");
  u32 id = m_pService->GetMemberId(row, 1);
  IGameData* data = GameData();
  if (data && id == data->GetPlayerId()) return Say("您不能把自己逐出师门!");
  XDesktop* desktop = GetDesktop();
  XWindow* box = desktop ? desktop->FindWindowByID(WND_MSGBOX) : nullptr;
  // The message box is found by one id on the desktop, so a question already showing must be
  // answered before this one is put.
  if (box && box->IsVisible()) return Say("请先完成当前的确认!");
  const char* name = m_pService->GetMemberName(row, 2);
  // What the 64-byte buffer holds.
  const std::string text = StrFormatCut(63, "您真的决定将[%s]逐出师门?", name ? name : "");
  auto answer = std::make_unique<CTeacherConfirm>(this, TEACHER_TAG_EXPEL);
  // The member's id is stored in the answer now, so a selection changed while the box is open does
  // not change who is expelled.
  answer->m_pService = m_pService;
  answer->m_memberId = id;
  m_question.AskMessage(std::move(answer), text.c_str(), 1, 2, 0, 0, TEACHER_TAG_EXPEL);
}
