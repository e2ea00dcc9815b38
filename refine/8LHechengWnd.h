// The artifact compose window (232) of work skill 18: a main equipment with crystals, a
// set stone, a luck stone and rune stones. It shows the attributes and sockets of the
// main equipment, the compose record's description, the set and success bonuses of the
// stones, a word for the success chance and the host's retention rates.
#pragma once

#include "controls/MaterialTipViewBoxMgr.h"
#include "core/EventWnd.h"
#include "refine/MaterialLabel.h"

class XButton;
class XChat;

class C8LHechengWnd final : public CEventGeneralWnd, public IUpdateListener {
 public:
  // Child ids; they must match client/layouts/refine.res.
  enum : int {
    CHILD_CLOSE = 0,
    CHILD_COMPOSE = 1,
    CHILD_CLOSE2 = 2,
    CHILD_SET_RATE = 14,
    CHILD_SUCCESS_RATE = 15,
    CHILD_DESCRIPTION = 18,
    CHILD_SOCKET_RATE = 20,
    CHILD_CHANCE = 21,
  };
  enum : int {
    WE_8LHECHENG_0 = 0,  // cells changed
    WE_8LHECHENG_1 = 1,  // six retention values
    WE_8LHECHENG_2 = 2,  // done: the window closes
    WE_8LHECHENG_3 = 3,  // a cell's tooltip text
  };
  static constexpr int kLines = 6;
  static constexpr int kSetStoneCell = 5, kLuckStoneCell = 6;
  static constexpr u32 kSetStone2 = 40101, kSetStone1 = 40102;

  C8LHechengWnd();
  ~C8LHechengWnd() override = default;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnUpdate(IUpdateEvent*) override {}

  static const char* GetChanceWord(int rate);
  static int GetSocketLineCount(int refineLevel);
  CMaterialTipViewBoxMgr& GetCells() { return m_cells; }
  CMaterialLabel* GetAttrLine(int i) const { return i >= 0 && i < kLines ? m_pAttrLines[i] : nullptr; }
  CMaterialLabel* GetRateLine(int i) const { return i >= 0 && i < kLines ? m_pRateLines[i] : nullptr; }

 private:
  void OnShowWnd(int shown);
  void OnCellsChanged(const int* cells, int count);
  void UpdateEquipInfo();
  void __UpdateDescribe(const void* rec);
  void UpdateSetRate();
  void UpdateSuccessRate();
  void OnRates(const i32* values);
  void UpdateSocketRateText(int total);
  void ClearRateTexts();
  void HideAttrLines();
  void OnCloseBtn() { HideSelf(); }
  void OnComposeBtn();
  void SetText(XWindow* w, const std::string& text);

  CMaterialTipViewBoxMgr m_cells;
  CMaterialLabel* m_pAttrLines[kLines] = {};
  XButton* m_pCompose = nullptr;
  XWindow* m_pSetRate = nullptr;
  XWindow* m_pSuccessRate = nullptr;
  XWindow* m_pSocketRate = nullptr;
  XChat* m_pDescription = nullptr;
  CMaterialLabel* m_pRateLines[kLines] = {};
  XWindow* m_pChance = nullptr;
  int m_nSocketLines = 0;
  std::string m_setRateText;  // the last set-stone text, kept for stones of other types
};
