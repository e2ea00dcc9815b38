/*
 * Runs the character list: it keeps the slots, dresses one host model per character, and takes the
 * player's choice on to entering or deleting. OnList fills m_slots, BuildPreviews passes them to
 * the host and OnEraseBkgnd renders them. Entering goes from OnEnter through the agreement to
 * EnterProcedure and the password window, after which EVENT_PASSWORD_CONFIRMED fires NOTICE_ENTER.
 * Deleting uses the same password window in delete mode and goes on to RequestDelete, whose answer
 * fires NOTICE_DELETE. While a notice or question is open the window is disabled, and the mouse
 * and button handlers check that first.
 */
#include "login/ActorSelectWnd.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/HighlightButton.h"
#include "controls/LayoutProps.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/Utility.h"
#include "hud/PasswordInputWnd.h"
#include "hud/UserSetting.h"
#include "login/ActorPWD.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XDesktop.h"

namespace {

struct SSlotPlaces {
  POINT slot[3];    // each 120 x 200
  POINT marker[3];  // each 60 x 225
  POINT plate[3];
};
const SSlotPlaces kSmallPlaces = {{{160, 315}, {368, 315}, {575, 315}},
                                  {{130, 250}, {336, 250}, {542, 250}},
                                  {{135, 300}, {343, 300}, {550, 300}}};
// Slots and markers are those of the small layout moved 100 pixels right and down: slot 0 goes
// from 160, 315 to 260, 415.
const SSlotPlaces kLargePlaces = {{{260, 415}, {468, 415}, {675, 415}},
                                  {{230, 350}, {436, 350}, {642, 350}},
                                  {{230, 400}, {443, 400}, {650, 400}}};
const SSlotPlaces& Places() { return IsSmallLayout() ? kSmallPlaces : kLargePlaces; }

constexpr int kSlotWidth = 120, kSlotHeight = 200;
constexpr int kMarkerWidth = 60, kMarkerHeight = 225;
constexpr int kSmallButtonDx = -112, kSmallButtonDy = -138;
constexpr int kSoundSelect = 503, kSoundDelete = 507;
constexpr int kDoubleClickPixels = 5;
constexpr size_t kTextBytes = 255;  // what the 256-byte text buffers hold
constexpr u32 kNoModel = 0xFFFFFFFF;

// The last single click of any select screen, for telling a double click.
bool g_bClicked = false;
DWORD g_lastClickTick = 0;
POINT g_lastClickPoint = {};
// The last enter procedure that went ahead.
DWORD g_lastEnterTick = 0;

// The windows of the game that need the profession before the world opens.
const int kProfessionWnds[] = {WND_JOB_SKILL, WND_SKILL,          WND_EQUIPMENT,       WND_SHAPESHIFT_EVEN,
                               WND_SHAPESHIFT_ODD, WND_OCCUPATION_PAGE1, WND_OCCUPATION_PAGE2,
                               WND_OCCUPATION_PAGE3, WND_COMMON_SKILL, WND_BLOODLINE_SKILL, WND_WASHPOINT_PAGE1,
                               WND_WASHPOINT_PAGE2, WND_WASHPOINT_PAGE3};

RECT MakeRect(POINT at, int w, int h) { return RECT{at.x, at.y, at.x + w, at.y + h}; }

// After a notice box the background and the screen take input again.
void EnableSelectScreen() {
  if (IVaskel* vaskel = Manager()) {
    vaskel->SendEvent(WND_ACTOR_SELECT_BAK, CActorSelectWnd::EVENT_ENABLE, 1, 0);
    vaskel->SendEvent(WND_ACTOR_SELECT, CActorSelectWnd::EVENT_ENABLE, 1, 0);
  }
}

// The player's answer to "delete this character?" from the password dialog.
class CActorDeleteRequest final : public CAnswer {
 public:
  // The name is a settings key: its first 31 bytes are kept as they are.
  CActorDeleteRequest(u32 id, const char* name, XWindow* deleteButton, XWindow* marker)
      : m_id(id), m_pDelete(deleteButton), m_pMarker(marker) {
    snprintf(m_name, sizeof m_name, "%s", name);
  }
  // Only result 1 deletes, and the notice carries the id and the param of the answer unchanged.
  // Whatever the result, the screen is sent an unlock and the marker is hidden. IsLive is asked
  // first because the request holds plain pointers, which do not tell when a window is gone.
  int OnMsgBoxResult(int, int result, int param, int) override {
    if (result == 1) {
      if (IVaskel* vaskel = Manager())
        vaskel->FireEvent(WND_ACTOR_SELECT, CActorSelectWnd::NOTICE_DELETE, int(m_id), param);
      CUserSetting::GetInstance()->RemoveActorSetting(m_name);
      if (XWindow::IsLive(m_pDelete)) m_pDelete->SetEnabled(0);
    }
    if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_ACTOR_SELECT, CActorSelectWnd::EVENT_ENABLE, 1, 0);
    if (XWindow::IsLive(m_pMarker)) m_pMarker->SetVisible(0);
    return 0;
  }

 private:
  u32 m_id;
  // A copy, since RequestDelete passes the text of a temporary string.
  char m_name[32];
  XWindow* m_pDelete;
  XWindow* m_pMarker;
};

}  // namespace

// Stored levels start at 0: level 0 shows as 1 and 119 as 120. Above that the count starts again
// with the other prefix, so 120 shows as 1 and 130 as 11.
void FormatActorLevel(const SActorSlotInfo& slot, char* out, int size) {
  if (slot.level > 119)
    snprintf(out, size_t(size), "进阶%d级    %s", int(slot.level - 119), GetProfessionName(slot.profession));
  else
    snprintf(out, size_t(size), "%d级    %s", int(slot.level + 1), GetProfessionName(slot.profession));
}

CActorSelectWnd::CActorSelectWnd() {
  for (int i = 0; i < kMaxActorSlots; ++i) m_slotRects[i] = MakeRect(Places().slot[i], kSlotWidth, kSlotHeight);
}

CActorSelectWnd::~CActorSelectWnd() { m_registrations.DisableShowEvent(WND_ACTOR_SELECT); }

int CActorSelectWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pBack = Require<XButton>(CHILD_BACK);
  m_pEnter = Require<XButton>(CHILD_ENTER);
  m_pDelete = Require<XButton>(CHILD_DELETE);
  m_pMarker = Require<WndCAnimateX>(CHILD_MARKER);
  m_pPlate = Require<XWindow>(CHILD_PLATE);
  m_pName = Require<XWindow>(CHILD_NAME);
  m_pLevel = Require<XWindow>(CHILD_LEVEL);
  // The create button is the one built from the "HLButton" child, wherever it stands.
  m_pCreate = BuiltFromType<CHighlightButton>(this, res, "HLButton");
  if (!m_pCreate) LogPrintf(HostLogger(), "[Vaskel]: window %d has no HLButton child", wndId);
  if (!RequiredFound() || !m_pCreate) return 0;

  if (IVaskel* vaskel = Manager()) {
    for (int id : {WND_ACTOR_PWD, WND_PASSWORD_INPUT})
      if (XWindow* w = vaskel->CreateWnd(id)) w->SetVisible(0);
  }
  m_pBack->m_sigClick.connect(this, [this] { OnBack(); });
  m_pEnter->m_sigClick.connect(this, [this] { OnEnter(); });
  m_pCreate->m_sigClick.connect(this, [this] { OnCreate(); });
  m_pDelete->m_sigClick.connect(this, [this] { OnDelete(); });

  m_pMarker->Open("SelActor\\59.mfp");
  const SAniSegment loop = {0, 11, WndCAnimateX::MODE_LOOP};
  m_pMarker->SetSegments(&loop, 1);
  m_pMarker->SelectSegment(0);
  m_pMarker->SetWindowPos(RECT{40, 13, 760, 589});

  OnEvent(EVENT_SHOW_NOTICE, IsVisible(), 0);
  EnableShowEvents();
  if (IsSmallLayout())
    for (XWindow* b : {static_cast<XWindow*>(m_pBack), static_cast<XWindow*>(m_pEnter),
                       static_cast<XWindow*>(m_pCreate), static_cast<XWindow*>(m_pDelete)})
      b->MoveWindow(kSmallButtonDx, kSmallButtonDy);
  return 1;
}

int CActorSelectWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_NOTICE:
      ShowNotice(reinterpret_cast<const char*>(intptr_t(p1)), false, p2);
      break;
    case EVENT_LIST:
      return OnList(reinterpret_cast<const void*>(intptr_t(p1)), p2);
    // The password window sends 1 here when it hides, which after a confirmed delete happens with
    // the question just opened: p1 is 1, IsPending is true, and the screen stays disabled.
    case EVENT_ENABLE:
      // A delete question still open keeps the screen locked, whoever unlocks it.
      SetEnabled(p1 && !m_delete.IsPending());
      break;
    case EVENT_PASSWORD_CONFIRMED:
      if (p1 == CActorPWD::MODE_ENTER) {
        // The selection can be gone by now, as a new list resets it to -1. The notice carries the
        // address of the entry in m_slots, the array that the next list is read into.
        if (m_nSelected >= 0 && m_nSelected < m_nCount)
          if (IVaskel* vaskel = Manager())
            vaskel->FireEvent(WND_ACTOR_SELECT, NOTICE_ENTER, int(intptr_t(&m_slots[m_nSelected])), 0);
      } else {
        RequestDelete();
      }
      break;
    case EVENT_FATAL:
      ShowNotice(reinterpret_cast<const char*>(intptr_t(p1)), true, 0);
      break;
    case EVENT_GET_TIME:
      if (u32* out = reinterpret_cast<u32*>(intptr_t(p1))) *out = m_selectTime;
      break;
    case EVENT_AGREED:
      EnterProcedure();
      break;
    case EVENT_SET_TIME:
      if (const u32* in = reinterpret_cast<const u32*>(intptr_t(p1))) m_selectTime = *in;
      break;
    case EVENT_SHOW_NOTICE:
      if (p1 == 1) {
        BuildPreviews();
        m_nSelected = -1;
        HidePlate();
        m_pDelete->SetEnabled(0);
        m_pMarker->Play();
        m_pMarker->SetVisible(0);
        if (XDesktop* desktop = GetDesktop()) desktop->SetActiveWindow(this);
        // The time of this show in seconds; a show with p2 equal to 1 keeps the time already held,
        // for instance one set by EVENT_SET_TIME.
        if (p2 != 1) m_selectTime = u32(time(nullptr));
      } else {
        m_pMarker->Stop();
        m_pMarker->SetVisible(0);
        HidePlate();
      }
      break;
    default:
      break;
  }
  return 1;
}

// Locks both windows until the box is answered. The answer captures only values, not this window,
// and unlocks through the manager. After that a fatal notice closes the main window; otherwise a
// nonzero flag sends event 16 to the login window.
void CActorSelectWnd::ShowNotice(const char* text, bool fatal, int flag) {
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  SetEnabled(0);
  vaskel->SendEvent(WND_ACTOR_SELECT_BAK, EVENT_ENABLE, 0, 0);
  m_notice.AskMessage(MakeAnswer([fatal, flag](int, int, int) {
                        EnableSelectScreen();
                        if (fatal) {
                          if (g_pGameHost) PostMessageA(g_pGameHost->m_hMainWnd, WM_CLOSE, 0, 0);
                        } else if (flag) {
                          if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_LOGIN, 16, 0, 0);
                        }
                      }),
                      text ? text : "", 1, 0, 0);
}

int CActorSelectWnd::OnList(const void* block, int size) {
  m_nSelected = -1;
  HidePlate();
  int count = ReadActorList(block, size, m_slots);
  // A refused list leaves m_nCount and the previews as they were, but the selection is already
  // dropped. The 0 becomes the result of OnEvent.
  if (count < 0) {
    LogPrintf(HostLogger(), "[Vaskel]: CActorSelectWnd: character list refused (%d bytes)", size);
    return 0;
  }
  m_nCount = count;
  BuildPreviews();
  m_pEnter->SetEnabled(0);
  m_pCreate->SetHighlight(m_nCount == 0);
  m_pCreate->SetEnabled(m_nCount < kMaxActorSlots);
  return 1;
}

void CActorSelectWnd::BuildPreviews() {
  IResourceFactory* models = g_pGameHost ? g_pGameHost->m_pResFactory : nullptr;
  if (!models) return;
  IDataCenter* data = DataCenter();
  // All models are reset first, so a shorter list leaves no character of the previous one behind.
  for (int v = 0; v < kMaxActorSlots; ++v) models->ResetModel(v);
  for (int i = 0; i < m_nCount; ++i) {
    const SActorSlotInfo& slot = m_slots[i];
    models->SetModelBody(i, int(slot.body + 12));
    for (int p = 0; p < 32; ++p) {
      u32 model = slot.partModels[p];
      if (model != 0 && model != kNoModel) {
        // The test for kNoModel comes before the mask, which would turn it into 255 instead of 0.
        u32 extra = slot.partExtras[p];
        models->SetModelPart(i, p, model, extra == kNoModel ? 0 : int(extra & 0xFF), 0);
      } else {
        // Both 0 and kNoModel lead here, to the default part for this profession and body; without
        // a data center the part gets model 0.
        u32 def = data ? data->GetDefaultPartModel(int(slot.profession), p, int(slot.body)) : 0;
        models->SetModelPart(i, p, def, 0, 0);
      }
    }
    models->SetModelDirection(i, 0);
  }
}

void CActorSelectWnd::OnEraseBkgnd(ICanvas* canvas) {
  XMainWnd::OnEraseBkgnd(canvas);
  IResourceFactory* models = g_pGameHost ? g_pGameHost->m_pResFactory : nullptr;
  if (!models) return;
  for (int i = 0; i < m_nCount; ++i) {
    if (!m_slots[i].id) continue;
    // The selected character is turned to direction 2, the others to 0. The render point lies 120
    // left of and 36 above the slot: a slot at 160, 315 gives 40, 279.
    models->SetModelDirection(i, i == m_nSelected ? 2 : 0);
    POINT at = {m_slotRects[i].left - 120, m_slotRects[i].top - 36};
    models->RenderModel(i, canvas, &at, 0);
  }
}

void CActorSelectWnd::ForgetClicks() {
  g_bClicked = false;
  g_lastClickTick = 0;
  g_lastClickPoint = {};
  g_lastEnterTick = 0;
}

BOOL CActorSelectWnd::OnMouseDown(uint32_t button, uint32_t keys, int x, int y) {
  if (!IsEnabled()) return 0;
  DWORD now = GetTickCount();
  // The first click takes its own time as the reference, so only the distance to the stored point
  // decides, which is 0, 0 after ForgetClicks. A click at 300, 400 therefore counts as single.
  if (!g_bClicked) {
    g_bClicked = true;
    g_lastClickTick = now;
  }
  // The unsigned difference also holds when the tick count wraps: from 0xFFFFFFFB to 5 is 10. A
  // move of 4 pixels still makes a double click, one of 5 does not.
  bool doubleClick = now - g_lastClickTick <= GetDoubleClickTime() && abs(x - g_lastClickPoint.x) < kDoubleClickPixels &&
                     abs(y - g_lastClickPoint.y) < kDoubleClickPixels;
  if (doubleClick) {
    if (m_pEnter->IsEnabled()) OnEnter();
  } else {
    g_lastClickTick = now;
    g_lastClickPoint = {x, y};
    for (int i = 0; i < kMaxActorSlots; ++i) {
      const RECT& r = m_slotRects[i];
      if (x >= r.left && x < r.right && y >= r.top && y < r.bottom && i < m_nCount) {
        SelectSlot(i);
        break;
      }
    }
  }
  return XMainWnd::OnMouseDown(button, keys, x, y);
}

BOOL CActorSelectWnd::OnKeyDown(uint32_t key, uint32_t flags) {
  if (key == VK_RETURN) OnEnter();
  return XMainWnd::OnKeyDown(key, flags);
}

// The caller must pass an index from 0 to below m_nCount; it picks the marker place here and the
// entry in ShowPlate.
void CActorSelectWnd::SelectSlot(int slot) {
  m_nSelected = slot;
  m_pDelete->SetEnabled(1);
  m_pEnter->SetEnabled(1);
  m_pMarker->SetWindowPos(MakeRect(Places().marker[slot], kMarkerWidth, kMarkerHeight));
  m_pMarker->SetVisible(1);
  ShowPlate();
  CHostHelper::PlaySound(kSoundSelect);
}

void CActorSelectWnd::ShowPlate() {
  if (m_nSelected < 0 || m_nSelected >= m_nCount) return;
  const SActorSlotInfo& slot = m_slots[m_nSelected];
  std::string name = FieldText(slot.name);
  if (slot.banned) {
    name += "(已查封)";
    m_pName->SetForeColor(WPixel(255, 0, 0));
  } else {
    m_pName->SetForeColor(WPixel(135, 255, 0));
  }
  m_pName->SetWindowTextA(name.c_str());
  char level[60];
  FormatActorLevel(slot, level, sizeof level);
  m_pLevel->SetForeColor(WPixel(135, 255, 0));
  m_pLevel->SetWindowTextA(level);
  POINT at = Places().plate[m_nSelected];
  // Both text lines lie inside the plate: with the plate from 300 to 335, the name takes 301 to
  // 317 and the level 317 to 333.
  m_pPlate->SetWindowPos(RECT{at.x, at.y, at.x + 110, at.y + 35});
  m_pName->SetWindowPos(RECT{at.x, at.y + 1, at.x + 110, at.y + 17});
  m_pLevel->SetWindowPos(RECT{at.x, at.y + 17, at.x + 110, at.y + 33});
  for (XWindow* w : {m_pPlate, m_pName, m_pLevel}) w->SetVisible(1);
}

void CActorSelectWnd::HidePlate() {
  for (XWindow* w : {m_pPlate, m_pName, m_pLevel}) w->SetVisible(0);
}

void CActorSelectWnd::OnBack() {
  if (!IsEnabled() || !m_pBack->IsEnabled()) return;
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  ILaunchInfo* launch = g_pGameHost->GetLaunchInfo();
  // With an account launch the player is asked about quitting and the windows stay as they are;
  // otherwise the login windows replace this screen.
  if (launch && launch->IsAccountLaunch()) {
    // Only the answer OK quits.
    m_quit.AskMessage(std::make_unique<CQuitGameConfirmCallback>(), "您要退出游戏吗 ?", 1, 2, 0);
    return;
  }
  vaskel->ShowWnd(WND_LOGIN_BAK, SHOW_MODE_SHOW);
  vaskel->ShowWnd(WND_LOGIN, SHOW_MODE_SHOW);
  for (int id : {WND_ACTOR_SELECT, WND_ACTOR_SELECT_BAK, WND_AGREEMENT}) vaskel->ShowWnd(id, SHOW_MODE_HIDE);
}

// Only opens the agreement; EVENT_AGREED goes on with EnterProcedure. The Return key and the
// double click come here too, so the enabled states are checked here.
void CActorSelectWnd::OnEnter() {
  if (!IsEnabled() || !m_pEnter->IsEnabled()) return;
  IVaskel* vaskel = Manager();
  if (!vaskel || !vaskel->CreateWnd(WND_AGREEMENT)) return;
  vaskel->ShowWnd(WND_AGREEMENT, SHOW_MODE_SHOW);
  XDesktop* desktop = GetDesktop();
  if (XWindow* agreement = desktop ? desktop->FindWindowByID(WND_AGREEMENT) : nullptr)
    desktop->SetActiveWindow(agreement);
}

void CActorSelectWnd::OnCreate() {
  if (!IsEnabled() || !m_pCreate->IsEnabled()) return;
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  vaskel->ShowWnd(WND_ACTOR_SELECT, SHOW_MODE_HIDE);
  vaskel->ShowWnd(WND_ACTOR_SELECT_BAK, SHOW_MODE_HIDE);
  vaskel->CreateWnd(WND_ACTOR_CREATE);
  vaskel->ShowWnd(WND_ACTOR_CREATE, SHOW_MODE_SHOW);
  if (XWindow* code = vaskel->CreateWnd(WND_CREATE_VALIDATE_CODE)) code->SetVisible(0);
  vaskel->ShowWnd(WND_AGREEMENT, SHOW_MODE_HIDE);
}

void CActorSelectWnd::OnDelete() {
  if (!IsEnabled() || !m_pDelete->IsEnabled()) return;
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  // The mode is sent at each delete, because the password window falls back to MODE_ENTER when it
  // hides.
  vaskel->SendEvent(WND_ACTOR_PWD, CActorPWD::EVENT_DELETE_MODE, 0, 0);
  vaskel->ShowWnd(WND_ACTOR_PWD, SHOW_MODE_SHOW);
}

void CActorSelectWnd::EnterProcedure() {
  if (!IsEnabled() || !m_pEnter->IsEnabled()) return;
  DWORD now = GetTickCount();
  if (now - g_lastEnterTick < kEnterDebounceMs) return;
  // The tick is stored before the checks below, so a try that stops at one of them, such as a
  // banned character, also starts the wait.
  g_lastEnterTick = now;
  // A show drops the selection but leaves the enter button as it was, so the index is tested here;
  // an entry with id 0 cannot be entered.
  if (m_nSelected < 0 || m_nSelected >= kMaxActorSlots || !m_slots[m_nSelected].id) return;
  const SActorSlotInfo& slot = m_slots[m_nSelected];
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  if (slot.banned) {
    vaskel->SendEvent(WND_ACTOR_SELECT, EVENT_NOTICE, int(intptr_t("角色被禁止登陆，请与客服人员联系.")), 0);
    return;
  }
  if (ISoundService* sound = g_pGameHost->GetSoundService()) sound->StopMusic();
  // The windows have to exist before the profession is sent to some of them below. WND_SKILL is
  // the one not hidden here.
  for (int id : kProfessionWnds)
    if (XWindow* w = vaskel->CreateWnd(id))
      if (id != WND_SKILL) w->SetVisible(0);
  int profession = int(slot.profession);
  vaskel->SendEvent(WND_JOB_SKILL, 1, profession, 0);
  vaskel->SendEvent(WND_SKILL, 1, profession, 0);
  vaskel->SendEvent(WND_COMMON_SKILL, 1, profession, 0);
  vaskel->SendEvent(WND_EQUIPMENT, 8, profession, 0);

  // The section is stored: the name keeps its bytes as the host gave them.
  const std::string name = FieldName(slot.name);
  // The id follows the name directly: name Ann with id 42 gives Ann42, so characters that share a
  // name but not an id get separate sections.
  const std::string section = StrFormatCut(kTextBytes, "%s%d", name.c_str(), int(slot.id));
  CUserSetting* settings = CUserSetting::GetInstance();
  // The copy is made only for a section without shortcuts.
  if (!settings->HasShortCut(section.c_str())) settings->CopyActorSetting(section.c_str(), name.c_str());
  settings->SetActorName(section.c_str());
  settings->SetUserSettingLoaded(0);
  vaskel->ShowWnd(WND_ACTOR_PWD, SHOW_MODE_SHOW);
}

void CActorSelectWnd::RequestDelete() {
  CHostHelper::PlaySound(kSoundDelete);
  if (m_nSelected < 0 || m_nSelected >= m_nCount) return;
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  const SActorSlotInfo& slot = m_slots[m_nSelected];
  // FieldText gives the name for display, while the request gets FieldName, used as the settings
  // key. The text is local and ends with this method, so the asked window has to take it during
  // the call.
  const std::string text = StrFormatCut(kTextBytes, "确定要删除角色 %s 吗? 如果您设置了二级密码, 请在下面的框中输入!",
                                        FieldText(slot.name).c_str());
  // The request keeps its own id and name, so a list that arrives while the question is open does
  // not change which character is deleted.
  auto request = std::make_unique<CActorDeleteRequest>(slot.id, FieldName(slot.name).c_str(), m_pDelete, m_pMarker);
  SetEnabled(0);
  // Nobody to ask: the screen must not stay locked.
  if (!m_delete.AskWindow(std::move(request), WND_PASSWORD_INPUT, CPasswordInputWnd::EVENT_OPEN,
                          int(intptr_t(text.c_str()))))
    SetEnabled(1);
}
