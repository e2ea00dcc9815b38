// What the two research pages (905 over the worn skills, 904 over the skill depot)
// share: the research cell over work skill 61's container, the attribute lines with
// their ranges and band colours, the protect and payment boxes, the price, the
// warning for high values and the 60-byte research request.
#pragma once

#include <string>

#include "controls/ButtonImage.h"
#include "controls/ItemViewBoxMgr.h"
#include "core/EventWnd.h"

class XButton;
class XCheckBox;

class CEudemonResearchBase : public CTabPageWnd, public IUpdateListener {
 public:
  enum : int { EVENT_CELLS_CHANGED = 0, EVENT_LINES = 10002, EVENT_REFRESH = 10003, EVENT_CELL_OPENED = 10000 };
  static constexpr int kWorkSkill = 61;
  static constexpr int kRecordSize = 60;
  static constexpr int kConfirmTag = 18;

  struct SSetup {
    int wndId;
    int researchId, closeId, firstMoneyId, wenCoinsId, silverId, payGoldId, paySilverId, firstLineId,
        firstProtectId, priceId;
    const char* containerTag;
  };

  explicit CEudemonResearchBase(const SSetup& setup) : m_setup(setup) {}
  ~CEudemonResearchBase() override;

  int OnEvent(int eventId, int p1, int p2) override;
  void OnUpdate(IUpdateEvent* e) override;
  void OnTabShow() override { OnEvent(EVENT_SHOW_NOTICE, IsVisible() ? 1 : 0, 0); }
  void OnEscape() override { CloseAll(); }

  // "%s%.1f%%(%.1f%%-%.1f%%)" or "%s%u(%u-%u)" of one attribute value; its band 1 to 5
  // (0 at the maximum) into *band.
  static std::string AttrLine(const SEudemonAttrDef& def, int value, int* band);
  static int BandOf(const SEudemonAttrDef& def, int value);
  static uint16_t BandColour(int band);
  int GetPrice() const { return m_nPrice; }

 protected:
  // The layout's children, the second grid made by the page (true: the child was its).
  bool CreatePage(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId,
                  const std::function<bool(COrlithHelper*, IResObject*, int, bool*)>& grid);
  bool FindPageChildren(bool setPriceLabel);
  virtual void OnShown() = 0;
  virtual void OnHidden() = 0;
  virtual void OnCellsChanged(const int* cells, int count) = 0;
  virtual void OnActorUpdate(IGameData* source) = 0;
  void RefreshMoney(IGameData* source);
  void StartResearchContainer();
  void StopResearchContainer();
  // The work skill's container, when the host has a client helper; null otherwise.
  IItemContainer* ResearchContainer();
  void ResetBoxes();
  void RefreshLines(const int* cells, int count, bool reset);
  void CloseAll();

  SSetup m_setup;
  CItemViewBoxMgr m_research;
  CButtonImage m_blank;
  CPendingQuestion m_question;

 private:
  void ShowPrice(int protectedCount);
  int CountProtected() const;
  void OnPayChanged(XCheckBox* changed, XCheckBox* other, int state);
  void OnResearch();
  void SendResearch();
  bool ResearchReady(IWorkSkill** skill, IItemContainer** container);
  void EnableButtons(bool on);

  XButton* m_pResearch = nullptr;
  XButton* m_pClose = nullptr;
  XWindow* m_money[3] = {};
  XWindow* m_pWenCoins = nullptr;
  XWindow* m_pSilver = nullptr;
  XCheckBox* m_pPayGold = nullptr;
  XCheckBox* m_pPaySilver = nullptr;
  XWindow* m_lines[5] = {};
  XCheckBox* m_protects[5] = {};
  XWindow* m_pPrice = nullptr;
  IItemContainer* m_pResearchContainer = nullptr;
  int m_nPrice = 0;
};
