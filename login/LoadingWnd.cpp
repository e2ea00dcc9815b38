/*
 * Shows a random picture, a status text and a tip while the client is busy. Two events bring it to
 * life: EVENT_LOGIN shows the window and starts a timer that hides it, and the show notice resets
 * the bar, text and tip or, on hiding, stops that timer. Create copies the stage texts into a map
 * and reads the tips, and later calls only look things up there. OnTimer serves both the login
 * timeout and the progress steps, told apart by the timer id.
 */
#include "login/LoadingWnd.h"

#include <cstdio>
#include <cstdlib>

#include "contract/WindowIds.h"
#include "controls/ProcessBarEx.h"
#include "core/HostPtr.h"
#include "core/ResTableLoader.h"
#include "platform/assetry/Assetry.h"
#include "platform/orlith/XDesktop.h"

namespace {

// The cursor message that makes the manager reset the cursor image.
constexpr u32 kResetCursorMsg = 33270;

// Keyed by bar position. A text stays until the next listed position: the one for 6 is still up at
// 11 and gives way at 12. OnTimer looks for an exact match, so the bar has to move one step at a
// time to meet every entry.
const struct {
  int pos;
  const char* text;
} kStageTexts[] = {
    {6, "正在移除人物模块..."},
    {12, "正在移除NPC模块..."},
    {18, "正在移除地图物件..."},
    {25, "正在销毁地图..."},
    {32, "销毁地图......(完成)"},
    {35, "数据中心释放..."},
    {48, "校验目标地图数据..."},
    {58, "校验目标地图数据......"},
    {70, "校验目标地图数据............检验完成!"},
    {75, "数据中心初始化..."},
    {90, "数据中心初始化......"},
    {100, "数据中心初始化.........完成!"},
    {110, "重组地图物件..."},
    {120, "常规NPC创建..."},
    {130, "人物模块创建..."},
    {140, "重新装入数据..."},
    {149, "本地初始化完成, 正在向服务器提交连接请求........请稍候!"},
};

// The tips: every property value of the file's first object, in order.
class CMapChangingTips final : public CResTableLoader {
 public:
  // Keeps only a pointer to the caller's list, which must outlive the loader. Parse appends to
  // that list and does not clear it.
  explicit CMapChangingTips(std::vector<std::string>* tips) : m_pTips(tips) {}
  const char* GetFileName() override { return "Data\\Scp\\MapChangingTip.res"; }
  int Parse(IResObject* root) override {
    IResObject* first = root->GetSubObj(0);
    // A file without a first object counts as a failed parse and leaves the list as it was.
    if (!first) return 0;
    for (int i = 0; i < first->GetPropertyCount(); ++i)
      if (const char* tip = first->GetPropertyString(first->GetPropertyName(i))) m_pTips->push_back(tip);
    return 1;
  }

 private:
  std::vector<std::string>* m_pTips;
};

void ResetCursor() {
  if (IVaskel* vaskel = Manager()) vaskel->OnMessage(kResetCursorMsg, 0, 0);
}

}  // namespace

CLoadingWnd::~CLoadingWnd() { m_registrations.DisableShowEvent(WND_LOADING); }

int CLoadingWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  if (IsSmallLayout()) SetWindowPos(RECT{0, 0, 800, 600});
  m_pBar = Require<CProcessBarEx>(CHILD_BAR);
  m_pStatus = Require<XWindow>(CHILD_STATUS);
  m_pTip = Require<XWindow>(CHILD_TIP);
  // OnEvent and OnTimer use the three children unchecked, so Create stops here when one is
  // missing, before show notices are enabled.
  if (!RequiredFound()) return 0;
  for (const auto& stage : kStageTexts) m_stageTexts[stage.pos] = stage.text;
  LoadTips();
  EnableShowEvents();
  return 1;
}

void CLoadingWnd::LoadTips() {
  CMapChangingTips loader(&m_tips);
  // The result is not checked: without tips the window is still created, and an empty list hides
  // the tip line at the next show.
  loader.Load();
}

void CLoadingWnd::SetRandomPicture() {
  if (!g_pGameHost) return;
  char path[260];
  snprintf(path, sizeof path,
           IsSmallLayout() ? "%s\\Data\\Pic\\Loading\\loadingS%d.bmp" : "%s\\Data\\Pic\\Loading\\loading%d.bmp",
           g_pGameHost->m_szClientDir, rand() % 5 + 1);
  SetBitmap(CImageLoader::GetInstance()->LoadImageA(path));
}

int CLoadingWnd::OnEvent(int eventId, int p1, int) {
  if (eventId == EVENT_LOGIN) {
    m_pStatus->SetWindowTextA("正在登录, 请稍候...");
    m_pStatus->SetVisible(1);
    m_pStatus->SetFocus();
    SetVisible(1);
    SetActive();
    m_registrations.SetTimer(this, kLoginTimer, kLoginMs, "CLoadingWnd::OnEvent");
    SetRandomPicture();
  } else if (eventId == EVENT_SHOW_NOTICE) {
    if (p1 == 1) {
      if (XDesktop* desktop = GetDesktop()) {
        desktop->SetMouseMove(1);
        desktop->SetActiveWindow(this);
      }
      m_pBar->SetRange(0, kBarEnd);
      m_pBar->SetPos(0);
      m_pBar->SetVisible(1);
      m_pStatus->SetWindowTextA("等待连接到新服务器, 请稍候...");
      m_pStatus->SetVisible(1);
      // The empty test also keeps the modulo below from dividing by zero. With 7 tips and a tick
      // count of 100 the tip at index 2 is shown.
      if (m_tips.empty()) {
        m_pTip->SetVisible(0);
      } else {
        m_pTip->SetWindowTextA(m_tips[GetTickCount() % m_tips.size()].c_str());
        m_pTip->SetVisible(1);
      }
      SetRandomPicture();
      ResetCursor();
    } else {
      // Without this a login timeout still running could hide the window during a later show.
      m_registrations.KillTimer(this, kLoginTimer);
      ResetCursor();
    }
  }
  return 1;
}

void CLoadingWnd::OnTimer(int timerId) {
  // The login timer is one-shot: it stops itself before it hides the window, and the bar is not
  // touched.
  if (timerId == kLoginTimer) {
    m_registrations.KillTimer(this, kLoginTimer);
    SetVisible(0);
    return;
  }
  // A progress timer the host may run: one step a tick, the stage text of the step.
  int pos = m_pBar->GetPos() + 1;
  m_pBar->SetPos(pos);
  if (pos >= kBarEnd) m_registrations.KillTimer(this, kLoginTimer);
  auto it = m_stageTexts.find(pos);
  if (it != m_stageTexts.end()) m_pStatus->SetWindowTextA(it->second.c_str());
}
