// What the inner-elixir evolve (1000031) and refine (1000030) windows share: a main
// elixir in cell 0 and an assist in cell 1 of a work skill's container, the effect, the
// records of both, the confirmation and the request.
#pragma once

#include <string>

#include "controls/ItemBoxViewBoxMgr.h"
#include "core/EventWnd.h"

class WndCAnimateX;

class CNeiDanCraftWnd : public CEventGeneralWnd {
 public:
  enum : int { EVENT_CELLS = 0, EVENT_REQUIREMENT = 100, EVENT_SEND = 101, EVENT_RESULT = 102 };
  static constexpr int kEffectFiles = 4;
  static constexpr int kScoreMargin = 300;  // refine: how far below the main an assist may be
  static constexpr int kLevelMargin = 10;   // evolve: how many levels below

  ~CNeiDanCraftWnd() override;
  virtual int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) = 0;
  virtual u8 GetWorkSkillId() = 0;

  CItemBoxViewBoxMgr& Cells() { return m_cells; }
  WndCAnimateX* Effect() const { return m_pEffect; }

 protected:
  // The assist of a confirm: an elixir with its record, or an elixir material item whose
  // equipment record carries its score and level.
  struct SAssist {
    bool isMaterial = false;
    u32 score = 0;
    u32 level = 0;
    i32 race = 0;
  };

  // The children ("ItemViewBox" cells, the "AnimateX" effect), the window's own controls
  // (ids, none missing), cellCount cells and the effect's set-up. The show events are
  // asked for by the window once every control it needs is there.
  bool CreateFrame(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId, int cellCount,
                   std::initializer_list<int> required);
  // The container part of a show or hide; false when the work skill or container is missing.
  // The work skill's container bound (shown) or unbound; null when there is none.
  IItemContainer* BindContainer(int shown);
  // The inputs of a confirm: work skill, container, both items and objects, both records.
  bool LoadRecords(SAssist* assist);
  // The race test both windows make of an elixir assist; false after its message.
  bool SameRace(const SAssist& assist);
  void Ask(const char* text);
  void SendRequest();
  void PlayEffect(int i);
  void Say(const char* text);
  // The listed cells (p1, count) redrawn when the client helper answers.
  void RefreshListed(int p1, int count);
  IWorkSkill* LoadSkill();

  CItemBoxViewBoxMgr m_cells;
  WndCAnimateX* m_pEffect = nullptr;
  std::string m_effectFiles[kEffectFiles];
  SNeiDanEvolveRecord m_main{};
  SNeiDanEvolveRecord m_assist{};
  u32 m_dwMainScore = 0;
  u32 m_dwAssistScore = 0;
  IItemContainer* m_pBound = nullptr;
  CPendingQuestion m_question;
};

class CPetNeiDanEvolveWnd final : public CNeiDanCraftWnd, public IUpdateListener {
 public:
  enum : int {
    CHILD_CLOSE = 0,
    CHILD_CONFIRM = 1,
    CHILD_CLOSE2 = 12,
    CHILD_GOLD = 14,  // 14 gold, 15 silver, 16 copper
    CHILD_EFFECT = 17,
    CHILD_COUNT0 = 19,        // 19 to 24: materials 0 to 5
    CHILD_PLACEHOLDER0 = 25,  // 25 to 29
  };
  enum : int {
    WE_PETNEIDANEVOLVE_0 = 0,
    WE_PETNEIDANEVOLVE_100 = 100,  // p1: the main item type id, p2: its score
    WE_PETNEIDANEVOLVE_101 = 101,
    WE_PETNEIDANEVOLVE_102 = 102,  // p1: 1 success
  };
  static constexpr int kCells = 8, kMaterials = 6, kMaxCount = 999;
  static constexpr u32 kTopLevel = 120;

  ~CPetNeiDanEvolveWnd() override;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) override;
  u8 GetWorkSkillId() override { return 74; }
  int OnEvent(int eventId, int p1, int p2) override;
  void OnUpdate(IUpdateEvent* e) override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;

 private:
  void OnShowChanged(int shown);
  void ShowRequirementArea(bool show);
  void ShowRequirement(int typeId, u32 score);
  void ClearRequirementTexts();
  void OnConfirm();

  XWindow* m_pMoney[3] = {};
  XWindow* m_pCounts[kMaterials] = {};
  XWindow* m_pPlaceholders[5] = {};
  IBitmap* m_pGrid = nullptr;
  u32 m_materials[kMaterials][2] = {};
  u32 m_dwMoney = 0;
  u32 m_dwEventScore = 0;
};

class CPetNeiDanRefineWnd final : public CNeiDanCraftWnd {
 public:
  ~CPetNeiDanRefineWnd() override { DisableShowEvents(); }
  enum : int { CHILD_CLOSE = 0, CHILD_CONFIRM = 1, CHILD_DAILY = 5, CHILD_CLOSE2 = 8, CHILD_EFFECT = 9,
               CHILD_PREVIEW = 11 };
  enum : int {
    WE_PETNEIDANREFINE_0 = 0,
    WE_PETNEIDANREFINE_100 = 100,  // the day's count: p1 4 with p2 its address, or 10 with p2 the count
    WE_PETNEIDANREFINE_101 = 101,
    WE_PETNEIDANREFINE_102 = 102,  // p1 % 10 = 1 success
    WE_PETNEIDANREFINE_103 = 103,  // p1: the score reached, p2: a flag
  };
  static constexpr int kCells = 2, kDailyLimit = 5;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) override;
  u8 GetWorkSkillId() override { return 73; }
  int OnEvent(int eventId, int p1, int p2) override;

 private:
  void OnShowChanged(int shown);
  void ShowDailyCount(int used);
  void OnConfirm();

  XWindow* m_pDaily = nullptr;
  XWindow* m_pPreview = nullptr;
};
