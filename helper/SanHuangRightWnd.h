// The three-sovereigns token's privileges (310): the return item used below an HP share,
// a flag the server keeps, and the war soul the server resumes whenever the player comes
// back to life. OK stores the record, hands it to the recovery and reports both
// settings to the server.
#pragma once

#include <map>
#include <string>

#include "core/EventWnd.h"

class CButtonEx;
class XCheckBox;
class XListBox;

struct SSanHuangSoul {
  u32 id = 0;
  char name[256] = {};
};
static_assert(sizeof(SSanHuangSoul) == 260, "war soul entry layout");

// The privilege message's record (the first ten bytes of its body).
struct SSanHuangRightMsg {
  u8 zero[3] = {};
  u8 flag = 0;
  u8 autoUse = 0;
  u8 percent = 0;
  u8 item[4] = {};  // u32, little-endian, unaligned in the record
};
static_assert(sizeof(SSanHuangRightMsg) == 10, "privilege message layout");

class CSanHuangRightWnd : public CEventGeneralWnd, public IActionListener {
 public:
  enum : int {
    CHILD_AUTO_USE = 3,
    CHILD_ITEM_TEXT = 4,
    CHILD_ITEM_BUTTON = 5,
    CHILD_PERCENT = 7,
    CHILD_ITEM_LIST = 9,
    CHILD_FLAG = 11,
    CHILD_OK = 12,
    CHILD_AUTO_SOUL = 14,
    CHILD_SOUL_TEXT = 15,
    CHILD_SOUL_BUTTON = 16,
    CHILD_SOUL_LIST = 17,
  };
  enum : int {
    WE_SANHUANG_LOAD = 1,
    WE_SANHUANG_SOULS_CLEAR = 100,
    WE_SANHUANG_SOUL_ADD = 101,
    WE_SANHUANG_SOUL_REMOVE = 102,
    WE_SANHUANG_SERVER_ON = 200,
    WE_SANHUANG_SERVER_OFF = 201,
    WE_SANHUANG_BORN = 300,
  };
  static constexpr int kMsgBody = 80;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnAction(IAction* msg) override;
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;
  BOOL OnKeyDown(uint32_t key, uint32_t flags) override;

  const std::map<u32, SSanHuangSoul>& GetSouls() const { return m_souls; }
  bool IsListening() const { return m_listening; }

 private:
  void LoadRight();
  void ShowRight(const int record[4]);
  void FillSoulList();
  void OnItemSelected(int index);
  void OnSoulSelected(int index);
  void OnSoulButton();
  void OnScrollCheck();
  void OnAutoSoulCheck(int before);
  void OnOk();
  void StartListenDead();
  void StopListenDead();
  void OnBorn();
  static bool HasActiveToken();

  XListBox* m_pItemList = nullptr;
  XListBox* m_pSoulList = nullptr;
  CButtonEx* m_pItemButton = nullptr;
  CButtonEx* m_pSoulButton = nullptr;
  XWindow* m_pItemText = nullptr;
  XWindow* m_pSoulText = nullptr;
  XWindow* m_pPercent = nullptr;
  XCheckBox* m_pAutoUse = nullptr;
  XCheckBox* m_pFlag = nullptr;
  XCheckBox* m_pAutoSoul = nullptr;

  u32 m_chosenItem = 0;
  u32 m_currentSoulId = 0;
  u32 m_chosenSoulId = 0;
  bool m_listening = false;
  bool m_serverAutoSoul = false;
  const void* m_reliveSource = nullptr;
  bool m_diedPending = false;
  bool m_deadRegistered = false;
  const void* m_deadSource = nullptr;
  std::map<u32, SSanHuangSoul> m_souls;
};
