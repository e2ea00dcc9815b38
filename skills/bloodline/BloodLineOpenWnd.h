// Window 1000066: where the player chooses the blood line to awaken. A light for each
// blood line of the profession; hovering one tells of it, clicking one plays the
// awakening: the light travels, bursts, the name and description fade in, the model
// takes the awakened form and the four skills appear; then the choice is confirmed or
// the player goes back to the lights. It also keeps the chosen line's four skill ids.
#pragma once

#include <string>

#include "core/EventWnd.h"
#include "skills/advanced/OccUpViewBoxMgr.h"
#include "skills/bloodline/BloodLineData.h"

class WndCAnimateX;

class CBloodLineOpenWnd final : public CEventGeneralWnd, public ITimerCallback {
 public:
  static constexpr const char* kSourceFile = "BloodLineOpenWnd";
  static constexpr int kSlots = 3;
  static constexpr int kStages = 3;  // hover stages of a light: idle, hovered, chosen
  static constexpr int kSkills = 4;
  static constexpr int kTimer = 1;
  static constexpr int kModelView = 1;
  static constexpr int kModelParts = 32;
  // Ids of the lights made from the layout's "AnimateX" child i: i + 101 + 3 x slot +
  // stage, then the burst at i + 110.
  static constexpr int kLightIdBase = 101;
  static constexpr int kBurstId = 110;
  enum : int {
    CHILD_CLOSE = 1,
    CHILD_TITLE = 3,
    CHILD_NAME = 4,
    CHILD_DESC = 5,
    CHILD_END_TEXT = 10,
    CHILD_CONFIRM = 11,
    CHILD_BACK = 12,
  };
  enum : int {
    WE_BLOODLINEOPEN_1001 = 1001,  // p1 4, p2 i32* lead id: the new-player lead
    WE_BLOODLINEOPEN_1002 = 1002,  // p1 4: the confirmation carries 2=1
    WE_BLOODLINEOPEN_1003 = 1003,  // p1 16, p2 four skill ids
    WE_BLOODLINEOPEN_1004 = 1004,  // p1 out buffer, p2 16: the four ids
  };
  enum : int { STATE_IDLE = 0, STATE_TRAVEL, STATE_BURST, STATE_FADE, STATE_SKILLS, STATE_DONE };

  CBloodLineOpenWnd() = default;
  ~CBloodLineOpenWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  BOOL OnMouseUp(uint32_t button, uint32_t keys, int x, int y) override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;
  void OnPaint(ICanvas* canvas) override;
  void OnTimer(int timerId) override;

  void OnClose();
  void OnConfirm();
  void OnBack();

  int GetState() const { return m_nState; }
  bool IsFinished() const { return m_bFinished; }
  int GetChosenId() const { return m_nChosenId; }
  int GetSlotId(int slot) const { return m_lights[slot].id; }
  WndCAnimateX* GetLight(int slot, int stage) const { return m_lights[slot].stages[stage]; }
  WndCAnimateX* GetBurst() const { return m_pBurst; }
  POINT GetModelOffset() const { return POINT{m_nOffsetX, m_nOffsetY}; }

 private:
  struct SBloodLineLight {
    WndCAnimateX* stages[kStages] = {};
    int id = 0;  // 0: no choice in this slot
  };

  // The lights and their values from the layout's "AnimateX" child at index.
  bool MakeLights(COrlithHelper* helper, IResObject* res, int index);
  bool FindChildren();
  void OnHover(int x, int y);
  void OnShowChanged(int shown);
  void ResetPage();
  void SetUpSlot(int slot, const SAwakeDef& def, const RECT& moved);
  void ShowStage(int slot, int stage);
  void StopSlot(int slot);
  void RestartTimer(int ms);
  void ShowPlayerModel();
  void ShowAwakenModel(int id);
  void SetTextGrey(int grey);
  // A copy of the definition (the host reuses its record): false when there is none.
  static bool AwakeDef(int id, SAwakeDef* def, std::string* hoverText);

  SBloodLineLight m_lights[kSlots];
  WndCAnimateX* m_pBurst = nullptr;
  XWindow* m_children[13] = {};
  CBloodLineViewBoxMgr m_cells;
  i32 m_skillIds[kSkills] = {};
  RECT m_createRect{};

  // Layout values of the lights.
  int m_nMoveStep = 5;
  int m_nBurstResId = 0;
  int m_nBurstOffsetX = 0;
  int m_nBurstOffsetY = 0;
  int m_nGreyStep = 100;
  int m_nActorViewX = 100;
  int m_nActorViewY = 100;
  int m_nLightDelay = 3000;

  int m_nState = STATE_IDLE;
  int m_nTravel = 0;
  WndCAnimateX* m_pTravelling = nullptr;
  int m_nSubStep = 0;
  int m_nGrey = 0;
  int m_nCellCounter = 0;
  int m_nChosenId = 0;
  bool m_b1002 = false;
  bool m_bFinished = false;
  int16_t m_nOffsetX = 100;
  int16_t m_nOffsetY = 100;
};
