/*
 * Runs the character creation screen, where one number, the portrait's index, decides everything:
 * half of it picks the profession and its remainder the body. Choose stores it in m_nChoice and
 * updates the intro page, model, animations and portrait pictures. Confirming just opens the
 * validate-code window; the character is asked for when EVENT_CREATE reaches CheckAndCreate, which
 * fires NOTICE_CREATE with the choice and the name. The show notice resets the choice and starts
 * the background timer, and the hide notice stops it, so the two must come in pairs.
 */
#include "login/ActorCreateWnd.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "controls/ActorHeadIcon.h"
#include "controls/AnimateX.h"
#include "controls/BorderHtml.h"
#include "controls/ButtonEx.h"
#include "controls/LayoutProps.h"
#include "core/ChildPicture.h"
#include "core/DataArchive.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "hud/UserSetting.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XEdit.h"

namespace {

constexpr int kFrameTimer = 0;
constexpr int kSoundChoose = 505;
// Preview treats this value like 0: both send it to the profession's default model.
constexpr u32 kNoModel = 0xFFFFFFFF;

// Which frame shows, for every creation screen.
int g_frameIndex = 0;

// Indexed by choice / 2, as is kFirstShortCut, and the rows of kPreviewParts go in pairs in the
// same order. A change of profession order has to be made in all three.
const char* const kPages[5] = {"warrior.xhtm", "powwow.xhtm", "priest.xhtm", "darkpowwow.xhtm", "archer.xhtm"};

// The preview's own models of body parts 0, 2, … 14, 18, 20, 24 and 28; 0 takes the
// default of the profession.
const int kPreviewPartIds[12] = {0, 2, 4, 6, 8, 10, 12, 14, 18, 20, 24, 28};
// One row for each choice, one column for each entry of kPreviewPartIds, so a new part id needs a
// new column in all ten rows.
const u32 kPreviewParts[10][12] = {
    {3321, 3355, 3387, 3423, 3455, 3461, 3469, 3489, 0, 5011, 3530, 3556},
    {3586, 3619, 3654, 3688, 5013, 5027, 3732, 3752, 5042, 0, 3795, 3821},
    {3325, 3359, 3393, 3427, 4988, 5002, 3473, 3493, 0, 5010, 3534, 3560},
    {3590, 3624, 3658, 3692, 5022, 5036, 3738, 3758, 0, 5046, 3799, 3825},
    {3327, 3363, 3397, 3431, 4984, 4998, 3477, 3497, 0, 6039, 3538, 3564},
    {3594, 3628, 3662, 3696, 5026, 5040, 3742, 3762, 6227, 0, 3803, 3829},
    {3333, 3366, 3400, 3435, 5076, 0, 3481, 3501, 0, 7327, 3542, 3568},
    {3598, 3632, 3666, 3700, 5018, 0, 3746, 3766, 7334, 0, 3807, 3833},
    {34334, 34342, 34365, 34357, 34373, 0, 34393, 34378, 0, 34402, 34334, 34401},
    {34160, 34168, 34191, 34183, 34199, 0, 34219, 34204, 0, 34228, 34160, 34227},
};

// The display options every new character starts with, in the settings exchanged with
// the server.
const struct {
  const char* key;
  int value;
} kDefaultOptions[] = {
    {"DispActorName", 1}, {"DispHP", 1},       {"DispExtraShortCut", 0}, {"DispMagicLight", 1}, {"DispPetShortCut", 0},
    {"DispFightTip", 0},  {"DenyTeam", 0},     {"DenyTrade", 0},         {"LockFire", 1},
};

// The first entry of a new character's shortcut bar, by profession.
const int kFirstShortCut[5] = {1, 18, 35, 53, 222};

// The part number is searched for, not used as an index. For choice 2, part 14 is found at column
// 7 and gives 3493; part 18 is at column 8 and gives 0, as does a part missing from the list, such
// as 1.
u32 PreviewModel(int choice, int part) {
  for (int i = 0; i < 12; ++i)
    if (kPreviewPartIds[i] == part) return kPreviewParts[choice][i];
  return 0;
}

}  // namespace

CActorCreateWnd::~CActorCreateWnd() { m_registrations.DisableShowEvent(WND_ACTOR_CREATE); }

int CActorCreateWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  for (int c = 0; c < kChoices; ++c) m_pPortraits[c] = Require<CButtonEx>(CHILD_PORTRAIT0 + c);
  m_pConfirm = Require<XButton>(CHILD_CONFIRM);
  m_pBack = Require<XButton>(CHILD_BACK);
  m_pFrame = Require<XWindow>(CHILD_FRAME);
  m_pName = Require<XEdit>(CHILD_NAME);
  m_pBurst = Require<WndCAnimateX>(CHILD_BURST);
  m_pSelection = Require<XWindow>(CHILD_SELECTION);
  m_pLoop = Require<WndCAnimateX>(CHILD_LOOP);
  // These two are looked up by type name instead of child id, so they get their own log lines and
  // null tests beside RequiredFound.
  m_pPage = BuiltFromType<CBorderHtml>(this, res, "BorderHtml");
  m_pHead = BuiltFromType<CActorHeadIcon>(this, res, "XActorHeadIcon");
  if (!m_pPage) LogPrintf(HostLogger(), "[Vaskel]: window %d has no BorderHtml child", wndId);
  if (!m_pHead) LogPrintf(HostLogger(), "[Vaskel]: window %d has no XActorHeadIcon child", wndId);
  if (!RequiredFound() || !m_pPage || !m_pHead) return 0;
  // The index is captured by value, so each portrait keeps its own number after the loop ends.
  for (int c = 0; c < kChoices; ++c) m_pPortraits[c]->m_sigClick.connect(this, [this, c] { Choose(c); });
  m_pConfirm->m_sigClick.connect(this, [this] { OnConfirm(); });
  m_pBack->m_sigClick.connect(this, [this] { OnBack(); });

  m_pPage->SetWorkDir("Data\\pic\\CreateActor\\Intro");
  m_pPage->SetAutoWrap(1);
  m_pPage->LoadPage("HtmlBattle.xhtm");
  if (!m_frames.Create()) return 0;

  m_pBurst->Open("CreateActor\\58.mfp");
  const SAniSegment burst = {0, 15, WndCAnimateX::MODE_HOLD};
  m_pBurst->SetSegments(&burst, 1);
  m_pBurst->SetDelay(50);
  // The burst plays once and holds; its stop callback then starts the looping animation in the
  // same place.
  m_pBurst->m_pStopCallback = MakeHandler([this](XWindow*, u32, u32, void*) { OnBurstEnd(); });
  m_pLoop->Open("CreateActor\\64.mfp");
  const SAniSegment loop = {0, 7, WndCAnimateX::MODE_LOOP};
  m_pLoop->SetSegments(&loop, 1);
  m_pLoop->SetDelay(80);
  StopAnimations();

  // Brings the state in line with the window's present visibility, before show events are switched
  // on. It needs the frames and both animations, so it has to follow their setup.
  OnEvent(EVENT_SHOW_NOTICE, IsVisible(), 0);
  EnableShowEvents();
  if (IsSmallLayout()) {
    if (!PlaceSmallLayoutBars(this)) return 0;
    m_pConfirm->MoveWindow(-112, -138);
    m_pBack->MoveWindow(-112, -138);
    for (XWindow* w : {static_cast<XWindow*>(m_pPage), static_cast<XWindow*>(m_pName), static_cast<XWindow*>(m_pHead)})
      w->MoveWindow(-224, 0);
  }
  return 1;
}

int CActorCreateWnd::OnEvent(int eventId, int p1, int) {
  switch (eventId) {
    case EVENT_NOTICE:
      Notice(reinterpret_cast<const char*>(intptr_t(p1)));
      break;
    case EVENT_CREATE:
      CheckAndCreate();
      break;
    case EVENT_SHOW_NOTICE:
      // Only the value 1 counts as shown; any other value takes the branch that releases the
      // frames and stops the timer.
      if (p1 == 1) {
        // With -1, OnPaint draws no model and CheckAndCreate refuses until a portrait is clicked.
        m_nChoice = -1;
        m_pSelection->SetVisible(0);
        m_frames.Load();
        m_registrations.SetTimer(this, kFrameTimer, CBackgroundFrames::kStepMs, "CActorCreateWnd::OnEvent");
        // Called directly so that the first background frame does not wait for a timer step.
        OnTimer(kFrameTimer);
        StopAnimations();
        m_pHead->SetBitmap(nullptr);
        // This message goes out on every show notice, so a repeated notice sends it again.
        u8 buffer[256];
        CDataArchive packet(buffer, sizeof buffer);
        packet.WriteValue(u16(2));
        packet.WriteValue(u16(8));
        packet.WriteValue(u16(1));
        SendArchive(packet);
      } else {
        m_frames.Release();
        m_registrations.KillTimer(this, kFrameTimer);
        StopAnimations();
      }
      break;
    default:
      break;
  }
  return 1;
}

void CActorCreateWnd::OnTimer(int timerId) {
  if (timerId == kFrameTimer) m_frames.Step(m_pFrame, &g_frameIndex);
}

BOOL CActorCreateWnd::OnMouseDown(uint32_t button, uint32_t keys, int x, int y) {
  if (!IsEnabled()) return 1;  // swallowed while a box is open
  return XMainWnd::OnMouseDown(button, keys, x, y);
}

void CActorCreateWnd::OnPaint(ICanvas* canvas) {
  XMainWnd::OnPaint(canvas);
  if (!IsVisible() || m_nChoice < 0) return;
  IResourceFactory* models = g_pGameHost ? g_pGameHost->m_pResFactory : nullptr;
  if (!models) return;
  POINT at = IsSmallLayout() ? POINT{250, 250} : POINT{370, 400};
  models->RenderModel(0, canvas, &at, 0);
}

void CActorCreateWnd::Choose(int choice) {
  // The later code indexes tables and m_pPortraits with the choice unchecked, so this test keeps
  // m_nChoice at -1 or a valid portrait.
  if (choice < 0 || choice >= kChoices) return;
  m_pName->SetFocus();
  m_nChoice = choice;
  m_pPage->LoadPage(kPages[choice / 2]);
  m_pLoop->SetVisible(0);
  RECT r;
  m_pPortraits[choice]->GetWindowRect(&r);
  m_pSelection->SetWindowPos(RECT{r.left - 1, r.top - 1, r.right + 1, r.bottom + 1});
  m_pSelection->SetVisible(1);
  Preview(choice);

  // Same size as the portrait, but shifted 28 pixels left and 25 up. OnBurstEnd copies this
  // rectangle to the loop, so the offset is set here alone.
  m_pBurst->SetWindowPos(RECT{r.left - 28, r.top - 25, r.right - 28, r.bottom - 25});
  m_pBurst->SetVisible(1);
  m_pBurst->SelectSegment(0);
  m_pBurst->Play();
  CHostHelper::PlaySound(kSoundChoose);

  // Reloading all portraits undoes the picture swap on the one chosen before. It must come before
  // the swap below, or it would wipe out the new one.
  for (CButtonEx* b : m_pPortraits) b->LoadAllImage();
  // The chosen portrait stays pressed: its down picture as its up and hover ones, its
  // up picture as its down one; each slot holds a reference of its own.
  CButtonEx* chosen = m_pPortraits[choice];
  // The reference to the up picture is taken before SetBitmapUp replaces it, so the picture is
  // still there to become the down one.
  IBitmap* up = ChildReference(chosen->GetBitmapUp());
  IBitmap* down = chosen->GetBitmapDown();
  chosen->SetBitmapHover(ChildReference(down));
  chosen->SetBitmapUp(ChildReference(down));
  chosen->SetBitmapDown(up);
  GiveChildPicture(m_pHead, chosen->GetBitmap());
}

void CActorCreateWnd::Preview(int choice) {
  IResourceFactory* models = g_pGameHost ? g_pGameHost->m_pResFactory : nullptr;
  if (!models) return;
  IDataCenter* data = DataCenter();
  // Choice 5 gives profession 3 and body 2, and so model body 14 below.
  int profession = choice / 2 + 1, body = choice % 2 + 1;
  models->ResetModel(0);
  models->SetModelBody(0, body + 12);
  // All 32 parts are set, not just the twelve listed ones; the others get the profession's
  // default, or 0 when there is no data centre.
  for (int p = 0; p < 32; ++p) {
    u32 model = PreviewModel(choice, p);
    if (model == 0 || model == kNoModel) model = data ? data->GetDefaultPartModel(profession, p, body) : 0;
    models->SetModelPart(0, p, model, 0, 0);
  }
  models->SetModelDirection(0, 0);
}

void CActorCreateWnd::StopAnimations() {
  for (WndCAnimateX* a : {m_pBurst, m_pLoop}) {
    a->Stop();
    a->SetVisible(0);
  }
}

void CActorCreateWnd::OnBurstEnd() {
  RECT r;
  m_pBurst->GetWindowRect(&r);
  m_pLoop->SetWindowPos(r);
  m_pLoop->Play();
  m_pLoop->SetVisible(1);
}

void CActorCreateWnd::OnConfirm() {
  IVaskel* vaskel = Manager();
  XWindow* code = vaskel ? vaskel->CreateWnd(WND_CREATE_VALIDATE_CODE) : nullptr;
  if (!code) return;
  code->SetTopmost(1);
  // Hidden, then shown: a fresh question each time.
  vaskel->ShowWnd(WND_CREATE_VALIDATE_CODE, SHOW_MODE_HIDE);
  vaskel->ShowWnd(WND_CREATE_VALIDATE_CODE, SHOW_MODE_SHOW);
}

void CActorCreateWnd::OnBack() {
  if (!IsEnabled()) return;
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  // The same variable travels by address through event 12, before the windows change, and event
  // 15, after they have. If nothing writes to it, event 15 receives 0. It lives on the stack, so
  // its address is good only until OnBack returns.
  u32 selectTime = 0;
  vaskel->SendEvent(WND_ACTOR_SELECT, 12, int(intptr_t(&selectTime)), 0);
  vaskel->ShowWnd(WND_ACTOR_CREATE, SHOW_MODE_HIDE);
  vaskel->ShowWnd(WND_ACTOR_SELECT_BAK, SHOW_MODE_SHOW);
  vaskel->ShowWnd(WND_ACTOR_SELECT, SHOW_MODE_SHOW);
  vaskel->ShowWnd(WND_CREATE_VALIDATE_CODE, SHOW_MODE_HIDE);
  vaskel->SendEvent(WND_ACTOR_SELECT, 15, int(intptr_t(&selectTime)), 0);
}

void CActorCreateWnd::Notice(const char* text) {
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  // While disabled, the window swallows mouse presses, and OnBack and CheckAndCreate return early.
  // The manager is tested first, so a missing one does not leave the window disabled.
  SetEnabled(0);
  // OK takes input again.
  m_notice.AskMessage(MakeAnswer([this](int result, int, int) {
                        if (result == 1) SetEnabled(1);
                      }),
                      text ? text : "", 1, 0, 0);
}

void CActorCreateWnd::CheckAndCreate() {
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  // The code window must be hidden before a creation can go through; while it is visible it is
  // raised and a tip is shown instead.
  if (vaskel->IsWndVisible(WND_CREATE_VALIDATE_CODE)) {
    XDesktop* desktop = GetDesktop();
    if (auto* code = dynamic_cast<XMainWnd*>(desktop ? desktop->FindWindowByID(WND_CREATE_VALIDATE_CODE) : nullptr))
      code->BringToTopLevel();
    if (IMessageCenter* centre = g_pGameHost->GetMessageCenter()) centre->ShowTip("请先填写正确的验证码!", 0);
    return;
  }
  if (!IsEnabled()) return;
  if (m_nChoice < 0) {
    Notice("您还没选择人物!");
    return;
  }
  const char* name = m_pName->GetText();
  if (!*name) {
    Notice("角色名称不能为空!");
    return;
  }
  std::string typed = name;  // the host may change the edit while it handles the notice
  // The listener gets a pointer into typed, which ends with this method, so it must copy the name
  // if it needs it later.
  vaskel->FireEvent(WND_ACTOR_CREATE, NOTICE_CREATE, m_nChoice, int(intptr_t(typed.c_str())));

  CUserSetting* settings = CUserSetting::GetInstance();
  // A shortcut bar already stored under this name is kept as it is.
  if (!settings->HasShortCut(typed.c_str())) {
    SShortCutSlot bar[CUserSetting::kMainSlots];
    // The pair -1 and 0 fills the slots that get no entry. For choice 7, slot 0 then becomes 3 and
    // 53, as 7 / 2 is 3.
    for (SShortCutSlot& slot : bar) slot = {-1, 0};
    bar[0] = {3, kFirstShortCut[m_nChoice / 2]};
    bar[3] = {1, 2000};
    bar[4] = {1, 2010};
    settings->SaveShortCut(bar, typed.c_str());
  }
  // Outside the test above, so the options are written even when the name already had a shortcut
  // bar.
  for (const auto& option : kDefaultOptions) settings->SetInt(option.key, option.value, 1);
}
