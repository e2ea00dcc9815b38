// The window manager: the object behind IVaskel that the host starts with
// CreateVaskelDLL. It makes windows on demand by id, routes the host's messages,
// carries window events both ways and shuts everything down in a fixed order.
#pragma once

#include <array>
#include <functional>
#include <list>
#include <map>
#include <set>
#include <vector>

#include "contract/GameHost.h"
#include "core/EquipOccpVaskel.h"
#include "core/ResMgrHelper.h"
#include "platform/orlith/OrlithHelper.h"

class CVaskel : public IVaskel {
 public:
  CVaskel();
  virtual ~CVaskel();
  CVaskel(const CVaskel&) = delete;
  CVaskel& operator=(const CVaskel&) = delete;

  int Init(IGameHost* host);
  void LoadToolTips(IResScript* script);
  void Shutdown();

  XWindow* CreateWnd(int wndId) override;
  int DestroyWnd(int wndId) override;
  u32 OnMessage(u32 msg, u32 wParam, long lParam) override;
  int SendEvent(int wndId, int eventId, int p1, int p2) override;
  int ShowWnd(int wndId, int mode) override;
  int IsWndVisible(int wndId) override;
  ICursorOperation* GetCursorState() override;
  void SetCursorImage(IBitmap* image, ICursorOperation* op) override;
  int GetCursorKind() override;
  void ResetCursor() override;
  // Ends the operations the cursor dropped for another one (the module's stop).
  void EndDroppedCursorOps();
  int AddListener(int wndId, int eventId, IWndListener* l) override;
  int RemoveListener(int wndId, int eventId, IWndListener* l) override;
  void FireEvent(int wndId, int eventId, int p1, int p2) override;
  void Release() override;
  void EnableShowEvent(int wndId) override;
  void DisableShowEvent(int wndId) override;
  void MessageBox(const char* text, int button1, int button2, int button3, IMsgBoxCallback* callback,
                  const RECT* anchor, int param, int checked, int tag, const char* checkText) override;
  void InputBox(const char* prompt, IMsgBoxCallback* callback, int maxLen, int digitsOnly, int allowEmpty,
                int password, int tag) override;
  int CloseTopWnd() override;
  CPlayerLeadBubbleWnd* ShowGuideBubble(XWindow* parent, const POINT* offset, const char* text, int side,
                                        bool force) override;
  int GetTipTexts(int typeId, IGameObject* item, char* text1, char* text2) override;
  const char* GetItemDescText(IGameObject* item) override;
  int GetHelperSetting(int key) override;
  void SetHelperSetting(int key, int value, bool keepOnServer) override;

  COrlithHelper* GetWidgets() { return &m_widgets; }
  // The manager the module made, while it lives (the host may hand out a wrapper of it).
  static CVaskel* Current() { return s_pCurrent; }
  // The window of that id when it exists; never makes one.
  XWindow* FindExistingWnd(int wndId) {
    if (m_onLookup) m_onLookup(wndId);
    return FindWnd(wndId);
  }
  // Told of every window looked up by id through FindExistingWnd: the life-cycle test
  // walks each window with the windows it names, and these bypass the host's manager.
  std::function<void(int wndId)> m_onLookup;
  IResScript* GetResScript() { return m_pResScript; }
  const std::list<int>& GetEscWnds() const { return m_escWnds; }
  // The window-event listeners registered with AddListener, of every window and event.
  size_t CountListeners() const;

 private:
  typedef std::array<std::vector<IWndListener*>, 256> ListenerLists;

  XWindow* FindWnd(int wndId);
  void DestroyAllWindows();

  static CVaskel* s_pCurrent;

  IFileSystem* m_pPicFileSystem = nullptr;
  IFileSystem* m_pClientFileSystem = nullptr;
  IResScript* m_pResScript = nullptr;
  COrlithHelper m_widgets;
  CEquipOccpVaskel m_equipOccp;
  CIResMgrHelper m_resMgrHelper;
  std::map<int, ListenerLists> m_listeners;
  std::map<int, int> m_showEventWnds;
  // Operations another one took the cursor from: not ended then, as the windows expect,
  // but ended at the module's stop so that none outlives it.
  std::vector<ICursorOperation*> m_droppedCursorOps;
  std::list<int> m_escWnds;
  bool m_bSubsystemsStarted = false;
  std::set<int> m_reportedUnbuilt;
};

// The close order of CloseTopWnd and the destroy order of the shut-down.
extern const int kEscWndOrder[238];
extern const int kDestroyOrder[325];
// Factory windows the destroy table leaves out; the manager destroys them after the
// shut-down, before its own members go (their destructors call into it).
extern const int kUntabledWnds[13];
