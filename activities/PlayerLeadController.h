// The new-player lead: speech-bubble tips on target windows, completed by a click on
// the marked spot or the marked key; progress per character in a ".npl" file.
#pragma once

#include <vector>

#include "contract/GameHost.h"
#include "core/HostRegistrations.h"
#include "platform/orlith/TimeAxis.h"

class XDesktop;
class XWindow;
struct SPlayerLeadEntry;

// The head of a ".npl" progress file; SNplRecord entries follow it.
struct SNplHeader {
  u32 magic;
  u32 version;
  u32 characterId;
  u32 optionFlag;  // 1: open the lead option window at the next entry into the world
  u32 leadSwitch;
  u32 recordCount;
};
static_assert(sizeof(SNplHeader) == 24);

struct SNplRecord {
  u32 leadId;
  u32 value;
};
static_assert(sizeof(SNplRecord) == 8);

// A bubble the lead put up. The target is kept by window id and looked up on each use,
// so that a window destroyed in between is seen as missing.
struct SLeadBubbleRecord {
  CPlayerLeadBubbleWnd* bubble;
  int targetWndId;
  int leadId;
};

class CPlayerLeadController : public IActionListener, public ITimerCallback {
 public:
  static constexpr u32 kNplMagic = 0x34561289;
  static constexpr u32 kNplVersion = 1;

  static CPlayerLeadController* GetInstance();

  int init();
  void OnMessage(u32 msg, u32 wParam, i32 lParam);
  int IsLeadOn();
  void SetLeadOn(int on);
  void ShowLead(int leadId);
  // Ends every registration with the host; the manager calls it before it goes.
  void UnregisterAll();

  void OnAction(IAction* msg) override;
  void OnTimer(int timerId) override;

  // The progress file of a character: "<current directory>\Data\Userdata\<masked id>.npl".
  static bool GetProgressFileName(u32 characterId, char* out, int size);
  const std::vector<SLeadBubbleRecord>& GetShownList() const { return m_shown; }

 private:
  CPlayerLeadController() = default;
  ~CPlayerLeadController();

  int AddBubble(int leadId);
  void LoadProgress();
  int SaveProgress();
  void ResetProgress();
  void CheckLevelLeads();
  void OnServerLead(int a, int b);
  void OnExpUpdate();
  void NotifyMainBar(const SLeadBubbleRecord& record);
  static bool MatchIdList(const char* list, int id);
  static IItemContainer* FindBag();
  static int FindBagSlot(IItemContainer* bag, const SPlayerLeadEntry& e);
  void HideAllBubbles();
  void OnMouseDown(u32 msg, u32 wParam, i32 lParam);
  void OnKeyDown(u32 wParam);
  void OnWndShown(int wndId);
  void CompleteLead(size_t index);
  void HideBubbleOn(XWindow* target);
  void OnBagTimer();
  void OnExpTimer();
  void Register(u16 msgId);
  XWindow* FindWnd(int wndId);

  // The manager's desktop, learnt from the first window the lead points into: the
  // lead looks its windows up there without making them.
  XDesktop* m_pDesktop = nullptr;
  int m_leadOn = 1;
  bool m_bProgressLoaded = false;
  SNplHeader m_progress{};
  std::vector<SLeadBubbleRecord> m_shown;
  int m_pendingLeadId = 0;
  int m_bagRetries = 0;
  u32 m_lastExp = 0;
  // Between init and UnregisterAll.
  bool m_bRegistered = false;
  CHostRegistrations m_registrations;
};
