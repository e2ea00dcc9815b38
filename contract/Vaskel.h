// The window manager the module hands back to the host, and the callbacks the
// module passes through it.
#pragma once

#include "contract/HostTypes.h"

// The events of a window, as the manager delivers them to the module's windows and to
// those the client places on the desktop itself: p1 and p2 are two values, or p1
// points to a block of p2 bytes.
class IEventListener {
 public:
  virtual int OnEvent(int eventId, int p1, int p2) = 0;

 protected:
  ~IEventListener() = default;
};

// A listener the host added for (window id, event number) through IVaskel::AddListener.
HOST_INTERFACE IWndListener {
  virtual void OnWndEvent(int p1, int p2, int* status) = 0;

 protected:
  ~IWndListener() = default;
};

// The answer of the message box (window 10) or the input box (window 20).
HOST_INTERFACE IMsgBoxCallback {
  virtual int OnMsgBoxResult(int wndId, int result, int param, int checked) = 0;

 protected:
  ~IMsgBoxCallback() = default;
};

// What the mouse cursor carries while the player drags an item or picks a target.
enum : int {
  CURSOR_KIND_DRAG = 2,
  CURSOR_KIND_BAG_ITEM_ID = 4,  // takes a bag item by its 64-bit id
  CURSOR_KIND_CHOOSE_PLAYER = 6,
  CURSOR_KIND_SOUL_LINK = 7,
  CURSOR_KIND_EQUIP_CELL = 8,
  CURSOR_KIND_CHOOSE_WAR_SOUL = 9,
  CURSOR_KIND_FISHING = 11,  // the fishing window's cast
  CURSOR_KIND_BAG_CELL = 12,  // takes a bag item by its cell
  CURSOR_KIND_CHOOSE_MONSTER = 13,
  CURSOR_KIND_SELL = 14,
  CURSOR_KIND_NONE = 15,
};
HOST_INTERFACE ICursorOperation {
  virtual int GetKind() = 0;
  // An equipment cell index, or the address of the world object the game hands over.
  virtual int OnTargetCell(intptr_t target, int flag) = 0;
  // Kinds 4 and 14: the address of a 64-bit item id; kind 12: a bag cell index.
  virtual int OnTargetItem(intptr_t target, int flag) = 0;
  virtual int OnTargetPoint(const POINT* point, int value) = 0;
  virtual IViewBoxItem* GetCarriedItem() = 0;
  virtual void Release() = 0;  // ends the operation; it deletes itself
  virtual ~ICursorOperation() = default;
};

// The 24 operations in slot order; the manager adds its virtual destructor after them.
HOST_INTERFACE IVaskel {
  virtual XWindow* CreateWnd(int wndId) = 0;
  virtual int DestroyWnd(int wndId) = 0;
  virtual u32 OnMessage(u32 msg, u32 wParam, long lParam) = 0;
  virtual int SendEvent(int wndId, int eventId, int p1, int p2) = 0;
  virtual int ShowWnd(int wndId, int mode) = 0;
  virtual int IsWndVisible(int wndId) = 0;
  virtual ICursorOperation* GetCursorState() = 0;
  virtual void SetCursorImage(IBitmap* image, ICursorOperation* op) = 0;
  virtual int GetCursorKind() = 0;
  virtual void ResetCursor() = 0;
  virtual int AddListener(int wndId, int eventId, IWndListener* l) = 0;
  virtual int RemoveListener(int wndId, int eventId, IWndListener* l) = 0;
  virtual void FireEvent(int wndId, int eventId, int p1, int p2) = 0;
  virtual void Release() = 0;
  virtual void EnableShowEvent(int wndId) = 0;
  virtual void DisableShowEvent(int wndId) = 0;
  virtual void MessageBox(const char* text, int button1, int button2, int button3, IMsgBoxCallback* callback,
                          const RECT* anchor, int param, int checked, int tag, const char* checkText) = 0;
  virtual void InputBox(const char* prompt, IMsgBoxCallback* callback, int maxLen, int digitsOnly,
                        int allowEmpty, int password, int tag) = 0;
  virtual int CloseTopWnd() = 0;
  virtual CPlayerLeadBubbleWnd* ShowGuideBubble(XWindow* parent, const POINT* offset, const char* text,
                                                int side, bool force) = 0;
  virtual int GetTipTexts(int typeId, IGameObject* item, char* text1, char* text2) = 0;
  virtual const char* GetItemDescText(IGameObject* item) = 0;
  virtual int GetHelperSetting(int key) = 0;
  virtual void SetHelperSetting(int key, int value, bool keepOnServer) = 0;

 protected:
  ~IVaskel() = default;  // the host ends the manager with Release
};
