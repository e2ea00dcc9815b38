#include "core/Vaskel.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "contract/WindowIds.h"
#include "controls/ItemViewBoxMgr.h"
#include "controls/StateIconBitmap.h"
#include "core/EventWnd.h"
#include "core/FileSystem.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/MsgBoxRequest.h"
#include "core/Subsystems.h"
#include "core/Utility.h"
#include "core/WndFactory.h"
#include "platform/orlith/XToolTip.h"

namespace {

// Events the manager sends: the login window logs in again without a password; the
// input-method selector closes.
constexpr int kEventLoginAgain = 16;
constexpr int kEventImeClose = 5;

// Opens the window script and the tooltip script; five bytes with the terminator.
constexpr char kWindowResKey[5] = "wxqm";
// Set to the stored full-screen value at the start, read back at the stop.
constexpr int kDisplayOption = 1016;
constexpr int kOptionSet = 2;

// Every subsystem's step of one kind, in table order.
template <class Step, class... Args>
void RunSteps(Step SSubsystemSteps::*step, Args... args) {
  size_t count = 0;
  const SSubsystemSteps* const* steps = GetSubsystemSteps(&count);
  for (size_t i = 0; i < count; ++i)
    if (Step run = steps[i]->*step) run(args...);
}

}  // namespace

CVaskel* CVaskel::s_pCurrent = nullptr;

CVaskel::CVaskel() : m_escWnds(std::begin(kEscWndOrder), std::end(kEscWndOrder)) { s_pCurrent = this; }

CVaskel::~CVaskel() {
  if (s_pCurrent == this) s_pCurrent = nullptr;
  // Every step copes with members the start-up never made.
  try {
    m_equipOccp.StopListenWorkSkill();
    // What the cursor carries, and what it was made to drop, is ended while the windows
    // it came from still exist.
    ResetCursor();
    EndDroppedCursorOps();
    if (m_bSubsystemsStarted) RunSteps(&SSubsystemSteps::stopBeforeWindows);
    Shutdown();
    DestroyAllWindows();
    RunSteps(&SSubsystemSteps::stopAfterWindows);
    ReleaseIconCache();
    XStateIconBitmap::ReleaseIcons();
    if (m_pResScript) {
      m_pResScript->Release();
      m_pResScript = nullptr;
    }
    if (m_pPicFileSystem) {
      CImageLoader::GetInstance()->SetFileSystem(nullptr);
      m_pPicFileSystem->Release();
      m_pPicFileSystem = nullptr;
    }
    if (m_pClientFileSystem) {
      m_pClientFileSystem->Release();
      m_pClientFileSystem = nullptr;
    }
  } catch (...) {
  }
}

void CVaskel::Release() {
  try {
    delete this;
  } catch (...) {
  }
}

int CVaskel::Init(IGameHost* host) {
  ILogger** logger = &host->m_pLogger;
  CreateFileSystem(&host->m_fileSystemDll, &m_pPicFileSystem, "Data\\pic", 0, host->m_pLogger, 0);
  if (!m_pPicFileSystem) {
    LogPrintf(logger, "[Vaskel]: Load FileSystem fail.");
    return 0;
  }
  IResMgr* resMgr = m_resMgrHelper.Create(host->m_pLogger);
  if (!resMgr) {
    LogPrintf(logger, "[Vaskel]: Load ResMgr fail.");
    return 0;
  }
  m_pResScript = resMgr->Open("Data\\scp\\Window.res", 0, kWindowResKey);
  if (!m_pResScript) {
    LogPrintf(logger, "[Vaskel]: Load m_pResScript fail.");
    return 0;
  }
  IResObject* root = m_pResScript->GetRoot();
  CImageLoader::GetInstance()->SetFileSystem(m_pPicFileSystem);
  CreateFileSystem(&host->m_fileSystemDll, &m_pClientFileSystem, host->m_szClientDir, 0, host->m_pLogger, 0);

  if (!m_widgets.CreateOrlith(host->m_hMainWnd, host->m_pCanvas, host->m_pTimers, m_pPicFileSystem, root,
                              host->m_pFont)) {
    LogPrintf(logger, "[Vaskel]: Create Orlith fail.");
    return 0;
  }
  XDesktop* desktop = m_widgets.GetGameDesktop();
  if (!desktop) {
    LogPrintf(logger, "[Vaskel]: Load Desktop fail.");
    return 0;
  }
  desktop->SetCursorOwnDraw(1);

  LoadGlobalSettings();
  IResScript* tips = resMgr->Open("Data\\scp\\WndToolTip.res", 0, kWindowResKey);
  LoadToolTips(tips);
  if (tips) tips->Release();

  // The tooltip-builder hub, then the new-player lead, among the subsystems' steps.
  RunSteps(&SSubsystemSteps::start, host);
  m_bSubsystemsStarted = true;
  if (host->m_pOptions) host->m_pOptions->Register(kDisplayOption, kOptionSet, GetFullScreenSetting());
  m_equipOccp.StartListenWorkSkill();
  return 1;
}

void CVaskel::LoadToolTips(IResScript* script) {
  IResObject* root = script ? script->GetRoot() : nullptr;
  IResObject* container = root ? root->GetSubObj(0) : nullptr;
  if (!container) return;
  for (int i = 0; i < container->GetSubObjCount(); ++i) {
    IResObject* group = container->GetSubObj(i);
    if (!group) continue;
    for (int p = 0; p < group->GetPropertyCount(); ++p) {
      const char* name = group->GetPropertyName(p);
      if (!name) continue;
      // The name is the tooltip id: leading digits, as a C reader takes them.
      int id = int(strtol(name, nullptr, 10));
      const char* text = group->GetPropertyString(name);
      CToolTipLoader::GetInstance()->AddToolTip(id, text ? text : "");
    }
  }
}

XWindow* CVaskel::FindWnd(int wndId) {
  XDesktop* desktop = m_widgets.GetGameDesktop();
  XWindow* w = desktop ? desktop->FindWindowByID(wndId) : nullptr;
  // The desktop also holds the widget library's own tooltips (id -1): they are no
  // window of the module's or the client's, to be shown, sent to or destroyed.
  return w && !dynamic_cast<XToolTip*>(w) ? w : nullptr;
}

// ---- windows --------------------------------------------------------------------------

XWindow* CVaskel::CreateWnd(int wndId) {
  XDesktop* desktop = m_widgets.GetGameDesktop();
  if (!desktop) return nullptr;
  if (XWindow* w = FindWnd(wndId)) return w;
  WndMaker make = FindWndMaker(wndId);
  if (!make) {
    // Said once per id, for those who list what is built yet (vaskel-host --windows).
    const WndIdInfo* info = FindWndIdInfo(wndId);
    if (info && m_reportedUnbuilt.insert(wndId).second) {
      char text[128];
      snprintf(text, sizeof text, "[Vaskel]: window %d (%s) is not built\r\n", wndId, info->className);
      OutputDebugStringA(text);
    }
    return nullptr;
  }
  IResObject* res = m_pResScript ? m_pResScript->GetObjectByID(wndId) : nullptr;
  bool ok = false;
  XWindow* w = make(&m_widgets, desktop, res, wndId, &ok);
  if (ok) return w;
  // A half-made window must not stay on the desktop, where the next request would
  // find it instead of trying again.
  if (w) w->Release();
  return nullptr;
}

int CVaskel::DestroyWnd(int wndId) {
  if (!m_widgets.GetGameDesktop()) return 0;
  if (XWindow* w = FindWnd(wndId)) w->Release();
  return 1;
}

int CVaskel::SendEvent(int wndId, int eventId, int p1, int p2) {
  XWindow* w = FindWnd(wndId);
  IEventListener* l = w ? GetEventListener(w) : nullptr;
  return l ? l->OnEvent(eventId, p1, p2) : 0;
}

int CVaskel::ShowWnd(int wndId, int mode) {
  if (mode == SHOW_MODE_SHOW) LogPrintf(HostLogger(), "窗口ID:%u", unsigned(wndId));
  int r = 0;
  if (XWindow* w = FindWnd(wndId)) {
    r = 1;
    bool notify = m_showEventWnds.count(wndId) != 0;
    if (mode == SHOW_MODE_SHOW && !w->IsVisible()) {
      if (notify) SendEvent(wndId, EVENT_SHOW_NOTICE, 1, 0);
      // The window may have gone in its own event handler.
      if ((w = FindWnd(wndId))) {
        w->SetVisible(1);
        w->SetActive();
        w->SetFocus();
      }
    } else if (mode == SHOW_MODE_HIDE && w->IsVisible()) {
      if (notify) SendEvent(wndId, EVENT_SHOW_NOTICE, 0, 0);
      if ((w = FindWnd(wndId))) w->SetVisible(0);
    }
  }
  RunSteps(&SSubsystemSteps::onMessage, u32(PZUV_WNDSHOWN), u32(wndId), i32(mode));
  return r;
}

int CVaskel::IsWndVisible(int wndId) {
  XWindow* w = FindWnd(wndId);
  return w && w->IsVisible() ? 1 : 0;
}

int CVaskel::CloseTopWnd() {
  for (int id : m_escWnds) {
    XWindow* w = CreateWnd(id);
    if (w && w->IsVisible()) {
      ShowWnd(id, SHOW_MODE_HIDE);
      return 1;
    }
  }
  return 0;
}

void CVaskel::EnableShowEvent(int wndId) { m_showEventWnds[wndId] = 1; }

void CVaskel::DisableShowEvent(int wndId) { m_showEventWnds.erase(wndId); }

// ---- messages -------------------------------------------------------------------------

u32 CVaskel::OnMessage(u32 msg, u32 wParam, long lParam) {
  u32 result = m_widgets.OnMessage(msg, wParam, lParam);
  RunSteps(&SSubsystemSteps::onMessage, msg, wParam, i32(lParam));
  if (msg == PZUV_LOGINEVENT16) {
    SendEvent(WND_LOGIN, kEventLoginAgain, 0, 0);
    result = 0;
  } else if (msg == PZUV_SETCURSOR) {
    if (XDesktop* desktop = m_widgets.GetGameDesktop()) desktop->SetCursor(int(wParam));
  }
  return result;
}

// ---- the cursor -----------------------------------------------------------------------

ICursorOperation* CVaskel::GetCursorState() {
  XDesktop* desktop = m_widgets.GetGameDesktop();
  XCursor* cursor = desktop ? desktop->GetCursor() : nullptr;
  return cursor ? static_cast<ICursorOperation*>(cursor->GetData()) : nullptr;
}

void CVaskel::SetCursorImage(IBitmap* image, ICursorOperation* op) {
  XDesktop* desktop = m_widgets.GetGameDesktop();
  XCursor* cursor = desktop ? desktop->GetCursor() : nullptr;
  if (!cursor) return;
  IBitmap* old = cursor->GetImage();
  cursor->SetImage(image);
  if (old) CImageLoader::GetInstance()->FreeImage(old);
  auto* held = static_cast<ICursorOperation*>(cursor->GetData());
  std::erase(m_droppedCursorOps, op);
  if (held && op && held != op) m_droppedCursorOps.push_back(held);
  cursor->SetData(op);
}

int CVaskel::GetCursorKind() {
  ICursorOperation* op = GetCursorState();
  return op ? op->GetKind() : 15;
}

void CVaskel::ResetCursor() {
  ICursorOperation* op = GetCursorState();
  SetCursorImage(nullptr, nullptr);
  if (op) op->Release();
}

void CVaskel::EndDroppedCursorOps() {
  std::vector<ICursorOperation*> dropped;
  dropped.swap(m_droppedCursorOps);
  for (ICursorOperation* op : dropped) op->Release();
}

// ---- fired events -----------------------------------------------------------------------

int CVaskel::AddListener(int wndId, int eventId, IWndListener* l) {
  ListenerLists& lists = m_listeners[wndId];
  if (u32(eventId) >= 256) return 0;
  std::vector<IWndListener*>& list = lists[eventId];
  if (list.empty() || list.back() != l) list.push_back(l);
  return 1;
}

int CVaskel::RemoveListener(int wndId, int eventId, IWndListener* l) {
  auto it = m_listeners.find(wndId);
  if (it == m_listeners.end() || u32(eventId) >= 256) return 0;
  std::erase(it->second[eventId], l);
  return 1;
}

size_t CVaskel::CountListeners() const {
  size_t n = 0;
  for (const auto& [wndId, lists] : m_listeners)
    for (const std::vector<IWndListener*>& list : lists) n += list.size();
  return n;
}

void CVaskel::FireEvent(int wndId, int eventId, int p1, int p2) {
  if (u32(eventId) >= 256) return;
  auto it = m_listeners.find(wndId);
  if (it == m_listeners.end()) return;
  int status = 1;
  // A listener may add or remove listeners while the event is fired: walk a copy, and
  // call no listener that was removed meanwhile (it may be gone).
  const std::vector<IWndListener*>& live = it->second[eventId];
  std::vector<IWndListener*> now = live;
  for (IWndListener* l : now)
    if (std::find(live.begin(), live.end(), l) != live.end()) l->OnWndEvent(p1, p2, &status);
}

// ---- message and input boxes ------------------------------------------------------------

void CVaskel::MessageBox(const char* text, int button1, int button2, int button3, IMsgBoxCallback* callback,
                         const RECT* anchor, int param, int checked, int tag, const char* checkText) {
  XWindow* box = FindWnd(WND_MSGBOX);
  IEventListener* l = box ? GetEventListener(box) : nullptr;
  if (!l) return;
  SMsgBoxRequest req;
  memset(&req, 0, sizeof req);
  CopyGbkCut(req.text, text);
  CopyGbkCut(req.checkText, checkText);
  req.buttons[0] = button1;
  req.buttons[1] = button2;
  req.buttons[2] = button3;
  req.callback = callback;
  if (anchor)
    req.anchor = *anchor;
  else
    box->GetWindowRect(&req.anchor);
  req.tag = tag;
  req.param = param;
  req.checked = checked;
  l->OnEvent(MSGBOX_EVENT_REQUEST, int(reinterpret_cast<intptr_t>(&req)), int(sizeof req));
  if ((box = FindWnd(WND_MSGBOX)))
    if (auto* main = dynamic_cast<XMainWnd*>(box)) main->BringToTopLevel();
  if (ISoundService* sound = g_pGameHost ? g_pGameHost->GetSoundService() : nullptr) sound->Play(565, 0, 0, 0);
}

void CVaskel::InputBox(const char* prompt, IMsgBoxCallback* callback, int maxLen, int digitsOnly, int allowEmpty,
                       int password, int tag) {
  XWindow* box = FindWnd(WND_INPUTBOX);
  IEventListener* l = box ? GetEventListener(box) : nullptr;
  if (!l) return;
  SInputBoxRequest req;
  memset(&req, 0, sizeof req);
  req.callback = callback;
  CopyGbkCut(req.prompt, prompt);
  req.digitsOnly = digitsOnly;
  req.maxLen = maxLen;
  req.allowEmpty = allowEmpty;
  req.password = password;
  req.tag = tag;
  l->OnEvent(INPUTBOX_EVENT_REQUEST, int(reinterpret_cast<intptr_t>(&req)), int(sizeof req));
}

CPlayerLeadBubbleWnd* CVaskel::ShowGuideBubble(XWindow* parent, const POINT* offset, const char* text, int side,
                                               bool force) {
  return ShowLeadBubble(parent, offset, text, side, force);
}

// ---- item texts and helper settings -----------------------------------------------------------

// The host's buffers hold 4096 bytes; a longer text is cut and still terminated.
constexpr size_t kTipTextSize = 4096;

// Made on first use and kept to the end of the process: they outlive the manager,
// and the host may ask again after a new start.
static CItemViewBoxMgr& TipTextsMgr() {
  static CItemViewBoxMgr mgr;
  return mgr;
}

static CItemViewBoxMgr& DescTextMgr() {
  static CItemViewBoxMgr mgr;
  return mgr;
}

static CMetasoulToolTipBuilder& MetasoulDescBuilder() {
  static CMetasoulToolTipBuilder builder;
  return builder;
}

static void CopyTipText(char* out, const char* text) {
  if (!out || !text || !*text) return;
  CopyGbkCut(out, kTipTextSize, text);
}

int CVaskel::GetTipTexts(int typeId, IGameObject* item, char* text1, char* text2) {
  if (typeId == 0 || !item) return 0;
  CItemViewBoxMgr& mgr = TipTextsMgr();
  CopyTipText(text1, mgr.GetItemDesc(item));
  CopyTipText(text2, mgr.GetDescText());
  return 1;
}

const char* CVaskel::GetItemDescText(IGameObject* item) {
  if (IMetasoul* part = item ? item->GetMetasoul() : nullptr) {
    CMetasoulToolTipBuilder& builder = MetasoulDescBuilder();
    builder.BuildForItem(int(item->GetTypeId()), item);
    builder.SetItem(part);
    IObjectKindInfo* kind = item->GetKindInfo();
    return builder.Build(kind && kind->IsEquip() ? 0 : 1);
  }
  return DescTextMgr().GetItemDesc(item);
}

int CVaskel::GetHelperSetting(int key) { return GetHelperSettingValue(key); }

void CVaskel::SetHelperSetting(int key, int value, bool keepOnServer) { SetHelperSettingValue(key, value, keepOnServer); }

// ---- shut-down --------------------------------------------------------------------------------

void CVaskel::Shutdown() {
  if (m_widgets.GetGameDesktop()) {
    SendEvent(WND_IME_SELECT, kEventImeClose, 0, 0);
    for (int id : kDestroyOrder) DestroyWnd(id);
  }
  if (IWorldMapService* map = g_pGameHost ? g_pGameHost->GetWorldMapService() : nullptr) map->Op3();
}

// The windows the table leaves out would end with the widget system, after this manager's
// members, and their destructors call into the manager: they go once the shut-down has told
// the world map, while everything they use still exists; then whatever else is left, so
// that no window outlives the window script.
void CVaskel::DestroyAllWindows() {
  if (!m_widgets.GetGameDesktop()) return;
  for (int id : kUntabledWnds) DestroyWnd(id);
  // A window's destructor may release or make others: count afresh each time.
  XDesktop* desktop = m_widgets.GetGameDesktop();
  while (int n = desktop->GetChildCount()) desktop->GetChild(n - 1)->Release();
}
